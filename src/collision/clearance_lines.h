#pragma once
// The drawing clearance lines were measured in (ClearanceLineList::Frame), so
// that a page shows them only over that very drawing: the view, its scale,
// origin and job-site rotation.
#include <cstdint>

namespace veltrano {

struct ViewState;

struct ClearanceFrame {
    std::int16_t ViewMode = 0;
    double DrawingScale = 0;
    float ViewOriginX = 0, ViewOriginY = 0, ViewOriginZ = 0;
    std::int16_t JobsiteRotation = 0;
    bool operator==(const ClearanceFrame&) const = default;
};

// The frame of the drawing that view shows: its mode, scale, origin and
// the site's turn.
ClearanceFrame ClearanceFrameOf(const ViewState& view);

} // namespace veltrano
