// Set-up and kinematics of a type-226 telescopic crawler crane for one pose,
// as every redraw and every candidate of a crane search runs them.
#include "models/telescopic_crawler/model226.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane226SetupAndKinematics(benchmark::State& state) {
    // The sample type-226 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType226, sample::TelescopicCrawler226().Config.Dimensions);
    b.lift.BoomLength = 101.0f;
    b.lift.SectionPercents = {100, 100, 100, 50, 0, 0};
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 20.0f;
    b.lift.Configuration.A = 1.0f;
    b.lift.Configuration.T = 3.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane226SetupAndKinematics)->Arg(0)->Arg(30);
VELTRANO_BENCH_LIMIT("BM_Crane226SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane226SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 14500);

} // namespace
