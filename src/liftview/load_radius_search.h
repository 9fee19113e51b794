#pragma once
// The load-radius search: poses the current crane so that its load radius
// comes as close as it can to a wanted radius, the hook height kept. It
// varies the trolley of a tower crane, the luffing-jib angle in luffing mode,
// else the boom angle, in three passes of one, a tenth and a thousandth;
// every trial is a geometry-only update of the scene and only the final pose
// is drawn. The last pass never leaves the radius above the wanted one.
#include <string>

namespace veltrano {

struct PreferencesState;
struct SceneServices;
class SceneUpdate;
struct SceneState;

enum class RadiusSearchValue { BoomAngle, LuffingOffset, TrolleyPosition };

struct RadiusSearchOutcome {
    RadiusSearchValue varied = RadiusSearchValue::BoomAngle;
    float bestValue = 0;     // the value the crane was posed with
    float reachedRadius = 0; // LoadRadius of the final pose, feet
    int trials = 0;          // geometry updates made
    bool missed = false;     // more than 0.1 ft from the wanted radius (beeped)
    bool leftLuffingMode = false;
};

// The wanted radius in feet. The value-adjust tool of the lift view whose
// tools are `closingToolOf` is closed when it shows the value the search
// changed; null keeps the tool. The search poses the selected crane of
// `cranes`, the cranes of the project `update` poses; `services` shows the
// busy pointer meanwhile.
struct LiftViewState;
RadiusSearchOutcome FindAngleForRadius(SceneState& cranes, const SceneServices& services,
                                       const SceneUpdate& update, float wantedRadius,
                                       const LiftViewState* closingToolOf);

// Options > Set Load Radius: asks for the radius of the selected crane of
// `cranes` in the display units of `units` and searches for it, closing the
// value-adjust tool of the lift view whose tools are `tools` when it shows
// the value the search changed; an answer that is not a positive number does
// nothing.
void SetLoadRadiusFromDialog(SceneState& cranes, const SceneServices& services,
                             const SceneUpdate& update, const PreferencesState& units,
                             const LiftViewState& tools);

} // namespace veltrano
