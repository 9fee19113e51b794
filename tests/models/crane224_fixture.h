#pragma once
// The large telescopic carriers of their own: the sample type-224 crane (six
// sections, a fixed jib of kind 501) and the sample type-225 crane (five
// sections, a luffing jib of kind 512 with struts), each with a pose, the lift
// values and a model state wired into a context the model procedures take.
#include "models/telescopic_carrier/model224_225.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vectors of the sample cranes the sample data folder carries
// (element 0 holds the count).
inline std::vector<float> SampleCrane224Dimensions() {
    return DimensionVectorOf(sample::FixedJibCarrier224().Config.Dimensions);
}
inline std::vector<float> SampleCrane225Dimensions() {
    return DimensionVectorOf(sample::LuffingJibCarrier225().Config.Dimensions);
}

// A 222 ft boom with every section out and a 70 ft fixed jib at 20 deg.
struct Crane224 : CraneFixture {
    Crane224() : CraneFixture(SampleCrane224Dimensions(), kCraneType224) {
        pose.BoomAngle = 70.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 222.0f;
        lift.SectionPercents = {100, 100, 100, 100, 100, 100};
        lift.FixedJibLength = 70.0f;
        lift.FixedJibOffset = 20.0f;
        lift.Configuration.A = 2.0f;
        lift.Configuration.T = 6.0f;
        lift.HookHeight = 0.0f;
        lift.CraneFileName = "TC220.cfg";
    }
    TelescopicCranePoints& pts() { return model.Telescopic; }
};

// A 192 ft boom with every section out and a 110 ft luffing jib at 20 deg,
// 4 ft beyond the boom tip.
struct Crane225 : CraneFixture {
    Crane225() : CraneFixture(SampleCrane225Dimensions(), kCraneType225) {
        pose.BoomAngle = 75.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 192.0f;
        lift.SectionPercents = {100, 100, 100, 100, 100, 0};
        lift.LuffingJibLength = 110.0f;
        lift.LuffingOffset = 20.0f;
        lift.Configuration.A = 4.0f;
        lift.HookHeight = 0.0f;
        lift.CraneFileName = "TC250L.cfg";
    }
    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
