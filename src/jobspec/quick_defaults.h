#pragma once
// Defaults the lift wizard fills the job specification with: the load
// elevation over the highest obstruction, and every value its Quick Search
// skips. Both write a text into an input box and apply it as a typed entry,
// so conversion, dependent values and box texts follow as for the user.
#include "jobspec/job_inputs.h"

namespace veltrano {

// The load's bottom at the highest obstruction plus the boom clearance.
InputOutcome SetDefaultLoadElevation(const JobSpecBoxes& boxes, JobSpecification& j,
                                     JobSpecWindowState& w, RiggingState& rigging);
// The quick-search defaults, a rigged load in the job's `rigging` sized
// among them; the first error of any step is returned.
InputOutcome SetQuickSearchDefaults(const JobSpecBoxes& boxes, JobSpecification& j,
                                    JobSpecWindowState& w, RiggingState& rigging);

} // namespace veltrano
