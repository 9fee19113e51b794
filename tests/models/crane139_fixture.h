#pragma once
// A type-139 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose with the 80 ft luffing jib at 30
// degrees on a 140 ft boom, the lift values and a model state, wired into a
// context the model procedures take.
#include "models/lattice136_139/model139.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

inline std::vector<float> SampleCrane139Dimensions(int entries = kModel139LastEntry) {
    auto list = sample::Truck139Dimensions();
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    return DimensionVectorOf(list);
}

struct Crane139 : CraneFixture {
    explicit Crane139(int entries = kModel139LastEntry)
        : CraneFixture(SampleCrane139Dimensions(entries), kCraneType139) {
        pose.BoomAngle = 75.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 140.0f;
        lift.LuffingJibLength = 80.0f;
        lift.LuffingOffset = 30.0f;
        lift.HookBlock = -1;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
