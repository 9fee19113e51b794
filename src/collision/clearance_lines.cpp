#include "collision/clearance_lines.h"

#include "geometry/view_state.h"

namespace veltrano {

namespace {
ClearanceLinesState g_lines;
} // namespace

ClearanceLinesState& clearanceLines() {
    return g_lines;
}

void ResetClearanceLines() {
    g_lines = ClearanceLinesState{};
}

ClearanceFrame CurrentClearanceFrame() {
    const ViewState& v = view();
    return ClearanceFrame{v.ViewMode,    v.DrawingScale, v.ViewOriginX,
                          v.ViewOriginY, v.ViewOriginZ,  v.JobsiteRotation};
}

} // namespace veltrano
