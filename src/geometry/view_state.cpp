/*
 * Holds the one view state that callers share and can reset to defaults.
 */
#include "geometry/view_state.h"

namespace veltrano {

namespace {
ViewState g_view;
}

ViewState& view() {
    return g_view;
}
void ResetViewState() {
    g_view = ViewState{};
}

} // namespace veltrano
