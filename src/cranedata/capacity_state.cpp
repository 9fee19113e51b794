#include "cranedata/capacity_state.h"

#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "loads/rigging_state.h"
#include "util/unfilled_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {
ReaderSlot<CapacityState> g_slot{"The selected crane's capacity state"};

// The largest single not above v (a capacity is never rounded up).
float SingleAtOrBelow(double v) {
    float f = static_cast<float>(v);
    if (static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}
} // namespace

void SetSelectedCraneCapacityReader(CapacityState& (*reader)()) {
    g_slot.Install(reader);
}

CapacityState& capacityState() {
    return g_slot.Read();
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

float ApplyRiggingDeduction(float capacity, bool deductOnly, RiggingState& r, bool attachedJibOn) {
    float& limit = r.RiggingWeights[rigging::SafetyFactor];
    const float deduction = r.RiggingWeights[rigging::AttachedJibDeduction];
    if (limit == 0) limit = 100;
    if (!r.UseRiggingWeights) return attachedJibOn ? capacity - deduction : capacity;
    if (deductOnly) return capacity - deduction;
    // The share first, then the reduced capacity times the share, in
    // singles. Those roundings can lift the product a step above the share
    // the limit allows (66 % of 7,777 lb is 5,132.82 lb; in singles it comes
    // to 5,132.8203): the capacity is the lower of that product and the
    // largest single not above the allowed share itself.
    const float net = capacity - deduction;
    const float share = limit / 100.0f;
    const float inSingles = net * share;
    const double allowed =
        (static_cast<double>(capacity) - static_cast<double>(deduction)) * limit / 100.0;
    return std::min(inSingles, SingleAtOrBelow(allowed));
}

} // namespace veltrano
