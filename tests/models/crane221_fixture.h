#pragma once
// A type-221 crane of its own: the sample dimension vector, a pose, the lift
// values and a model state, wired into a context the model procedures take.
#include "models/telescopic_carrier/model221.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-221 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane221Dimensions() {
    const auto entries = sample::TelescopicCarrier221().Config.Dimensions;
    std::vector<float> v{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        v.push_back(e.Value);
    return v;
}

struct Crane221 {
    std::vector<float> dims = SampleCrane221Dimensions();
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    Crane221() {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 90.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.HookHeight = 0.0f;
        ctx.CraneTypeCode = kCraneType221;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Crane221(const Crane221&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
