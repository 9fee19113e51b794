// Set-up and kinematics of a type-130 lattice crawler crane with a luffing
// jib and an auxiliary mast for one pose, as every redraw and every candidate
// of a crane search runs them: the 180 ft luffing jib alone (argument 0) and
// with the 40 ft fixed jib, the luffing-jib angle stepped with the swing.
#include "models/lattice130/model130.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_crawler130.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane130SetupAndKinematics(benchmark::State& state) {
    // The sample type-130 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType130, sample::Crawler130Dimensions());
    b.pose.BoomAngle = 80.0f;
    b.lift.BoomLength = 220.0f;
    b.lift.LuffingJibLength = 180.0f;
    b.lift.TowerLength = 110.0f;
    b.lift.CounterweightRadiusW = 60.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.Run(state, [&](float swing) {
        b.lift.LuffingOffset = 10.0f + static_cast<float>(static_cast<int>(swing) % 60);
    });
}
BENCHMARK(BM_Crane130SetupAndKinematics)->Arg(0)->Arg(40);
VELTRANO_BENCH_LIMIT("BM_Crane130SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane130SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 12200);

} // namespace
