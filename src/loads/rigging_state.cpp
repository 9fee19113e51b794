#include "loads/rigging_state.h"

namespace veltrano {

namespace {
RiggingState g_rigging;
} // namespace

RiggingState& riggingState() {
    return g_rigging;
}
void ResetRiggingState() {
    g_rigging = RiggingState{};
}

float GetRiggedLoadHeight() {
    return RiggedLoadHeightOf(g_rigging.RiggedLoadPoints, g_rigging.RiggedLoadStepped);
}

float GetRiggedLoadLength(bool ignoreTurn) {
    const auto& r = g_rigging;
    return RiggedLoadLengthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

float GetRiggedLoadWidth(bool ignoreTurn) {
    const auto& r = g_rigging;
    return RiggedLoadWidthOf(r.RiggedLoadPoints, r.RiggedLoadStepped, r.LoadRotated90, ignoreTurn);
}

} // namespace veltrano
