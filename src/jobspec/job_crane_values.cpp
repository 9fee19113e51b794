#include "jobspec/job_crane_values.h"

#include "scene/cranes_on_site.h"

namespace veltrano {

void CarryJobCraneValues(JobSpecification& job, Crane& record, bool toRecord) {
    CarryCraneValue(job.PedestalHeight, record.PedestalHeight, toRecord);
    CarryCraneValue(job.LoadWeight, record.LoadWeight, toRecord);
}

CraneValuesCarrier JobCraneValuesCarrier(const RiggingState& rigging) {
    return {.Carry = [](Crane& record,
                        bool toRecord) { CarryJobCraneValues(jobSpec(), record, toRecord); },
            .Selected = [&rigging] { (void)UpdateGrossLoadWeight(jobSpec(), rigging); }};
}

} // namespace veltrano
