#include "library/crane_library_session.h"

namespace veltrano {

static CraneSpecState g_spec;
static CraneRoadState g_road;

CraneSpecState& craneSpec() {
    return g_spec;
}
CraneRoadState& craneRoad() {
    return g_road;
}
void ResetCraneSpecState() {
    g_spec = CraneSpecState{};
    g_road = CraneRoadState{};
}

} // namespace veltrano
