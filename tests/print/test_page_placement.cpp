// Where an entire drawing goes on the page: the whole lift at the printer
// scale when it fits, else at the next plain scale, and its hook, load and
// boom tip out from under the title block. Figures by hand: a page 8583.75
// by 6540 units at 10 ft/in on 10.5 by 8 in of paper is 105 by 80 ft; with
// the drawing at 0.05 ft per canvas unit that is 2100 by 1600 canvas units.
#include "print/page_layout.h"
#include "print/page_placement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrano;

namespace {

PagePlacementInput Page() {
    PagePlacementInput in;
    in.pageWidthUnits = 8583.75;
    in.pageScale = 10.0 * 10.5 / 8583.75; // ft per page unit
    in.sourceScale = 0.05;
    in.printerScale = 10;
    return in;
}

bool Holds(const PagePlacement& p, const PlaceRect& e) {
    return p.x1 <= e.left + 1e-3 && p.x2 >= e.right - 1e-3 && p.y2 <= e.bottom + 1e-3 &&
           p.y1 >= e.top - 1e-3;
}

} // namespace

TEST(PagePlacement, PlainScales) {
    const std::pair<double, double> cases[] = {
        {10, 10}, {10.5, 15}, {16, 20},  {21, 25}, {26, 30},   {31, 40},   {41, 50},
        {55, 60}, {61, 80},   {81, 100}, {0.9, 1}, {101, 150}, {1.2, 1.5}, {7.9, 8}};
    for (const auto& [in, want] : cases) {
        SCOPED_TRACE(in);
        EXPECT_DOUBLE_EQ(PlainScaleAtLeast(in), want);
    }
}

TEST(PagePlacement, KeepsThePrinterScaleWhileTheLiftFits) {
    PagePlacementInput in = Page();
    in.extents = {3000, 3000, 4000, 4000}; // 50 by 50 ft
    const PagePlacement p = PlaceEntireDrawing(in);
    EXPECT_DOUBLE_EQ(p.printerScale, 10);
    EXPECT_NEAR(p.x2 - p.x1, 2100, 1e-2);
    EXPECT_NEAR(p.y1 - p.y2, 1600, 1e-2);
    EXPECT_TRUE(Holds(p, in.extents));
    EXPECT_TRUE(p.fits);
    // Centred across, the lift's bottom on the page's bottom.
    EXPECT_NEAR((p.x1 + p.x2) / 2, 3500, 1e-2);
    EXPECT_NEAR(p.y2, 3000, 1e-2);
}

TEST(PagePlacement, ATallLiftTakesTheNextPlainScale) {
    // 180 ft high, 60 ft wide: at 10 ft/in the page is 80 ft high; 180 / 8 in
    // = 22.5 ft/in, so 25 ft/in.
    PagePlacementInput in = Page();
    in.extents = {1000, 1000, 2200, 1000 + 180 / 0.05};
    const PagePlacement p = PlaceEntireDrawing(in);
    EXPECT_DOUBLE_EQ(p.printerScale, 25);
    EXPECT_NEAR(p.y1 - p.y2, 1600 * 2.5, 1e-1);
    EXPECT_TRUE(Holds(p, in.extents));
}

TEST(PagePlacement, MovesTheHookOutFromUnderTheTitleBlock) {
    // The title block across the top fifth of the page; the lift 60 by 70 ft
    // with its boom tip at the top: bottom-aligned, the tip lies 70 of 80 ft
    // up, under the block (above 64 ft). A larger scale puts it below.
    PagePlacementInput in = Page();
    in.extents = {3000, 3000, 3000 + 1200, 3000 + 1400};
    in.liftPoints = {{3600, 3000 + 1390}, {3600, 3100}};
    in.blocks = {{30, 6540 * 0.8, 8553.75, 6510}};
    const PagePlacement p = PlaceEntireDrawing(in);
    EXPECT_EQ(p.coveredPoints, 0);
    EXPECT_GT(p.printerScale, 10);
    EXPECT_TRUE(Holds(p, in.extents));
    const double tipOnPage = (3000 + 1390 - p.y2) / (p.y1 - p.y2) * 6540;
    EXPECT_LT(tipOnPage, 6540 * 0.8);
}

TEST(PagePlacement, NothingMeasuredCentresTheCanvas) {
    const PagePlacement p = PlaceEntireDrawing(Page());
    EXPECT_NEAR(p.x1, 2950, 1e-2);
    EXPECT_NEAR(p.x2, 5050, 1e-2);
    EXPECT_NEAR(p.y2, 2470, 1e-2);
    EXPECT_NEAR(p.y1, 4070, 1e-2);
    EXPECT_DOUBLE_EQ(p.printerScale, 10);
}

TEST(ClearanceLabel, SitsBesideTheLineClearOfIt) {
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, 0, 100, 0}, {0, 0, 0, 100}, {0, 0, 100, 100}, {100, 0, 0, 100}, {50, 50, 50, 50}};
    const double w = 60, h = 20, gap = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        const LabelPlace at = PlaceClearanceLabel(c.x1, c.y1, c.x2, c.y2, w, h, gap);
        // Every corner of the box on the same side of the line, at least the
        // gap from it (a point line: the box off the point by the gap).
        const double dx = c.x2 - c.x1, dy = c.y2 - c.y1, len = std::hypot(dx, dy);
        const double corners[4][2] = {{at.left, at.top},
                                      {at.left + w, at.top},
                                      {at.left, at.top - h},
                                      {at.left + w, at.top - h}};
        double first = 0;
        for (const auto& q : corners) {
            if (len == 0) {
                EXPECT_GE(std::max(std::abs(q[0] - c.x1), q[1] - c.y1), gap - 1e-9);
                continue;
            }
            const double side = (dx * (q[1] - c.y1) - dy * (q[0] - c.x1)) / len;
            EXPECT_GE(std::abs(side), gap - 1e-9);
            if (first == 0) first = side;
            EXPECT_GT(side * first, 0); // all on one side
        }
    }
}
