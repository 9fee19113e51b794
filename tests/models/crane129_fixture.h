#pragma once
// A type-129 crane of its own: the sample dimension vector (all 114 entries,
// or the first `entries` of them), a pose with the 80 ft luffing jib at 30
// degrees, the lift values and a model state, wired into a context the model
// procedures take.
#include "models/lattice129/model129.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-129 crane (element 0 holds the
// count), cut to its first `entries` entries; more than 114 pads with zeros.
inline std::vector<float> SampleCrane129Dimensions(int entries = 114) {
    auto list = sample::Crawler129Dimensions(114);
    list.resize(static_cast<std::size_t>(entries < 0 ? 0 : entries),
                DimensionEntry{"Not used", 0.0f});
    return DimensionVectorOf(list);
}

struct Crane129 : CraneFixture {
    explicit Crane129(int entries = 114)
        : CraneFixture(SampleCrane129Dimensions(entries), kCraneType129) {
        pose.BoomAngle = 80.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 140.0f;
        lift.LuffingJibLength = 80.0f;
        lift.LuffingOffset = 30.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
