// Set-up and kinematics of a type-127 lattice crawler crane with a leaning
// mast for one pose, as every redraw and every candidate of a crane search
// runs them: without a jib (argument 0) and with an 80 ft fixed jib.
#include "models/lattice127/model127.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane127SetupAndKinematics(benchmark::State& state) {
    // The sample type-127 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType127, sample::Crawler127Dimensions());
    b.pose.BoomAngle = 60.0f;
    b.lift.BoomLength = 200.0f;
    b.lift.TowerLength = 80.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 20.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane127SetupAndKinematics)->Arg(0)->Arg(80);
VELTRANO_BENCH_LIMIT("BM_Crane127SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane127SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 11800);

} // namespace
