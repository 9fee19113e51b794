#pragma once
// A type-141 crane of its own: the sample dimension vector (all 278 entries,
// or the first `entries` of them, for a detail variant), a pose with the
// 160 ft luffing jib at 30 degrees on a 200 ft boom and a 120 ft mast, the
// lift values and a model state, wired into a context the model procedures
// take.
#include "models/lattice141/model141.h"

#include "crane_fixture.h"
#include "sample_truck141.h"

#include <gtest/gtest.h>

namespace veltrano::test {

inline std::vector<float> SampleCrane141Dimensions(int entries = kModel141LastEntry,
                                                   std::int16_t detailVariant = 226) {
    auto list = sample::Truck141Dimensions(detailVariant);
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    return DimensionVectorOf(list);
}

struct Crane141 : CraneFixture {
    explicit Crane141(int entries = kModel141LastEntry, std::int16_t detailVariant = 226)
        : CraneFixture(SampleCrane141Dimensions(entries, detailVariant), kCraneType141) {
        pose.BoomAngle = 80.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 200.0f;
        lift.LuffingJibLength = 160.0f;
        lift.LuffingOffset = 30.0f;
        lift.TowerLength = 120.0f;
        lift.HookBlock = -1;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
