#include "app/core_scene_services.h"

#include "app/program_exit.h"
#include "charts/outrigger_overlay_print.h"
#include "collision/collision_check.h"
#include "collision/swing/tele_carrier.h"
#include "parts/part_scene_services.h"
#include "scene/current_crane_geometry.h"
#include "settings/log_file.h"
#include "site/scene_items.h"
#include "tower/tower_files.h"
#include "update/update_check.h"

namespace veltrano {

void InstallCoreSceneServices() {
    InstallPartSceneServices();
    InstallSiteSceneServices();
    SetTowerFileLog([](const std::string& line) { WriteLogLine(line); });
    InstallTowerFileReaders();
    InstallCraneGeometryRefresher();
    InstallOutriggerSceneServices();
    InstallCollisionSceneServices();
    InstallSwingDrawers();
    // The update check ends the program once the update runner has started.
    SetUpdateProgramExit([] { ExitProgram(false); });
}

} // namespace veltrano
