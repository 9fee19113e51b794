#pragma once
// The crane data folder and its lists (the configurations, the chart lists,
// the chart picker's rows): the values every other area reads. Written only
// by the crane data area (and the windows that choose a configuration). What
// a crane's own files give is the crane's own data (CraneData,
// cranedata/crane_data.h), read for its choice of files (CraneChoice,
// cranedata/crane_choice.h).
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veltrano {

// One configuration of the data folder's configuration list.
struct CraneListEntry {
    std::string ConfigFile;      // file name of the crane configuration (".cfg")
    bool UsesChartIndex = false; // the ".lst" chart index is used
    bool HasWizardFile = false;  // a ".wzd" companion exists
    bool HasChartIndex = false;  // a ".lst" companion exists
};

struct CraneDataState {
    std::string DataDir; // the crane data folder, no trailing separator

    // ---- a chart being examined (the load-chart window, the capacity
    // check's chart of another configuration): not the crane's own
    ConfigurationValues ChartParameters;

    // ---- data folder lists
    std::vector<std::string> CraneListFiles{std::string(), std::string()}; // 1..n
    std::vector<std::string> CraneListDescriptions{std::string(), std::string()};
    std::vector<std::string> CraneListFolders{std::string(), std::string()};
    bool CraneListReady = false;  // set by the start-up before the first build
    bool IgnoreDataFiles = false; // "&Ignore Data If Data Exists"
    std::vector<CraneListEntry> CraneList{CraneListEntry{}}; // 1..n; element 0 empty
    // The entry of the selected crane's configuration (FindCurrentCraneIndex)
    // or of the chart the capacity check rated last.
    int CurrentCraneListIndex = 0;
    std::vector<std::string> ChartFileList{std::string()}; // 1..ChartFileCount
    int ChartFileCount = 0;
    // The chart picker's rows (shared with the search results): description
    // and working area, chart file, configuration file. 1..ResultRowCount.
    std::vector<std::array<std::string, 3>> ResultRows{std::array<std::string, 3>{}};
    int ResultRowCount = 0;

    // The key dimensions of the configuration the search made current.
    std::array<float, 20> SearchKeyDimensions{}; // 1..19
};

CraneDataState& craneData();
// The data folder and its lists, the data messages and the parse caches.
void ResetCraneDataState();

// Builds CraneList from the data folder's configuration list; does nothing
// while CraneListReady is false.
void BuildCraneList();
// Sets CurrentCraneListIndex to the last entry equal to CurrentCraneFile
// (case ignored); 0 when absent or CurrentCraneFile is empty.
void FindCurrentCraneIndex();
// The same in `data`, for the configuration file given.
void FindCraneListIndex(CraneDataState& data, const std::string& configFile);
// The first entry equal to the name (case ignored); 0 when none or empty.
int IndexInCraneList(const std::string& configFile);
// True when the current chart is kept inside the crane file (no ".bin" in its name).
bool IsNonBinChart();
// The part of `text` before the first `part`, found without regard to case;
// empty when `part` does not occur.
std::string TextBefore(const std::string& text, const std::string& part);
// Writes the per-configuration chart indexes (".lst") and "master.lst" of the
// data folder whose lists `folder` are, when its "master.lst" is missing.
// `notice` is told when a rebuild starts (true) and ends (false), so a window
// can show "Optimizing Search Libraries, please wait..." meanwhile.
void RebuildCraneIndex(CraneDataState& folder,
                       const std::function<void(bool started)>& notice = {});

} // namespace veltrano
