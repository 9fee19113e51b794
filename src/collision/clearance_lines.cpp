#include "collision/clearance_lines.h"

#include "geometry/view_state.h"

namespace veltrano {

ClearanceFrame CurrentClearanceFrame() {
    const ViewState& v = view();
    return ClearanceFrame{v.ViewMode,    v.DrawingScale, v.ViewOriginX,
                          v.ViewOriginY, v.ViewOriginZ,  v.JobsiteRotation};
}

} // namespace veltrano
