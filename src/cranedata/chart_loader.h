#pragma once
// Making a load chart the selected one, and the chart header readers.
#include "cranedata/chart_orientation.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"

#include <string>
#include <vector>

namespace veltrano {

struct ChartHeader;

// Reads the chart: its distinct boom lengths and boom angles (sorted), its
// configuration code into ConfigurationParameters with the dimension patches,
// the jib it names and the boom-angle limits; turns the carrier as
// `orientation` says (OrientCraneForChart). A chart of the name last
// loaded is not read again. A missing chart reads nothing and says nothing;
// a damaged one is reported in the messages returned (with those of the
// configuration file read for it) and leaves the lists as they were. Shows
// nothing.
// Into the crane given, with the data folder's lists of `sources`. A turn
// (any orientation but Keep) reads the site and the selected crane's pose,
// so any other crane is loaded as it stands.
DataReport LoadChartFileReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                 const std::string& chartFile, ChartOrientation orientation);
// The same for the open project's selected crane.
DataReport LoadChartFileReported(const std::string& chartFile, ChartOrientation orientation);
// The same with the crane kept as it stands (true) or not turned (false).
DataReport LoadChartFileReported(const std::string& chartFile, bool keepOrientation);
// The commands: the read, and its messages told to the user.
void LoadChartFile(const std::string& chartFile, ChartOrientation orientation);
void LoadChartFile(const std::string& chartFile, bool keepOrientation);
// Forgets the chart last loaded, so that the next LoadChartFile reads it.
void ForgetLoadedChart();
void ForgetLoadedChart(CraneData& data);
// True when `name` is the chart `data` could not read and its file has
// changed since (mended, replaced or removed): it is to be read again.
bool ChartUnreadSinceChanged(const CraneData& data, const std::string& name);

// Description, " - " and working area, translated; sets WorkingArea and
// parses the chart's code into ConfigurationParameters. A damaged header or
// code is reported.
Reported<std::string> ReadChartTitleReported(const std::string& chartFile);
// The same into the crane given.
Reported<std::string> ReadChartTitleReported(const CraneFileParts& crane,
                                             const std::string& chartFile);
std::string ReadChartTitle(const std::string& chartFile); // told
// The configuration file a chart belongs to; empty with a message when missing.
Reported<std::string> ReadChartConfigNameReported(const std::string& chartFile);
std::string ReadChartConfigName(const std::string& chartFile); // told
// The configuration code of CurrentChartFile; empty when it has none, and
// empty with a message when the chart is missing.
Reported<std::string> ReadChartConfigCodeReported();
std::string ReadChartConfigCode(); // told
// True when the crane's chart is kept inside its crane file (no ".bin" in
// its name), as IsNonBinChart says for the selected crane.
bool IsNonBinChart(const CraneChoice& crane);
// Fills the DataFileList of the crane data with the names of DataDir
// matching the pattern; the last element is empty.
void ListDataFiles(CraneData& data, const std::string& pattern);

// The chart lists from the configuration lists instead of a chart.
void LoadListsFromConfiguration(const std::string& unused = {});
void LoadListsFromConfiguration(const CraneFileParts& crane);

// A chart header in the interface language; the header as it stands when it
// cannot be translated.
std::string TranslatedChartHeader(const std::string& header);
// Whether a configuration file is a tower crane's (false when it cannot be read).
bool TowerCraneConfig(const std::string& configFile);
// A chart as the chart list and the lift view name it: its description, " - "
// and its header, each in the interface language and a tower crane's in its
// own words.
std::string ChartLineToShow(const ChartHeader& header, const std::string& caller);

} // namespace veltrano
