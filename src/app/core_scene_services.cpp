#include "app/core_scene_services.h"

#include "app/core_area_links.h"
#include "charts/outrigger_overlay_print.h"
#include "collision/collision_check.h"
#include "collision/swing/tele_carrier.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "parts/part_scene_services.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_clearances.h"
#include "project/project_load.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "settings/log_file.h"
#include "site/rigged_load_site_link.h"
#include "site/scene_items.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "site/site_objects.h"
#include "tower/tower_files.h"

#include <memory>

namespace veltrano {

void InstallCoreSceneServices() {
    SceneServices& services = sceneServices();
    InstallCoreAreaLinks();
    InstallPartSceneServices();
    InstallSiteSceneServices(services);
    LiftProject& open = liftProject();
    InstallRiggedLoadSiteLink(open.Site, open.Cranes, open.Job);
    // Rigged loads hang on their cranes' hooks for each scene update, among
    // the objects of the site the site's readers show, the project drawn.
    services.DrawRiggedLoad = [](SiteObjectsState& site, SceneState& cranes, JobSpecification& job,
                                 bool afterCranes) {
        PlaceRiggedLoadsOnHooks(afterCranes, site, cranes, job, view());
    };
    setLogPort(std::make_unique<LogFilePort>());
    InstallTowerFileReaders();
    InstallOutriggerSceneServices(services);
    // The clearance check of each lift-view redraw, kept in the open project.
    services.CheckCollisions = [](DrawingTarget* t) {
        (void)CheckProjectClearances(liftProject(), t);
    };
    InstallSwingDrawers();
    // The generated job site's copy for the user ("Jobspec.job"); the lift
    // view reads it back only when this session wrote it.
    SetJobSiteWriter([](const std::filesystem::path& path, std::int16_t kind, bool withJobSpecs) {
        Status s = WriteJobFile(path, kind, withJobSpecs, JobPartsOf(liftProject()),
                                ProgramJobFileSettings());
        if (s && path.filename() == kHandOffJobFileName) jobFiles().HandOffWritten = true;
        return s;
    });
}

} // namespace veltrano
