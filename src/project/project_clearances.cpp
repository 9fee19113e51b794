#include "project/project_clearances.h"

namespace veltrano {

ClearanceResults MeasureClearances(const LiftProject& project, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured) {
    return MeasureClearances(project.Cranes, steps, settings, metric, s, craneMeasured);
}

bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView,
                            const CollisionCheckSteps& steps) {
    if (!CheckCollisions(liftView, steps, project.Clearances)) return false;
    project.Changes.Announce(ProjectPart::Clearances);
    return true;
}

bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView) {
    return CheckProjectClearances(project, liftView,
                                  ProgramCollisionCheckSteps(liftView, project.Clearances));
}

} // namespace veltrano
