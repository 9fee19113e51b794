#include "site/scene_items.h"

#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"
#include "site/site_objects.h"

namespace veltrano {

void InstallSiteSceneServices(SceneServices& services) {
    // The site of the project drawn, in the program's view, info-box font,
    // preferences and line widths, its hook drawn by the scene's drawer.
    services.DrawJobsiteObjects = [](SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                                     const SiteDrawRequest& request) {
        (void)DrawJobsiteObjects(site, cranes, order,
                                 {view(), printFonts(), prefs(), drawing().LineWidthFactor,
                                  &sceneServices().DrawHookAndLines, ProgramLabelWrapMeasures()},
                                 request);
    };
    InstallSceneOrderServices(services);
}

} // namespace veltrano
