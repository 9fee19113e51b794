/*
 * Keeps one program-wide set of window callbacks behind an accessor, and copies a tower crane's
 * trolley radii from its posed model into that crane's own limits.
 */
#include "liftview/input_tool_state.h"

#include "geometry/crane_model_state.h"
#include "geometry/crane_type_traits.h"
#include "scene/scene_state.h"

namespace veltrano {

namespace {
LiftViewServices g_services;
} // namespace

void TakeTrolleyRangeFromModel(Crane& crane) {
    // Only a tower has a trolley range of its own.
    const CraneModelState& model = crane.Model.state;
    // When either test fails, the limits already in the record stay as they were.
    if (!CraneTraitsOf(crane.CraneTypeCode).Tower || !model.GeometryValid) return;
    crane.AdjustLimits.TrolleyRadiusMin = model.Tower.TrolleyRadiusAtMin;
    crane.AdjustLimits.TrolleyRadiusMax = model.Tower.TrolleyRadiusAtMax;
}

LiftViewServices& liftViewServices() {
    return g_services;
}
void ResetLiftViewServices() {
    g_services = LiftViewServices{};
}

} // namespace veltrano
