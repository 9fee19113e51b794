// Set-up and kinematics of a type-131 lattice crawler crane with a luffing
// jib, a rear frame and slew wheels for one pose, as every redraw and every
// candidate of a crane search runs them: the 140 ft luffing jib alone
// (argument 0) and with the 30 ft fixed jib, the luffing-jib angle stepped
// with the swing.
#include "models/lattice131/model131.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_crawler131.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane131SetupAndKinematics(benchmark::State& state) {
    // The sample type-131 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType131, sample::Crawler131Dimensions());
    b.pose.BoomAngle = 80.0f;
    b.lift.BoomLength = 160.0f;
    b.lift.LuffingJibLength = 140.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.Run(state, [&](float swing) {
        b.lift.LuffingOffset = 10.0f + static_cast<float>(static_cast<int>(swing) % 60);
    });
}
BENCHMARK(BM_Crane131SetupAndKinematics)->Arg(0)->Arg(30);
VELTRANO_BENCH_LIMIT("BM_Crane131SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane131SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 12400);

} // namespace
