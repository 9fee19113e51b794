// Set-up and kinematics of a type-226 telescopic crawler crane for one pose,
// as every redraw and every candidate of a crane search runs them.
#include "models/telescopic_crawler/model226.h"

#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane226SetupAndKinematics(benchmark::State& state) {
    // The sample type-226 crane of the sample data folder.
    const auto entries = sample::TelescopicCrawler226().Config.Dimensions;
    std::vector<float> dims{static_cast<float>(entries.size())};
    for (const auto& e : entries)
        dims.push_back(e.Value);
    CranePose pose;
    CraneLiftValues lift;
    lift.BoomLength = 101.0f;
    lift.SectionPercents = {100, 100, 100, 50, 0, 0};
    lift.FixedJibLength = static_cast<float>(state.range(0));
    lift.FixedJibOffset = 20.0f;
    lift.Configuration.A = 1.0f;
    lift.Configuration.T = 3.0f;
    CraneModelState model;
    CraneTypeContext ctx;
    ctx.CraneTypeCode = kCraneType226;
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
BENCHMARK(BM_Crane226SetupAndKinematics)->Arg(0)->Arg(30);

} // namespace
