#include "geometry/crane_model_state.h"

namespace veltrano {

namespace {
CraneModelState g_model;
}

CraneModelState& craneModel() {
    return g_model;
}
void ResetCraneModelState() {
    g_model = CraneModelState{};
}

} // namespace veltrano
