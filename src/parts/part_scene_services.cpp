#include "parts/part_scene_services.h"

#include "parts/hook_and_lines.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"

namespace veltrano {

void InstallPartSceneServices() {
    sceneServices().DrawHookAndLines = [](DrawingTarget* target, std::int16_t viewMode,
                                          Rgb colour) {
        if (!target) return;
        CraneLiftValues lift;
        CraneTypeContext c = CurrentCraneTypeContext(lift);
        c.LineWidthFactor = drawing().LineWidthFactor;
        // A hook that cannot be drawn (no hoist point yet) leaves the rest of
        // the scene standing; the crane drawer reports the pose itself.
        (void)DrawHookAndLines(c, *target, viewMode, colour);
    };
}

} // namespace veltrano
