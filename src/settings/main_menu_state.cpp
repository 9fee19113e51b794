/*
 * Holds the one MainMenuState; a reset restores its defaults without moving it.
 */
#include "settings/main_menu_state.h"

namespace veltrano {

static MainMenuState g_mainMenu;

MainMenuState& mainMenuState() {
    return g_mainMenu;
}
void ResetMainMenuState() {
    g_mainMenu = MainMenuState{};
}

} // namespace veltrano
