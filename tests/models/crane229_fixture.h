#pragma once
// A type-229 crane of its own: the sample dimension vector, a pose, the lift
// values (a 52 ft luffing jib at 30 deg) and a model state, wired into a
// context the model procedures take.
#include "models/telescopic_crawler/model229.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-229 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane229Dimensions() {
    const auto entries = sample::LuffingCrawler229().Config.Dimensions;
    return DimensionVectorOf(entries);
}

struct Crane229 : CraneFixture {
    Crane229() : CraneFixture(SampleCrane229Dimensions(), kCraneType229) {
        pose.BoomAngle = 70.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 80.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.LuffingJibLength = 52.0f;
        lift.LuffingOffset = 30.0f;
        lift.HookHeight = 0.0f;
    }

    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
