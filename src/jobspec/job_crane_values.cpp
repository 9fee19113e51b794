#include "jobspec/job_crane_values.h"

#include "scene/cranes_on_site.h"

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

CraneValuesCarrier JobCraneValuesCarrier(const RiggingState& rigging) {
    return {.Carry = [](Crane& record,
                        bool toRecord) { CarryJobCraneValues(jobSpec(), record, toRecord); },
            .Selected = [&rigging] { (void)UpdateGrossLoadWeight(jobSpec(), rigging); }};
}

} // namespace veltrano
