#pragma once
// A type-140 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them, for a sub-variant), a pose, the lift values and
// a model state, wired into a context the model procedures take.
#include "models/lattice140/model140.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

inline std::vector<float> SampleCrane140Dimensions(int entries = kModel140LastEntry,
                                                   std::int16_t subVariant = 226) {
    auto list = sample::Truck140Dimensions(subVariant);
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    return DimensionVectorOf(list);
}

struct Crane140 : CraneFixture {
    explicit Crane140(int entries = kModel140LastEntry, std::int16_t subVariant = 226)
        : CraneFixture(SampleCrane140Dimensions(entries, subVariant), kCraneType140) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 200.0f;
        lift.TowerLength = 100.0f;
        lift.HookBlock = -1;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
