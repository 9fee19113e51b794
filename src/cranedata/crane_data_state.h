#pragma once
// The crane data folder and what its files give for the current crane's
// configuration and chart: the values every other area reads. Written only by
// the crane data area (and the windows that choose a configuration). The
// choice itself (the files, the type, the lift values) is the crane's own:
// craneChoice() (cranedata/crane_choice.h).
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"

#include <array>
#include <cstdint>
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

    // ---- the current configuration, as its file gives it
    std::string CraneTitle;
    std::string RawCraneSubtitle;
    std::string CraneSubtitle; // "Standard" when the stored subtitle is blank
    // Each list keeps its count in element 0 and the values at 1..n.
    std::vector<float> BoomLengthList{0.0f};
    std::vector<float> JibLengthList{0.0f};
    std::vector<float> JibOffsetList{0.0f};
    std::vector<float> LuffingJibLengthList{0.0f};
    std::vector<float> LuffingJibAngleList{0.0f};
    std::vector<float> BoomAngleList{0.0f};
    std::vector<float> TowerLengthList{0.0f};
    std::vector<float> ExtraConfigList{0.0f};
    // Numbered dimensions of the current crane in feet; element 0 holds the count.
    std::vector<float> DimensionVector{0.0f};
    bool CraneFileFound = false;
    // A tower's mast-section lengths as its section file gives them, in file
    // order, feet; exactly one entry of 0 when none was read or the crane is
    // no tower. The values after the lengths in that file, which nothing reads.
    std::vector<float> TowerSectionLengths{0.0f};
    std::vector<float> TowerSectionExtraValues;

    // ---- lift values of the current crane the record does not hold (feet)
    float MastLength = 0;  // kinds with a mast (tower-length) list
    float TowerHeight = 0; // kinds with the extra (tower-height) list

    // ---- configuration codes
    ConfigurationValues ConfigurationParameters; // of the current configuration
    ConfigurationValues ChartParameters;         // of a chart being examined
    // What ConfigurationParameters were filled for: the crane file current
    // then, and whether they hold a chart's code.
    std::string ConfigurationCraneFile;
    bool ConfigurationFromChartCode = false;

    // ---- the selected chart
    std::vector<float> ChartBoomLengths{0.0f}; // element 0 = 0, then ascending
    std::vector<float> ChartBoomAngles{0.0f};
    std::string ChartDisplayName;
    std::string WorkingArea;
    std::string LoadedChartName;
    std::string PreviousChartName;
    bool ChartWarningPending = false;
    float ChartHeelHeight = 0;
    std::vector<std::string> DataFileList{std::string()};

    // ---- data folder lists
    std::vector<std::string> CraneListFiles{std::string(), std::string()}; // 1..n
    std::vector<std::string> CraneListDescriptions{std::string(), std::string()};
    std::vector<std::string> CraneListFolders{std::string(), std::string()};
    bool CraneListReady = false;  // set by the start-up before the first build
    bool IgnoreDataFiles = false; // "&Ignore Data If Data Exists"
    std::vector<CraneListEntry> CraneList{CraneListEntry{}}; // 1..n; element 0 empty
    int CurrentCraneListIndex = 0;
    std::vector<std::string> ChartFileList{std::string()}; // 1..ChartFileCount
    int ChartFileCount = 0;
    // The chart picker's rows (shared with the search results): description
    // and working area, chart file, configuration file. 1..ResultRowCount.
    std::vector<std::array<std::string, 3>> ResultRows{std::array<std::string, 3>{}};
    int ResultRowCount = 0;

    // ---- chart lookups
    // Radius, boom length, boom angle, jib length and jib offset of the row
    // whose capacity ChartCapacity returned.
    std::array<float, 5> MatchedChartRow{};
    // A boom length missing from the chart is rated with the chart's next
    // longer boom length.
    bool UseNextHigherBoomLength = false;
    // The key dimensions of the configuration the search made current.
    std::array<float, 20> SearchKeyDimensions{}; // 1..19

    // ---- companion data
    std::vector<AuxPicture> AuxPictures{AuxPicture{}}; // 1..n
    std::vector<TelescopingRow> TelescopingRows{TelescopingRow{}};
    std::vector<BoomComponent> BoomComponents{BoomComponent{}};
    std::vector<BoomLocation> BoomLocations;
    std::array<std::int16_t, 6> SectionPercents{};
    std::array<std::int16_t, 5> SectionMovingFlags{};
    float TelescopingUpperBoomLength = 0, TelescopingLowerBoomLength = 0;
    std::string LastComponentFile;
    std::int16_t TeleSectionCount = 0;
    bool EqualTelescoping = false;
    std::int16_t ComputedSection = 0;
};

CraneDataState& craneData();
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
// Writes the per-configuration chart indexes (".lst") and "master.lst" when
// "master.lst" is missing.
void RebuildCraneIndex();

} // namespace veltrano
