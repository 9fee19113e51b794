#pragma once
// The view the site editor's window tests draw in: elevation, 1 ft = 52
// drawing units with the origin low left, not turned, drawing to the foot.
#include "geometry/view_state.h"
#include "settings/preferences_state.h"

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

} // namespace veltrano::test
