#pragma once
// A type-221 crane of its own: the sample dimension vector, a pose, the lift
// values and a model state, wired into a context the model procedures take.
#include "models/telescopic_carrier/model221.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-221 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane221Dimensions() {
    const auto entries = sample::TelescopicCarrier221().Config.Dimensions;
    return DimensionVectorOf(entries);
}

struct Crane221 : CraneFixture {
    Crane221() : CraneFixture(SampleCrane221Dimensions(), kCraneType221) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 90.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.HookHeight = 0.0f;
    }

    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
