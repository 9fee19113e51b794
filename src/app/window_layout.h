#pragma once
// Where windows go: the arithmetic behind centring a window over the current
// main window or in the desktop work area. Positions and sizes in twips.
#include "util/app_error.h"

#include <cstdint>
#include <optional>

namespace veltrano {

struct TwipPoint {
    double left = 0.0;
    double top = 0.0;
    bool operator==(const TwipPoint&) const = default;
};

// The position for a window of `width` x `height` centred over the design-sized
// area (`designWidth` x `designHeight`) whose top left corner is the current
// main window's, or the screen's when there is none. Nothing when the window
// is minimised or maximised: it stays where it is. With large fonts the window
// takes the current main window's top left corner.
std::optional<TwipPoint> CenterOverCurrentFormPosition(std::optional<TwipPoint> currentForm,
                                                       bool windowStateNormal, double width,
                                                       double height, double designWidth,
                                                       double designHeight, bool largeFonts);

// The desktop work area in pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The top left corner, in whole twips, that centres a window in the work
// area; a half twip left over is dropped.
Result<TwipPoint> CenterInWorkAreaPosition(const PixelRect& workArea, double twipsPerPixelX,
                                           double twipsPerPixelY, double width, double height);

// Where a window's inner area goes so that its whole frame (title bar and
// borders included) lies inside the work area, in pixels: first the inner
// area shrinks by what the frame is too wide or too tall (down to the
// smallest size given), then the frame moves in by the least it must, the
// title bar never above the work area's top. A window that fits already
// keeps its place and size.
PixelRect FitFrameInWorkArea(const PixelRect& frame, const PixelRect& inner,
                             const PixelRect& workArea, int minInnerWidth, int minInnerHeight);

// Height of the work area in twips.
double WorkAreaHeightTwips(const PixelRect& workArea, double twipsPerPixelY);

// The design window width in pixels, rounded halves to even; an overflow of
// 16 bits is a failure.
Result<std::int16_t> DesignScreenWidthPixels(std::int32_t mainWindowWidthTwips,
                                             double twipsPerPixelX);

} // namespace veltrano
