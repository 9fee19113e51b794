#pragma once
// The printout of a load chart or an outrigger-load table: plain text lines
// on a page 11520 units wide and 14938 high. The header block (owner and
// date, product title, the planning note, the chart's title), rules and
// column headings come once on the first page; rows go on at the top of a
// new page once a line has reached the foot of the page. No page repeats the
// header or the headings.
#include "charts/chart_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

constexpr int kPrintPageWidth = 11520;
constexpr int kPrintPageHeight = 14938;
constexpr int kPrintLeft = 1000;
constexpr int kPrintTop = 1000;
// A row that would start at or below this goes to the next page.
constexpr int kPrintPageFoot = 14500;

// The table rows a print takes, 1-based and inclusive, in file order.
struct PrintRunState {
    int PrintFirstRow = 0;
    int PrintLastRow = 0;
};

// One piece of a line: at a print tab column (the printer's character
// columns, from the page's left edge), or at the left margin when Tab is 0.
struct PrintCell {
    int Tab = 0;
    std::string Text;
};

struct PrintLine {
    std::vector<PrintCell> Cells;
    bool Bold = false;
    bool TableRow = false; // a row of the table: may start a new page
};

// Where a line goes: its page (from 1) and its top in page units.
struct PlacedLine {
    int Page = 1;
    int Top = 0;
};

// Lays the lines out from the top margin, one line height apart; a table
// row whose top has reached the page foot starts a new page at the top margin.
std::vector<PlacedLine> PlacePrintLines(const std::vector<PrintLine>& lines, int lineHeight);

// The printed width of a text in page units, for the title's word wrap.
using PrintMeasure = std::function<double(std::string_view)>;

// The lines of a chart printout: rows first..last (1-based, clamped to the
// chart), in the units and under the owner name of the preferences, the
// chart's code parsed into the folder's chart parameters. `date` is the
// print date as mm-dd-yyyy.
std::vector<PrintLine> ChartPrintLines(const ChartFile& chart, CraneDataState& folder,
                                       const PreferencesState& preferences, int first, int last,
                                       const std::string& date, const PrintMeasure& measure);
// The lines of an outrigger-load table printout.
std::vector<PrintLine> OutriggerPrintLines(const OutriggerTable& table,
                                           const PreferencesState& preferences, int first, int last,
                                           const std::string& date, const PrintMeasure& measure);

// Today's date as the user writes dates (FormatDate).
std::string PrintDateToday();

} // namespace veltrano
