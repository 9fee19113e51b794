/*
 * Keeps one shared CadState, created on first use and reset in place.
 */
#include "cad/cad_state.h"

namespace veltrano {

CadState& cadState() {
    static CadState s;
    return s;
}

void ResetCadState() {
    cadState() = CadState{};
}

} // namespace veltrano
