#include "scene/scene_state.h"

#include <algorithm>

namespace veltrano {

static SceneState g_scene;

SceneState& scene() {
    return g_scene;
}
void ResetSceneState() {
    g_scene = SceneState{};
}

void SetCraneCount(std::int16_t n) {
    g_scene.CraneCount = n;
    g_scene.CranesOnSite.resize(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)) + 1);
}

} // namespace veltrano
