/*
 * Measures the rigged load anew on each call from the sketch points of the last build, passing the
 * stepped and quarter-turn flags along, so no size is cached here.
 */
#include "loads/rigging_state.h"

namespace veltrano {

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
