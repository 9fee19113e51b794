/*
 * Works out window positions and sizes as plain arithmetic on rectangles and points, touching no
 * window itself. Pixel rectangles serve for fitting a frame into the work area and for finding a
 * place clear of controls; the centring functions answer in twips. Values too large for their
 * integer type come back as an error, and an empty optional means the window is to be left where
 * it is.
 */
#include "app/window_layout.h"

#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

std::optional<TwipPoint> CenterOverCurrentFormPosition(std::optional<TwipPoint> currentForm,
                                                       bool windowStateNormal, double width,
                                                       double height, double designWidth,
                                                       double designHeight, bool largeFonts) {
    // Without a current window the design area is taken to start at 0,0: a design width of 12000
    // and a window of 4000 give a left of 4000.
    if (!currentForm) return TwipPoint{designWidth / 2 - width / 2, designHeight / 2 - height / 2};
    if (!windowStateNormal) return std::nullopt;
    // With large fonts the window's inner extents are the design size, so
    // centring by them lands on the current window's corner.
    if (largeFonts) return *currentForm;
    return TwipPoint{currentForm->left + designWidth / 2 - width / 2,
                     currentForm->top + designHeight / 2 - height / 2};
}

PixelRect FitFrameInWorkArea(const PixelRect& frame, const PixelRect& inner,
                             const PixelRect& workArea, int minInnerWidth, int minInnerHeight) {
    // The decorations around the inner area.
    const int leftEdge = inner.left - frame.left, topEdge = inner.top - frame.top;
    const int rightEdge = frame.right - inner.right, bottomEdge = frame.bottom - inner.bottom;
    const int areaW = workArea.right - workArea.left, areaH = workArea.bottom - workArea.top;
    int w = inner.right - inner.left, h = inner.bottom - inner.top;
    // Only a frame too large for the area is shrunk, and the minimum wins over the fit: an area of
    // 1000 with edges of 8 and 8 cuts an inner width of 1200 to 984, but a minimum of 1100 keeps
    // it at 1100.
    if (w + leftEdge + rightEdge > areaW) w = std::max(minInnerWidth, areaW - leftEdge - rightEdge);
    if (h + topEdge + bottomEdge > areaH)
        h = std::max(minInnerHeight, areaH - topEdge - bottomEdge);
    const int frameW = w + leftEdge + rightEdge, frameH = h + topEdge + bottomEdge;
    int x = frame.left, y = frame.top;
    if (x + frameW > workArea.right) x = workArea.right - frameW;
    // The left edge is corrected after the right one, and the top after the bottom, so a frame
    // larger than the area overhangs at the right and bottom and keeps its top left corner in
    // view.
    if (x < workArea.left) x = workArea.left;
    if (y + frameH > workArea.bottom) y = workArea.bottom - frameH;
    if (y < workArea.top) y = workArea.top;
    // The result is the inner area, without the decorations, not the frame.
    return PixelRect{x + leftEdge, y + topEdge, x + leftEdge + w, y + topEdge + h};
}

namespace {

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    // Edges that only touch do not overlap, so a window may stand directly against a control.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool CoversAny(const PixelRect& r, const std::vector<PixelRect>& keepClear) {
    return std::any_of(keepClear.begin(), keepClear.end(),
                       [&](const PixelRect& c) { return Overlaps(r, c); });
}

// `start` moved in so that a length `size` lies between low and high where
// it fits; at low where it does not.
int Inside(int start, int size, int low, int high) {
    // The outer max settles the case of no room: size 500 between 0 and 300 first gives -200, then
    // 0.
    return std::max(low, std::min(start, high - size));
}

} // namespace

PixelRect PlaceClearOfControls(const PixelRect& over, int width, int height,
                               const std::vector<PixelRect>& keepClear, const PixelRect& workArea,
                               int minHeight) {
    // An empty work area is not used; the bounds of `over` take its place.
    const bool area = workArea.right > workArea.left && workArea.bottom > workArea.top;
    const int low = area ? workArea.left : over.left, high = area ? workArea.right : over.right;
    const int top = area ? workArea.top : over.top, bottom = area ? workArea.bottom : over.bottom;
    const int w = std::min(width, high - low), h = std::min(height, bottom - top);
    const int lefts[] = {Inside((over.left + over.right - w) / 2, w, low, high),
                         Inside(over.right - w, w, low, high), Inside(over.left, w, low, high)};
    const int tops[] = {Inside((over.top + over.bottom - h) / 2, h, top, bottom),
                        Inside(over.top, h, top, bottom), Inside(over.bottom - h, h, top, bottom)};
    // The centred column is tried at all three heights before the right and then the left one, and
    // the first clear place wins.
    for (int x : lefts)
        for (int y : tops)
            if (const PixelRect r{x, y, x + w, y + h}; !CoversAny(r, keepClear)) return r;
    // No place of the full height: the tallest free stretch up and down.
    PixelRect best;
    int bestHeight = 0;
    for (int x : lefts) {
        std::vector<std::pair<int, int>> taken;
        for (const PixelRect& c : keepClear)
            if (c.left < x + w && x < c.right) taken.emplace_back(c.top, c.bottom);
        // The sweep below goes downwards and needs the controls ordered by their tops.
        std::sort(taken.begin(), taken.end());
        int from = top;
        // A closing entry at the lower bound, so that the stretch under the last control is
        // measured too. Between 0 and 600 with controls at 100 to 150 and 400 to 450, the rooms
        // are 100, 250 and 150.
        taken.emplace_back(bottom, bottom);
        for (const auto& [t, b] : taken) {
            const int room = std::min(t, bottom) - from;
            // Strictly greater, so of equal stretches the first one found is kept, the centred
            // column before the others.
            if (room > bestHeight) {
                bestHeight = room;
                // As near the middle as the stretch lets it be.
                const int tall = std::min(room, h);
                const int y = std::clamp(tops[0], from, from + room - tall);
                best = PixelRect{x, y, x + w, y + tall};
            }
            // A control lying inside the span of an earlier, taller one must not move the sweep
            // back up.
            from = std::max(from, b);
        }
    }
    // When even the tallest stretch is too low, the window goes to the centred place and covers
    // controls there.
    if (bestHeight >= minHeight && bestHeight > 0) return best;
    return PixelRect{lefts[0], tops[0], lefts[0] + w, tops[0] + h};
}

Result<TwipPoint> CenterInWorkAreaPosition(const PixelRect& workArea, double twipsPerPixelX,
                                           double twipsPerPixelY, double width, double height) {
    auto whole = [](double v) -> Result<std::int32_t> {
        auto r = ToInt32(v);
        if (!r) return AppError{errnum::Overflow, "Overflow: window position out of range"};
        return *r;
    };
    auto workHeight = whole(twipsPerPixelY * (workArea.bottom - workArea.top));
    auto workWidth = whole(twipsPerPixelX * (workArea.right - workArea.left));
    auto workLeft = whole(twipsPerPixelX * workArea.left);
    auto workTop = whole(twipsPerPixelY * workArea.top);
    auto w = whole(width);
    auto h = whole(height);
    // Every conversion is checked before a value is used, and the first failure is returned.
    for (const auto* r : {&workHeight, &workWidth, &workLeft, &workTop, &w, &h})
        if (!*r) return r->error();
    // Whole-number division: the half twip of an odd difference is dropped.
    std::int64_t left = static_cast<std::int64_t>(workLeft.value()) +
                        (static_cast<std::int64_t>(workWidth.value()) - w.value()) / 2;
    // Sums in 64 bits cannot overflow with 32-bit inputs. Division drops towards zero: a window 3
    // twips taller than the area moves up by 1, not 2.
    std::int64_t top = static_cast<std::int64_t>(workTop.value()) +
                       (static_cast<std::int64_t>(workHeight.value()) - h.value()) / 2;
    return TwipPoint{static_cast<double>(left), static_cast<double>(top)};
}

double WorkAreaHeightTwips(const PixelRect& workArea, double twipsPerPixelY) {
    return twipsPerPixelY * (workArea.bottom - workArea.top);
}

Result<std::int16_t> DesignScreenWidthPixels(std::int32_t mainWindowWidthTwips,
                                             double twipsPerPixelX) {
    // Keeps the division below from a zero or negative divisor; at 15 twips per pixel a width of
    // 12000 twips gives 800.
    if (twipsPerPixelX <= 0)
        return AppError{errnum::InvalidCall, "Invalid call: the screen reports no pixel size"};
    auto r = ToInt16(mainWindowWidthTwips / twipsPerPixelX);
    if (!r) return AppError{errnum::Overflow, "Overflow: design screen width out of range"};
    return *r;
}

} // namespace veltrano
