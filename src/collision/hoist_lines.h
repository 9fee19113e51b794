#pragma once
// The hoist lines and the hook of the crane under test, measured where the
// lift view draws them at any site rotation: the two falls of a block hook or
// the single line of an overhaul ball as segments, the block, the ball and
// the hook as the solids they are drawn as. They count as crane parts (and
// with the boom and jib under Boom / Jib Only), are kept for the crane-to-
// crane test, and are never measured against the load they carry.
#include "collision/part_solid.h"
#include "parts/hook_and_lines.h"

namespace veltrano {

// Writes the crane's HoistLinePoints (site frame: first fall upper, lower,
// second fall upper, lower) and lowers DistCraneToObject. Colliding lines are
// drawn in the part colour, a colliding block or hook by its edges near the
// object, a colliding ball as its circle. Failed (with the reason) when the
// hook has no points or its points are not numbers. The 3-D view draws the
// falls, the block and the hook elsewhere than the lift view's picture (the
// falls down to the block's middle, the block as a cylinder, the hook as an
// arc, and the tower's falls where its heading on the unturned site puts
// them): the crane-part test measures that drawing as hoist lines too
// (collision/drawn_parts.h), so the crane reads no farther from anything
// than either view shows it.
CheckResult CheckHoistLineCollisions(CollisionState& s, const MeasureInputs& in,
                                     const SiteObjectsState& objects, SiteSolidCache& cache,
                                     const Result<HookPoints>& hook);

} // namespace veltrano
