/*
 * Collects the load charts that belong to the current crane configuration as rows in the shared
 * craneData(). select_loadcharts empties the rows and then has ListCharts add to them from two
 * list files in turn. The first failure ends the run with a message, and rows added before it
 * stay.
 */
#include "liftview/chart_choice.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/ui_text.h"

#include <algorithm>
#include <cctype>

namespace veltrano {

namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ReportInvalid(const std::string& name) {
    MsgBox(UIText(327) + name + UIText(328), mb::OKOnly);
}

// Adds the rows of one chart list; false (after the message) on a failure.
bool ListCharts(const std::string& listName) {
    CraneDataState& d = craneData();
    const auto path = FindPathNoCase(d.DataDir, listName);
    if (!path) {
        ReportInvalid(listName);
        return false;
    }
    const auto text = ReadTextFile(*path);
    if (!text) {
        ReportInvalid(listName);
        return false;
    }
    const std::vector<std::string> charts = ParseChartList(*text, listName);
    d.ChartFileCount = static_cast<int>(charts.size());
    if (charts.empty()) return true; // an empty list adds no rows
    // An empty entry takes index 0, so the charts start at 1 and ChartFileCount is also the last
    // index.
    d.ChartFileList.assign(1, std::string());
    d.ChartFileList.insert(d.ChartFileList.end(), charts.begin(), charts.end());
    const std::string current = Lower(d.CurrentCraneFile);
    for (const std::string& chart : charts) {
        const auto parsed = CachedChart(chart);
        if (!parsed) {
            // A chart's configuration is known only once it is parsed, so one bad chart ends the
            // listing even if it belongs to another crane.
            ReportInvalid(chart);
            return false;
        }
        const ChartFile& c = **parsed;
        if (Lower(c.ConfigFile) != current) continue;
        d.ResultRows.push_back(
            {c.Description + " - " + TranslatedChartHeader(c.WorkingArea), chart, c.ConfigFile});
        ++d.ResultRowCount;
    }
    return true;
}

} // namespace

bool select_loadcharts() {
    CraneDataState& d = craneData();
    // Row 0 is a blank that ResultRowCount leaves out; real rows start at 1.
    d.ResultRows.assign(1, std::array<std::string, 3>{});
    d.ResultRowCount = 0;
    if (!ListCharts("telescop.cfg")) return false;
    return ListCharts("lattice.cfg");
}

} // namespace veltrano
