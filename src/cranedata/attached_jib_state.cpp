#include "cranedata/attached_jib_state.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
AttachedJibState& (*g_reader)() = nullptr;
} // namespace

void SetSelectedCraneJibReader(AttachedJibState& (*reader)()) {
    g_reader = reader;
}

AttachedJibState& attachedJib() {
    if (!g_reader) FailUnfilledSlot("The selected crane's attached jib");
    return g_reader();
}

} // namespace veltrano
