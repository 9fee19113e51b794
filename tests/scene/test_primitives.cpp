/*
 * Runs the drawing primitives against a recording target and reads back the shapes they leave,
 * checking coordinates, colours, widths and fill flags. SetupDrawingScale comes before the
 * polygon, circle and styled line calls, because it fills both the target's scale and the window
 * values those calls use to turn drawing units into pixels. Fills and styled segments are recorded
 * in pixels, while plain lines stay in drawing units, so expected numbers differ by kind. View
 * mode, site draw style, crane flag and polygon mode are read from shared state, which the tests
 * set just before the call that depends on them.
 */
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "settings/app_state.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

// GoogleTest builds a new fixture for every test, so the canvas and window values start afresh.
// Members are constructed in declaration order, so the environment exists before the canvas and
// outlives it.
struct PrimitiveFixture : ::testing::Test {
    test::TestEnv env;
    RecordingTarget canvas{TargetKind::Canvas, CanvasOwner::LiftDisplay, 800, 654};
    WindowValues w;
};

TEST_F(PrimitiveFixture, CadTargetTest) {
    RecordingTarget printer(TargetKind::Printer);
    RecordingTarget cad(TargetKind::Cad, CanvasOwner::Other);
    // A null target is a valid argument and counts as not CAD.
    EXPECT_FALSE(IsCadTarget(nullptr));
    EXPECT_FALSE(IsCadTarget(&printer));
    EXPECT_FALSE(IsCadTarget(&canvas));
    EXPECT_TRUE(IsCadTarget(&cad));
}

TEST_F(PrimitiveFixture, ScreenWindowIsYUp) {
    SetupDrawingScale(&canvas, false, w);
    EXPECT_EQ(w.pixelWidth, 800);
    EXPECT_EQ(w.pixelHeight, 654);
    // The height of 6540 units over 654 pixels gives 10 units per pixel, and the width follows
    // from it: 800 * 10 = 8000.
    EXPECT_EQ(w.windowHeight, 6540);
    EXPECT_EQ(w.windowBottom, 0);
    EXPECT_EQ(w.windowWidth, 8000);
    EXPECT_EQ(canvas.ScaleTop, 6540);
    // The negative height turns the y axis upwards: y = 0 maps to (0 - 6540) / -6540 * 654 = 654,
    // the bottom pixel row.
    EXPECT_EQ(canvas.ScaleHeight, -6540);
    // (0, 0) is the bottom-left corner, (8000, 6540) the top-right one.
    EXPECT_DOUBLE_EQ(canvas.ToPixelX(0), 0);
    EXPECT_DOUBLE_EQ(canvas.ToPixelY(0), 654);
    EXPECT_DOUBLE_EQ(canvas.ToPixelX(8000), 800);
    EXPECT_DOUBLE_EQ(canvas.ToPixelY(6540), 0);

    // The same corners through the polygon list, both mapping rules.
    for (bool relative : {true, false}) {
        SCOPED_TRACE(relative);
        // The list is rebuilt on each pass because the conversion overwrites the points in place.
        // Both rules must agree here, since the window's left edge is at unit 0.
        PolygonPoints p = Polygon4Points(0, 0, 8000, 6540, 4000, 3270, 8000, 0);
        ASSERT_TRUE(ConvertPolygonToPixels(canvas, w, p, relative, false));
        EXPECT_EQ(p[0], (PixelPoint{0, 654}));
        EXPECT_EQ(p[1], (PixelPoint{800, 0}));
        EXPECT_EQ(p[2], (PixelPoint{400, 327}));
        EXPECT_EQ(p[3], (PixelPoint{800, 654}));
    }
}

TEST_F(PrimitiveFixture, PrintLikeWindowUsesPageWidthOrZoomBox) {
    RecordingTarget sheet(TargetKind::Printer, CanvasOwner::Other, 4800, 6400);
    sheet.printedPage.PageWidthUnits = 4905;
    SetupDrawingScale(&sheet, true, w);
    EXPECT_EQ(w.pixelWidth, 4800);
    // The page width keeps the units square: 4905 / 4800 equals 6540 / 6400.
    EXPECT_EQ(w.windowWidth, 4905);
    EXPECT_EQ(w.windowHeight, 6540);
    EXPECT_EQ(w.windowBottom, 0);

    sheet.printedPage.PrintWindowActive = 1;
    sheet.printedPage.PrintWindowX1 = 3000;
    sheet.printedPage.PrintWindowX2 = 1000; // corners in either order
    sheet.printedPage.PrintWindowY1 = 500;
    sheet.printedPage.PrintWindowY2 = 2500;
    SetupDrawingScale(&sheet, true, w);
    // The smaller x becomes the left edge and the larger y the top, so the 2000 by 2000 window
    // does not depend on which corner was picked first.
    EXPECT_EQ(sheet.ScaleLeft, 1000);
    EXPECT_EQ(sheet.ScaleTop, 2500);
    EXPECT_EQ(w.windowWidth, 2000);
    EXPECT_EQ(w.windowHeight, 2000);
    EXPECT_EQ(w.windowBottom, 500);
    // Window-relative mapping starts at the zoom box's left edge.
    PolygonPoints p = Polygon2Points(1000, 500, 3000, 2500);
    ASSERT_TRUE(ConvertPolygonToPixels(sheet, w, p, true, false));
    EXPECT_EQ(p[0], (PixelPoint{0, 6400}));
    EXPECT_EQ(p[1], (PixelPoint{4800, 0}));
}

TEST_F(PrimitiveFixture, CadAndNoTargetKeepTheWindowValues) {
    RecordingTarget cad(TargetKind::Cad, CanvasOwner::Other);
    // An arbitrary marker value; it survives only if neither call writes to the window values.
    w.windowWidth = 123;
    SetupDrawingScale(&cad, false, w);
    SetupDrawingScale(nullptr, false, w);
    EXPECT_EQ(w.windowWidth, 123);
}

TEST_F(PrimitiveFixture, PointListRoundsHalvesToEven) {
    PolygonPoints p = Polygon2Points(0.5, 1.5, 2.5, -0.5);
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -0.5 gives 0.
    // Rounding halves upwards would give 1 and 3 for the first and third.
    EXPECT_EQ(p[0], (PixelPoint{0, 2}));
    EXPECT_EQ(p[1], (PixelPoint{2, 0}));
    AppendPolygonPoint(p, 7, 8, false);
    EXPECT_EQ(p.size(), 3u);
    // A true last argument empties the list before adding, so one point remains instead of four.
    AppendPolygonPoint(p, 9, 9, true);
    EXPECT_EQ(p.size(), 1u);
}

TEST_F(PrimitiveFixture, SiteDrawStyleOverridesFillsButNotCraneParts) {
    SetupDrawingScale(&canvas, false, w);
    const Rgb red = RgbColor(255, 0, 0), blue = RgbColor(0, 0, 255);
    struct Case {
        const char* name;
        std::int16_t style;
        bool crane;
        bool filled;
        Rgb outline;
    };
    // Styles 1 and 2 drop the fill and draw the outline in the fill colour or in black. The crane
    // flag bypasses the style, so the last case keeps its fill and blue outline despite style 2.
    const Case cases[] = {
        {"filled site object", 0, false, true, blue},
        {"coloured edges", 1, false, false, red},
        {"black edges", 2, false, false, 0},
        {"crane part under black edges", 2, true, true, blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recording accumulates, so shapes from the previous case would upset the counts
        // below.
        canvas.primitives.clear();
        view().SiteDrawStyle = c.style;
        drawing().CraneDrawingFlag = c.crane;
        ASSERT_TRUE(FillPolygonGdi(&canvas, w, Polygon4Points(0, 0, 800, 0, 800, 654, 0, 654), true,
                                   red, 2, false, blue));
        EXPECT_EQ(canvas.Only(PrimitiveKind::FillPolygon).size(), c.filled ? 1u : 0u);
        const auto lines = canvas.Only(PrimitiveKind::Line);
        ASSERT_EQ(lines.size(), 4u); // closed outline in drawing units
        EXPECT_EQ(lines[0].colour, c.outline);
        EXPECT_EQ(lines[0].width, 2.0f);
        EXPECT_EQ(lines[3].xs[1], 0.0);
        // The closing line returns to the first corner. In pixels that corner would have y = 654,
        // so 0 also shows that lines are kept in units.
        EXPECT_EQ(lines[3].ys[1], 0.0);
        EXPECT_EQ(canvas.DrawWidth, 2.0f); // left at the outline width
    }
}

TEST_F(PrimitiveFixture, PolygonModeChoosesPenFill) {
    SetupDrawingScale(&canvas, false, w);
    for (std::int16_t mode : {-1, 0, 1, 2}) {
        SCOPED_TRACE(mode);
        canvas.primitives.clear();
        app().PolygonMode = mode;
        ASSERT_TRUE(FillPolygonGdi(&canvas, w, Polygon4Points(0, 0, 100, 0, 100, 100, 0, 100), true,
                                   5, 0, false, 0));
        const auto fills = canvas.Only(PrimitiveKind::FillPolygon);
        ASSERT_EQ(fills.size(), 1u);
        // The polygon is recorded in every mode; the mode changes just its fill flag, with -1 and
        // 0 both leaving it unfilled.
        EXPECT_EQ(fills[0].filled, mode > 0);
        // An outline width of 0 draws no outline.
        EXPECT_TRUE(canvas.Only(PrimitiveKind::Line).empty());
    }
}

TEST_F(PrimitiveFixture, CircleIsThirtySevenPointsInPlan) {
    SetupDrawingScale(&canvas, false, w);
    drawing().CraneDrawingFlag = true;
    ASSERT_TRUE(DrawFilledCircle(&canvas, {4000, 999, 3000, 1}, 1000, true, w, 7, 0.3f, false, 7));
    const auto fills = canvas.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 1u);
    // Steps of 10 degrees from 0 to 360 give 37 points, the last repeating the first. The centre's
    // y of 999 plays no part in plan.
    ASSERT_EQ(fills[0].xs.size(), 37u);
    EXPECT_EQ(fills[0].xs.front(), fills[0].xs.back());
    EXPECT_EQ(fills[0].ys.front(), fills[0].ys.back());
    EXPECT_EQ(fills[0].xs[0], 500); // (5000, 3000) units
    // 654 - 3000 / 10 = 354.
    EXPECT_EQ(fills[0].ys[0], 354);
    EXPECT_EQ(fills[0].ys[9], 254); // 90 degrees: z + r = 4000 units
    // Outline width is raised to one pixel.
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line).size(), 37u);
    EXPECT_EQ(canvas.DrawWidth, 1.0f);

    canvas.primitives.clear();
    // A zero radius still succeeds and records a polygon, collapsed onto the centre at 4000 / 10 =
    // 400.
    ASSERT_TRUE(DrawFilledCircle(&canvas, {4000, 0, 3000, 1}, 0, true, w, 7, 1, false, 7));
    const auto dot = canvas.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(dot.size(), 1u);
    for (double x : dot[0].xs)
        EXPECT_EQ(x, 400);
}

TEST_F(PrimitiveFixture, StyledLineUsesOnlyTheFirstTwoPoints) {
    SetupDrawingScale(&canvas, false, w);
    ASSERT_TRUE(DrawStyledPolyline(&canvas, w, Polygon4Points(0, 0, 8000, 6540, 0, 6540, 8000, 0),
                                   true, 9, 3, true));
    const auto segs = canvas.Only(PrimitiveKind::StyledSegment);
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].xs, (std::vector<double>{0, 800}));
    EXPECT_EQ(segs[0].ys, (std::vector<double>{654, 0}));
    EXPECT_TRUE(segs[0].dashed);
    EXPECT_EQ(segs[0].width, 3.0f);

    PolygonPoints one;
    AppendPolygonPoint(one, 1, 1, true);
    // A segment needs two points, so a single one is refused with false.
    EXPECT_FALSE(DrawStyledPolyline(&canvas, w, one, true, 9, 3, false));
}

TEST_F(PrimitiveFixture, Line3DDrawsTheViewsPlane) {
    const Point4 a{1, 2, 3, 1}, b{4, 5, 6, 1};
    view().ViewMode = kElevationView;
    ASSERT_TRUE(DrawLine3D(&canvas, view().ViewMode, a, b, 1));
    view().ViewMode = kPlanView;
    ASSERT_TRUE(DrawLine3DXYZ(&canvas, view().ViewMode, 1, 2, 3, 4, 5, 6, 2));
    const auto lines = canvas.Only(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Elevation plots y against x, while plan plots z, hence 2 and 5 here but 3 and 6 for the same
    // points below.
    EXPECT_EQ(lines[0].ys, (std::vector<double>{2, 5}));
    EXPECT_EQ(lines[1].ys, (std::vector<double>{3, 6}));
    EXPECT_TRUE(DrawLine3D(nullptr, view().ViewMode, a, b, 1)); // geometry only
}

TEST_F(PrimitiveFixture, CadEntitiesAndBoxFaces) {
    RecordingTarget cad(TargetKind::Cad, CanvasOwner::Other);
    SetCadLineWidth(2.5f);
    ASSERT_TRUE(DrawLine3D(&cad, view().ViewMode, {0, 0, 0, 0}, {1, 2, 3, 0}, 4));
    // Held by reference, so the later checks see the block that the slab adds.
    const CadRecording& doc = cad.cadDocument();
    ASSERT_EQ(doc.blocks().size(), 1u);
    // The weight comes from the preceding SetCadLineWidth call.
    EXPECT_EQ(doc.blocks()[0].entities[0].weight, 2.5f);
    EXPECT_TRUE(doc.blocks()[0].inserted);

    const Point4 c1{0, 0, 0, 1}, c2{1, 0, 0, 1}, c3{1, 0, 1, 1}, c4{0, 0, 1, 1};
    ASSERT_TRUE(DrawQuadSlab(&cad, c1, c2, c3, c4, 8, 2));
    ASSERT_EQ(doc.blocks().size(), 2u);
    const auto& faces = doc.blocks()[1].entities;
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_TRUE(doc.blocks()[1].inserted);
    // The bottom face runs C1-C2-C3-C4 one unit below.
    const auto& bottom = faces[0].coords;
    // Coordinates are flat x, y, z triples: index 3 is the second corner's x, 8 the third corner's
    // z and 11 the fourth corner's z.
    EXPECT_EQ(bottom[0], 0);
    EXPECT_EQ(bottom[1], -1);
    EXPECT_EQ(bottom[3], 1);
    EXPECT_EQ(bottom[6], 1);
    EXPECT_EQ(bottom[8], 1);
    EXPECT_EQ(bottom[9], 0);
    EXPECT_EQ(bottom[11], 1);
    EXPECT_EQ(faces[1].coords[1], 1); // the top

    // The CAD calls return false for a canvas and record nothing on it.
    EXPECT_FALSE(CadAddLine(&canvas, c1, c2, 1));
    EXPECT_FALSE(CadAddBox(&canvas, c1, c2, c3, c4, c1, c2, c3, c4, 1));
    EXPECT_TRUE(canvas.primitives.empty());
}

TEST_F(PrimitiveFixture, LineAndTextSizesPerTarget) {
    // For print the width grows by 1.7: 2 * 1.7 = 3.4.
    EXPECT_FLOAT_EQ(LineWidthForTarget(2, true), 3.4f);
    app().MainWindowWidth = 9600; // a 640-pixel design at 15 twips
    view().DrawingScale = 0.025;  // one foot per 40 units
    EXPECT_FLOAT_EQ(LineWidthForTarget(2, false), 2.0f);
    app().MainWindowWidth = 15360; // 1024 pixels
    // The factor is 1024 / 640 = 1.6, so a width of 2 becomes 3.2 and a text size of 10 becomes
    // 16.
    EXPECT_FLOAT_EQ(LineWidthForTarget(2, false), 3.2f);
    EXPECT_FLOAT_EQ(TextSizeForTarget(10, false), 16.0f);
    // The text call also stores its result in the shared drawing state.
    EXPECT_FLOAT_EQ(drawing().LastTextSize, 16.0f);
}

} // namespace
} // namespace veltrano
