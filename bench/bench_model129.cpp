// Set-up and kinematics of a type-129 lattice crawler crane with a luffing
// jib for one pose, as every redraw and every candidate of a crane search runs
// them: the 80 ft luffing jib alone (argument 0) and with the 20 ft top jib,
// the luffing-jib angle stepped with the swing.
#include "models/lattice129/model129.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane129SetupAndKinematics(benchmark::State& state) {
    // The sample type-129 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType129, sample::Crawler129Dimensions());
    b.pose.BoomAngle = 80.0f;
    b.lift.BoomLength = 160.0f;
    b.lift.LuffingJibLength = 80.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.Run(state, [&](float swing) {
        b.lift.LuffingOffset = 10.0f + static_cast<float>(static_cast<int>(swing) % 60);
    });
}
BENCHMARK(BM_Crane129SetupAndKinematics)->Arg(0)->Arg(20);
VELTRANO_BENCH_LIMIT("BM_Crane129SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane129SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 11900);

} // namespace
