/*
 * Holds the single shared window state; a reset also drops the UpdateDisplay callback.
 */
#include "site/lift_arc_window.h"

namespace veltrano {

namespace {
LiftArcWindowState g_liftArcWindow;
}

LiftArcWindowState& liftArcWindow() {
    return g_liftArcWindow;
}
void ResetLiftArcWindowState() {
    g_liftArcWindow = LiftArcWindowState{};
}

} // namespace veltrano
