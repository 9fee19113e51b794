#pragma once
// A type-126 crane of its own: the sample dimension vector, a pose, the lift
// values and a model state, wired into a context the model procedures take.
#include "models/lattice126/model126.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-126 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane126Dimensions() {
    const auto entries = sample::LatticeCrawler126().Config.Dimensions;
    return DimensionVectorOf(entries);
}

struct Crane126 : CraneFixture {
    Crane126() : CraneFixture(SampleCrane126Dimensions(), kCraneType126) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 160.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
};

inline void ExpectPoint(const Point4& p, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
    EXPECT_EQ(p.w, 1.0f);
}

} // namespace veltrano::test
