#pragma once
// The capacity strip's rating of the open project's selected crane: the
// strip's command and the rating the page and the other readers make of the
// same lift. `project` is the open project: before it is rated the crane is
// re-posed from its lift context, as the lift view's redraw poses its
// selected crane and as any other crane, or a crane of another project, is
// rated (project/lift_capacity.h).
#include "charts/capacity_check.h"
#include "project/lift_context.h"
#include "project/lift_project.h"

namespace veltrano {

// The inputs of the selected crane: its crane data, the data folder, the
// job's `rigging`, the preferences and the strip's percentage mode of
// `settings`, and the re-pose of the selected crane from its lift context
// (ContextOf the project's selected crane in `settings`).
CapacityCheckInputs SelectedCraneCapacityInputs(LiftProject& project, RiggingState& rigging,
                                                const LiftSettings& settings);

// The selected crane rated afresh for a reader other than the strip, inside a
// RatingWithoutTrace the caller keeps for as long as it reads the crane after
// the rating: nothing is told, nothing the strip holds is read or changed.
CapacityStripView RateSelectedCraneForReader(LiftProject& project, RiggingState& rigging,
                                             const LiftSettings& settings);

// CheckCapacity of the selected crane and the job with `rigging`, in the
// program's settings, kept in capacityStrip(); nothing is told. The strip
// paints what this gives before its messages are told, so that no message
// finds the strip still showing the rating of another lift.
const CapacityStripView& KeepSelectedCraneRating(LiftProject& project, RiggingState& rigging);

// KeepSelectedCraneRating with `rigging` (the project's own when none is
// named); the pose's messages and a chart that cannot be read are then told
// to the user (TellStripReport).
const CapacityStripView& check_capacity(LiftProject& project, RiggingState& rigging);
const CapacityStripView& check_capacity(LiftProject& project);

// The scene update's hook: rates the lift only when the redraw draws a lift
// (drawsLift) and the strip is open. True when the check ran.
bool CapacityCheckForRedraw(bool drawsLift, LiftProject& project);

} // namespace veltrano
