// Set-up and kinematics of a type-229 telescopic crawler crane with a luffing
// jib for one pose (the kinematics runs the set-up a second time), as every
// redraw and every candidate of a crane search runs them.
#include "models/telescopic_crawler/model229.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace veltrano;

void BM_Crane229SetupAndKinematics(benchmark::State& state) {
    // The sample type-229 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType229, sample::LuffingCrawler229().Config.Dimensions);
    b.lift.BoomLength = 110.0f;
    b.lift.SectionPercents = {100, 100, 100, 50, 0, 0};
    b.lift.LuffingJibLength = static_cast<float>(state.range(0));
    b.pose.BoomAngle = 75.0f;
    // The luffing angle changes with every pose, as the value-adjust tool
    // and the load-radius search change it.
    b.Run(state, [&b](float swing) { b.lift.LuffingOffset = std::fmod(swing, 60.0f); });
}
BENCHMARK(BM_Crane229SetupAndKinematics)->Arg(0)->Arg(72);
VELTRANO_BENCH_LIMIT("BM_Crane229SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane229SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 14700);

} // namespace
