#pragma once
// The selected swing arc of the current crane following the crane while the
// lift-arc window's automatic box is ticked: its radius becomes the load
// radius and its angles widen to take in the slewing direction. Called by
// the scene update for each crane it draws.
#include <cstdint>

namespace veltrano {

void AutoSetLiftArcAngles(std::int16_t craneIndex);

// Installs the lift view's part of the scene update (the arc follower).
void InstallLiftViewSceneServices();

} // namespace veltrano
