// Display lines cut into the column grid's cells.
#include "search/column_grid.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(ColumnGrid, SplitsADisplayLineIntoCells) {
    struct Case {
        const char* line;
        GridCells want;
    };
    const Case cases[] = {
        {"AC 500 - 180 ft + 40 ft, 360 Deg, 45 t CW, Main",
         {"AC 500", "180 ft", "40 ft", "360 Deg", "45 t CW", "Main", "", ""}},
        {"TM 80 - 110 ft, Over Rear, 24 ft Spread, On Outriggers, 10 t, Full",
         {"TM 80", "110 ft", "", "Over Rear", "24 ft Spread", "On Outriggers", "10 t", "Full"}},
        {"LC-150 Fixed Jib 40 ft, 5 deg offset - 360 Deg",
         {"LC", "150 Fixed Jib 40 ft", "", "5 deg offset - 360 Deg", "", "", "", ""}},
        {"No dash at all", {"No dash at all", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitGridLine(c.line, false), c.want);
    }
}

TEST(ColumnGrid, WholeLineWithTheMarker) {
    const GridCells cells = SplitGridLine("AC 500 - 180 ft, 360 Deg", true);
    EXPECT_EQ(cells[0], "AC 500 - 180 ft, 360 Deg");
    EXPECT_EQ(cells[1], "");
}

} // namespace
} // namespace veltrano
