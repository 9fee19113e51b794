#pragma once
// A type-127 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose, the lift values and a model state,
// wired into a context the model procedures take.
#include "models/lattice127/model127.h"

#include "crane_fixture.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-127 crane (element 0 holds the
// count), cut to its first `entries` entries.
inline std::vector<float> SampleCrane127Dimensions(int entries = 189) {
    const auto list = sample::Crawler127Dimensions(entries);
    return DimensionVectorOf(list);
}

struct Crane127 : CraneFixture {
    explicit Crane127(int entries = 189)
        : CraneFixture(SampleCrane127Dimensions(entries), kCraneType127) {
        pose.BoomAngle = 60.0f;
        lift.BoomLength = 160.0f;
        lift.TowerLength = 80.0f;
    }

    LatticeCranePoints& pts() { return model.Lattice; }
};

} // namespace veltrano::test
