#include "geometry/view_state.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "text/ui_text.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

class FakePrinter : public PrinterPort {
public:
    std::optional<PrinterPage> page;
    std::optional<PrinterPage> DefaultPrinterPage() override { return page; }
};

struct PrintAreaFixture : ::testing::Test {
    test::TestEnv env;
    FakePrinter printer;
    RecordingTarget canvas;
    WindowValues w;

    void SetUp() override {
        SetPrinterPort(&printer);
        SetupDrawingScale(&canvas, false, w);
        SetPhraseVariable(1232, "&Print Area");
        // Characters about as wide, in units, as the lift view's 8-point
        // type on its canvas (some 32 units each).
        canvas.charWidth = 4;
        prefs().ShowInfoBox = false;
        prefs().PrintDescription = false;
        printFonts().InfoBoxFontName = "Arial";
    }
    void TearDown() override { SetPrinterPort(nullptr); }

    // A page of the given pixel size, 11 in high, whose print scale equals the
    // display scale of the canvas.
    void Page(int width, int height, int orientation) {
        PrinterPage p;
        p.pixelWidth = width;
        p.pixelHeight = height;
        p.orientation = orientation;
        p.heightTwips = 15840;
        p.widthTwips = 15840.0 * width / height;
        printer.page = p;
        const float units = PageWidthUnitsFor(p);
        prefs().PrinterScale =
            static_cast<float>(view().DrawingScale * units / (p.widthTwips / 1440.0));
    }
    // The box as the lift view draws it for the open site.
    static PrintAreaInputs Inputs() {
        const SceneState& cranes = scene();
        return PrintAreaInputs{.View = &view(),
                               .Preferences = &prefs(),
                               .Cranes = &cranes,
                               .CraneCount = cranes.CraneCount,
                               .LargeFonts = app().LargeFonts,
                               .Fonts = &printFonts()};
    }
    std::vector<RecordedPrimitive> Lines() const { return canvas.Only(PrimitiveKind::Line); }
};

TEST_F(PrintAreaFixture, PortraitBoxAtEqualScales) {
    Page(3000, 4000, 1);
    canvas.DrawWidth = 5.0f; // as a part drawer may leave it
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    const auto boxes = canvas.Only(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // The page is 4905 units wide; the box leaves its 30-unit margins out.
    EXPECT_NEAR(boxes[0].xs[1] - boxes[0].xs[0], 4905 - 60, 0.01);
    EXPECT_NEAR(boxes[0].xs[0], 1577.5, 0.01);
    EXPECT_NEAR(boxes[0].xs[1], 1577.5 + 4845, 0.01);
    EXPECT_NEAR(boxes[0].ys[0], 30, 0.01);
    EXPECT_NEAR(boxes[0].ys[1], 6510, 0.01);
    EXPECT_EQ(boxes[0].colour, kPrintAreaColour);
    EXPECT_EQ(boxes[0].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(boxes[0].width, 1.0f);               // a thin outline whatever width was left
    EXPECT_EQ(canvas.drawStyle, DrawStyle::Solid); // restored
    EXPECT_EQ(canvas.DrawWidth, 5.0f);
    const PrintAreaState& a = printArea();
    EXPECT_NEAR(a.g_PrintWindowLeft, 1577.5, 0.01);
    EXPECT_NEAR(a.g_PrintWindowBottom, 30, 0.01);
    EXPECT_NEAR(a.PrintAreaTop, 6510, 0.01);
    EXPECT_NEAR(a.g_PrintWindowTop, 6510, 0.01); // info box hidden
    EXPECT_FLOAT_EQ(a.PrinterPixelWidth, 3000);
    // Caption on a 640 design, English, ampersand removed.
    const auto t = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Print Area");
    EXPECT_NEAR(t[0].xs[0], a.g_PrintWindowRight - 775, 0.01);
    EXPECT_NEAR(t[0].ys[0], 30 + 250, 0.01);
    EXPECT_TRUE(IsOnPrintAreaCaption(a.PrintAreaLabelX + 10, a.PrintAreaLabelY - 10));
    EXPECT_FALSE(IsOnPrintAreaCaption(a.PrintAreaLabelX - 10, a.PrintAreaLabelY - 10));
}

TEST_F(PrintAreaFixture, WideLandscapePageIsCapped) {
    Page(3000, 2000, 2);
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    const auto boxes = canvas.Only(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // 9540 units wide, the limit, less the margins, at the scale of the part
    // of the paper the limited page covers.
    EXPECT_NEAR(boxes[0].xs[1] - boxes[0].xs[0], (9540 - 60) * 9540.0 / 9810, 0.05);
    EXPECT_NEAR(boxes[0].ys[1] - boxes[0].ys[0], 6480.0 * 9540 / 9810, 0.05);
}

TEST_F(PrintAreaFixture, TitleBlockRowsForOneCrane) {
    Page(3000, 4000, 1);
    PreferencesState& p = prefs();
    p.ShowInfoBox = true;
    p.PrintDescription = true;
    p.TitleBlockItems[6].shown = "1";
    p.TitleBlockItems[7].shown = "1";
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    const double T = 6510, U = 1080.0 / 15840 * 6480; // about 441.8
    EXPECT_NEAR(U, 441.8, 0.05);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[0].ys[0], T - 2 * U, 0.01);
    EXPECT_NEAR(lines[0].xs[0], 1577.5 + 3 * U, 0.01);
    EXPECT_NEAR(lines[1].ys[0], T - 2.65 * U, 0.01);
    EXPECT_NEAR(printArea().g_PrintWindowTop, T - 2.65 * U, 0.05);
    // Left column: nothing counted (6 and 7 belong to the rows) -> U / 7.5 down.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[2].ys[0], T - U / 7.5, 0.01);
    EXPECT_NEAR(lines[3].ys[1], T, 0.01);
    EXPECT_EQ(canvas.Font.name, "Arial");
}

TEST_F(PrintAreaFixture, FourCranesDrawNoRowLines) {
    Page(3000, 4000, 1);
    prefs().ShowInfoBox = true;
    prefs().TitleBlockItems[6].shown = "1";
    scene().CraneCount = 4;
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    EXPECT_NEAR(printArea().g_PrintWindowTop, 6510, 0.01);
    // Only the left-column lines, two per crane.
    EXPECT_EQ(Lines().size(), 8u);
}

TEST_F(PrintAreaFixture, CaptionByLanguageAndFonts) {
    Page(3000, 4000, 1);
    app().TwipsPerPixelX = 15;
    app().MainWindowWidth = 15360; // 1024-pixel design
    texts().UILanguage = 2;        // German
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    const PrintAreaState& a = printArea();
    EXPECT_NEAR(a.PrintAreaLabelX, a.g_PrintWindowRight - 450 - 150, 0.01);
    EXPECT_NEAR(a.PrintAreaLabelY, a.g_PrintWindowBottom + 150, 0.01);
    app().LargeFonts = true;
    texts().UILanguage = 1; // French
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    EXPECT_NEAR(a.PrintAreaLabelX, a.g_PrintWindowRight - 450 / 0.8 - 350 / 0.8, 0.01);
    EXPECT_NEAR(a.PrintAreaLabelY, a.g_PrintWindowBottom + 165, 0.01);
}

// The caption ends inside the box and inside the canvas whatever its
// language's length and wherever the box ends; one that fits keeps its place.
TEST_F(PrintAreaFixture, CaptionStaysWholeInsideBoxAndCanvas) {
    struct Case {
        const char* what;
        int width, height, orientation;
        const char* caption;
        int language;
        bool keepsPlace;
    } cases[] = {
        {"portrait, English", 3000, 4000, 1, "&Print Area", 0, true},
        {"portrait, French", 3000, 4000, 1, "Zone d'impression", 1, true},
        {"landscape past the canvas, English", 4000, 3000, 2, "&Print Area", 0, false},
        {"landscape past the canvas, French", 4000, 3000, 2, "Zone d'impression", 1, false},
    };
    app().TwipsPerPixelX = 15;
    app().MainWindowWidth = 15360; // 1024-pixel design: 450 units, 350 more in French
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.primitives.clear();
        Page(c.width, c.height, c.orientation);
        SetPhraseVariable(1232, c.caption);
        texts().UILanguage = c.language;
        ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
        const PrintAreaState& a = printArea();
        const auto t = canvas.Only(PrimitiveKind::Text);
        ASSERT_EQ(t.size(), 1u);
        const double perPixel = std::abs(canvas.UnitsPerPixelX());
        const double wide = static_cast<double>(t[0].text.size()) * canvas.charWidth * perPixel;
        const double edge =
            std::min<double>(a.g_PrintWindowRight, canvas.ScaleLeft + canvas.ScaleWidth);
        EXPECT_LE(t[0].xs[0] + wide, edge - 3.9 * perPixel);
        EXPECT_GE(t[0].xs[0], a.g_PrintWindowLeft);
        const double designPlace = a.g_PrintWindowRight - 450 - (c.language == 1 ? 350 : 0);
        if (c.keepsPlace)
            EXPECT_NEAR(t[0].xs[0], designPlace, 0.01);
        else
            EXPECT_LT(t[0].xs[0], designPlace);
        EXPECT_FLOAT_EQ(a.PrintAreaLabelX, static_cast<float>(t[0].xs[0]));
    }
}

TEST_F(PrintAreaFixture, WaitingForZoomBoxDrawsNothing) {
    Page(3000, 4000, 1);
    canvas.hidePrintArea = true;
    printArea().g_PrintWindowLeft = 42;
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_EQ(printArea().g_PrintWindowLeft, 42);
}

TEST_F(PrintAreaFixture, MissingPrinterPageKeepsScaleAndSaysNothing) {
    printer.page.reset();
    view().DrawingScale = 0.123;
    printArea().g_PrintWindowLeft = 42;
    for (int redraw = 0; redraw < 3; ++redraw) {
        SCOPED_TRACE(redraw);
        EXPECT_FALSE(DrawPrintArea(&canvas, Inputs()));
        EXPECT_DOUBLE_EQ(view().DrawingScale, 0.123);
    }
    // A redraw says nothing of printers: that is for printing to say.
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_EQ(printArea().g_PrintWindowLeft, 42);
    // Once a page is there again the box is drawn again.
    Page(3000, 4000, 1);
    view().DrawingScale = 0.123;
    ASSERT_TRUE(DrawPrintArea(&canvas, Inputs()));
    EXPECT_DOUBLE_EQ(view().DrawingScale, 0.123);
    EXPECT_FALSE(canvas.Only(PrimitiveKind::Box).empty());
    printer.page.reset();
    EXPECT_FALSE(DrawPrintArea(&canvas, Inputs()));
    EXPECT_TRUE(env.dialogs().shown.empty());
}

} // namespace
} // namespace veltrano
