#pragma once
// The value-adjust tool's program-wide values: the carrier switch, the saved
// boom-angle limits of the Snap box, and the services the lift view installs
// so that the tool's core (applying a change, the load-radius search) can
// redraw the lift canvas, beep and close the tool without knowing the
// windows. The limits of the quantities it steps are each crane's own
// (Crane::AdjustLimits), and the tool's steps take the crane they act on.
#include "scene/adjust_tool_limits.h"

#include <functional>

namespace veltrano {

struct Crane;

struct InputToolState {
    float TrolleyStep = 1; // feet per bar unit; nothing changes it

    // Quantity 2 turns the carrier instead of the upper works.
    bool CarrierMode = false;
    // True while code sets the bars itself: the swing's working-area checks
    // are skipped.
    bool SuppressControlEvents = false;
    // The boom-angle limits saved, to whole degrees, when the Snap box is
    // unticked.
    float SavedBoomAngleMin = 0, SavedBoomAngleMax = 0;
};

InputToolState& inputTool();
void ResetInputToolState();
// The trolley range of a tower crane as its model's last set-up gave it, into
// that crane's limits; nothing unless `posedAsTower` (the crane was posed
// last as a tower, SceneState::TowerModelActive) and its model is valid.
void TakeTrolleyRangeFromModel(Crane& crane, bool posedAsTower);

// What the tool's core asks of the lift view's windows; a service not
// installed is skipped.
struct LiftViewServices {
    // DrawLiftScene on the lift canvas with its readouts, without the
    // DisplayIdle bracket.
    std::function<void()> RedrawLiftCanvas;
    // The system beep.
    std::function<void()> Beep;
    // Closes (unloads) the value-adjust tool.
    std::function<void()> CloseInputTool;
    // Fills the tool's telescopic section labels.
    std::function<void()> ShowSectionLabels;
};

LiftViewServices& liftViewServices();
void ResetLiftViewServices();

} // namespace veltrano
