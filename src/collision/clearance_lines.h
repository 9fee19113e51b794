#pragma once
// The clearance lines of the last collision check: each line's two end
// points (page points of the source drawing), its colour and the distance
// it measures, with the drawing they were computed for, so that a page only
// shows them over that very drawing.
#include <array>
#include <cstdint>
#include <vector>

namespace veltrano {

struct ClearanceLine {
    std::array<float, 4> start{}; // x, y, z, w in drawing units
    std::array<float, 4> end{};
    std::int32_t colour = 0; // 0x00BBGGRR
    float distance = -1;     // feet; -1 draws no label
};

// The drawing a set of clearance lines belongs to.
struct ClearanceFrame {
    std::int16_t ViewMode = 0;
    double DrawingScale = 0;
    float ViewOriginX = 0, ViewOriginY = 0, ViewOriginZ = 0;
    std::int16_t JobsiteRotation = 0;
    bool operator==(const ClearanceFrame&) const = default;
};

struct ClearanceLinesState {
    std::vector<ClearanceLine> Lines;
    ClearanceFrame ComputedFor;
};

// Refilled by every collision check; empty until one has run.
ClearanceLinesState& clearanceLines();
void ResetClearanceLines();

// The frame of the drawing as it is now (view(), its scale and origin).
ClearanceFrame CurrentClearanceFrame();

} // namespace veltrano
