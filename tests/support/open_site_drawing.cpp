/*
 * Fills in the open project's site, scene, depth order and view for the site drawer, so a caller
 * passes only its request or target.
 */
#include "support/open_site_drawing.h"

#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/scene_order.h"

namespace veltrano {

SiteDrawReport DrawOpenProjectSite(const SiteDrawRequest& request) {
    return DrawJobsiteObjects(siteObjects(), scene(), sceneOrder(),
                              {view(), printFonts(), prefs(), drawing().LineWidthFactor,
                               &sceneServices().DrawHookAndLines, ProgramLabelWrapMeasures()},
                              request);
}

void BuildOpenProjectSceneOrder(DrawingTarget* target) {
    BuildSceneOrderOfRecords(siteObjects(), scene(), sceneOrder(), view(), target);
}

// Takes no target, and works on the same sceneOrder() that the scene order and the drawer are
// given.
void BuildOpenProjectPlanOrder() {
    BuildPlanOrderOfRecords(siteObjects(), scene(), sceneOrder(), view());
}

} // namespace veltrano
