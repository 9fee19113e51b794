/*
 * Holds the program's single set of scene services and window flags; a reset uninstalls every
 * service.
 */
#include "scene/scene_hooks.h"

namespace veltrano {

static SceneServices g_services;
static SceneWindowFlags g_flags;

SceneServices& sceneServices() {
    return g_services;
}
SceneWindowFlags& sceneWindowFlags() {
    return g_flags;
}
void ResetSceneServices() {
    g_services = SceneServices{};
    g_flags = SceneWindowFlags{};
}

} // namespace veltrano
