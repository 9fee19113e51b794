#pragma once
// What one crane's configuration file, load chart and companion files give:
// the lists, the dimensions, the configuration code, the loaded chart's lists
// and what the chart lookups found, the companion data. Each crane reads its
// own from the files of its choice (cranedata/crane_choice.h) and holds it in
// its record; selectedCraneData() is the selected crane's, read through the
// reader the scene installs with the open project's cranes (as craneChoice()
// is). The data folder and its lists are craneData()
// (cranedata/crane_data_state.h).
// Lengths in feet, angles in degrees.
#include "cranedata/chart_file.h"
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

struct CraneData {
    // ---- the configuration, as its file gives it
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
    // Numbered dimensions of the crane in feet; element 0 holds the count.
    std::vector<float> DimensionVector{0.0f};
    bool CraneFileFound = false;
    // The configuration file these data were read from last; empty before
    // the first reading. A crane given another configuration (a crane just
    // added to the site starts from the current crane's values) keeps
    // nothing the previous file gave.
    std::string ReadFromCraneFile;
    // A tower's mast-section lengths as its section file gives them, in file
    // order, feet; exactly one entry of 0 when none was read or the crane is
    // no tower. The values after the lengths in that file, which nothing reads.
    std::vector<float> TowerSectionLengths{0.0f};
    std::vector<float> TowerSectionExtraValues;

    // ---- lift values of the crane its choice does not hold (feet)
    float MastLength = 0;  // kinds with a mast (tower-length) list
    float TowerHeight = 0; // kinds with the extra (tower-height) list

    // ---- the configuration code
    ConfigurationValues ConfigurationParameters;
    // What ConfigurationParameters were filled for: the crane file current
    // then, and whether they hold a chart's code.
    std::string ConfigurationCraneFile;
    bool ConfigurationFromChartCode = false;
    // The crane and chart files these data were last read for
    // (CraneFilesKey); empty: never read.
    std::string FilesReadFor;

    // ---- the loaded chart
    std::vector<float> ChartBoomLengths{0.0f}; // element 0 = 0, then ascending
    std::vector<float> ChartBoomAngles{0.0f};
    std::string ChartDisplayName;
    std::string WorkingArea;
    std::string LoadedChartName;
    // The chart read last under LoadedChartName, as the parse cache gave it:
    // the crane is still rated on it once its file is gone from the folder.
    std::shared_ptr<const ChartFile> LoadedChart;
    // A chart that could not be read into these data, and its file's stamp
    // then (CachedFileStampAt): it is read again once the file has changed,
    // and no capacity is rated on it until it has been. Empty once the
    // chart named is read, or when there is none to read.
    std::string UnreadChart;
    std::array<long long, 4> UnreadChartStamp{};
    std::string PreviousChartName;
    bool ChartWarningPending = false;
    float ChartHeelHeight = 0;
    std::vector<std::string> DataFileList{std::string()};

    // ---- chart lookups
    // Radius, boom length, boom angle, jib length and jib offset of the row
    // whose capacity ChartCapacity returned.
    std::array<float, 5> MatchedChartRow{};
    // A boom length missing from the chart is rated with the chart's next
    // longer boom length.
    bool UseNextHigherBoomLength = false;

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
    bool operator==(const CraneData&) const = default;
};

// The selected crane's data.
CraneData& selectedCraneData();

// Installs the reader selectedCraneData() reads the selected crane's through.
void SetSelectedCraneDataReader(CraneData& (*reader)());

} // namespace veltrano
