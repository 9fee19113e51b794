/*
 * Copies six fields of a view by position, so their order must match ClearanceFrame's members.
 */
#include "collision/clearance_lines.h"

#include "geometry/view_state.h"

namespace veltrano {

ClearanceFrame ClearanceFrameOf(const ViewState& v) {
    return ClearanceFrame{v.ViewMode,    v.DrawingScale, v.ViewOriginX,
                          v.ViewOriginY, v.ViewOriginZ,  v.JobsiteRotation};
}

} // namespace veltrano
