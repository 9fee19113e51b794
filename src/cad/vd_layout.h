#pragma once
// What the 3-D view window shows by what it was opened for (CadMode), and
// its place over the lift view, which it covers exactly.
#include <cstdint>

namespace veltrano {

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

// What the window shows by what it was opened for (CadMode 1 export, 2 and
// 4 import, 3 the 3-D view), and where: over the lift view, exactly. Its
// layouts place the controls: the drawing at the left, the navigation
// panel at the top of the column at its right, under it the import panel
// (2 and 4) or the export panel (1), then Print and Done.
struct VdLayout {
    TwipRect window;
    bool importShown = true;
    bool exportShown = true;
    bool selectEnabled = false;
};

// The column's gaps in twips: from the lowest panel's bottom to Print's
// top, and from Print's top to Done's.
inline constexpr int kVdPrintGap = 500;
inline constexpr int kVdDoneStep = 500;

// `liftView` is the lift view's place and size.
VdLayout LayOutVd(std::int16_t cadMode, const TwipRect& liftView);

// The third view angle wrapped into -180..180 (both ends kept), as the
// window reads it back after an orbit.
float WrapViewAngle(float angle);
// The Rotate spinner's value for a third view angle: minus the angle rounded
// to the nearest whole number, halves to the even neighbour.
int SpinnerValueFor(float angle);

} // namespace veltrano
