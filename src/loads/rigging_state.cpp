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

float GetRiggedLoadHeight(const RiggingState& r) {
    return RiggedLoadHeightOf(r.RiggedLoadPoints, r.RiggedLoadStepped);
}

float GetRiggedLoadLength(const RiggingState& r, bool ignoreTurn) {
    return RiggedLoadLengthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

float GetRiggedLoadWidth(const RiggingState& r, bool ignoreTurn) {
    return RiggedLoadWidthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

} // namespace veltrano
