#pragma once
// The tower crane's hook: two falls from the hoist point down to a grey block
// of fixed size, a shank and an open hook below it.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

namespace veltrano {

// Reads the hoist point and hook radius the tower kinematics wrote
// (HoistPoint, HookRadius) and the hook height. Elevation on a canvas: the
// falls 3 ft either side of the hoist point along the jib, the hook arc open
// towards the jib (left out while the jib points nearly at the viewer), the
// shank and a solid grey block 6 ft by 2 ft and two hook radii high. 3-D:
// the falls, the block (a crane part) and the hook arc. Plan: nothing. The
// colour is not used: the tower's hook is steel grey and black. Ends at width
// 1 (CAD width 1).
Status DrawTowerHookAndLines(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, Rgb colour);

// Height-to-width ratio of the hook seen in elevation for a jib heading on
// the page (degrees): 1 across the view, about 1000 pointing at the viewer.
double TowerHookAspect(double headingDegrees);

} // namespace veltrano
