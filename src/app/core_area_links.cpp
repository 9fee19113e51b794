/*
 * Hands the crane data, the chart picker and the crane-taken hooks small callbacks that reach into
 * the one LiftProject. The callbacks that use its values hold references, not copies, so each call
 * sees the project as it is at that moment, and a project changed in place needs no new
 * installation. This rests on liftProject() returning the same object for as long as the hooks can
 * be called.
 */
#include "app/core_area_links.h"

#include "charts/chart_picker.h"
#include "cranedata/crane_site_link.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "library/crane_library_selection.h"
#include "project/lift_project.h"
#include "scene/scene_hooks.h"
#include "search/search_state.h"
#include "tower/tower_config.h"

namespace veltrano {

void InstallCoreAreaLinks() {
    // The open project: the one document the program has open, whose place
    // never changes.
    LiftProject& open = liftProject();
    // The init-capture binds a reference to the Job inside the project, so the height is stored in
    // the open job itself.
    const auto storePedestalHeight = [&job = open.Job](float h) { job.PedestalHeight = h; };
    SetCraneSiteLink({.Read =
                          [&project = open] {
                              // Gathered afresh on each call from two parts of the project: the
                              // job gives the pedestal, matting and rear clearance values, the
                              // search gives the set-up distance and the crane file.
                              const JobSpecification& job = project.Job;
                              const SearchState& search = project.Search;
                              CraneSiteValues v;
                              v.PedestalHeight = job.PedestalHeight;
                              v.MattingDistance = job.MattingDistance;
                              v.RearObstructionDistance = job.RearObstructionDistance;
                              v.RearClearance = job.RearClearance;
                              v.OptimizeRearClearance = job.OptimizeRearClearance;
                              v.SetupDistance = search.CurrentSetupDistance;
                              v.EvaluatedCraneFile = search.SearchCraneFile;
                              return v;
                          },
                      .StorePedestalHeight = storePedestalHeight});
    SetChartPickerHooks(
        {.ProjectChanged = [] { jobFiles().ProjectModified = true; },
         .ChartPicked = [&project = open] { project.Search.SearchResultsAvailable = false; }});
    // Capturing this reference by reference binds to the project's own LiftView, not to the local
    // name, so the callback stays valid after this function returns.
    LiftViewValues& lift = open.LiftView;
    SetCraneTakenHooks({.SnapBoomAngleAgain =
                            [&cranes = open.Cranes] { cranes.LiftView.BoomAngleSnapOff = false; },
                        .CraneTaken =
                            [&lift](bool afresh) {
                                // The flag is only ever raised here: a crane not taken afresh
                                // leaves an earlier 1 standing.
                                if (afresh) lift.NewCraneChosen = 1;
                                lift.ConfigOpenedFromLiftView = false;
                            },
                        .TowerCraneTaken = [] { ForgetTowerBaseChoice(); }});
    // The current crane's values the job keeps travel with it between the
    // job and the cranes' records.
    sceneServices().CraneValuesCarriers = {JobCraneValuesCarrier()};
}

} // namespace veltrano
