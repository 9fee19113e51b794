#include "cranedata/attached_jib_state.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
ReaderSlot<AttachedJibState> g_slot{"The selected crane's attached jib"};
} // namespace

void SetSelectedCraneJibReader(AttachedJibState& (*reader)()) {
    g_slot.Install(reader);
}

AttachedJibState& attachedJib() {
    return g_slot.Read();
}

} // namespace veltrano
