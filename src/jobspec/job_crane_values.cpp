#include "jobspec/job_crane_values.h"

#include "scene/cranes_on_site.h"

#include <limits>

namespace veltrano {

void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord) {
    CarryCraneValue(job.PedestalHeight, record.PedestalHeight, toRecord);
    CarryCraneValue(job.LoadWeight, record.LoadWeight, toRecord);
}

void KeepJobLoadWeightWith(const JobSpecification& job, Crane& selected) {
    selected.LoadWeight = job.LoadWeight;
}

Status SetSelectedLoadWeight(JobSpecification& job, Crane& selected, const RiggingState& rigging,
                             float pounds) {
    auto gross = GrossLoadWeightOf(pounds, rigging);
    if (!gross) return gross.error();
    job.LoadWeight = pounds;
    job.GrossLoadWeight = *gross;
    KeepJobLoadWeightWith(job, selected);
    return {};
}

JobSpecification JobLiftedBy(const JobSpecification& job, const Crane& lifting,
                             const RiggingState& rigging) {
    JobSpecification lifted = job;
    lifted.LoadWeight = lifting.LoadWeight;
    auto gross = GrossLoadWeightOf(lifted.LoadWeight, rigging);
    lifted.GrossLoadWeight = gross ? *gross : std::numeric_limits<float>::quiet_NaN();
    return lifted;
}

CraneValuesCarrier JobCraneValuesCarrier(const RiggingState& rigging) {
    return {.Carry = [](Crane& record,
                        bool toRecord) { CarryJobCraneValues(jobSpec(), record, toRecord); },
            .Selected = [&rigging] { (void)UpdateGrossLoadWeight(jobSpec(), rigging); }};
}

} // namespace veltrano
