// Description lines cut into the column grid's cells, the capacity cell,
// the stored widths and the width spinner's place.
#include "cranedata/crane_data_state.h"
#include "search/column_grid.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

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

TEST(ColumnGrid, ALineNotInTheModelFormFillsTheColumnsFromTheRowsValues) {
    struct Case {
        const char* line;
        float boom, jib, offset, angle, tip;
        int columns;
        Cells want;
    };
    const Case cases[] = {
        {"TC90 Main Boom, outriggers half out - Outriggers 50% Out 360 Deg",
         120,
         0,
         0,
         62.4f,
         0,
         8,
         {"TC90 Main Boom", "120'", "", "62\xC2\xB0", "outriggers half out", "360 Deg",
          "Outriggers 50% Out", "1.25"}},
        {"LC150 Main Boom + Jib - 360 Deg 100% out",
         150,
         40,
         15,
         70,
         0,
         8,
         {"LC150 Main Boom + Jib", "150'", "40'", "15\xC2\xB0", "", "360 Deg", "100% out", "1.25"}},
        {"T300 - 75% Out Over Rear, Counterweight 20 t",
         90,
         0,
         0,
         0,
         101.5f,
         9,
         {"101.5", "T300", "90'", "", "", "", "Over Rear", "75% Out, Counterweight 20 t", "1.25"}},
        // No boom known (the chart picker): the text items from column 1.
        {"No dash at all",
         -1,
         -1,
         -1,
         -1,
         0,
         8,
         {"No dash at all", "", "", "", "", "", "", "1.25"}},
        {"MODEL, a, b - c, 360 Deg",
         -1,
         -1,
         -1,
         -1,
         0,
         8,
         {"MODEL", "a, b", "360 Deg", "c", "", "", "", "1.25"}},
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

TEST(ColumnGrid, EveryColumnHasAHeading) {
    SetLabelsToEnglish();
    EXPECT_EQ(GridColumnTitles(8, 1, false, true),
              (Cells{"Crane", "Boom", "Jib", "Offset", "Rigging", "Working Area", "Support",
                     "Chart Capacity (lb)"}));
    const Cells ceiling = GridColumnTitles(9, 0, true, true);
    EXPECT_EQ(ceiling.front(), "Tip Height (m)");
    EXPECT_EQ(ceiling.back(), "Excess Capacity Index");
    const Cells picker = GridColumnTitles(8, -1, false, false);
    EXPECT_EQ(picker.size(), 8u);
    EXPECT_EQ(picker[1], "Rigging");
    EXPECT_EQ(picker.back(), "Notes");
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
