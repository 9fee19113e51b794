#pragma once
// The clearances of a lift project's cranes, measured from the document
// handed in: its cranes on the site, in turn, through the steps given.
#include "collision/collision_check.h"
#include "project/lift_project.h"

namespace veltrano {

// MeasureClearances over the project's cranes; reads nothing else of the
// project, nor anything of the program's.
ClearanceResults MeasureClearances(const LiftProject& project, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured = {});

// The clearance check of a lift-view redraw (CheckCollisions on the
// program's values, through `steps`), its results kept in the open project
// `project`, which then announces ProjectPart::Clearances to the windows
// that show them. Returns false, announcing nothing, when checking is off.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView,
                            const CollisionCheckSteps& steps);
// The same through the program's steps on the lift view's target.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView);

} // namespace veltrano
