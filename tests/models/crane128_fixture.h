#pragma once
// A type-128 crane of its own: the sample dimension vector (all entries, or
// the first `entries` of them), a pose, the lift values and a model state,
// wired into a context the model procedures take.
#include "models/lattice128/model128.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// The dimension vector of the sample type-128 crane (element 0 holds the
// count), cut to its first `entries` entries.
inline std::vector<float> SampleCrane128Dimensions(int entries = 164) {
    auto list = sample::Crawler128Dimensions();
    if (entries >= 0 && static_cast<std::size_t>(entries) < list.size())
        list.resize(static_cast<std::size_t>(entries));
    std::vector<float> v{static_cast<float>(list.size())};
    for (const auto& e : list)
        v.push_back(e.Value);
    return v;
}

struct Crane128 {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    explicit Crane128(int entries = 164) : dims(SampleCrane128Dimensions(entries)) {
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 180.0f;
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 120.0f;
        ctx.CraneTypeCode = kCraneType128;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    Crane128(const Crane128&) = delete;

    float D(int n) const { return dims[static_cast<std::size_t>(n)]; }
    float S(int n) const { return model.ScaledDimensions[static_cast<std::size_t>(n)]; }
    LatticeCranePoints& pts() { return model.Lattice; }
    const LatticeCranePoints& pts() const { return model.Lattice; }
};

} // namespace veltrano::test
