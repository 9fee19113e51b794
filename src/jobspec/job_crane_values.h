#pragma once
// The job's value each crane on the site also keeps, and the load weight a
// crane lifts. The pedestal height: the job shows the selected crane's as the
// user states it and each crane's record keeps its own, so it travels with it
// when the current crane changes. The load weight is kept in one place, the
// record of the crane that lifts it (Crane::LoadWeight); the job window, the
// files and every rating, page and search read it there (JobLiftedBy).
#include "jobspec/job_spec.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "util/app_error.h"

namespace veltrano {

// Copies the job's pedestal height into `record` (toRecord) or from it into
// `job`.
void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord);

// Gives crane `lifting` the net load weight `pounds`. A weight whose sum with
// the rigging weights in use is beyond the float range changes nothing and is
// reported.
Status SetSelectedLoadWeight(Crane& lifting, const RiggingState& rigging, float pounds);

// The gross load weight crane `lifting` lifts: its own net load weight with
// the rigging weights of `rigging` in use. NaN, which no rating accepts, when
// the sum cannot be worked out.
float GrossLoadWeightLiftedBy(const Crane& lifting, const RiggingState& rigging);

// The job as crane `lifting` lifts it: `job` with that crane's own net load
// weight and the gross load weight worked out from it with `rigging`
// (GrossLoadWeightLiftedBy). The one road from a crane's load weight to the
// job it is rated, searched and printed with.
LiftedJob JobLiftedBy(const JobSpecification& job, const Crane& lifting,
                      const RiggingState& rigging);

// The carrier the shell installs for the open project's job: its values
// carried on a selection.
CraneValuesCarrier JobCraneValuesCarrier();

} // namespace veltrano
