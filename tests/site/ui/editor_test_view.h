#pragma once
// The view the site editor's window tests draw in: elevation, 1 ft = 52
// drawing units with the origin low left, not turned, drawing to the foot;
// with it the widget pixel of a world point and the box the tests place.
#include "geometry/view_state.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/site_objects.h"

#include <QPoint>

namespace veltrano::test {

inline void UseEditorTestView() {
    prefs().DrawIncrement = 1;
    view().ViewMode = kElevationView;
    view().DrawingScale = 1.0 / 52;
    view().ViewOriginX = 1000;
    view().ViewOriginY = 1000;
    view().ViewOriginZ = 5000;
    view().JobsiteRotation = 0;
}

// The widget pixel of a world point (feet) in the elevation above.
inline QPoint EditorPixelAt(const EditorCanvas& canvas, double x, double y) {
    const ViewState& v = view();
    return canvas.PixelAt(x / v.DrawingScale + v.ViewOriginX, y / v.DrawingScale + v.ViewOriginY)
        .toPoint();
}

// A box from corner (x1, y1, z1) to (x2, y2, z2), feet, in the tests' blue.
inline SiteObject EditorTestBox(float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = 64, o.Green = 64, o.Blue = 128;
    return o;
}

} // namespace veltrano::test
