#pragma once
// A type-126 crane of its own: the sample dimension vector, a pose, the lift
// values and a model state, wired into a context the model procedures take.
#include "models/lattice126/model126.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-126 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane126Dimensions() {
    const auto entries = sample::LatticeCrawler126().Config.Dimensions;
    std::vector<float> v{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        v.push_back(e.Value);
    return v;
}

struct Crane126 {
    std::vector<float> dims = SampleCrane126Dimensions();
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    Crane126() {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 160.0f;
        ctx.CraneTypeCode = kCraneType126;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Crane126(const Crane126&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
    LatticeCranePoints& pts() { return model.Lattice; }
};

inline void ExpectPoint(const Point4& p, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
    EXPECT_EQ(p.w, 1.0f);
}

} // namespace veltrano::test
