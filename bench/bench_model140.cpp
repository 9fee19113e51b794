// Set-up and kinematics of a type-140 lattice truck crane with a mast for one
// pose, as every redraw and every candidate of a crane search runs them:
// without a jib (argument 0) and with an 80 ft fixed jib, the wagon at the
// configuration's radius, on outriggers three quarters out.
#include "models/lattice140/model140.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane140SetupAndKinematics(benchmark::State& state) {
    // The sample type-140 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType140, sample::Truck140Dimensions());
    b.pose.BoomAngle = 60.0f;
    b.lift.BoomLength = 200.0f;
    b.lift.TowerLength = 100.0f;
    b.lift.CounterweightRadiusW = 50.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 20.0f;
    ConfigurationValues& v = b.lift.Configuration;
    v.B = v.C = v.D = v.E = 12.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane140SetupAndKinematics)->Arg(0)->Arg(80);
VELTRANO_BENCH_LIMIT("BM_Crane140SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane140SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 11600);

} // namespace
