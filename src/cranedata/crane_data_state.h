#pragma once
// The crane data folder and the current crane configuration: the values every
// other area reads. Written only by the crane data area.
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// One configuration file of the data folder's crane list.
struct CraneListEntry {
    std::string ConfigFile; // file name of the crane configuration (".cfg")
    bool HasLstFile = false;
    bool HasWzdFile = false;
};

struct CraneDataState {
    std::string DataDir;          // the crane data folder
    std::string CurrentCraneFile; // the current configuration file
    std::string CurrentChartFile; // the current load chart
    std::int16_t CraneTypeCode = 0;
    // Numbered dimensions of the current crane in feet; element 0 holds the count.
    std::vector<float> DimensionVector{0.0f};
    bool CraneListEnabled = false;
    std::vector<CraneListEntry> CraneList;
    int CurrentCraneIndex = 0;
};

CraneDataState& craneData();
void ResetCraneDataState();

// Builds CraneList from the data folder's configuration list; does nothing
// while CraneListEnabled is false.
void BuildCraneList();
// Sets CurrentCraneIndex to the entry of CurrentCraneFile (0 when absent).
void FindCurrentCraneIndex();
// True when the current chart is kept inside the crane file (no ".bin" in its name).
bool IsNonBinChart();
// The part of `text` before the first `part`, found without regard to case;
// empty when `part` does not occur.
std::string TextBefore(const std::string& text, const std::string& part);
// Rebuilds the per-crane chart lists when "master.lst" is missing.
void RebuildCraneIndex();

} // namespace veltrano
