#include "cranedata/capacity_strip_window.h"

namespace veltrano {

namespace {
CapacityStripWindowState g_window;
} // namespace

CapacityStripWindowState& capacityStripWindow() {
    return g_window;
}

void ResetCapacityStripWindow() {
    g_window = CapacityStripWindowState{};
}

} // namespace veltrano
