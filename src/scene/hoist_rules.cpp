/*
 * Decides whether a fitted jib is bypassed in favour of the main boom, and works out and applies
 * the ceiling on hook height.
 */
#include "scene/hoist_rules.h"

#include "cranedata/crane_types.h"

#include <cmath>

namespace veltrano {

bool HoistsOffMainBoomHead(std::int16_t craneTypeCode, const CraneLiftValues& lift) {
    const bool luffingJib = lift.LuffingJibLength > 0.0f && IsLuffingJibType(craneTypeCode);
    const bool jib = lift.FixedJibLength > 0.0f || luffingJib;
    return jib && lift.LiftOffMainBoom != 0;
}

float HookHeightCap(float hookTopHeight, float hookUnitScaled, double drawingScale) {
    return static_cast<float>(static_cast<double>(hookTopHeight) -
                              5.0 * static_cast<double>(hookUnitScaled) * drawingScale);
}

// With a cap of 87.6 a height of 90 becomes 87, while 87.3 stays.
void HoldHookHeightToCap(float cap, float& hookHeight) {
    if (cap < hookHeight) hookHeight = std::trunc(cap);
}

} // namespace veltrano
