#pragma once
// The lift view's load buttons and base-load menu act on the crane's own
// load, the one its drawers and clearance tests read.
#include "geometry/crane_pose.h"
#include "scene/hook_load_state.h"

namespace veltrano {

// The heading a load keeps when it is set down: the crane's heading, or none
// when the load keeps its site heading while the crane swings (the sum less
// both angles again, in single precision, so zero up to rounding).
float SetDownHeading(const CranePose& pose, bool rotateLoad);

// Sets the load down under the hook with the heading above; a rigged load
// stays on the hook (it is drawn as site objects) and false is returned.
bool DetachLoad(HookLoadState& load, const CranePose& pose);

// Hangs the load on the hook again and shows it.
void AttachLoad(HookLoadState& load);

// A load found set down when the lift view opens takes the heading it would
// have been set down with now.
void KeepSetDownHeading(HookLoadState& load, const CranePose& pose);

// A load found set down in a project just read takes the crane's present
// heading as it stands, whether or not it keeps its site heading.
void KeepReadSetDownHeading(HookLoadState& load, const CranePose& pose);

} // namespace veltrano
