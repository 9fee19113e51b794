#include "jobspec/job_spec.h"

#include <algorithm>

namespace veltrano {

static JobSpecification g_jobSpec;

JobSpecification& jobSpec() {
    return g_jobSpec;
}
void ResetJobSpecState() {
    g_jobSpec = JobSpecification{};
}

void UpdateGrossLoadWeight() {
    auto& j = g_jobSpec;
    j.GrossLoadWeight = j.LoadWeight;
    if (j.RiggingWeightsInUse)
        for (float w : j.RiggingWeights)
            j.GrossLoadWeight += w;
}

void SetObstructions(const std::vector<float>& x, const std::vector<float>& y) {
    auto& j = g_jobSpec;
    std::size_t n = std::min(x.size(), y.size());
    j.NumObstructions = static_cast<std::int16_t>(n);
    j.ObstructionX.assign(1, 0.0f);
    j.ObstructionY.assign(1, 0.0f);
    j.ObstructionX.insert(j.ObstructionX.end(), x.begin(), x.begin() + static_cast<long>(n));
    j.ObstructionY.insert(j.ObstructionY.end(), y.begin(), y.begin() + static_cast<long>(n));
}

} // namespace veltrano
