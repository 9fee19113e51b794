#include "app/core_scene_services.h"

#include "charts/outrigger_overlay_print.h"
#include "parts/part_scene_services.h"
#include "scene/current_crane_geometry.h"
#include "site/scene_items.h"

namespace veltrano {

void InstallCoreSceneServices() {
    InstallPartSceneServices();
    InstallSiteSceneServices();
    InstallCraneGeometryRefresher();
    InstallOutriggerSceneServices();
}

} // namespace veltrano
