#include "cranedata/capacity_state.h"

#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "loads/rigging_state.h"
#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
CapacityState& (*g_reader)() = nullptr;
} // namespace

void SetSelectedCraneCapacityReader(CapacityState& (*reader)()) {
    g_reader = reader;
}

CapacityState& capacityState() {
    if (!g_reader) FailUnfilledSlot("The selected crane's capacity state");
    return g_reader();
}

void RestoreAttachedJib(const AttachedJibState& jib, CraneChoice& choice,
                        ConfigurationValues& configuration) {
    if (!jib.AttachedJibOn) return;
    choice.FixedJibLength = jib.AttachedJibValues[0];
    choice.FixedJibOffset = jib.AttachedJibValues[1];
    configuration.A = jib.AttachedJibValues[2];
    configuration.T = jib.AttachedJibValues[3];
    configuration.X = 1;
}

void SuspendAttachedJib(const AttachedJibState& jib, CraneChoice& choice,
                        ConfigurationValues& configuration) {
    if (!jib.AttachedJibOn) return;
    configuration.X = 0;
    choice.FixedJibLength = 0;
    choice.FixedJibOffset = 0;
    configuration.A = 0;
    configuration.T = 0;
}

void RestoreAttachedJib() {
    RestoreAttachedJib(attachedJib(), craneChoice(), selectedCraneData().ConfigurationParameters);
}

void SuspendAttachedJib() {
    SuspendAttachedJib(attachedJib(), craneChoice(), selectedCraneData().ConfigurationParameters);
}

float ApplyRiggingDeduction(float capacity, bool deductOnly, RiggingState& r, bool attachedJibOn) {
    float& limit = r.RiggingWeights[rigging::SafetyFactor];
    const float deduction = r.RiggingWeights[rigging::AttachedJibDeduction];
    if (limit == 0) limit = 100;
    if (!r.UseRiggingWeights) return attachedJibOn ? capacity - deduction : capacity;
    if (deductOnly) return capacity - deduction;
    return (capacity - deduction) * limit / 100.0f;
}

} // namespace veltrano
