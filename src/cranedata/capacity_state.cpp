#include "cranedata/capacity_state.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "loads/rigging_state.h"

namespace veltrano {

static CapacityState g_capacity;

CapacityState& capacityState() {
    return g_capacity;
}
void ResetCapacityState() {
    g_capacity = CapacityState{};
}

void RestoreAttachedJib() {
    const AttachedJibState& jib = attachedJib();
    if (!jib.AttachedJibOn) return;
    auto& cd = craneData();
    craneChoice().FixedJibLength = jib.AttachedJibValues[0];
    craneChoice().FixedJibOffset = jib.AttachedJibValues[1];
    cd.ConfigurationParameters.A = jib.AttachedJibValues[2];
    cd.ConfigurationParameters.T = jib.AttachedJibValues[3];
    cd.ConfigurationParameters.X = 1;
}

void SuspendAttachedJib() {
    if (!attachedJib().AttachedJibOn) return;
    auto& cd = craneData();
    cd.ConfigurationParameters.X = 0;
    craneChoice().FixedJibLength = 0;
    craneChoice().FixedJibOffset = 0;
    cd.ConfigurationParameters.A = 0;
    cd.ConfigurationParameters.T = 0;
}

float ApplyRiggingDeduction(float capacity, bool deductOnly) {
    auto& r = riggingState();
    float& limit = r.RiggingWeights[rigging::SafetyFactor];
    const float deduction = r.RiggingWeights[rigging::AttachedJibDeduction];
    if (limit == 0) limit = 100;
    if (!r.UseRiggingWeights) return attachedJib().AttachedJibOn ? capacity - deduction : capacity;
    if (deductOnly) return capacity - deduction;
    return (capacity - deduction) * limit / 100.0f;
}

} // namespace veltrano
