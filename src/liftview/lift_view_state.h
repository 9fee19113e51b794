#pragma once
// The lift values the lift view keeps for the current crane besides those of
// the crane data: the hook type, the height of the crane base above the ground
// and the value-adjust tool's boom-angle snap switch.
#include <cstdint>

namespace veltrano {

struct LiftViewState {
    // -1 block hook, 0 overhaul ball.
    std::int16_t HookBlock = -1;
    // Height of the crane base above the ground (matting, or the pedestal or
    // tower height for those bases), feet.
    float MattingThickness = 0.0f;
    // True while the boom angle is not held to the configuration's limits.
    bool BoomAngleSnapOff = false;
};

LiftViewState& liftView();
void ResetLiftViewState();

} // namespace veltrano
