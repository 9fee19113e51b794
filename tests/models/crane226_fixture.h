#pragma once
// A type-226 crane of its own: the sample dimension vector, a pose, the lift
// values and a model state, wired into a context the model procedures take.
#include "models/telescopic_crawler/model226.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-226 crane the sample data folder
// carries (element 0 holds the count).
inline std::vector<float> SampleCrane226Dimensions() {
    const auto entries = sample::TelescopicCrawler226().Config.Dimensions;
    return DimensionVectorOf(entries);
}

struct Crane226 : CraneFixture {
    Crane226() : CraneFixture(SampleCrane226Dimensions(), kCraneType226) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 74.0f;
        lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        lift.HookHeight = 0.0f;
    }

    TelescopicCranePoints& pts() { return model.Telescopic; }
};

} // namespace veltrano::test
