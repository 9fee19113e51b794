#pragma once
// Developer checks of the outrigger-load tables against the load charts of
// a crane data folder, for the crane family whose chart descriptions hold
// "pxj". The capacity check compares each chart row's capacity with the
// hook load its outrigger-load table lists at that radius; the all-charts
// check looks every configuration's table up with the lengths in feet and
// with the lengths as they come back from metres, and lists missing tables
// and names that differ. Both write plain-text logs into the data folder.
#include "charts/outrigger_loads.h"
#include "cranedata/chart_file.h"
#include "util/app_error.h"

#include <functional>
#include <string>
#include <vector>

namespace veltrano {

// The data-column letter of the last of `rowsSoFar` (rows of one chart in
// file order): "" when no earlier row has the same boom length, radius, jib
// length and jib offset, "b" to "m" for 1 to 12 such rows, "" beyond.
std::string CountMatchingChartRows(const std::vector<ChartRow>& rowsSoFar);

// The hook load (pounds) that an outrigger-load table lists at a chart
// radius: from the first row at or just below the radius and the next row at
// that radius. -1 when the last radius read lies more than 1 ft from the
// chart's; 0 when the last row read is an empty-hook row.
struct OrlHookLoad {
    float load = -1;
    float radiusFound = -1; // the radius of the last table row read; 0 none read
};
OrlHookLoad OrlHookLoadAt(const OutriggerTable& table, float radius);
// The same from the table file `fileName` in the outrigger folder `folder`
// (and the letter's sub-folder for "b" to "m").
OrlHookLoad OrlHookLoadInFolder(const std::string& folder, const std::string& fileName,
                                float radius, const std::string& letter);

// Log file names, in the user's folder for the data folder
// (DataFolderUserCopies).
inline constexpr const char* kOrlCapLog1 = "ORL_cap_test1.txt";
inline constexpr const char* kOrlCapLog2 = "ORL_cap_test2.txt";
inline constexpr const char* kOrlCapLog3 = "ORL_cap_test3.txt";
inline constexpr const char* kOrlCapLog4 = "ORL_cap_test4.txt";
inline constexpr const char* kOrlEnglishLog = "outrigger_big_test_ENGLISH.txt";
inline constexpr const char* kOrlMetricLog = "outrigger_big_test_METRIC.txt";
inline constexpr const char* kOrlDifferencesLog = "outrigger_differences.txt";

struct OrlCheckSummary {
    int candidates = 0;  // chart files looked at
    int charts = 0;      // charts of the family that were checked
    int problemRows = 0; // capacity check
    int missing = 0;     // all-charts check: tables not found (feet and metres)
    int differences = 0; // all-charts check: names that differ
};

// Called with the running number, the number of files in the folder and the
// file name before each chart.
using OrlProgress = std::function<void(int number, int files, const std::string& name)>;

// Both run over the chart files of the settings' data folder (names ending
// in "bin", case-sensitive) with the outrigger folder the settings name, for
// the crane's choice; the crane's data column is left as it was. A log
// that cannot be written, or a data folder that cannot be listed, fails the
// check; a chart that cannot be read is listed in "ORL_cap_test3.txt" (the
// charts not checked) with the reason, and the check goes on.
Result<OrlCheckSummary> RunOrlCapacityCheck(Crane& crane, const PadLoadSettings& settings,
                                            const OrlProgress& progress = {});
// The all-charts check searches the outrigger folder itself (data column a).
Result<OrlCheckSummary> RunAllOrlChartsCheck(Crane& crane, const PadLoadSettings& settings,
                                             const OrlProgress& progress = {});

} // namespace veltrano
