/*
 * Holds the one PreferencesState; a reset also empties its configuration lists.
 */
#include "settings/preferences_state.h"

namespace veltrano {

static PreferencesState g_prefs;

PreferencesState& prefs() {
    return g_prefs;
}
void ResetPreferencesState() {
    g_prefs = PreferencesState{};
}

} // namespace veltrano
