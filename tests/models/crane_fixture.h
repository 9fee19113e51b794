#pragma once
// What the crane fixtures of the model tests share: a dimension vector, a
// pose, the lift values and a model state, wired into a context the model
// procedures take, at a drawing scale of 1/52 with the carrier at 0 and the
// upper works swung to 180 degrees. Each type's fixture adds its own pose and
// lift values.
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace veltrano::test {

// The dimension vector of a list of sample entries (element 0 holds the
// count).
template <class Entries> std::vector<float> DimensionVectorOf(const Entries& entries) {
    std::vector<float> v{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        v.push_back(e.Value);
    return v;
}

struct CraneFixture {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    CraneFixture(std::vector<float> dimensions, std::int16_t craneTypeCode)
        : dims(std::move(dimensions)) {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        ctx.CraneTypeCode = craneTypeCode;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    CraneFixture(const CraneFixture&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float& Entry(int n) { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
};

} // namespace veltrano::test
