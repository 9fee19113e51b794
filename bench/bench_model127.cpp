// Set-up and kinematics of a type-127 lattice crawler crane with a leaning
// mast for one pose, as every redraw and every candidate of a crane search
// runs them: without a jib (argument 0) and with an 80 ft fixed jib.
#include "models/lattice127/model127.h"

#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane127SetupAndKinematics(benchmark::State& state) {
    // The sample type-127 crane of the sample data folder.
    const auto entries = sample::Crawler127Dimensions();
    std::vector<float> dims{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        dims.push_back(e.Value);
    CranePose pose;
    pose.BoomAngle = 60.0f;
    CraneLiftValues lift;
    lift.BoomLength = 200.0f;
    lift.TowerLength = 80.0f;
    lift.FixedJibLength = static_cast<float>(state.range(0));
    lift.FixedJibOffset = 20.0f;
    CraneModelState model;
    CraneTypeContext ctx;
    ctx.CraneTypeCode = kCraneType127;
    ctx.DimensionVector = &dims;
    ctx.Pose = &pose;
    ctx.Lift = &lift;
    ctx.Model = &model;
    float swing = 0.0f;
    for (auto _ : state) {
        swing += 0.5f;
        pose.SwingAngle = swing;
        Status s = ComputeCraneGeometry(ctx);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(pose.LoadRadius);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Crane127SetupAndKinematics)->Arg(0)->Arg(80);

} // namespace
