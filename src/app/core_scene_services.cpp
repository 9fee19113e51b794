#include "app/core_scene_services.h"

#include "settings/log_file.h"
#include "charts/outrigger_overlay_print.h"
#include "parts/part_scene_services.h"
#include "scene/current_crane_geometry.h"
#include "site/scene_items.h"
#include "tower/tower_files.h"

namespace veltrano {

void InstallCoreSceneServices() {
    InstallPartSceneServices();
    InstallSiteSceneServices();
    SetTowerFileLog([](const std::string& line) { WriteLogLine(line); });
    InstallTowerFileReaders();
    InstallCraneGeometryRefresher();
    InstallOutriggerSceneServices();
}

} // namespace veltrano
