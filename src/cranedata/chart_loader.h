#pragma once
// Making a load chart the selected one, and the chart header readers.
#include "cranedata/chart_orientation.h"

#include <string>
#include <vector>

namespace veltrano {

// Reads the chart: its distinct boom lengths and boom angles (sorted), its
// configuration code into ConfigurationParameters with the dimension patches,
// the jib it names and the boom-angle limits; turns the carrier as
// `orientation` says (OrientCraneForChart). A chart of the name last
// loaded is not read again. A missing chart reads nothing and says nothing;
// a damaged one is reported and leaves the lists as they were.
void LoadChartFile(const std::string& chartFile, ChartOrientation orientation);
// The same with the crane kept as it stands (true) or not turned (false).
void LoadChartFile(const std::string& chartFile, bool keepOrientation);
// Forgets the chart last loaded, so that the next LoadChartFile reads it.
void ForgetLoadedChart();

// Description, " - " and working area, translated; sets WorkingArea and
// parses the chart's code into ConfigurationParameters.
std::string ReadChartTitle(const std::string& chartFile);
// The configuration file a chart belongs to; empty with a message when missing.
std::string ReadChartConfigName(const std::string& chartFile);
// The configuration code of CurrentChartFile; empty when it has none, and
// empty with a message when the chart is missing.
std::string ReadChartConfigCode();
// Fills DataFileList with the names of DataDir matching the pattern; the
// last element is empty.
void ListDataFiles(const std::string& pattern);

// The chart lists from the configuration lists instead of a chart.
void LoadListsFromConfiguration(const std::string& unused = {});

// A chart header in the interface language; the header as it stands when it
// cannot be translated.
std::string TranslatedChartHeader(const std::string& header);

} // namespace veltrano
