#include "scene/scene_state.h"

namespace veltrano {

static SceneState g_scene;

SceneState& scene() {
    return g_scene;
}
void ResetSceneState() {
    g_scene = SceneState{};
}

} // namespace veltrano
