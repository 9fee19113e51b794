/*
 * Hands out one shared LiftViewState; a reset assigns defaults, so references stay valid.
 */
#include "liftview/lift_view_state.h"

namespace veltrano {

namespace {
LiftViewState g_liftView;
}

LiftViewState& liftView() {
    return g_liftView;
}
void ResetLiftViewState() {
    g_liftView = LiftViewState{};
}

} // namespace veltrano
