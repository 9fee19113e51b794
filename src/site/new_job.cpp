#include "site/new_job.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

namespace veltrano {

void NewJob() {
    SceneState& cranes = scene();
    Crane& selected = SelectedRecordOf(cranes);
    selected.CraneTypeCode = 0;
    selected.Data.ChartDisplayName.clear();
    selected.Data.WorkingArea.clear();
    JobFilesState& files = jobFiles();
    files.JobSiteModified = false;
    files.ProjectModified = false;
    auto& v = programValues();
    v.CurrentCraneDescription.clear();
    ClearSiteObjects();
    v.site.PlanObjectOrder.assign(2, 0);
    v.site.PlanHitOrder.assign(2, 0);
    // The orders the drawer walks point into the old site.
    sceneOrder() = SceneOrder{};
    // A new job shows the user's default title block until a project brings
    // its own.
    cranes.TitleBlock.reset();
}

} // namespace veltrano
