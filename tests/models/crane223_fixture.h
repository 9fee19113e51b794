#pragma once
// A type-223 crane of its own: the sample dimension vector, a pose, the lift
// values (a 60 ft luffing jib at 20 deg on a 94 ft boom) and a model state,
// wired into a context the model procedures take.
#include "models/telescopic_carrier/model223.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-223 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane223Dimensions() {
    const auto entries = sample::LuffingCarrier223().Config.Dimensions;
    return DimensionVectorOf(entries);
}

struct Crane223 : CraneFixture {
    Crane223() : CraneFixture(SampleCrane223Dimensions(), kCraneType223) {
        pose.BoomAngle = 70.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 94.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.LuffingJibLength = 60.0f;
        lift.LuffingOffset = 20.0f;
        lift.HookHeight = 0.0f;
        lift.CraneFileName = "TC130L.cfg";
    }

    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
