// Set-up and kinematics of a type-141 lattice truck crane with a luffing jib,
// a mast and a superlift for one pose, as every redraw and every candidate of
// a crane search runs them: the 160 ft luffing jib alone (argument 0) and with
// the 40 ft fixed jib, the luffing-jib angle stepped with the swing.
#include "models/lattice141/model141.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_truck141.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane141SetupAndKinematics(benchmark::State& state) {
    // The sample type-141 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType141, sample::Truck141Dimensions());
    b.pose.BoomAngle = 80.0f;
    b.lift.BoomLength = 200.0f;
    b.lift.LuffingJibLength = 160.0f;
    b.lift.TowerLength = 120.0f;
    b.lift.CounterweightRadiusW = 60.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.Run(state, [&](float swing) {
        b.lift.LuffingOffset = 10.0f + static_cast<float>(static_cast<int>(swing) % 60);
    });
}
BENCHMARK(BM_Crane141SetupAndKinematics)->Arg(0)->Arg(40);
VELTRANO_BENCH_LIMIT("BM_Crane141SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane141SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 12000);

} // namespace
