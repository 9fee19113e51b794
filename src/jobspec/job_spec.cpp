/*
 * Reaches the open project's job through one pointer, which SetOpenProjectJob must install before
 * the first call of jobSpec; the job belongs to the caller and must outlive its use here. The
 * other functions work on the job or rigging handed to them. SetObstructions keeps the count and
 * the two 1-based lists in step, and the two obstruction queries below it read them by that rule.
 */
#include "jobspec/job_spec.h"

#include "loads/rigging_state.h"
#include "text/program_texts.h"
#include "util/unfilled_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {
// The open project's job (SetOpenProjectJob).
JobSpecification* g_job = nullptr;
} // namespace

void SetOpenProjectJob(JobSpecification& job) {
    g_job = &job;
}

JobSpecification& jobSpec() {
    if (!g_job) FailUnfilledSlot("The open project's job specification");
    return *g_job;
}

void ResetJobSpecState() {
    jobSpec() = JobSpecification{};
}

Result<float> GrossLoadWeightOf(float loadWeight, const RiggingState& r) {
    if (!r.UseRiggingWeights) return loadWeight;
    const auto& w = r.RiggingWeights;
    // Added in this order in extended precision, rounded once.
    long double sum = static_cast<long double>(w[rigging::RiggingBeam]) + loadWeight +
                      w[rigging::SuspendedLoadLine] + w[rigging::HookBlock] + w[rigging::Rigging];
    // Tested before the sum is narrowed to float, so that a sum out of range comes back as an
    // Overflow error and not as an infinity.
    if (!std::isfinite(static_cast<double>(sum)) ||
        std::fabs(sum) > static_cast<long double>(std::numeric_limits<float>::max()))
        return AppError{errnum::Overflow, ProgramText(ProgramTextId::WeightsAddUpTooLarge)};
    return static_cast<float>(sum);
}

void ClearRiggingValues(RiggingState& r) {
    auto& w = r.RiggingWeights;
    for (int i = rigging::RiggingBeam; i <= rigging::AttachedJibDeduction; ++i)
        w[i] = 0.0f;
    w[rigging::SafetyFactor] = 100.0f;
}

void SetObstructions(JobSpecification& j, const std::vector<float>& x,
                     const std::vector<float>& y) {
    // The surplus of the longer list is dropped: 3 depths with 2 heights give a count of 2 and
    // lists of 3 elements, the first being the unused 0.
    std::size_t n = std::min(x.size(), y.size());
    j.NumObstructions = static_cast<std::int16_t>(n);
    j.ObstructionX.assign(1, 0.0f);
    j.ObstructionY.assign(1, 0.0f);
    j.ObstructionX.insert(j.ObstructionX.end(), x.begin(), x.begin() + static_cast<long>(n));
    j.ObstructionY.insert(j.ObstructionY.end(), y.begin(), y.begin() + static_cast<long>(n));
}

float GreatestObstructionHeight(const JobSpecification& j) {
    float h = 0.0f;
    for (std::size_t i = 1; i < j.ObstructionY.size() && i <= std::size_t(j.NumObstructions); ++i)
        h = std::max(h, j.ObstructionY[i]);
    return h;
}

bool HoldsNoObstruction(const JobSpecification& j) {
    return j.NumObstructions == 1 && j.ObstructionX.size() > 1 && j.ObstructionY.size() > 1 &&
           j.ObstructionX[1] == 0.0f && j.ObstructionY[1] == 0.0f;
}

} // namespace veltrano
