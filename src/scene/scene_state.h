#pragma once
// The cranes on the job site and which of them is current.
#include <cstdint>
#include <vector>

namespace veltrano {

// One crane placed on the job site. Its fields come with the site model.
struct CraneOnSite {};

struct SceneState {
    std::int16_t CraneCount = 1;
    std::int16_t CurrentCrane = 1;
    std::vector<CraneOnSite> CranesOnSite{CraneOnSite{}, CraneOnSite{}}; // 1-based
};

SceneState& scene();
void ResetSceneState();

// CraneCount = n and CranesOnSite resized to 1..n, keeping the existing records.
void SetCraneCount(std::int16_t n);

} // namespace veltrano
