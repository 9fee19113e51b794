#pragma once
// A type-131 crane of its own: the sample dimension vector (all 163 entries,
// or the first `entries` of them), a pose with the 140 ft luffing jib at 30
// degrees on a 160 ft boom, the lift values and a model state, wired into a
// context the model procedures take.
#include "models/lattice131/model131.h"

#include "crane_fixture.h"
#include "sample_crawler131.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-131 crane (element 0 holds the
// count), cut to its first `entries` entries; more than 163 pads with zeros.
inline std::vector<float> SampleCrane131Dimensions(int entries = 163) {
    auto list = sample::Crawler131Dimensions(163);
    list.resize(static_cast<std::size_t>(entries < 0 ? 0 : entries),
                DimensionEntry{"Not used", 0.0f});
    return DimensionVectorOf(list);
}

struct Crane131 : CraneFixture {
    explicit Crane131(int entries = 163)
        : CraneFixture(SampleCrane131Dimensions(entries), kCraneType131) {
        pose.BoomAngle = 80.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 160.0f;
        lift.LuffingJibLength = 140.0f;
        lift.LuffingOffset = 30.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
