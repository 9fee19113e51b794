#pragma once
// The value-adjust tool's program-wide values: the limits of the quantities
// it steps (each crane on the site keeps its own), the carrier switch, the
// saved boom-angle limits of the Snap box, and the services the lift view
// installs so that the tool's core (applying a change, the load-radius
// search) can redraw the lift canvas, beep and close the tool without
// knowing the windows.
#include <functional>

namespace veltrano {

struct InputToolState {
    // Limits, feet or degrees.
    float XPositionMin = -1000, XPositionMax = 1000;
    float ZPositionMin = -1000, ZPositionMax = 1000;
    float SwingAngleMin = -180, SwingAngleMax = 540;
    float HookHeightMin = -50, HookHeightMax = 1000;
    float InputBoomLengthMin = 0, InputBoomLengthMax = 0;
    // Trolley range of a tower crane, set by the tower model's set-up.
    float TrolleyRadiusMin = 0, TrolleyRadiusMax = 0;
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
// The trolley range of the tower crane as its model's last set-up gave it,
// when the crane posed last is a tower.
void TakeTrolleyRangeFromModel();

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
