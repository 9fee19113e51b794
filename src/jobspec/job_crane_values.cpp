/*
 * Moves the pedestal height between the job and a crane's record, and joins a crane's own load
 * weight to the job it is rated with.
 */
#include "jobspec/job_crane_values.h"

#include "scene/cranes_on_site.h"

#include <limits>

namespace veltrano {

void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord) {
    CarryCraneValue(job.PedestalHeight, record.PedestalHeight, toRecord);
}

Status SetSelectedLoadWeight(Crane& lifting, const RiggingState& rigging, float pounds) {
    // The gross weight is worked out only as a test; the net weight is what gets stored.
    auto gross = GrossLoadWeightOf(pounds, rigging);
    if (!gross) return gross.error();
    lifting.LoadWeight = pounds;
    return {};
}

float GrossLoadWeightLiftedBy(const Crane& lifting, const RiggingState& rigging) {
    auto gross = GrossLoadWeightOf(lifting.LoadWeight, rigging);
    return gross ? *gross : std::numeric_limits<float>::quiet_NaN();
}

LiftedJob JobLiftedBy(const JobSpecification& job, const Crane& lifting,
                      const RiggingState& rigging) {
    LiftedJob lifted;
    // Copies the job part first, as the next two lines overwrite its weights.
    static_cast<JobSpecification&>(lifted) = job;
    lifted.LoadWeight = lifting.LoadWeight;
    lifted.GrossLoadWeight = GrossLoadWeightLiftedBy(lifting, rigging);
    return lifted;
}

CraneValuesCarrier JobCraneValuesCarrier() {
    // jobSpec() is called at each carry, so the job is looked up afresh.
    return {.Carry = [](Crane& record,
                        bool toRecord) { CarryJobCraneValues(jobSpec(), record, toRecord); },
            .Selected = {}};
}

} // namespace veltrano
