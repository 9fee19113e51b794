#include "project/project_clearances.h"

namespace veltrano {

ClearanceResults MeasureClearances(const LiftProject& project, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured) {
    return MeasureClearances(project.Cranes, steps, settings, metric, s, craneMeasured);
}

bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView) {
    return CheckCollisions(liftView, project.Clearances);
}

} // namespace veltrano
