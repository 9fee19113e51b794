// Set-up and kinematics of a type-128 lattice crawler crane with a mast strut
// for one pose, as every redraw and every candidate of a crane search runs
// them: without a jib (argument 0) and with a 50 ft fixed jib.
#include "models/lattice128/model128.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane128SetupAndKinematics(benchmark::State& state) {
    // The sample type-128 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType128, sample::Crawler128Dimensions());
    b.pose.BoomAngle = 60.0f;
    b.lift.BoomLength = 160.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 15.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane128SetupAndKinematics)->Arg(0)->Arg(50);
VELTRANO_BENCH_LIMIT("BM_Crane128SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane128SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 12300);

} // namespace
