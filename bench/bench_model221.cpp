// Set-up and kinematics of a type-221 telescopic carrier crane for one pose,
// as every redraw and every candidate of a crane search runs them.
#include "models/telescopic_carrier/model221.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane221SetupAndKinematics(benchmark::State& state) {
    // The sample type-221 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType221, sample::TelescopicCarrier221().Config.Dimensions);
    b.lift.BoomLength = 130.5f;
    b.lift.SectionPercents = {100, 100, 100, 50, 0, 0};
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 20.0f;
    b.lift.Configuration.A = 1.0f;
    b.lift.Configuration.T = 3.0f;
    b.lift.JibBackstayLength = 6.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane221SetupAndKinematics)->Arg(0)->Arg(56);
VELTRANO_BENCH_LIMIT("BM_Crane221SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane221SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 13900);

} // namespace
