#pragma once
// The lift view's values that belong to the current crane (the hook block
// chosen for it) and travel with it when the current crane changes.
#include "liftview/lift_view_state.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"

namespace veltrano {

// Copies the lift view's hook block into `record` (toRecord) or from it
// into `view`.
void CarryLiftViewCraneValues(LiftViewState& view, Crane& record, bool toRecord);

// The carrier the shell installs for the program's lift view.
CraneValuesCarrier LiftViewCraneValuesCarrier();

} // namespace veltrano
