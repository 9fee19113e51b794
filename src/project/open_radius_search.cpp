/*
 * Runs the load-radius search on the open project by passing its cranes and scene update to the
 * FindAngleForRadius overload that takes them.
 */
#include "project/open_radius_search.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/scene_hooks.h"

namespace veltrano {

RadiusSearchOutcome FindAngleForRadius(float wantedRadius, const LiftViewState* closingToolOf) {
    LiftProject& open = liftProject();
    return FindAngleForRadius(open.Cranes, sceneServices(), ProjectSceneUpdate(open), wantedRadius,
                              closingToolOf);
}

} // namespace veltrano
