#pragma once
// A type-130 crane of its own: the sample dimension vector (all 189 entries,
// or the first `entries` of them), a pose with the 180 ft luffing jib at 30
// degrees on a 220 ft boom and a 110 ft auxiliary mast, the lift values and a
// model state, wired into a context the model procedures take.
#include "models/lattice130/model130.h"

#include "crane_fixture.h"
#include "sample_crawler130.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-130 crane (element 0 holds the
// count), cut to its first `entries` entries; more than 189 pads with zeros.
inline std::vector<float> SampleCrane130Dimensions(int entries = 189) {
    auto list = sample::Crawler130Dimensions(189);
    list.resize(static_cast<std::size_t>(entries < 0 ? 0 : entries),
                DimensionEntry{"Not used", 0.0f});
    return DimensionVectorOf(list);
}

struct Crane130 : CraneFixture {
    explicit Crane130(int entries = 189)
        : CraneFixture(SampleCrane130Dimensions(entries), kCraneType130) {
        pose.BoomAngle = 80.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 220.0f;
        lift.LuffingJibLength = 180.0f;
        lift.LuffingOffset = 30.0f;
        lift.TowerLength = 110.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
