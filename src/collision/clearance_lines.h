#pragma once
// The drawing the clearance lines of the last check (collisionState().
// ClearanceLines) were measured in, so that a page shows them only over that
// very drawing: the view, its scale, origin and job-site rotation.
#include <cstdint>

namespace veltrano {

struct ClearanceFrame {
    std::int16_t ViewMode = 0;
    double DrawingScale = 0;
    float ViewOriginX = 0, ViewOriginY = 0, ViewOriginZ = 0;
    std::int16_t JobsiteRotation = 0;
    bool operator==(const ClearanceFrame&) const = default;
};

// Set whenever a clearance line is added; empty (no view) until then.
ClearanceFrame& clearanceLinesFrame();

// The frame of the drawing as it is now (view(), its scale and origin).
ClearanceFrame CurrentClearanceFrame();

} // namespace veltrano
