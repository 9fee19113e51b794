/*
 * Holds the one AppState; a reset assigns defaults in place, so references from app() stay valid.
 */
#include "settings/app_state.h"

namespace veltrano {

static AppState g_app;

AppState& app() {
    return g_app;
}
void ResetAppState() {
    g_app = AppState{};
}

} // namespace veltrano
