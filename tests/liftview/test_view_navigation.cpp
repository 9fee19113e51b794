// Scale and position of the lift drawing: the toolbar zoom keeps the canvas
// centre and refuses grids under 1 ft or over 50 ft, the fixed grid scales
// and their menu check, the view shifts, the readout of a canvas point and
// the measuring line's distances.
#include "liftview/view_navigation.h"
#include "scene/view_measures.h"

#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

class ViewNavigation : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override { SetLabelsToEnglish(); }

    // The world point (feet) under the canvas centre.
    static std::pair<double, double> CentreWorld() {
        const ViewState& v = view();
        const double x = (kCanvasUnitsWide / 2 - v.ViewOriginX) * v.DrawingScale;
        const double y = v.ViewMode == kElevationView
                             ? (kCanvasUnitsHigh / 2 - v.ViewOriginY) * v.DrawingScale
                             : (v.ViewOriginZ - kCanvasUnitsHigh / 2) * v.DrawingScale;
        return {x, y};
    }
};

TEST_F(ViewNavigation, ZoomKeepsTheCanvasCentreAndReturnsToItsScale) {
    for (std::int16_t mode : {kElevationView, kPlanView}) {
        SCOPED_TRACE(mode);
        view() = ViewState{};
        view().ViewMode = mode;
        view().DrawingScale = 10 * kScalePerFootOfGrid;
        view().ViewOriginX = 1234;
        view().ViewOriginY = 567;
        view().ViewOriginZ = 4321;
        const double start = view().DrawingScale;
        const auto centre = CentreWorld();
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(ZoomView(view(), true, false));
            EXPECT_NEAR(CentreWorld().first, centre.first, 1e-3);
            EXPECT_NEAR(CentreWorld().second, centre.second, 1e-3);
        }
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(ZoomView(view(), false, false));
        EXPECT_NEAR(view().DrawingScale, start, start * 1e-9);
        EXPECT_NEAR(CentreWorld().first, centre.first, 1e-2);
        EXPECT_NEAR(CentreWorld().second, centre.second, 1e-2);
    }
}

TEST_F(ViewNavigation, ZoomLimitsByUnits) {
    struct Case {
        double gridCell;
        bool metric, zoomIn, allowed;
    };
    const Case cases[] = {
        {1.05, false, true, false},                              // 0.945 ft is under 1 ft
        {1.12, false, true, true},  {46.0, false, false, false}, // 51.1 ft is over 50 ft
        {44.0, false, false, true}, {0.32, true, true, false},   // 0.288 m under 0.3 m
        {14.0, true, false, false}, {13.0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridCell);
        view() = ViewState{};
        view().DrawingScale = c.gridCell * (c.metric ? kScalePerMetreOfGrid : kScalePerFootOfGrid);
        const ViewState before = view();
        EXPECT_EQ(ZoomView(view(), c.zoomIn, c.metric), c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(view().DrawingScale, before.DrawingScale);
            EXPECT_EQ(view().ViewOriginX, before.ViewOriginX);
        }
    }
}

TEST_F(ViewNavigation, FixedGridScalesAndTheirCheck) {
    EXPECT_EQ(ScaleItemFor(10 * 0.003846154, false), 2);
    EXPECT_EQ(ScaleItemFor(10 * 0.003846154, true), 0); // the same number in metres is custom
    EXPECT_EQ(ScaleItemFor(FixedGridScale(4, true), true), 4);
    EXPECT_EQ(ScaleItemFor(0.0123, false), 0);
    EXPECT_NEAR(GridCellInDisplayUnits(FixedGridScale(1, false), false), 5.0, 1e-6);
    EXPECT_NEAR(GridCellInDisplayUnits(FixedGridScale(1, true), true), 1.0, 1e-6);
    EXPECT_EQ(FixedGridScale(0, false), 0.0);
}

TEST_F(ViewNavigation, ShiftsMoveThePictureAndTheReadoutFollows) {
    view().ViewMode = kElevationView;
    view().DrawingScale = 0.02;
    view().ViewOriginX = 4000;
    view().ViewOriginY = 300;
    MoveViewUp(view(), 500);
    MoveViewRight(view(), 100);
    EXPECT_FLOAT_EQ(view().ViewOriginY, 800);
    EXPECT_FLOAT_EQ(view().ViewOriginX, 4100);
    SiteReadout r = SiteAtCanvas(view(), prefs().LengthFactor, 4200, 1800);
    EXPECT_NEAR(r.x, 2.0, 1e-9);
    EXPECT_NEAR(r.y, 20.0, 1e-9);
    view().ViewMode = kPlanView;
    view().ViewOriginZ = 3270;
    MoveViewDown(view(), 270);
    EXPECT_FLOAT_EQ(view().ViewOriginZ, 3000);
    r = SiteAtCanvas(view(), prefs().LengthFactor, 4100, 2000); // plan Z runs opposite to the page
    EXPECT_NEAR(r.y, 20.0, 1e-9);
    prefs().LengthFactor = 0.3048;
    r = SiteAtCanvas(view(), prefs().LengthFactor, 4100, 2000);
    EXPECT_NEAR(r.y, 6.096, 1e-9);
}

TEST_F(ViewNavigation, MeasurementMessageUsesTheShownValues) {
    view().ViewMode = kElevationView;
    EXPECT_EQ(MeasurementMessage(prefs().MetricUnits == 1, view().ViewMode, 1.0, 2.0, 4.0, 6.0),
              "X Distance : 3.00 ft\nY Distance : 4.00 ft\nTotal Distance : 5.00 ft");
    view().ViewMode = kPlanView;
    prefs().MetricUnits = 1;
    EXPECT_EQ(
        MeasurementMessage(prefs().MetricUnits == 1, view().ViewMode, -1.0, 0.0, -1.0, -2.504),
        "X Distance : 0.00 m\nZ Distance : 2.50 m\nTotal Distance : 2.50 m");
}

TEST_F(ViewNavigation, ZoomBoxDiagonal) {
    view().DrawingScale = 0.01;
    EXPECT_NEAR(ZoomBoxDiagonalFeet(view().DrawingScale, 0, 0, 300, 400), 5.0, 1e-9);
    EXPECT_LT(ZoomBoxDiagonalFeet(view().DrawingScale, 400, 400, 101, 1),
              kSmallestZoomBoxFeet); // any corner order
}

} // namespace

TEST_F(ViewNavigation, TheCanvasWidthSetsTheLineWidthFactor) {
    // A part width in drawing units is drawn as the pixels it covers.
    SetCanvasWidth(drawing(), 1200);
    EXPECT_FLOAT_EQ(drawing().CanvasWidth, 1200.0f);
    EXPECT_FLOAT_EQ(drawing().LineWidthFactor, 0.15f);
    SetCanvasWidth(drawing(), 0); // a canvas not laid out yet leaves both alone
    EXPECT_FLOAT_EQ(drawing().CanvasWidth, 1200.0f);
    EXPECT_FLOAT_EQ(drawing().LineWidthFactor, 0.15f);
}

TEST_F(ViewNavigation, AFirstViewHoldsATallCraneWhole) {
    struct Case {
        double top;
        int steps;
    };
    // 5 ft a grid cell, ground at 300 units: 6540 - 300 - 260 units hold
    // 5980 x 5 / 260 = 115 ft.
    const Case cases[] = {{100, 0}, {115, 0}, {116, 1}, {177, 5}, {5000, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        view() = ViewState{};
        view().DrawingScale = 5.0 / 260;
        view().ViewOriginY = 300;
        view().ViewOriginX = 1234;
        EXPECT_EQ(FitHeightInView(view(), c.top, false), c.steps);
        const ViewState& v = view();
        EXPECT_FLOAT_EQ(v.ViewOriginY, 300); // the ground line stays
        EXPECT_FLOAT_EQ(v.ViewOriginX, 1234);
        if (c.top < 1000) {
            EXPECT_LE(c.top / v.DrawingScale + 300 + 260, kCanvasUnitsHigh);
        } else {
            // Never past the 50 ft grid.
            EXPECT_LE(GridCellInDisplayUnits(v.DrawingScale, false), 50.0);
        }
    }
}
