#pragma once
// The job's values each crane on the site also keeps: the pedestal height and
// the net load weight. The job shows the selected crane's as the user states
// them (the job specification window enters them, the job-specification file
// keeps them), and a crane's record keeps its own, so they travel with it
// when the current crane changes. The load weight a crane is rated, printed
// and searched with is always its record's (JobLiftedBy): every writer gives
// the selected crane the weight it gives the job.
#include "jobspec/job_spec.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"

namespace veltrano {

// Copies the job's pedestal height and load weight into `record`
// (toRecord) or from it into `job`.
void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord);

// The crane whose values the job shows (the selected one) takes the job's
// net load weight as it is entered, so that it keeps it when another crane
// is selected before its state is stored.
void KeepJobLoadWeightWith(const JobSpecification& job, Crane& selected);
// Gives the selected crane the net load weight `pounds`: its record's and
// the job's, with the job's gross load weight worked out again. A sum with
// the rigging weights beyond the float range changes nothing and is
// reported.
Status SetSelectedLoadWeight(JobSpecification& job, Crane& selected, const RiggingState& rigging,
                             float pounds);

// The job as crane `lifting` lifts it: `job` with that crane's own net load
// weight (its record's) and the gross load weight worked out from it with
// `rigging`. A gross weight that cannot be worked out is NaN, which no rating
// accepts. The one road from a crane's load weight to the job it is rated,
// searched and printed with.
JobSpecification JobLiftedBy(const JobSpecification& job, const Crane& lifting,
                             const RiggingState& rigging);

// The carrier the shell installs for the open project's job: its values
// carried, and the gross load weight worked out again, with the project's
// `rigging`, on a selection.
CraneValuesCarrier JobCraneValuesCarrier(const RiggingState& rigging);

} // namespace veltrano
