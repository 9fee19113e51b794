#pragma once
// A type-300 tower crane of its own: the sample tower's dimension vector, a
// pose, the lift values and a model state, wired into a context.
#include "models/tower300/model300.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

inline std::vector<float> SampleTower300Dimensions() {
    const auto entries = sample::TowerCrane300().Config.Dimensions;
    std::vector<float> v{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        v.push_back(e.Value);
    return v;
}

struct Tower300 {
    std::vector<float> dims = SampleTower300Dimensions();
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    Tower300() {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        pose.TrolleyDistance = 50.0f;
        lift.BoomLength = 100.0f;
        lift.FixedJibLength = 131.234f;
        lift.FixedJibOffset = 90.0f;
        lift.HookHeight = 50.0f;
        ctx.CraneTypeCode = kCraneType300;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Tower300(const Tower300&) = delete;

    float& D(int n) { return dims[static_cast<std::size_t>(n)]; }
    Status Pose() { return ComputeCraneGeometry(ctx); }
    const TowerModel& tower() const { return model.Tower; }
};

} // namespace veltrano::test
