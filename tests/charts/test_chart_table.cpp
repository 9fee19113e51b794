/*
 * Compares the cells of chart and outrigger tables, and the lines of their printouts, with literal
 * texts. Rows hold feet and pounds, or thousands of pounds for outrigger loads, and prefs()
 * supplies the unit flag and factors that turn them into cell text. For a printout,
 * ChartPrintLines or OutriggerPrintLines builds the lines and PlacePrintLines gives lines a page
 * and a top position; the tests check these two steps separately. Text widths come from a function
 * passed in, so line wrapping does not depend on a real font.
 */
#include "../cranedata/crane_data_fixture.h"
#include "charts/chart_print.h"
#include "charts/chart_table.h"
#include "cranedata/crane_data_state.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

// The flag and both factors change together, since a cell depends on the number format as well as
// the conversion: 100 ft becomes 30.48 m and 12,500 lb becomes 5.67 t.
void UseMetric(bool metric) {
    prefs().MetricUnits = metric ? 1 : 0;
    prefs().LengthFactor = metric ? 0.3048 : 1.0;
    prefs().WeightFactor = metric ? 0.0004536 : 1.0;
}

// Capacity is the third argument here but the sixth field of ChartRow, and the angle moves from
// last to third. All of them are floats, so a swapped pair would still compile.
ChartRow Row(float boom, float radius, float cap, float column = 0, float jib = 0, float offset = 0,
             float angle = 0) {
    return {boom, radius, angle, jib, offset, cap, column};
}

// Every character is 100 units wide.
double Fixed(std::string_view s) {
    return 100.0 * static_cast<double>(s.size());
}

} // namespace

class ChartTableTest : public CraneDataTest {
protected:
    // The base fixture is set up first, then labels and units are fixed, because the expected
    // texts are in English and, unless a test switches to metric, in feet and pounds.
    void SetUp() override {
        CraneDataTest::SetUp();
        SetLabelsToEnglish();
        UseMetric(false);
    }
};

// A zero angle, jib or offset shows as "*", but a zero last column stays blank. Metric weights are
// rounded to two decimals and lose a trailing zero: 12,345.6 lb is 5.60 t and shows as "5.6".
TEST_F(ChartTableTest, ChartRowCellsByUnitsAndChartValues) {
    struct Case {
        const char* name;
        bool metric;
        ChartRow row;
        // In the order A, J, P, Q, V. A is added behind the boom length and J behind the jib
        // length, while P and Q replace the row's own offset with a range. V chooses how the last
        // column reads: 1 as a weight that follows the units, 2 as an angle with one decimal, 0 as
        // a plain number.
        ChartTableValues v;
        TableCells want;
    };
    const Case cases[] = {
        {"second boom length",
         false,
         Row(100, 30, 12500),
         {6.5f, 0, 0, 0, 0},
         {"100.0  +  6.5", "30.0", "*", "*", "*", "12,500", ""}},
        {"second boom length, metric",
         true,
         Row(100, 30, 12500),
         {6.5f, 0, 0, 0, 0},
         {"30.48  +  1.98", "9.14", "*", "*", "*", "5.67", ""}},
        {"negative second length",
         false,
         Row(100, 30, 1000),
         {-20, 0, 0, 0, 0},
         {"100.0  +  -20.0", "30.0", "*", "*", "*", "1,000", ""}},
        {"jib with second length and own offset",
         false,
         Row(100, 30, 1000, 0, 40, 15, 62.5f),
         {0, 10, 0, 0, 0},
         {"100.0", "30.0", "62.5", "40.0  +  10.0", "15.0", "1,000", ""}},
        {"offset range",
         false,
         Row(100, 30, 1000, 0, 40, 15),
         {0, 0, 5, 25, 0},
         {"100.0", "30.0", "*", "40.0", "5.0 - 25.0", "1,000", ""}},
        {"note column of exactly 1",
         false,
         Row(100, 30, 1000, 1),
         {0, 0, 0, 0, 0},
         {"100.0", "30.0", "*", "*", "*", "1,000", "1"}},
        {"luffing angle of exactly 1",
         false,
         Row(100, 30, 1000, 1),
         {0, 0, 0, 0, 2},
         {"100.0", "30.0", "*", "*", "*", "1,000", "1.0"}},
        {"weight column",
         false,
         Row(100, 30, 1000, 12500),
         {0, 0, 0, 0, 1},
         {"100.0", "30.0", "*", "*", "*", "1,000", "12,500"}},
        {"weight column, metric",
         true,
         Row(100, 30, 1000, 12500),
         {0, 0, 0, 0, 1},
         {"30.48", "9.14", "*", "*", "*", "0.45", "5.67"}},
        {"capacity rounds to pounds",
         false,
         Row(100, 30, 12345.6f, 1.5f),
         {0, 0, 0, 0, 0},
         {"100.0", "30.0", "*", "*", "*", "12,346", "1.5"}},
        {"capacity in tonnes",
         true,
         Row(100, 30, 12345.6f),
         {0, 0, 0, 0, 0},
         {"30.48", "9.14", "*", "*", "*", "5.6", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases mix units, so each one sets its own before the cells are made.
        UseMetric(c.metric);
        EXPECT_EQ(ChartRowCells(c.row, c.v, prefs()), c.want);
    }
}

// Loads are held in thousands of pounds: 25.5 shows as 25,500 lb, or 25,500 x 0.0004536 = 11.57 t.
// The angle is the same in both units, and a zero load is printed as a number, not as "*".
TEST_F(ChartTableTest, OutriggerRowCells) {
    OutriggerRow r{30, 25.5f, 45, {25.5f, 10, 0, 1.25f}};
    EXPECT_EQ(OutriggerRowCells(r, prefs()),
              (TableCells{"30.0", "25,500", "45.0", "25,500", "10,000", "0", "1,250"}));
    UseMetric(true);
    EXPECT_EQ(OutriggerRowCells(r, prefs()),
              (TableCells{"9.14", "11.57", "45.0", "11.57", "4.54", "0.0", "0.57"}));
}

// The highlight sits eight rows below the top where it can, so row 20 gives 20 - 8 = 12. The top
// stays between 0 and n - 13, so row 39 of 40 gives 27 instead of 31, and a list of 12 rows never
// scrolls.
TEST_F(ChartTableTest, TopRowKeepsTheHighlightInView) {
    struct Case {
        int row, n, top;
    };
    const Case cases[] = {{3, 40, 0}, {20, 40, 12}, {35, 40, 27}, {10, 12, 0},
                          {8, 40, 0}, {9, 40, 1},   {39, 40, 27}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " of " + std::to_string(c.n));
        EXPECT_EQ(TopRowForHighlight(c.row, c.n), c.top);
    }
}

TEST_F(ChartTableTest, ChartParametersFromTheChartsOwnCode) {
    ChartFile c = test::Chart({Row(100, 30, 1000)}, "A=20,J=10,P=5,Q=25,V=1");
    // The code is read by this length and not by its text: the copy below keeps the same text, yet
    // with length 0 it counts as having no code.
    c.CodeLength = static_cast<std::int16_t>(c.ConfigCode.size());
    const ChartTableValues v = ChartTableValuesOf(c, craneData());
    EXPECT_EQ(v.A, 20);
    EXPECT_EQ(v.J, 10);
    EXPECT_EQ(v.Q, 25);
    EXPECT_EQ(v.V, 1);
    // Without a code A, J, P and Q count as 0; V stays as the record holds it.
    ChartFile none = c;
    none.CodeLength = 0;
    const ChartTableValues w = ChartTableValuesOf(none, craneData());
    EXPECT_EQ(w.A, 0);
    EXPECT_EQ(w.Q, 0);
    EXPECT_EQ(w.V, 1);
}

// Tops start at 1000 on each page and the foot lies at 14500. Only where a row starts counts: the
// one at 13000 stays on page 1 although it ends at 16000, and the next would start at 16000, so it
// opens page 2.
TEST_F(ChartTableTest, RowsBreakToANewPageAtTheFootOnly) {
    std::vector<PrintLine> lines(10);
    for (int k = 3; k < 10; ++k)
        lines[k].TableRow = true;
    // 3000 units a line: the header lines stay on page 1 whatever their place.
    const auto placed = PlacePrintLines(lines, 3000);
    const int pages[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    const int tops[] = {1000, 4000, 7000, 10000, 13000, 1000, 4000, 7000, 10000, 13000};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(placed[k].Page, pages[k]);
        EXPECT_EQ(placed[k].Top, tops[k]);
    }
    // A row starting exactly at the foot goes over; one just above stays.
    std::vector<PrintLine> two(2);
    two[1].TableRow = true;
    // The second line starts at 1000 + 13500 = 14500, exactly the foot.
    EXPECT_EQ(PlacePrintLines(two, 13500)[1].Page, 2);
    EXPECT_EQ(PlacePrintLines(two, 13499)[1].Page, 1);
}

TEST_F(ChartTableTest, ChartPrintoutLinesAndSelection) {
    prefs().OwnerName = "ACME CRANES";
    std::vector<ChartRow> rows;
    // The radius grows by one foot per row, so a printed radius tells which row it came from.
    for (int k = 0; k < 40; ++k)
        rows.push_back(Row(100, 10.0f + k, 50000.0f - 500 * k));
    ChartFile c = test::Chart(rows, "A=20");
    c.CodeLength = static_cast<std::int16_t>(c.ConfigCode.size());
    // The range 5 to 10 counts rows from 1 and includes both ends.
    const auto lines = ChartPrintLines(c, craneData(), prefs(), 5, 10, "12-16-2026", Fixed);
    // Stops the test here if lines are missing, as the checks below index into the vector without
    // a bounds check.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0].Cells[0].Text, "ACME CRANES: 12-16-2026");
    EXPECT_TRUE(lines[0].Bold);
    EXPECT_EQ(lines[5].Cells[0].Text, "Load Chart: Test chart");
    EXPECT_EQ(lines[6].Cells[0].Text, "360 Deg");
    EXPECT_EQ(lines[7].Cells[0].Text, std::string(78, '_'));
    EXPECT_FALSE(lines[7].Bold);
    EXPECT_EQ(lines[8].Cells[0].Tab, 11);
    EXPECT_EQ(lines[8].Cells[0].Text, "Boom");
    EXPECT_EQ(lines[10].Cells[5].Text, "(lb)");
    int rowsPrinted = 0;
    for (const auto& l : lines)
        if (l.TableRow) ++rowsPrinted;
    EXPECT_EQ(rowsPrinted, 6); // table rows 5 to 10
    // The rows are the last lines of the printout. Table row 5 is k = 4 above, hence the radius 10
    // + 4 = 14.
    const auto& first = lines[lines.size() - 6];
    EXPECT_EQ(first.Cells[0].Text, "100.0  +  20.0");
    EXPECT_EQ(first.Cells[1].Text, "14.0");
    EXPECT_EQ(first.Cells[1].Tab, 25);
    // A range beyond the chart is cut to its rows; one row prints one row.
    int n = 0;
    for (const auto& l : ChartPrintLines(c, craneData(), prefs(), 39, 60, "d", Fixed))
        n += l.TableRow;
    // Of 39 to 60 only rows 39 and 40 exist.
    EXPECT_EQ(n, 2);
    n = 0;
    for (const auto& l : ChartPrintLines(c, craneData(), prefs(), 7, 7, "d", Fixed))
        n += l.TableRow;
    EXPECT_EQ(n, 1);
}

// The title has 60 + 1 + 40 = 101 characters, or 10100 units, so it breaks after the blank, which
// stays at the end of the first line. A wrapped title moves the later lines down by one, so fixed
// line numbers in the other tests hold only for titles of one line.
TEST_F(ChartTableTest, LongTitleWrapsAtBlanksWithinTheMargins) {
    ChartFile c = test::Chart({Row(100, 10, 1000)});
    c.WorkingArea = Concat({std::string(60, 'x'), " ", std::string(40, 'y')});
    const auto lines = ChartPrintLines(c, craneData(), prefs(), 1, 1, "d", Fixed);
    // 95 characters fit in 9520 units: the title takes two lines.
    EXPECT_EQ(lines[6].Cells[0].Text, Concat({std::string(60, 'x'), " "}));
    EXPECT_EQ(lines[7].Cells[0].Text, std::string(40, 'y'));
}

// The heading has the same layout as a chart's, with the subtitle on the line where a chart prints
// its working area. The four loads of a row fill the last four of seven columns, so "Rear Right"
// is cell 6.
TEST_F(ChartTableTest, OutriggerPrintoutColumns) {
    OutriggerTable t;
    t.Title = "TC100 outrigger loads";
    t.Subtitle = "100 ft boom";
    t.Rows = {{10, 0, 0, {20, 20, 10, 10}}, {10, 25.5f, 0, {40, 40, 15, 15}}};
    const auto lines = OutriggerPrintLines(t, prefs(), 1, 2, "d", Fixed);
    EXPECT_EQ(lines[5].Cells[0].Text, "Load Chart: TC100 outrigger loads");
    EXPECT_EQ(lines[6].Cells[0].Text, "100 ft boom");
    EXPECT_EQ(lines[8].Cells[6].Tab, 101);
    EXPECT_EQ(lines[8].Cells[6].Text, "Rear Right");
    EXPECT_EQ(lines.back().Cells[1].Text, "25,500");
}
