#pragma once
// Where the 3-D view window puts its controls, in twips: by what it was
// opened for (CadMode) and over the lift view, which it covers exactly.
#include <cstdint>

namespace veltrano {

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

struct VdLayout {
    TwipRect window, vd, fmNavigation, fmImport, fmExport, cmdPrint, cmdDone, lblManyObjects;
    bool importShown = true;
    bool exportShown = true;
    bool selectEnabled = false;
};

// The design places (left, top, width, height) of the window's controls.
namespace vd_design {
inline constexpr TwipRect window{0, 0, 9420, 6645};
inline constexpr TwipRect vd{0, 120, 7815, 5895};
inline constexpr TwipRect fmNavigation{7830, 60, 1575, 2865};
inline constexpr TwipRect fmImport{7830, 3000, 1575, 2235};
inline constexpr TwipRect fmExport{7830, 4350, 1575, 1605};
inline constexpr TwipRect cmdPrint{8010, 5760, 1185, 375};
inline constexpr TwipRect cmdDone{8010, 6180, 1185, 375};
inline constexpr TwipRect lblManyObjects{60, 6210, 7665, 465};
} // namespace vd_design

// The layout at load: CadMode 1 export, 2 and 4 import, 3 the 3-D view;
// `liftView` is the lift view's place and size.
VdLayout LayOutVd(std::int16_t cadMode, const TwipRect& liftView);

// The import panel's parts that grow for longer texts than English.
struct VdImportSizes {
    int createHeight, objectCountTop, selectedCountTop, importHeight;
    bool operator==(const VdImportSizes&) const = default;
};
VdImportSizes ImportPanelSizes(std::int32_t uiLanguage);

// The third view angle wrapped into -180..180 (both ends kept), as the
// window reads it back after an orbit.
float WrapViewAngle(float angle);
// The Rotate spinner's value for a third view angle: minus the angle rounded
// to the nearest whole number, halves to the even neighbour.
int SpinnerValueFor(float angle);

} // namespace veltrano
