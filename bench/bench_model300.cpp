// Set-up and kinematics of the type-300 tower crane for one pose, as every
// redraw, every step of the trolley search and every capacity check run them.
#include "models/tower300/model300.h"

#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Tower300SetupAndKinematics(benchmark::State& state) {
    // The sample tower of the sample data folder: 100 ft of mast, the 50 m
    // jib, with or without its outer section.
    const auto entries = sample::TowerCrane300().Config.Dimensions;
    std::vector<float> dims{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        dims.push_back(e.Value);
    CranePose pose;
    CraneLiftValues lift;
    lift.BoomLength = 100.0f;
    lift.FixedJibLength = 164.042f;
    lift.FixedJibOffset = 90.0f;
    lift.LuffingJibLength = static_cast<float>(state.range(0));
    CraneModelState model;
    CraneTypeContext ctx;
    ctx.CraneTypeCode = kCraneType300;
    ctx.DimensionVector = &dims;
    ctx.Pose = &pose;
    ctx.Lift = &lift;
    ctx.Model = &model;
    float swing = 0.0f;
    for (auto _ : state) {
        swing += 0.5f;
        pose.SwingAngle = swing;
        pose.TrolleyDistance = 20.0f + static_cast<float>(static_cast<int>(swing) % 150);
        Status s = ComputeCraneGeometry(ctx);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(pose.LoadRadius);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Tower300SetupAndKinematics)->Arg(0)->Arg(16);

} // namespace
