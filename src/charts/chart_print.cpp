/*
 * Builds a printout as a list of text lines and, as a separate step, gives each line its page and
 * height. Both table printouts take the same path: a bold header block, a rule, three heading
 * lines, a second rule, then the requested rows. Nothing here draws; text width comes in through
 * the caller's measure function and line height as an argument. Only lines marked as table rows
 * can start a new page, so that mark links building the lines to placing them.
 */
#include "charts/chart_print.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_types.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/chart_header.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/wrapped_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace veltrano {

namespace {

const std::string kRule(78, '_');

// Only the value 1 selects the metric captions; any other value gets the feet and pound ones.
bool Metric(const PreferencesState& preferences) {
    return preferences.MetricUnits == 1;
}

std::string FeetUnit(const PreferencesState& preferences) {
    return UIText(Metric(preferences) ? 167 : 166);
}
std::string PoundUnit(const PreferencesState& preferences) {
    return UIText(Metric(preferences) ? 169 : 168);
}

PrintLine Left(std::string text, bool bold) {
    PrintLine l;
    l.Bold = bold;
    l.Cells.push_back({0, std::move(text)});
    return l;
}

// An empty text adds no cell, but later texts keep their own tabs, so a blank heading doesn't
// shift the columns after it. The shorter of the two lists sets where the line ends.
PrintLine AtTabs(const std::vector<int>& tabs, const std::vector<std::string>& texts) {
    PrintLine l;
    for (std::size_t k = 0; k < tabs.size() && k < texts.size(); ++k)
        if (!texts[k].empty()) l.Cells.push_back({tabs[k], texts[k]});
    return l;
}

// Lines 1 to 6 and the wrapped title, all bold.
void HeaderBlock(std::vector<PrintLine>& out, const std::string& owner, const std::string& date,
                 const std::string& name, const std::string& title, const PrintMeasure& measure) {
    out.push_back(Left(owner + ": " + date, true));
    out.push_back(Left(UIText(486), true));
    out.push_back(Left(UIText(487), true));
    out.push_back(Left(UIText(488), true));
    out.push_back(Left(std::string(), true));
    out.push_back(Left(UIText(489) + name, true));
    // The margin is taken off both sides: 11520 - 2 * 1000 leaves 9520 units for the wrapped
    // title.
    const double width = kPrintPageWidth - 2 * kPrintLeft;
    for (const std::string& line : WrapTextLines(title, width, measure))
        out.push_back(Left(line, true));
}

// Clamps the 1-based range to the table, then passes `cells` a zero-based index. With 40 rows, a
// request for 0 to 500 prints 1 to 40 and calls `cells` with 0 to 39. An empty table, or a first
// row beyond the last, adds no lines.
void Rows(std::vector<PrintLine>& out, const std::vector<int>& tabs, int count, int first, int last,
          const std::function<TableCells(int)>& cells) {
    first = std::max(first, 1);
    last = std::min(last, count);
    for (int r = first; r <= last; ++r) {
        const TableCells c = cells(r - 1);
        PrintLine l = AtTabs(tabs, std::vector<std::string>(c.begin(), c.end()));
        l.TableRow = true;
        out.push_back(std::move(l));
    }
}

} // namespace

// The result has one entry per input line in the same order, so the two lists pair by index. With
// a line height of 240, the 57th line starts at 14440 and stays on page 1; the 58th would start at
// 14680, so a table row there moves to page 2 at 1000.
std::vector<PlacedLine> PlacePrintLines(const std::vector<PrintLine>& lines, int lineHeight) {
    std::vector<PlacedLine> placed;
    placed.reserve(lines.size());
    int page = 1;
    int y = kPrintTop;
    for (const PrintLine& l : lines) {
        if (l.TableRow && y >= kPrintPageFoot) {
            ++page;
            y = kPrintTop;
        }
        placed.push_back({page, y});
        // A zero or negative line height still moves down by one unit.
        y += std::max(lineHeight, 1);
    }
    return placed;
}

std::vector<PrintLine> ChartPrintLines(const ChartFile& chart, CraneDataState& folder,
                                       const PreferencesState& preferences, int first, int last,
                                       const std::string& date, const PrintMeasure& measure) {
    // `folder` is passed on modifiable; the values returned decide both the last column's heading
    // and the row cells.
    const ChartTableValues values = ChartTableValuesOf(chart, folder);
    const std::string title = ChartHeaderToShow(chart.WorkingArea, "PrintChart");
    std::vector<PrintLine> out;
    HeaderBlock(out, preferences.OwnerName, date,
                ChartDescriptionToShow(chart.Description, TowerCraneConfig(chart.ConfigFile)),
                title, measure);
    out.push_back(Left(kRule, false));
    const bool luffing = IsLuffingJibType(ChartCraneType(chart));
    const std::string jib = UIText(luffing ? 490 : 172);
    static const std::vector<int> tabs = {11, 25, 37, 49, 61, 73, 85};
    // The last column's heading, from top to bottom, follows `values.V`. Outside 1 and 2 only its
    // first line has text, and AtTabs leaves out the two blanks.
    std::array<std::string, 3> note;
    if (values.V == 1)
        note = {UIText(1075), UIText(1076), PoundUnit(preferences)};
    else if (values.V == 2)
        note = {UIText(221), UIText(178), UIText(170)};
    else
        note = {UIText(175), std::string(), std::string()};
    out.push_back(
        AtTabs(tabs, {UIText(171), UIText(173), UIText(171), jib, jib, UIText(174), note[0]}));
    out.push_back(AtTabs(tabs, {UIText(176), UIText(177), UIText(178), UIText(176), UIText(179),
                                std::string(), note[1]}));
    out.push_back(
        AtTabs(tabs, {FeetUnit(preferences), FeetUnit(preferences), UIText(170),
                      FeetUnit(preferences), UIText(170), PoundUnit(preferences), note[2]}));
    out.push_back(Left(kRule, false));
    // The lambda holds references to locals, which is sound because Rows calls it before returning
    // and doesn't keep it.
    Rows(out, tabs, static_cast<int>(chart.Rows.size()), first, last,
         [&](int k) { return ChartRowCells(chart.Rows[k], values, preferences); });
    return out;
}

std::vector<PrintLine> OutriggerPrintLines(const OutriggerTable& table,
                                           const PreferencesState& preferences, int first, int last,
                                           const std::string& date, const PrintMeasure& measure) {
    std::vector<PrintLine> out;
    HeaderBlock(out, preferences.OwnerName, date, table.Title, table.Subtitle, measure);
    out.push_back(Left(kRule, false));
    static const std::vector<int> tabs = {15, 30, 44, 58, 72, 87, 101};
    out.push_back(AtTabs(tabs, {UIText(921), UIText(922), UIText(923), UIText(924), UIText(925),
                                UIText(926), UIText(927)}));
    out.push_back(AtTabs(tabs, {FeetUnit(preferences), PoundUnit(preferences), UIText(170),
                                PoundUnit(preferences), PoundUnit(preferences),
                                PoundUnit(preferences), PoundUnit(preferences)}));
    out.push_back(Left(kRule, false));
    Rows(out, tabs, static_cast<int>(table.Rows.size()), first, last,
         [&](int k) { return OutriggerRowCells(table.Rows[k], preferences); });
    return out;
}

std::string PrintDateToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The day is taken in the machine's local time zone. `tm_year` counts from 1900 and `tm_mon`
    // from 0, so 124 and 0 become 2024 and 1.
    std::tm local{};
    localtime_r(&now, &local);
    return FormatDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace veltrano
