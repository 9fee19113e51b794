#pragma once
// The active hoist point: which head sheave carries the load, how far the
// hoist line hangs from its centre and where the line leaves it.
#include "scene/crane_type_registry.h"

namespace veltrano {

// The jib-head sheave (the boom head without a jib), or the main boom-head
// sheave when HoistsOffMainBoomHead holds. For the tower crane only the
// offset is set. A block hook hangs below the sheave's centre; the single
// line of an overhaul ball leaves the sheave one offset out along the boom's
// plan heading (less the job-site rotation when asked). Also sets the hook's
// foreshortening factor.
void SelectHoistPoint(CraneTypeContext& context, bool subtractRotation);

} // namespace veltrano
