#pragma once
// The part of the drawing a screen canvas shows. The drawing is laid out on
// 8000 x 6540 units (Y up); a canvas of another shape shows those units whole
// at the largest scale that holds them and widens (or heightens) the window
// about their centre to its own proportions, so nothing is stretched or cut
// and the extra room shows more of the site on both sides.
namespace veltrano {

struct CanvasWindow {
    double left = 0.0;   // units at the left edge
    double top = 6540.0; // units at the top edge
    double width = 8000.0;
    double height = 6540.0; // running down from top
    bool operator==(const CanvasWindow&) const = default;
};

// The plain 8000 x 6540 window, stretched over whatever the canvas is.
inline constexpr CanvasWindow kFixedCanvasWindow{};

// The window of a canvas of pixelWidth x pixelHeight; the fixed window for an
// empty canvas.
CanvasWindow CanvasWindowFor(int pixelWidth, int pixelHeight);

// Pixels the drawing's 8000 units cover across that canvas: what line widths
// and site text scale with, so they keep their share of the drawing.
double DrawingWidthPixels(const CanvasWindow& window, int pixelWidth);

// Units under a canvas pixel and the pixel of a point in units (not rounded).
struct UnitPoint {
    double x = 0.0, y = 0.0;
};
UnitPoint UnitsAtPixel(const CanvasWindow& window, int pixelWidth, int pixelHeight, double px,
                       double py);
UnitPoint PixelAtUnits(const CanvasWindow& window, int pixelWidth, int pixelHeight, double x,
                       double y);

} // namespace veltrano
