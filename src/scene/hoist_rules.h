#pragma once
// The rules every crane type, the hook drawer and the lift view share about
// where the load hangs and how high the hook may go.
#include "scene/crane_type_registry.h"

#include <cstdint>

namespace veltrano {

// True when the load hangs from the main-boom head sheave rather than from
// the tip of the jib: a jib is fitted (a fixed jib, or a luffing jib on a
// type that luffs one) and the configuration's value X is not 0. Without a
// jib the boom head is the tip, whatever X says.
bool HoistsOffMainBoomHead(std::int16_t craneTypeCode, const CraneLiftValues& lift);

// The highest hook height, feet: the top of the hook's range less five hook
// units (the hook unit in drawing units times the drawing scale), rounded to
// a float.
float HookHeightCap(float hookTopHeight, float hookUnitScaled, double drawingScale);

// Lowers a hook height above the cap to the cap cut to whole feet (toward
// zero); a height at or below the cap is left alone.
void HoldHookHeightToCap(float cap, float& hookHeight);

} // namespace veltrano
