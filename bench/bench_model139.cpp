// Set-up and kinematics of a type-139 lattice truck crane with a luffing jib
// for one pose, as every redraw and every candidate of a crane search runs
// them: the 80 ft luffing jib at 30 degrees alone (argument 0) and with a
// 20 ft fixed jib at its tip, on outriggers half out.
#include "models/lattice136_139/model139.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane139SetupAndKinematics(benchmark::State& state) {
    // The sample type-139 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType139, sample::Truck139Dimensions());
    b.pose.BoomAngle = 75.0f;
    b.lift.BoomLength = 140.0f;
    b.lift.LuffingJibLength = 80.0f;
    b.lift.LuffingOffset = 30.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 10.0f;
    ConfigurationValues& v = b.lift.Configuration;
    v.B = v.C = v.D = v.E = 9.25f;
    b.Run(state);
}
BENCHMARK(BM_Crane139SetupAndKinematics)->Arg(0)->Arg(20);
VELTRANO_BENCH_LIMIT("BM_Crane139SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane139SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 11500);

} // namespace
