#include "loads/rigging_state.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
// The open project's rigging (SetOpenProjectRigging).
RiggingState* g_rigging = nullptr;
} // namespace

void SetOpenProjectRigging(RiggingState& rigging) {
    g_rigging = &rigging;
}

RiggingState& riggingState() {
    if (!g_rigging) FailUnfilledSlot("The open project's rigging");
    return *g_rigging;
}

float GetRiggedLoadHeight() {
    return RiggedLoadHeightOf(riggingState().RiggedLoadPoints, riggingState().RiggedLoadStepped);
}

float GetRiggedLoadLength(bool ignoreTurn) {
    const auto& r = riggingState();
    return RiggedLoadLengthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

float GetRiggedLoadWidth(bool ignoreTurn) {
    const auto& r = riggingState();
    return RiggedLoadWidthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

} // namespace veltrano
