// The printed page: page width and scale, the centred print window, the
// zoom box reshaped for other paper, the sheet's place, and the page range
// of the print dialog.
#include "print/page_layout.h"
#include "print/page_range.h"
#include "print/print_setup.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// The sizes are the printable area in inches, at 1440 twips to the inch: 10.5 by 8 at 600 dpi
// gives 6300 by 4800 pixels and 15120 by 11520 twips. The orientation is taken as given, not
// worked out from the sides; the tests pass 2 for landscape and 1 for portrait.
PrinterPage Paper(double wIn, double hIn, int orientation, int dpi = 600) {
    PrinterPage p;
    p.pixelWidth = int(wIn * dpi);
    p.pixelHeight = int(hIn * dpi);
    p.orientation = orientation;
    p.widthTwips = wIn * 1440;
    p.heightTwips = hIn * 1440;
    return p;
}

} // namespace

TEST(PrintPageLayout, PageWidthAndSheetPlace) {
    struct Case {
        double w, h;
        int orientation;
        double units, sheetLeft, sheetTop, sheetWidth, sheetHeight;
    };
    // The page is 6540 units high in each row and its width follows the paper: 6540 * 10.5 / 8 =
    // 8583.75. The sheet is centred across 9600 units, so its left is (9600 - 8583.75) / 2 =
    // 508.125, and its top is 30.
    const Case cases[] = {
        {10.5, 8, 2, 8583.75, (9600 - 8583.75) / 2, 30, 8583.75, 6540},
        // Long side 1.5 x the short side: 9810 is limited to 9540, units stay
        // square (the page keeps its height).
        {12, 8, 2, 9540, 30, 30, 9540, 6540},
        {8, 10.5, 1, 6540 * 8 / 10.5, (9600 - 6540 * 8 / 10.5) / 2, 30, 6540 * 8 / 10.5, 6540},
    };
    for (const Case& c : cases) {
        const PageSetup s = ComputePageSetup(Paper(c.w, c.h, c.orientation), 10);
        EXPECT_NEAR(s.PageWidthUnits, c.units, 0.01);
        const SheetPlace p = PlaceSheet(s);
        EXPECT_NEAR(p.left, c.sheetLeft, 0.01);
        EXPECT_NEAR(p.top, c.sheetTop, 0.01);
        EXPECT_NEAR(p.width, c.sheetWidth, 0.01);
        EXPECT_NEAR(p.height, c.sheetHeight, 0.01);
    }
    // 9580 stays as computed: the limit applies only above 9600.
    PrinterPage p = Paper(9580.0 / 6540 * 8, 8, 2);
    // The paper is worked backwards from the wanted width, about 11.72 in. The result lies between
    // 9540 and 9600, so a limit applied too early would show.
    EXPECT_NEAR(ComputePageSetup(p, 10).PageWidthUnits, 9580, 1.0);
}

TEST(PrintPageLayout, LimitedPageKeepsUnitsSquare) {
    // Legal landscape, 13.5 by 8 in printable: 11036 units, limited to 9540.
    const PageSetup s = ComputePageSetup(Paper(13.5, 8, 2), 10);
    ASSERT_FLOAT_EQ(s.PageWidthUnits, 9540);
    // Feet per unit across and down are the same: 10 ft per inch both ways.
    const double feetPerInchDown = s.PageScale * s.UnitsPerInch;
    // With square units, 6540 units on 8 in are 817.5 to the inch, so 9540 units take up about
    // 11.67 of the 13.5 in, a fraction of 0.864. Dividing by the full 13.5 in would give a wrong
    // scale across.
    const double usedInches = 13.5 * s.UsedWidthFraction;
    const double feetPerInchAcross = s.PageScale * s.PageWidthUnits / usedInches;
    EXPECT_NEAR(feetPerInchDown, 10.0, 1e-6);
    EXPECT_NEAR(feetPerInchAcross, 10.0, 1e-6);
}

// At 10 ft to the inch the paper shows 105 by 80 ft; at 0.05 ft per canvas unit that is 2100 by
// 1600 units, set around the centre (4000, 3270). Y1 is the upper edge and has the larger value.
TEST(PrintPageLayout, EntireDrawingWindowIsTheCentreAtThePrinterScale) {
    const PageSetup s = ComputePageSetup(Paper(10.5, 8, 2), 10);
    PrintedPage st;
    CenterPrintWindow(st, s.PageWidthUnits, s.PageScale, 0.05);
    EXPECT_EQ(st.PrintWindowActive, 1);
    EXPECT_NEAR(st.PrintWindowX1, 2950, 0.05);
    EXPECT_NEAR(st.PrintWindowX2, 5050, 0.05);
    EXPECT_NEAR(st.PrintWindowY2, 2470, 0.05);
    EXPECT_NEAR(st.PrintWindowY1, 4070, 0.05);
}

TEST(PrintPageLayout, ZoomBoxTakesTheNewPaperProportion) {
    PrintedPage st;
    st.PrintWindowX1 = 1000;
    st.PrintWindowX2 = 3100; // w = 2100
    st.PrintWindowY1 = 3000;
    // Height 2100 / 1.3125 = 1600, so the box runs from 3000 down to 1400 with its centre at 2200.
    st.PrintWindowY2 = 3000 - 2100 / 1.3125; // landscape box
    const double centre = (st.PrintWindowY1 + st.PrintWindowY2) / 2;
    // The width is kept and the height grows to 2100 / 0.7619, about 2756, half of it on each side
    // of the centre: Y1 becomes about 3578 and Y2 about 822.
    ReshapePrintWindow(st, 0.7619);
    EXPECT_NEAR(st.PrintWindowY1 - st.PrintWindowY2, 2100 / 0.7619, 0.1);
    EXPECT_NEAR((st.PrintWindowY1 + st.PrintWindowY2) / 2, centre, 0.01);
    EXPECT_FLOAT_EQ(st.PrintWindowX1, 1000);
    EXPECT_FLOAT_EQ(st.PrintWindowX2, 3100);
    // No proportion: the box stays.
    const float y1 = st.PrintWindowY1;
    // The height is the width divided by the proportion, so zero has no usable result.
    ReshapePrintWindow(st, 0);
    EXPECT_FLOAT_EQ(st.PrintWindowY1, y1);
}

TEST(PrintPageLayout, PrintQualityFactor) {
    veltrano::test::TestEnv env;
    // Zero means that no multiplier is set, and the factor then comes from the second argument; a
    // negative one gives 1.
    printState().PrintMultiplier = 0;
    EXPECT_FLOAT_EQ(GetPrintQualityFactor(printState(), 600), 2.0f);
    EXPECT_FLOAT_EQ(GetPrintQualityFactor(printState(), -3), 1.0f);
    // A multiplier that is set wins over the 2.0 that 600 would give.
    printState().PrintMultiplier = 1.5;
    EXPECT_FLOAT_EQ(GetPrintQualityFactor(printState(), 600), 1.5f);
}

// Each setter moves the other values along, so that Min <= From <= To <= Max holds after each
// call.
TEST(PrintDialogRange, SettersKeepTheOrder) {
    PageRange r;
    r.SetMax(5);
    // A first page above the maximum of 5 is not refused: it pushes the last page and the maximum
    // up to 7.
    r.SetFromPage(7);
    EXPECT_EQ(r.FromPage(), 7);
    EXPECT_EQ(r.ToPage(), 7);
    EXPECT_EQ(r.Max(), 7);
    r.SetMin(-3);
    EXPECT_EQ(r.Min(), 0);
    r.SetMin(4);
    // A maximum below the minimum of 4 pulls the minimum and both pages down to 2.
    r.SetMax(2);
    EXPECT_EQ(r.Max(), 2);
    EXPECT_EQ(r.FromPage(), 2);
    EXPECT_EQ(r.ToPage(), 2);
    EXPECT_EQ(r.Min(), 2);
    // Lowering the last page takes the first page and the minimum down to 1; the maximum stays at
    // 2.
    r.SetToPage(1);
    EXPECT_EQ(r.ToPage(), 1);
    EXPECT_EQ(r.FromPage(), 1);
    EXPECT_EQ(r.Min(), 1);
    EXPECT_EQ(r.Max(), 2);
}

#include "collision/collision_state.h"
#include "geometry/view_state.h"
#include "project/project_page.h"
#include "scene/recording_target.h"
#include "settings/program_values.h"

TEST(PrintPageOverlays, ClearanceLinesOnlyOverTheDrawingTheyWereMeasuredIn) {
    veltrano::test::TestEnv env;
    programValues().collision.CollisionCheckOn = true;
    CollisionState check;
    AddClearanceLine(check, view(), Point4{1000, 2000, 0, 0}, Point4{3000, 2000, 0, 0},
                     RgbColor(255, 0, 0), 10, true);
    RecordingTarget page(TargetKind::Printer, CanvasOwner::PrintPreview, 1050, 800);
    page.Scale(0, 6540, 8583.75, 0);
    PageDrawing d;
    // Only a pointer is handed over, so check must outlive d.
    d.ClearanceLines = &check.ClearanceLines;
    d.Settings = ProgramPageSettings();
    DrawPageOverlays(page, d);
    // Asserted, not just expected, because the text is read by index below.
    ASSERT_EQ(page.Only(PrimitiveKind::Line).size(), 1u);
    ASSERT_EQ(page.Only(PrimitiveKind::Text).size(), 1u);
    EXPECT_EQ(page.Only(PrimitiveKind::Text)[0].text, "10.0 ft");
    // The view moved since the check: the lines would be in the wrong place.
    page.primitives.clear();
    view().ViewOriginX += 100;
    DrawPageOverlays(page, d);
    EXPECT_TRUE(page.Only(PrimitiveKind::Line).empty());
}
