#include "cranedata/chart_choice.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/chart_header.h"
#include "text/ui_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace veltrano {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ReportInvalid(const std::string& name) {
    MsgBox(UIText(327) + name + UIText(328), mb::OKOnly);
}

// Adds the rows of one chart list; false (after the message) on a failure.
bool ListCharts(CraneDataState& d, const CraneChoice& crane, const std::string& listName) {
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
    d.ChartFileList.assign(1, std::string());
    d.ChartFileList.insert(d.ChartFileList.end(), charts.begin(), charts.end());
    const std::string current = Lower(crane.CurrentCraneFile);
    for (const std::string& chart : charts) {
        const auto parsed = CachedChart(chart);
        if (!parsed) {
            ReportInvalid(chart);
            return false;
        }
        const ChartFile& c = **parsed;
        if (Lower(c.ConfigFile) != current) continue;
        d.ResultRows.push_back(
            {ChartLineToShow(c.Description, TowerCraneConfig(c.ConfigFile), c.WorkingArea, {}),
             chart, c.ConfigFile});
        ++d.ResultRowCount;
    }
    return true;
}

} // namespace

void KeepChartsOfJib(CraneDataState& d, float jibLength) {
    if (!(jibLength > 0.0f) || d.ResultRows.size() < 2) return;
    auto ratesJib = [jibLength](const std::array<std::string, 3>& row) {
        const auto parsed = CachedChart(row[1]);
        if (!parsed) return false;
        const auto& rows = (**parsed).Rows;
        return std::any_of(rows.begin(), rows.end(), [jibLength](const ChartRow& r) {
            return std::abs(r.JibLength - jibLength) < 0.05f;
        });
    };
    // Charts that carry no jib lengths at all stay, as there is nothing to match.
    if (std::none_of(d.ResultRows.begin() + 1, d.ResultRows.end(), ratesJib)) return;
    std::vector<std::array<std::string, 3>> kept(1);
    for (std::size_t i = 1; i < d.ResultRows.size(); ++i)
        if (ratesJib(d.ResultRows[i])) kept.push_back(d.ResultRows[i]);
    d.ResultRows = std::move(kept);
    d.ResultRowCount = static_cast<int>(d.ResultRows.size()) - 1;
}

bool select_loadcharts(CraneDataState& d, const CraneChoice& crane) {
    d.ResultRows.assign(1, std::array<std::string, 3>{});
    d.ResultRowCount = 0;
    if (!ListCharts(d, crane, "telescop.cfg")) return false;
    return ListCharts(d, crane, "lattice.cfg");
}

} // namespace veltrano
