#pragma once
// The job's values that belong to the current crane (the pedestal it stands
// on, the net load weight) and travel with it when the current crane changes.
#include "jobspec/job_spec.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"

namespace veltrano {

// Copies the job's pedestal height and load weight into `record`
// (toRecord) or from it into `job`.
void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord);

// The carrier the shell installs for the open project's job: its values
// carried, and the gross load weight worked out again on a selection.
CraneValuesCarrier JobCraneValuesCarrier();

} // namespace veltrano
