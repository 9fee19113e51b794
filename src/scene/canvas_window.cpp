/*
 * Fits the fixed drawing into a canvas of any shape and converts points between pixels and units.
 * The window holds no pixel size, so the conversions must be given the canvas size it was made
 * for.
 */
#include "scene/canvas_window.h"

#include <algorithm>

namespace veltrano {

namespace {
constexpr double kUnitsWide = kFixedCanvasWindow.width;
constexpr double kUnitsHigh = kFixedCanvasWindow.height;
} // namespace

CanvasWindow CanvasWindowFor(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return kFixedCanvasWindow;
    // Units per pixel: whichever way the drawing is the tighter fit.
    const double perPixel = std::max(kUnitsWide / pixelWidth, kUnitsHigh / pixelHeight);
    // A 1600 x 654 canvas takes the larger of 5 and 10 units per pixel: the window is 16000 x
    // 6540, with left at -4000 and top at 6540.
    CanvasWindow w;
    w.width = perPixel * pixelWidth;
    w.height = perPixel * pixelHeight;
    w.left = (kUnitsWide - w.width) / 2.0;
    w.top = kUnitsHigh + (w.height - kUnitsHigh) / 2.0;
    return w;
}

double DrawingWidthPixels(const CanvasWindow& window, int pixelWidth) {
    if (window.width <= 0.0) return pixelWidth;
    return pixelWidth * kUnitsWide / window.width;
}

UnitPoint UnitsAtPixel(const CanvasWindow& window, int pixelWidth, int pixelHeight, double px,
                       double py) {
    // An empty canvas counts as one pixel, so nothing is divided by zero.
    const double w = std::max(1, pixelWidth), h = std::max(1, pixelHeight);
    return {window.left + px * window.width / w, window.top - py * window.height / h};
}

UnitPoint PixelAtUnits(const CanvasWindow& window, int pixelWidth, int pixelHeight, double x,
                       double y) {
    return {(x - window.left) * pixelWidth / window.width,
            (window.top - y) * pixelHeight / window.height};
}

} // namespace veltrano
