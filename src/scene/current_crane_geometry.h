#pragma once
// The program's current crane as a crane-type context: its dimension vector,
// pose, model tables and view, with the lift values copied from the crane
// data, the lift view and the job specification. The values a set-up or
// kinematics writes back (boom-angle limits, the cleared jib offset, the
// capped hook height) are stored again by StoreLiftValues.
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <functional>

namespace veltrano {

// The lift view's values the current crane is posed with. The lift view sits
// above the scene, so the shell installs their source; without it the boom
// angle snaps, the hook is the lift view's first choice and there is no
// matting.
struct LiftViewPoseValues {
    bool BoomAngleSnapOff = false;
    std::int16_t HookBlock = -1;
    float MattingThickness = 0.0f; // feet
};
void SetLiftViewPoseSource(std::function<LiftViewPoseValues()> source);

// `lift` receives the copied lift values and must outlive the context.
CraneTypeContext CurrentCraneTypeContext(CraneLiftValues& lift);
void StoreLiftValues(const CraneLiftValues& lift);

// Poses the current crane: set-up and kinematics of its type code, as
// ComputeCraneGeometry(context) does for a context.
Status ComputeCraneGeometry();
// Draws the current crane, posed by the last ComputeCraneGeometry, with the
// drawer of its type and the line-width factor of the target being drawn.
Status DrawCraneByType(DrawingTarget& target, bool printLike);

// Makes RefreshCraneGeometry (the chart lookups' and the capacity check's
// re-pose) pose the current crane, so that no capacity is rated at a radius an
// earlier pose left behind. Installed with the core scene services.
void InstallCraneGeometryRefresher();

} // namespace veltrano
