#include "liftview/input_tool_state.h"

#include "geometry/crane_model_state.h"
#include "scene/scene_state.h"

namespace veltrano {

namespace {
InputToolState g_tool;
LiftViewServices g_services;
} // namespace

InputToolState& inputTool() {
    return g_tool;
}
void ResetInputToolState() {
    g_tool = InputToolState{};
}
AdjustToolLimits& adjustLimits() {
    return SelectedCraneRecord().AdjustLimits;
}
void TakeTrolleyRangeFromModel() {
    // Only a tower posed last has a range of its own.
    if (!scene().TowerModelActive || !craneModel().GeometryValid) return;
    const TowerModel& t = craneModel().Tower;
    AdjustToolLimits& limits = adjustLimits();
    limits.TrolleyRadiusMin = t.TrolleyDistanceMin;
    limits.TrolleyRadiusMax = t.TrolleyDistanceMax;
}

LiftViewServices& liftViewServices() {
    return g_services;
}
void ResetLiftViewServices() {
    g_services = LiftViewServices{};
}

} // namespace veltrano
