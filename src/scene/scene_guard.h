#pragma once
// Keeps the crane position turned by the job-site rotation while a dispatcher
// poses or draws it. The scene update re-enters the dispatchers from its own
// steps (the rotation preview, the capacity check); a nested call must neither
// turn the already turned position again nor put it back under its caller.
#include "geometry/crane_pose.h"

#include <cstdint>

namespace veltrano {

struct SceneGuardState {
    bool DrawTurned = false;     // DrawCraneByType has the position turned
    bool GeometryTurned = false; // as DrawTurned, for ComputeCraneGeometry
};

SceneGuardState& sceneGuard();
void ResetSceneGuardState();

enum class TurnFor { Geometry, Drawing };

// Turns the pose by the site rotation for its lifetime when it is the
// outermost turn of its kind, and puts the position and heading back when it
// ends, whatever way the dispatcher leaves. The geometry turn takes the
// rotation folded to -180..180 off the carrier heading, the drawing turn the
// rotation itself. A nested turn changes nothing.
class SiteRotationTurn {
public:
    SiteRotationTurn(CranePose& pose, std::int16_t jobsiteRotation, TurnFor kind);
    ~SiteRotationTurn();
    SiteRotationTurn(const SiteRotationTurn&) = delete;
    SiteRotationTurn& operator=(const SiteRotationTurn&) = delete;
    bool outermost() const { return outermost_; }

private:
    CranePose& pose_;
    TurnFor kind_;
    bool outermost_;
    float x_ = 0, z_ = 0, carrierAngle_ = 0;
};

// The turn itself: X' = Z sin r + X cos r, Z' = -X sin r + Z cos r.
void TurnPositionBySiteRotation(float& x, float& z, std::int16_t jobsiteRotation);

} // namespace veltrano
