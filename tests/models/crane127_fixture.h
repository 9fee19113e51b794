#pragma once
// A type-127 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose, the lift values and a model state,
// wired into a context the model procedures take.
#include "models/lattice127/model127.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-127 crane (element 0 holds the
// count), cut to its first `entries` entries.
inline std::vector<float> SampleCrane127Dimensions(int entries = 189) {
    const auto list = sample::Crawler127Dimensions(entries);
    std::vector<float> v{static_cast<float>(list.size())};
    for (const auto& e : list)
        v.push_back(e.Value);
    return v;
}

struct Crane127 {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    explicit Crane127(int entries = 189) : dims(SampleCrane127Dimensions(entries)) {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.BoomAngle = 60.0f;
        lift.BoomLength = 160.0f;
        lift.TowerLength = 80.0f;
        ctx.CraneTypeCode = kCraneType127;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Crane127(const Crane127&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
    LatticeCranePoints& pts() { return model.Lattice; }
};

} // namespace veltrano::test
