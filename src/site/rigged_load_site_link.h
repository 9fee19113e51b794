#pragma once
// The job site as the loads area reaches it: the rigged-load parts of each
// crane are site objects of role kRiggedLoadPart, and the load's height and
// colour belong to the job and the current crane. Installed at start-up.
#include "jobspec/job_spec.h"
#include "scene/scene_state.h"
#include "site/site_objects.h"

namespace veltrano {

struct ViewState;

// The open project's site, cranes and job, for the loads area's own steps;
// each must outlive the link (the program's document does).
void InstallRiggedLoadSiteLink(SiteObjectsState& site, SceneState& cranes, JobSpecification& job);

// Hangs the rigged loads of `cranes` on their hooks among the objects of
// `site` (remove false), or takes them back (true), the load's height and
// weight those of `job`, placed in `view`.
void PlaceRiggedLoadsOnHooks(bool remove, SiteObjectsState& site, SceneState& cranes,
                             JobSpecification& job, const ViewState& view);

} // namespace veltrano
