// Set-up and kinematics of a type-126 lattice crawler crane for one pose, as
// every redraw and every candidate of a crane search runs them.
#include "models/lattice126/model126.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane126SetupAndKinematics(benchmark::State& state) {
    // The sample type-126 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType126, sample::LatticeCrawler126().Config.Dimensions);
    b.lift.BoomLength = 160.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 15.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane126SetupAndKinematics)->Arg(0)->Arg(40);
VELTRANO_BENCH_LIMIT("BM_Crane126SetupAndKinematics", 0.8, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane126SetupAndKinematics", bench::kPoseFunction, 5600, 6200);

} // namespace
