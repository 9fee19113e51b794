#pragma once
// The selected swing arc of the current crane following the crane while the
// lift-arc window's automatic box is ticked: its radius becomes the load
// radius and its angles widen to take in the slewing direction. The window
// calls it through the scene update for each crane drawn while it is open.
#include "geometry/crane_pose.h"
#include "scene/scene_state.h"

#include <cstdint>

namespace veltrano {

// Arc `selectedArc` (0-based in the crane's list) of crane `craneIndex`
// follows pose `p`, when that crane is the current one and the arc is in its
// list; true when it did.
bool AutoSetLiftArcAngles(SceneState& s, const CranePose& p, std::int16_t craneIndex,
                          int selectedArc);

} // namespace veltrano
