// Description lines cut into the column grid's cells, the capacity cell,
// the stored widths and the width spinner's place.
#include "cranedata/chart_file.h"
#include "cranedata/crane_data_state.h"
#include "sample_data.h"
#include "search/column_grid.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace veltrano {
namespace {

using Cells = std::vector<std::string>;

TEST(ColumnGrid, SplitsDescriptionLinesStepByStep) {
    struct Case {
        const char* line;
        float tip;
        Cells want;
    };
    const Case cases[] = {
        {"MODEL - 100'+30', 0 deg, 50000, 20 ft, 360, 100% out:",
         0,
         {"MODEL ", "100'", "30'", "0 deg", "50000, 20 ft", "360", "100% out", ""}},
        {"MODEL - 100', a, b, c, d, e:", 0, {"MODEL ", "100'", "", "a", "b", "c, d", "e:", ""}},
        {"MODEL - 100', a, b, c, [note]", 0, {"MODEL ", "100'", "", "a", "b", "c", "", "[note]"}},
        {"MODEL - 100', a, b, c, SA x, rest",
         0,
         {"MODEL ", "100'", "", "a", "b", "c", "SA x", "rest"}},
        {"MODEL - 100', a, b, c, over rear, 5 t.",
         0,
         {"MODEL ", "100'", "", "a", "b", "c, over rear", "5 t", ""}},
        // The tip height comes first while a ceiling is set.
        {"MODEL - 100'+30', 0 deg, 50000, 20 ft, 360, 100% out:",
         123.45f,
         {"123.45", "MODEL ", "100'", "30'", "0 deg", "50000, 20 ft", "360", "100% out", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto cells = SplitGridLine(c.line, c.tip, -1, -1, false);
        ASSERT_TRUE(cells.has_value());
        EXPECT_EQ(*cells, c.want);
    }
}

TEST(ColumnGrid, ALineNotInTheModelFormFillsEachColumnByItsHeading) {
    struct Case {
        const char* line;
        float boom, jib, offset, angle, tip;
        int columns;
        Cells want;
    };
    const Case cases[] = {
        // The boom angle is not an offset: a main-boom row leaves Offset empty.
        {"TC90 Main Boom, outriggers half out - Outriggers 50% Out 360 Deg",
         120,
         0,
         0,
         62.4f,
         0,
         8,
         {"TC90", "120'", "", "", "Main Boom", "360 Deg", "outriggers half out", "1.25"}},
        {"LC150 Main Boom + Jib - 360 Deg 100% out",
         150,
         40,
         15,
         70,
         0,
         8,
         {"LC150", "150'", "40'", "15\xC2\xB0", "Main Boom + Jib", "360 Deg", "100% out", "1.25"}},
        {"T300 - 75% Out Over Rear, Counterweight 20 t",
         90,
         0,
         0,
         0,
         101.5f,
         9,
         {"101.5", "T300", "90'", "", "", "Counterweight 20 t", "Over Rear", "75% Out", "1.25"}},
        // No row values known: what the description says of them.
        {"No dash at all",
         -1,
         -1,
         -1,
         -1,
         0,
         8,
         {"No dash at all", "", "", "", "", "", "", "1.25"}},
        {"LT110 Fixed Jib 30 ft, 5 deg offset - 360 Deg 100% out",
         -1,
         -1,
         -1,
         -1,
         0,
         8,
         {"LT110", "", "Fixed Jib 30 ft", "5 deg offset", "", "360 Deg", "100% out", "1.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(SplitGridLine(c.line, c.tip, c.boom, c.jib, false).has_value());
        GridLineInput in;
        in.FullLine = c.line;
        in.Excess = 1.25f;
        in.LastColumnIndex = 0;
        in.GrossLoadWeight = 10000;
        in.Boom = c.boom;
        in.Jib = c.jib;
        in.Offset = c.offset;
        in.BoomAngle = c.angle;
        in.TipHeight = c.tip;
        // The row still picks by its capacity.
        EXPECT_EQ(GridRowCells(in, c.columns), c.want);
    }
}

// One chart of every sample crane type, as the results show a row of it:
// each value under the heading that names it, the row's boom, jib and
// offset in display units.
TEST(ColumnGrid, EverySampleTypeFilesItsValuesUnderTheirHeadings) {
    struct Case {
        int type;
        const char* chart;
        float boom, jib, offset;
        Cells want; // crane, boom, jib, offset, rigging, working area, support
    };
    const std::string deg = "\xC2\xB0";
    const Case cases[] = {
        // The model form keeps its own order; the boom and jib keep their
        // names, the offset takes the degree sign as every row's does, and
        // the sample's sixth item is its counterweight.
        {126,
         "LC150_JIB40_05.bin",
         150,
         40,
         5,
         {"LC150 Fixed Jib 40 ft, 5 deg offset ", "150' Main Boom", "40' Fixed Jib", "5" + deg,
          "Standard rigging", "360 Deg", "100% counterweight"}},
        {127,
         "LC250M_MAIN_M100.bin",
         200,
         0,
         0,
         {"LC250M", "200'", "", "", "Main Boom, 100 ft tower", "360 Deg", ""}},
        {128,
         "LC110S_JIB30_5.bin",
         120,
         30,
         5,
         {"LC110S", "120'", "30'", "5" + deg, "", "360 Deg", ""}},
        {129,
         "LC200L_LUFF80_TOP20.bin",
         150,
         80,
         45,
         {"LC200L", "150'", "80', Top Jib 20 ft", "45" + deg, "", "360 Deg", ""}},
        {130,
         "LC600SL_LUFF180_Y75.bin",
         200,
         180,
         60,
         {"LC600SL", "200'", "180'", "60" + deg, "Carrier at 75 ft", "360 Deg", ""}},
        {131,
         "LC300LJ_LUFF140_FIX30.bin",
         160,
         140,
         50,
         {"LC300LJ", "160'", "140', Fixed Jib 30 ft", "50" + deg, "", "360 Deg", ""}},
        {136,
         "LT110_JIB30_05.bin",
         120,
         30,
         5,
         {"LT110", "120'", "30'", "5" + deg, "", "360 Deg", "100% out"}},
        {136,
         "LT110_FRONT.bin",
         100,
         0,
         0,
         {"LT110", "100'", "", "", "Main Boom", "over the front", "outriggers retracted"}},
        {136,
         "LT110_TIRES.bin",
         100,
         0,
         0,
         {"LT110", "100'", "", "", "Main Boom", "360 Deg", "on tyres"}},
        {139,
         "LT160L_LUFF80_FIX20.bin",
         140,
         80,
         30,
         {"LT160L", "140'", "80', Fixed Jib 20 ft", "30" + deg, "", "360 Deg",
          "outriggers fully out"}},
        {140,
         "LT300M_JIB40_10.bin",
         200,
         40,
         10,
         {"LT300M", "200'", "40'", "10" + deg, "wagon at 50 ft, 100 ft tower", "360 Deg",
          "100% out"}},
        {141,
         "LT650SL_BOOM_50.bin",
         180,
         0,
         0,
         {"LT650SL", "180'", "", "", "Main Boom", "360 Deg", "outriggers 50%"}},
        {221,
         "TC90_360_MID.bin",
         120,
         0,
         0,
         {"TC90", "120'", "", "", "Main Boom", "360 Deg", "outriggers half out"}},
        {223,
         "TC130L_LUFF100_HEAD.bin",
         120,
         100,
         30,
         {"TC130L", "120'", "100'", "30" + deg, "head section 15 deg", "360 Deg",
          "Outriggers 100% Out"}},
        {224,
         "TC220_MAIN.bin",
         100,
         0,
         0,
         {"TC220", "100'", "", "", "Main Boom", "360 Deg", "outriggers fully out"}},
        {224,
         "TC220_JIB40_20.bin",
         180,
         40,
         20,
         {"TC220", "180'", "40'", "20" + deg, "", "360 Deg", "Outriggers 100% Out"}},
        {225,
         "TC250L_LUFF70.bin",
         150,
         70,
         40,
         {"TC250L", "150'", "70'", "40" + deg, "", "360 Deg", "Outriggers 100% Out"}},
        {226,
         "TC60_JIB30_20.bin",
         80,
         30,
         20,
         {"TC60", "80'", "30'", "20" + deg, "", "360 Deg", ""}},
        {229,
         "TL80_LUFF52.bin",
         100,
         52,
         30,
         {"TL80", "100'", "52'", "30" + deg, "", "360 Deg", ""}},
        // A tower: its height in the boom column, the jib in feet.
        {300,
         "TC50_JIB40.bin",
         100,
         131.2336f,
         -1,
         {"TC50", "100'", "131'", "", "", "360 Deg", ""}},
    };
    std::set<int> types, covered;
    std::map<std::string, std::string> lines;
    for (const auto& crane : sample::AllSampleCranes()) {
        types.insert(crane.Config.TypeCode);
        for (const auto& ch : crane.Charts)
            lines[ch.FileName] = ch.Chart.Description + " - " + ch.Chart.WorkingArea;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        covered.insert(c.type);
        ASSERT_EQ(lines.count(c.chart), 1u);
        GridLineInput in;
        in.FullLine = lines[c.chart];
        in.Boom = c.boom;
        in.Jib = c.jib;
        in.Offset = c.offset;
        in.Excess = 1.25f;
        in.LastColumnIndex = 0;
        in.GrossLoadWeight = 10000;
        Cells want = c.want;
        want.push_back("1.25");
        EXPECT_EQ(GridRowCells(in, 8), want);
    }
    EXPECT_EQ(covered, types) << "every sample crane type has a case";
}

// The chart picker knows no row: the chart's own boom lengths, jib and
// offsets stand in the columns.
TEST(ColumnGrid, TheModelFormOpensWithTheBoomLength) {
    EXPECT_TRUE(IsModelFormLine("MODEL - 100'+30', 0 deg, 50000"));
    EXPECT_TRUE(IsModelFormLine("LC150 Main Boom - 40'-300', 0 deg, Standard rigging"));
    EXPECT_TRUE(IsModelFormLine("M - 30.5 m, 0 deg, a, b, c"));
    // A working area that opens with its swing range is no boom length,
    // commas or not.
    EXPECT_FALSE(IsModelFormLine("LT110 Fixed Jib 30 ft, 5 deg offset - 360 Deg 100% out"));
    EXPECT_FALSE(IsModelFormLine("M Main Boom - 360 Deg, Outriggers 100% Out, a, b, c, d"));
    EXPECT_FALSE(IsModelFormLine("No dash at all"));
    GridLineInput in;
    in.FullLine = "M Main Boom - 360 Deg, Outriggers 100% Out, a, b, c, d";
    in.Boom = 100;
    in.Jib = 0;
    const Cells cells = GridRowCells(in, 8);
    EXPECT_EQ(cells[1], "100'");
    EXPECT_EQ(cells[5], "360 Deg");
    EXPECT_EQ(cells[6], "Outriggers 100% Out");
}

TEST(ColumnGrid, AChartsRowsGiveThePickersBoomJibAndOffset) {
    SetLabelsToEnglish();
    const std::string deg = "\xC2\xB0", to = "\xE2\x80\x93";
    ChartFile chart;
    chart.Description = "LT110 Fixed Jib 30 ft, 5 deg offset";
    chart.WorkingArea = "360 Deg 100% out";
    for (float boom : {80.0f, 140.0f, 200.0f})
        chart.Rows.push_back({boom, 30, 0, 30, 5, 9000, 1});
    GridLineInput in;
    in.FullLine = chart.Description + " - " + chart.WorkingArea;
    TakeChartSpans(chart, in);
    EXPECT_EQ(GridRowCells(in, 8), (Cells{"LT110", "80'" + to + "200'", "30'", "5" + deg, "",
                                          "360 Deg", "100% out", ""}));
    // A luffing jib's angles are a span too; a main-boom chart has no jib.
    for (auto& r : chart.Rows)
        r.JibOffset = r.BoomLength / 4;
    GridLineInput luffing;
    TakeChartSpans(chart, luffing);
    EXPECT_FLOAT_EQ(luffing.Offset, 20);
    EXPECT_FLOAT_EQ(luffing.OffsetTo, 50);
    for (auto& r : chart.Rows)
        r.JibLength = r.JibOffset = 0;
    GridLineInput boomOnly;
    TakeChartSpans(chart, boomOnly);
    EXPECT_EQ(boomOnly.Jib, 0);
    EXPECT_LT(boomOnly.Offset, 0);
}

TEST(ColumnGrid, EveryColumnHasAHeading) {
    SetLabelsToEnglish();
    EXPECT_EQ(GridColumnTitles(8, 1, false),
              (Cells{"Crane", "Boom", "Jib", "Offset", "Rigging", "Working Area", "Support",
                     "Chart Capacity (lb)"}));
    const Cells ceiling = GridColumnTitles(9, 0, true);
    EXPECT_EQ(ceiling.front(), "Tip Height (m)");
    EXPECT_EQ(ceiling.back(), "Excess Capacity Index");
    // The chart picker's columns carry the same headings.
    const Cells picker = GridColumnTitles(8, -1, false);
    EXPECT_EQ(picker.size(), 8u);
    EXPECT_EQ(picker[1], "Boom");
    EXPECT_EQ(picker[4], "Rigging");
    EXPECT_EQ(picker.back(), "Notes");
    // A tower crane's charts: in every language the tower and its jib in the
    // tower's own words.
    const Cells tower = GridColumnTitles(8, -1, false, true);
    EXPECT_EQ(Cells(tower.begin(), tower.begin() + 4), (Cells{"Crane", "Tower", "Jib", "Offset"}));
    texts().UILanguage = lang::German;
    EXPECT_EQ(GridColumnTitles(8, -1, false, true)[1], "Turm");
    EXPECT_EQ(GridColumnTitles(8, -1, false, true)[2], "Ausleger");
    texts().UILanguage = lang::French;
    EXPECT_EQ(GridColumnTitles(8, -1, false, true)[1], "Tour");
    EXPECT_EQ(GridColumnTitles(8, -1, false, true)[2], "Flèche");
    texts().UILanguage = lang::English;
}

TEST(ColumnGrid, CapacityCells) {
    EXPECT_EQ(GridCapacityCell(1.25f, 2, 10000, false), "80.0%");
    EXPECT_EQ(GridCapacityCell(1.25f, 1, 10000, false), "12,500");
    EXPECT_EQ(GridCapacityCell(1.25f, 1, 10000, true), "5.66");
    EXPECT_EQ(GridCapacityCell(1.25f, 0, 10000, false), "1.25");
    EXPECT_FALSE(GridCapacityCell(0, 2, 10000, false).has_value());
    EXPECT_FALSE(GridCapacityCell(1.25f, 5, 10000, false).has_value());
    GridLineInput in;
    in.FullLine = "MODEL - 100', a, b, c, d, e:";
    in.Excess = 1.25f;
    in.LastColumnIndex = 1;
    in.GrossLoadWeight = 10000;
    EXPECT_EQ(GridRowCells(in, 8)[7], "12,500");
    // The chart picker passes -1: its last column keeps the split.
    in.FullLine = "MODEL - 100', a, b, c, [note]";
    in.Excess = -1;
    EXPECT_EQ(GridRowCells(in, 8)[7], "[note]");
}

// Each cell that shows a number carries it (feet, pounds, degrees), so a
// column sorts by it whatever the locale writes: on a German desktop the
// capacity "1.250" is 1250 lb and the excess "2,5" is 2.5. The offset is
// shown in one form, the crane data's "0 deg" as the rows' "0°".
TEST(ColumnGrid, EachNumberCellCarriesItsValue) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    SetNumberLocale(NumberLocale{",", "."});
    using Values = std::vector<std::optional<double>>;
    const std::string deg = "\xC2\xB0";
    struct Case {
        const char* line;
        float boom, jib, offset, tip;
        int mode;
        float excess;
        Cells cells;
        Values values;
    };
    const Case cases[] = {
        // The model form: capacity 1.25 x 1,000 lb; the offset as the line states it.
        {"MODEL - 100'+30', 0 deg, 50000, 20 ft, 360, 100% out:",
         100,
         30,
         -1,
         0,
         1,
         1.25f,
         {"MODEL ", "100'", "30'", "0" + deg, "50000, 20 ft", "360", "100% out", "1.250"},
         {{}, 100, 30, 0, {}, {}, {}, 1250}},
        // The row's own offset over the line's; the load is 80 % of the chart's 1,250 lb.
        {"MODEL - 100'+30', 0 deg, 50000, 20 ft, 360, 100% out:",
         100,
         30,
         5,
         0,
         2,
         1.25f,
         {"MODEL ", "100'", "30'", "5" + deg, "50000, 20 ft", "360", "100% out", "80,0%"},
         {{}, 100, 30, 5, {}, {}, {}, 80}},
        // Headed by what the description says, with a tip height column.
        {"LT110 Fixed Jib 30 ft, 5 deg offset - 360 Deg 100% out",
         120,
         30,
         7.5f,
         101.5f,
         0,
         2.5f,
         {"101,5", "LT110", "120'", "30'", "7,5" + deg, "", "360 Deg", "100% out", "2,5"},
         {101.5, {}, 120, 30, 7.5, {}, {}, {}, 2.5}},
        // A main-boom row: no jib, no offset.
        {"LT110 Main Boom - 360 Deg 100% out",
         100,
         0,
         0,
         0,
         1,
         12.5f,
         {"LT110", "100'", "", "", "Main Boom", "360 Deg", "100% out", "12.500"},
         {{}, 100, {}, {}, {}, {}, {}, 12500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GridLineInput in;
        in.FullLine = c.line;
        in.Boom = c.boom;
        in.Jib = c.jib;
        in.Offset = c.offset;
        in.TipHeight = c.tip;
        in.LastColumnIndex = c.mode;
        in.Excess = c.excess;
        in.GrossLoadWeight = 1000;
        const GridRow row = GridRowOf(in, static_cast<int>(c.cells.size()));
        EXPECT_EQ(row.Cells, c.cells);
        EXPECT_EQ(row.Values, c.values);
    }
    ResetNumberLocale();
}

// A tower crane's row among other cranes' rows says what its boom and jib
// cells hold: the tower's height and its jib, in the interface language.
TEST(ColumnGrid, ATowersRowAmongOthersNamesItsHeightAndJib) {
    veltrano::test::TestEnv env;
    GridLineInput in;
    in.FullLine = "TC50 Jib 40 m - 360 Deg";
    in.Boom = 100;
    in.Jib = 131.2336f;
    in.Offset = 0;
    in.Excess = 1.5f;
    in.LastColumnIndex = 0;
    in.GrossLoadWeight = 2000;
    in.TowerAmongOthers = true;
    struct Case {
        std::int32_t language;
        const char *tower, *jib;
    };
    for (const Case& c : {Case{lang::English, "Tower 100'", "Jib 131'"},
                          Case{lang::German, "Turm 100'", "Ausleger 131'"},
                          Case{lang::French, "Tour 100'", "Flèche 131'"}}) {
        texts().UILanguage = c.language;
        const GridRow row = GridRowOf(in, 8);
        EXPECT_EQ(row.Cells[1], c.tower);
        EXPECT_EQ(row.Cells[2], c.jib);
        EXPECT_EQ(row.Values[1], std::optional<double>(100));
        EXPECT_NEAR(row.Values[2].value_or(0), 131.2336, 1e-4);
    }
    texts().UILanguage = lang::English;
    // Alone, or without the flag, the cells hold the lengths alone.
    in.TowerAmongOthers = false;
    EXPECT_EQ(GridRowOf(in, 8).Cells[1], "100'");
}

TEST(ColumnGrid, TheMarkerShowsTheWholeLineAndTheExcess) {
    GridLineInput in;
    in.FullLine = "MODEL - 100', a";
    in.Excess = 1.5f;
    in.WholeLine = true;
    const Cells cells = GridRowCells(in, 8);
    EXPECT_EQ(cells[0], "MODEL - 100', a");
    EXPECT_EQ(cells[1], "1.5");
    for (int k = 2; k < 8; ++k)
        EXPECT_EQ(cells[k], "");
}

TEST(ColumnGrid, ColumnCount) {
    EXPECT_EQ(GridColumnCount(true, 120), 9);
    EXPECT_EQ(GridColumnCount(true, 0), 8);
    EXPECT_EQ(GridColumnCount(false, 120), 8);
}

struct ColumnWidthsFixture : ::testing::Test {
    test::TestEnv env;
    const char* key = "Software\\Veltrano\\Columns\\JobSpec";
    int Stored(const std::string& name) {
        return AppRegistry().QueryValue(key, name).ToInt32().value_or(0);
    }
};

TEST_F(ColumnWidthsFixture, AFirstStartWritesEqualColumns) {
    const auto w = LoadColumnWidths("JobSpec", 9, 9000, 15000, true);
    EXPECT_EQ(w, std::vector<int>(9, 1000));
    EXPECT_EQ(Stored("SaveSize"), 15000);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Stored("Col" + std::to_string(k)), 1000);
}

TEST_F(ColumnWidthsFixture, StoredWidthsFollowTheMainWindowWidth) {
    auto& reg = AppRegistry();
    reg.SetKeyValue(key, "SaveSize", 12000, 4);
    const int stored[8] = {800, 400, 400, 400, 800, 400, 400, 400};
    for (int k = 0; k < 8; ++k)
        reg.SetKeyValue(key, "Col" + std::to_string(k), stored[k], 4);
    const auto w = LoadColumnWidths("JobSpec", 8, 12000, 15000, true);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w[k], stored[k] * 5 / 4) << k;
    // Too wide for the grid: the results make them equal, the chart picker keeps them.
    for (int k = 0; k < 8; ++k)
        reg.SetKeyValue(key, "Col" + std::to_string(k), 2000, 4);
    EXPECT_EQ(LoadColumnWidths("JobSpec", 8, 8000, 12000, true), std::vector<int>(8, 1000));
    EXPECT_EQ(LoadColumnWidths("JobSpec", 8, 8000, 12000, false), std::vector<int>(8, 2000));
}

TEST_F(ColumnWidthsFixture, NegativeOrAbsurdWidthsGiveTheDefault) {
    auto& reg = AppRegistry();
    reg.SetKeyValue(key, "SaveSize", 12000, 4);
    reg.SetKeyValue(key, "Col0", -500, 4);
    reg.SetKeyValue(key, "Col1", 2000000000, 4);
    const auto w = LoadColumnWidths("JobSpec", 8, 8000, 12000, false);
    EXPECT_EQ(w[0], 1000);
    EXPECT_EQ(w[1], 1000);
}

TEST_F(ColumnWidthsFixture, RowHeightIsWrittenOnlyWhenItChanges) {
    EXPECT_EQ(LoadResultRowHeight(), 2);
    EXPECT_EQ(AppRegistry().QueryValue("Software\\Veltrano\\Rows", "Height").ToInt32().value_or(0),
              2);
    SaveResultRowHeight(1);
    EXPECT_EQ(LoadResultRowHeight(), 1);
}

TEST(ColumnGrid, TheSpinnerSitsUnderTheColumnWithinTheGrid) {
    // Column 2 after two visible columns of 1000: 15 for each of them.
    SpinnerPlace sp = PlaceSpinner(100, 8000, 15, {1000, 1000}, 2, 1000);
    EXPECT_EQ(sp.Left, 100 + 2 * 15 + 2000 + 30);
    EXPECT_EQ(sp.Width, 1015);
    EXPECT_TRUE(sp.ShowButton);
    EXPECT_EQ(sp.ButtonLeft, sp.Left + 240);
    EXPECT_EQ(sp.ButtonWidth, 1015 - 480 + 15);
    // Never narrower than 480, and without the button then.
    sp = PlaceSpinner(0, 8000, 15, {}, 0, 200);
    EXPECT_EQ(sp.Width, 480);
    EXPECT_FALSE(sp.ShowButton);
    // Exactly 480: neither.
    sp = PlaceSpinner(0, 8000, 15, {}, 0, 465);
    EXPECT_EQ(sp.Width, 480);
    EXPECT_FALSE(sp.ShowButton);
    // Ends at the grid's right edge.
    sp = PlaceSpinner(0, 3000, 0, {2500}, 1, 1000);
    EXPECT_EQ(sp.Left + sp.Width, 3000);
}

} // namespace
} // namespace veltrano
