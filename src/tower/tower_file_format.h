#pragma once
// The two companion text files of a tower crane configuration, parsed and
// written without touching any program state:
//   base file (".tw" + n): three header lines (the second is the base's
//     description), the list flag, then label/value pairs; a label line names
//     dimension entry k as "L(k)" and the value stands on the next line.
//   mast-section file (".tow"): two text items, the count n, n section
//     lengths in feet, a text item, a count m and m further values.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

struct TowerBaseValue {
    int Entry = 0;      // dimension entry k
    float Value = 0.0f; // feet
};

struct TowerBaseFileContent {
    std::string Description;
    std::int16_t ListFlag = 0; // 0 = offered in the base list
    bool HeaderComplete = false;
    // The usable pairs in file order (a later pair for one entry wins).
    std::vector<TowerBaseValue> Values;
    // One line for each pair that was passed over, naming its line.
    std::vector<std::string> SkippedPairs;
};

// Parses a base file's decoded text. A pair whose label has no "L(" index, an
// index that is no whole number above 0 after rounding (halves to the even
// neighbour), or a value that is not a finite number is passed over and noted;
// a file that ends inside a pair keeps the pairs before it.
TowerBaseFileContent ParseTowerBaseFile(std::string_view text, const std::string& fileName);

struct TowerSectionFileContent {
    std::vector<float> Lengths; // at least one entry: {0} when none is usable
    std::vector<float> ExtraValues;
    // One line for each length dropped (negative or no number) and for an
    // early end.
    std::vector<std::string> Notes;
};

TowerSectionFileContent ParseTowerSectionFile(std::string_view text, const std::string& fileName);

// A base file as ParseTowerBaseFile reads it; each pair's label line is
// written as the label text followed by " L(k)".
struct TowerBasePair {
    std::string Label;
    int Entry = 0;
    float Value = 0.0f;
};
std::string WriteTowerBaseFile(const std::string& title, const std::string& description,
                               std::int16_t listFlag, const std::vector<TowerBasePair>& pairs);
std::string WriteTowerSectionFile(const std::string& title, const std::vector<float>& lengths,
                                  const std::vector<float>& extraValues = {});

} // namespace veltrano
