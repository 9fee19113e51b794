#pragma once
// The sources of a search of the open project's lift, as the job window
// hands them to the search: its job, its selected crane, its rigging, the
// program's search settings, data folder and site rotation.
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "search/search_results.h"
#include "settings/program_values.h"

namespace veltrano::test {

inline SearchJobSources OpenProjectSearchSources() {
    return {jobSpec(),   SelectedCraneRecord(), liftProject().Rigging, programValues().search,
            craneData(), view().JobsiteRotation};
}

} // namespace veltrano::test
