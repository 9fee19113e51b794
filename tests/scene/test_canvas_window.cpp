// The window of drawing units a screen canvas shows: the 8000 x 6540 units
// whole, at the scale of the tighter side, widened about their centre to the
// canvas's proportions; pixels and units map back and forth.
#include "scene/canvas_window.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace veltrano;

namespace {

struct Canvas {
    const char* name;
    int w, h;
};

const Canvas kCanvases[] = {
    {"1920 x 1080 lift view", 1812, 1000},
    {"1366 x 768 lift view", 1258, 690},
    {"drawing's own aspect", 800, 654},
    {"4:3", 1024, 768},
    {"tall", 600, 900},
    {"one pixel high", 500, 1},
};

} // namespace

TEST(CanvasWindow, HoldsTheDrawingWholeAtTheTighterSidesScaleWithoutStretching) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const CanvasWindow win = CanvasWindowFor(c.w, c.h);
        // Reference: the scale the drawing had when the canvas kept its
        // proportions, i.e. the tighter of the two sides.
        const double perPixel = std::max(8000.0 / c.w, 6540.0 / c.h);
        EXPECT_NEAR(win.width / c.w, perPixel, 1e-9);
        EXPECT_NEAR(win.height / c.h, perPixel, 1e-9); // square pixels: nothing stretched
        // The drawing's units all shown, and its centre in the middle.
        EXPECT_LE(win.left, 1e-9);
        EXPECT_GE(win.left + win.width, 8000.0 - 1e-9);
        EXPECT_GE(win.top, 6540.0 - 1e-9);
        EXPECT_LE(win.top - win.height, 1e-9);
        EXPECT_NEAR(win.left + win.width / 2, 4000.0, 1e-9);
        EXPECT_NEAR(win.top - win.height / 2, 3270.0, 1e-9);
        // Line widths and text follow the pixels the 8000 units cover.
        EXPECT_NEAR(DrawingWidthPixels(win, c.w), 8000.0 / perPixel, 1e-6);
    }
}

TEST(CanvasWindow, PixelsAndUnitsMapBothWays) {
    const CanvasWindow win = CanvasWindowFor(1812, 1000);
    // 1000 pixels for 6540 units: 8000 units are 1223.2 pixels, centred.
    const double drawingLeft = (1812 - 8000.0 / 6.54) / 2;
    struct Case {
        const char* name;
        double px, py, ux, uy;
    };
    const Case cases[] = {
        {"drawing's bottom left", drawingLeft, 1000, 0, 0},
        {"drawing's top right", drawingLeft + 8000 / 6.54, 0, 8000, 6540},
        {"centre", 906, 500, 4000, 3270},
        {"canvas's left edge, left of the drawing", 0, 1000, -drawingLeft * 6.54, 0},
        {"canvas's right edge", 1812, 0, 8000 + drawingLeft * 6.54, 6540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitPoint u = UnitsAtPixel(win, 1812, 1000, c.px, c.py);
        EXPECT_NEAR(u.x, c.ux, 1e-6);
        EXPECT_NEAR(u.y, c.uy, 1e-6);
        const UnitPoint p = PixelAtUnits(win, 1812, 1000, c.ux, c.uy);
        EXPECT_NEAR(p.x, c.px, 1e-6);
        EXPECT_NEAR(p.y, c.py, 1e-6);
    }
}

TEST(CanvasWindow, AnEmptyCanvasKeepsTheFixedWindow) {
    for (const auto& [w, h] : {std::pair{0, 0}, {0, 600}, {800, 0}, {-5, 600}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_EQ(CanvasWindowFor(w, h), kFixedCanvasWindow);
    }
}
