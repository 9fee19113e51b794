#pragma once
// The capacity check of one crane of a project, from its lift context.
#include "charts/capacity_check.h"
#include "project/lift_context.h"

namespace veltrano {

// Rates the context's crane (CheckCapacity): posed with its own crane data
// and the context's settings, on its own chart, with the context's job and
// rigging. Writes only the crane's record, the rigging's limit and the
// context's data folder; shows nothing (a chart that cannot be read comes
// back as a strip that says so, and the pose's warnings are the lift
// view's to tell). A context that names no crane rates nothing.
CapacityStripView CheckCapacity(const LiftContext& context);

} // namespace veltrano
