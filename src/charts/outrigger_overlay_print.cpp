#include "charts/outrigger_overlay_print.h"

#include "charts/outrigger_overlay.h"
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"

namespace veltrano {

void PrintOutriggerLoads(DrawingTarget& target, const Crane& crane, const ViewState& view,
                         bool loadsInPlan) {
    // The crane's pad loads as last worked out; where they go is asked
    // again: the overlay switch or the view may have changed since.
    const auto overlay = CurrentOutriggerOverlay(crane, crane.PadLoads.Texts, view, loadsInPlan);
    if (!overlay) return;
    const bool bold = target.Font.bold;
    target.Font.bold = true;
    for (const OverlayText& t : *overlay) {
        if (t.text.empty()) continue;
        target.CurrentX = t.x;
        target.CurrentY = t.y;
        target.Print(t.text);
    }
    target.Font.bold = bold;
}

void PrintOutriggerLoadsOnView(DrawingTarget* target) {
    if (!target) return;
    PrintOutriggerLoads(*target, SelectedCraneRecord(), view(),
                        sceneWindowFlags().OutriggerLoadsInPlan);
}

void InstallOutriggerSceneServices(SceneServices& services) {
    services.PrintOutriggerLoads = [](DrawingTarget* target) { PrintOutriggerLoadsOnView(target); };
}

} // namespace veltrano
