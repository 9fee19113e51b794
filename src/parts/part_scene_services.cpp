#include "parts/part_scene_services.h"

#include "parts/hook_and_lines.h"
#include "scene/scene_hooks.h"

namespace veltrano {

void InstallPartSceneServices() {
    sceneServices().DrawHookAndLines = [](const CraneTypeContext& crane, DrawingTarget& target,
                                          std::int16_t viewMode, Rgb colour) {
        // A hook that cannot be drawn (no hoist point yet) leaves the rest of
        // the scene standing; the crane drawer reports the pose itself.
        (void)DrawHookAndLines(crane, target, viewMode, colour);
    };
}

} // namespace veltrano
