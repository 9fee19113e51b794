#pragma once
// The services the lift view installs so that the value-adjust tool's core
// (applying a change, the load-radius search) can redraw the lift canvas,
// beep and close the tool without knowing the windows, and the trolley range
// taken from a tower's model. The limits of the quantities the tool steps are
// each crane's own (Crane::AdjustLimits), the tool's steps take the crane they
// act on, and its switches are the lift view's values (LiftViewState) handed
// to them.
#include "scene/adjust_tool_limits.h"

#include <functional>

namespace veltrano {

struct Crane;

// The load radii of a tower crane's trolley range as its own model's last
// pose gave them, into that crane's limits; nothing for another kind of crane
// or a model not validly posed.
void TakeTrolleyRangeFromModel(Crane& crane);

// What the tool's core asks of the lift view's windows; a service not
// installed is skipped.
struct LiftViewServices {
    // DrawLiftScene on the lift canvas with its readouts, the window staying
    // idle (no full redraw of the lift view).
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
