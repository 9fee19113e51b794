#pragma once
// A type-136 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose, the lift values and a model state,
// wired into a context the model procedures take.
#include "models/lattice136_139/model136.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

inline std::vector<float> SampleCrane136Dimensions(int entries = kModel136LastEntry) {
    auto list = sample::Truck136Dimensions();
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    return DimensionVectorOf(list);
}

struct Crane136 : CraneFixture {
    explicit Crane136(int entries = kModel136LastEntry)
        : CraneFixture(SampleCrane136Dimensions(entries), kCraneType136) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 120.0f;
        lift.HookBlock = -1;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
