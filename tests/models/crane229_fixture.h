#pragma once
// A type-229 crane of its own: the sample dimension vector, a pose, the lift
// values (a 52 ft luffing jib at 30 deg) and a model state, wired into a
// context the model procedures take.
#include "models/telescopic_crawler/model229.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-229 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane229Dimensions() {
    const auto entries = sample::LuffingCrawler229().Config.Dimensions;
    std::vector<float> v{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        v.push_back(e.Value);
    return v;
}

struct Crane229 {
    std::vector<float> dims = SampleCrane229Dimensions();
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    Crane229() {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.BoomAngle = 70.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 80.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.LuffingJibLength = 52.0f;
        lift.LuffingOffset = 30.0f;
        lift.HookHeight = 0.0f;
        ctx.CraneTypeCode = kCraneType229;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Crane229(const Crane229&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
