#pragma once
// A type-128 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose, the lift values and a model state,
// wired into a context the model procedures take.
#include "models/lattice128/model128.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-128 crane (element 0 holds the
// count), cut to its first `entries` entries.
inline std::vector<float> SampleCrane128Dimensions(int entries = 164) {
    auto list = sample::Crawler128Dimensions();
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    return DimensionVectorOf(list);
}

struct Crane128 : CraneFixture {
    explicit Crane128(int entries = 164)
        : CraneFixture(SampleCrane128Dimensions(entries), kCraneType128) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 120.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
