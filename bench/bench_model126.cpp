// Set-up and kinematics of a type-126 lattice crawler crane for one pose, as
// every redraw and every candidate of a crane search runs them.
#include "models/lattice126/model126.h"

#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane126SetupAndKinematics(benchmark::State& state) {
    // The sample type-126 crane of the sample data folder.
    const auto entries = sample::LatticeCrawler126().Config.Dimensions;
    std::vector<float> dims{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        dims.push_back(e.Value);
    CranePose pose;
    CraneLiftValues lift;
    lift.BoomLength = 160.0f;
    lift.FixedJibLength = static_cast<float>(state.range(0));
    lift.FixedJibOffset = 15.0f;
    CraneModelState model;
    CraneTypeContext ctx;
    ctx.CraneTypeCode = kCraneType126;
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
BENCHMARK(BM_Crane126SetupAndKinematics)->Arg(0)->Arg(40);

} // namespace
