#pragma once
// Where windows go: the arithmetic behind centring a window over the current
// main window or in the desktop work area. Positions and sizes in twips.
#include "util/app_error.h"

#include <cstdint>
#include <optional>
#include <vector>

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

// Where a window whose frame is `width` x `height` pixels goes over the
// window `over` (its frame) so that it covers none of `keepClear` (the
// controls of `over` the user needs next), inside the work area. Tried in
// turn: centred over `over`, against its right edge, against its left edge,
// each centred up and down, then at the top, then at the bottom; the first
// that covers nothing is taken whole. Else, across as the same three, the
// tallest stretch between the controls it would cover, when it is at least
// `minHeight` high: the window is made as tall as that stretch (never
// taller than `height`). Else centred over `over`, covering what it covers.
// The frame's place and size, inside the work area as far as it fits.
PixelRect PlaceClearOfControls(const PixelRect& over, int width, int height,
                               const std::vector<PixelRect>& keepClear, const PixelRect& workArea,
                               int minHeight);

// Height of the work area in twips.
double WorkAreaHeightTwips(const PixelRect& workArea, double twipsPerPixelY);

// The design window width in pixels, rounded halves to even; an overflow of
// 16 bits is a failure.
Result<std::int16_t> DesignScreenWidthPixels(std::int32_t mainWindowWidthTwips,
                                             double twipsPerPixelX);

} // namespace veltrano
