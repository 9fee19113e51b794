#pragma once
// Reading the tower's dimension entries: entry k of the dimension vector (D)
// or of the scaled vector (S), 0 for an entry the crane file lacks, with the
// first such entry kept so that it can be told.
#include "geometry/tower_points.h"
#include "parts/tower_dims300.h"

#include <cstddef>
#include <vector>

namespace veltrano {

class TowerEntries {
public:
    TowerEntries(const std::vector<float>& dimensions, const std::vector<float>& scaled, int count,
                 TowerModel& model)
        : d_(dimensions), s_(scaled), count_(count), model_(model) {}

    float D(int k) const { return Read(d_, k); }
    float S(int k) const { return Read(s_, k); }

    // The same entries by name: scaled, in feet, and scaled in double
    // precision for the steps that work in it.
    auto Scaled() const {
        return Dims300{[this](int k) { return S(k); }};
    }
    auto Feet() const {
        return Dims300{[this](int k) { return D(k); }};
    }
    auto ScaledWide() const {
        return Dims300{[this](int k) { return static_cast<double>(S(k)); }};
    }

private:
    float Read(const std::vector<float>& v, int k) const {
        if (k >= 0 && k <= count_ && static_cast<std::size_t>(k) < v.size())
            return v[static_cast<std::size_t>(k)];
        if (model_.FirstMissingEntry == 0 || k < model_.FirstMissingEntry)
            model_.FirstMissingEntry = k;
        return 0.0f;
    }
    const std::vector<float>& d_;
    const std::vector<float>& s_;
    int count_;
    TowerModel& model_;
};

// The groups of the set-up, in the order it runs them. The mast platforms
// put a level given from the mast top (a negative entry 50 or 56) into `s`.
void SetUpTowerBase(const TowerEntries& e, TowerPointSet& p);
void SetUpTowerBaseArms(const TowerEntries& e, TowerPointSet& p);
void SetUpMast(const TowerEntries& e, float mastLength, double drawingScale, std::vector<float>& s,
               TowerPointSet& p);
void SetUpMastPlatform2(const TowerEntries& e, float mastLength, double drawingScale,
                        std::vector<float>& s, TowerPointSet& p);
void SetUpSlewingSection(const TowerEntries& e, float mastLength, double drawingScale,
                         TowerPointSet& p);
void SetUpWalkways(const TowerEntries& e, TowerPointSet& p);
void SetUpCab(const TowerEntries& e, TowerPointSet& p);
// The two box parts with railed platform 1, then railed platforms 2 to 4.
void SetUpBoxPartsAndFirstPlatform(const TowerEntries& e, TowerPointSet& p);
void SetUpRailedPlatforms(const TowerEntries& e, TowerPointSet& p);
void SetUpCounterweight(const TowerEntries& e, TowerPointSet& p);
void SetUpJib(const TowerEntries& e, float jibLength, double drawingScale, std::vector<float>& s,
              TowerPointSet& p);
void SetUpTowerHeadTop(const TowerEntries& e, TowerPointSet& p);
void SetUpOuterJib(const TowerEntries& e, float jibLength, float outerLength, double drawingScale,
                   TowerPointSet& p);
void SetUpTrolley(const TowerEntries& e, float trolleyDistance, float jibLength,
                  double drawingScale, TowerPointSet& p);

} // namespace veltrano
