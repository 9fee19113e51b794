/*
 * Checks the text and marker drawing of the scene by letting it draw onto a recording target and
 * reading back the primitives it left, in the order they were drawn. The fixture gives that target
 * the drawing's units, and the marker sizes are worked out from the window size held in the
 * application state, so a test sets the window before it asks for them. Expected positions are in
 * drawing units, with y growing upwards. The later tests compare a screen canvas with a printer
 * target, whose extents and clipping follow the printed page.
 */
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/canvas_texts.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "settings/app_state.h"
#include "text/ui_text.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// The marker sizes of the program's main window and screen.
MarkerScale Markers() {
    // Worked out anew at each call, so a window width set earlier in the test is the one that
    // counts.
    return ComputeMarkerScale(app(), drawing().ScreenWidthPixels);
}

struct TextFixture : ::testing::Test {
    // Declared first, so it is built before the canvas and outlives it.
    test::TestEnv env;
    RecordingTarget canvas;
    WindowValues w;
    void SetUp() override {
        // The word the origin labels begin with; the drawing code adds the axis letters, as in
        // "Origin (X,Y)".
        SetPhraseVariable(1046, "Origin");
        SetupDrawingScale(&canvas, false, w);
    }
};

TEST_F(TextFixture, MarkerScaleFollowsTheDesignScreen) {
    app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
    app().MainWindowWidth = 9600; // 640 pixels
    EXPECT_EQ(ComputeMarkerScale(app(), drawing().ScreenWidthPixels).fx, 15.0f);
    app().MainWindowWidth = 12000; // 800 pixels
    app().MainWindowHeight = 9000; // 600 pixels
    // 15 x 640 / 800 = 12, then x 0.95 = 11.4. At 640 pixels neither factor changes the 15.
    EXPECT_FLOAT_EQ(ComputeMarkerScale(app(), drawing().ScreenWidthPixels).fx, 11.4f);
    EXPECT_FLOAT_EQ(ComputeMarkerScale(app(), drawing().ScreenWidthPixels).fy,
                    15.0f * 480 / 600 * 0.95f);
    app().MainWindowWidth = 15360; // 1024 pixels
    // A wider window takes a smaller factor as well: 15 x 640 / 1024 = 9.375, x 0.93 = 8.72.
    EXPECT_FLOAT_EQ(ComputeMarkerScale(app(), drawing().ScreenWidthPixels).fx,
                    15.0f * 640 / 1024 * 0.93f);
}

TEST_F(TextFixture, AxisIndicatorInElevation) {
    app().MainWindowWidth = 9600;
    // Size and colour differ from those the indicator draws with (size 10, white and black), so
    // the checks at the end can tell that they were put back.
    canvas.Font.size = 8;
    canvas.ForeColor = 0x123456;
    DrawAxisIndicator(kElevationView, &canvas, view(), Markers());
    const auto lines = canvas.Only(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].xs, (std::vector<double>{4000, 4000 + 6000}));
    EXPECT_EQ(lines[0].width, 2.0f);
    EXPECT_EQ(lines[1].ys, (std::vector<double>{300, 300 + 6000}));
    const auto texts = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 5u);
    // Four white copies come first and the black text last, so the black lies on top of them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(texts[static_cast<std::size_t>(i)].colour, 0xFFFFFF);
    EXPECT_EQ(texts[4].colour, 0);
    EXPECT_EQ(texts[4].text, "Origin (X,Y)");
    EXPECT_EQ(texts[4].ys[0], 300 - 75); // 5 fy below the origin
    // The first white copy sits one fx, 15 units, left of the origin.
    EXPECT_EQ(texts[0].xs[0], 4000 - 15);
    EXPECT_TRUE(texts[4].font.bold);
    EXPECT_EQ(texts[4].font.size, 10.0f);
    // The target's text settings come back; the width returns to 1.
    EXPECT_EQ(canvas.Font.size, 8.0f);
    EXPECT_FALSE(canvas.Font.bold);
    EXPECT_EQ(canvas.ForeColor, 0x123456);
    EXPECT_EQ(canvas.DrawWidth, 1.0f);
}

TEST_F(TextFixture, AxisIndicatorInTurnedPlan) {
    app().MainWindowWidth = 9600;
    // A quarter turn swaps the page directions of the two axes. The plan's origin is the middle of
    // the 8000 x 6540 units, at 4000, 3270.
    view().JobsiteRotation = 90;
    DrawAxisIndicator(kPlanView, &canvas, view(), Markers());
    const auto lines = canvas.Only(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // X stroke straight up the page, Z strokes across to each side.
    EXPECT_NEAR(lines[0].xs[1], 4000, 1e-3);
    EXPECT_NEAR(lines[0].ys[1], 3270 + 6000, 1e-3);
    EXPECT_NEAR(lines[1].xs[1], 4000 - 3000, 1e-3);
    EXPECT_NEAR(lines[2].xs[1], 4000 + 3000, 1e-3);
    EXPECT_NEAR(lines[1].ys[1], 3270, 1e-3);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Text).back().text, "Origin (X,Z)");
}

TEST_F(TextFixture, CraneLabelWithLetterDrawsNoStrokes) {
    pose().CranePositionX = 52;
    pose().CranePositionZ = 0;
    DrawCraneLabel(kElevationView, &canvas, "B", pose(), view(), Markers());
    EXPECT_TRUE(canvas.Only(PrimitiveKind::Line).empty());
    const auto texts = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[4].text, "B");
    EXPECT_EQ(texts[4].colour, RgbColor(50, 50, 200));
    // Position 52 at 52 drawing units each lands 2704 right of the origin, at 6704.
    EXPECT_NEAR(texts[4].xs[0], 4000 + 52 * 52, 1e-3);

    // The target goes on collecting from call to call; clearing it leaves the plan's primitives
    // alone to be counted.
    canvas.primitives.clear();
    DrawCraneLabel(kPlanView, &canvas, "", pose(), view(), Markers());
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line).size(), 3u);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line)[0].colour, RgbColor(50, 50, 200));
}

TEST_F(TextFixture, TextExtentByTarget) {
    app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
    app().MainWindowWidth = 12000; // 800-pixel design: 12 units per pixel
    canvas.charWidth = 10;
    canvas.lineHeight = 10;
    TextExtent e = TextExtentForTarget(canvas, "abc");
    // Three characters of 10 pixels at 12 units each: 30 x 12 = 360; the line is 10 x 12 = 120
    // high.
    EXPECT_EQ(e.width, 360);
    EXPECT_EQ(e.height, 120);

    RecordingTarget results(TargetKind::Canvas, CanvasOwner::Results);
    results.charWidth = results.lineHeight = 10;
    e = TextExtentForTarget(results, "abc");
    // The same 30 x 10 pixels measure differently on this owner's canvas: 31.2 units a pixel
    // across and 27.6 down.
    EXPECT_EQ(e.width, 936);
    EXPECT_EQ(e.height, 276);

    RecordingTarget printer(TargetKind::Printer, CanvasOwner::Other, 1000, 1500, 10);
    printer.charWidth = printer.lineHeight = 20;
    // Left, top, right, bottom: the page is 4360 units wide and 6540 high, with y = 0 at its foot.
    printer.Scale(0, 6540, 4360, 0);
    printer.printedPage.PrintQualityFactor = 2;
    e = TextExtentForTarget(printer, "ab");
    // 4360 x (40 x 5 / 10000) = 87.2 -> 87, halved -> 44 (halves to even).
    EXPECT_EQ(e.width, 44);
    EXPECT_EQ(e.height, 22); // 6540 x (20 x 5 / 15000) = 43.6 -> 44 -> 22
}

TEST_F(TextFixture, ClippedTextOnlyInsideThePrintedPage) {
    RecordingTarget printer(TargetKind::Printer, CanvasOwner::Other, 1000, 1500, 10);
    printer.Scale(0, 6540, 4360, 0);
    DrawClippedText(&printer, "inside", 100, 6000, 0);
    // Starts 10 units short of the right edge, so its start is on the page but its end is not.
    DrawClippedText(&printer, "past the right edge", 4350, 6000, 0);
    // Starts 1 unit above the foot, so the height of the line runs off the page.
    DrawClippedText(&printer, "below", 100, 1, 0);
    const auto texts = printer.Only(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "inside");
    // A screen canvas writes it and lets the canvas clip.
    DrawClippedText(&canvas, "past the right edge", 7990, 6000, 0);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Text).size(), 1u);
}

TEST_F(TextFixture, RotatedText) {
    DrawRotatedText(&canvas, "up", 10, 20, 90);
    DrawRotatedText(&canvas, "flat", 10, 20, 0);
    DrawRotatedText(&canvas, "tenths", 10, 20, 12.34f);
    const auto t = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].angle, 90);
    EXPECT_EQ(t[0].xs[0], 10);
    EXPECT_EQ(t[1].angle, 0);
    // The angle is kept to a tenth of a degree: 12.34 becomes 12.3.
    EXPECT_DOUBLE_EQ(t[2].angle, 12.3);
}

} // namespace
} // namespace veltrano
