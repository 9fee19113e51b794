/*
 * Forwards the current-crane accessors to the installed readers and holds no crane state itself.
 * SetSelectedCraneReaders must run first, as an empty slot goes to FailUnfilledSlot; the resets
 * overwrite the referenced record in place.
 */
#include "geometry/selected_crane.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
SelectedCraneReaders g_readers;
} // namespace

void SetSelectedCraneReaders(SelectedCraneReaders readers) {
    g_readers = readers;
}

CranePose& pose() {
    if (!g_readers.Pose) FailUnfilledSlot("The selected crane's pose");
    return g_readers.Pose();
}
void ResetCranePose() {
    pose() = CranePose{};
}

CraneModelState& craneModel() {
    if (!g_readers.Model) FailUnfilledSlot("The selected crane's model state");
    return g_readers.Model();
}
void ResetCraneModelState() {
    craneModel() = CraneModelState{};
}

} // namespace veltrano
