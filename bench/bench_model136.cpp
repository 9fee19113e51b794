// Set-up and kinematics of a type-136 lattice truck crane for one pose, as
// every redraw and every candidate of a crane search runs them: without a jib
// (argument 0) and with a 60 ft fixed jib, on outriggers half out.
#include "models/lattice136_139/model136.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Crane136SetupAndKinematics(benchmark::State& state) {
    // The sample type-136 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType136, sample::Truck136Dimensions());
    b.pose.BoomAngle = 60.0f;
    b.lift.BoomLength = 160.0f;
    b.lift.FixedJibLength = static_cast<float>(state.range(0));
    b.lift.FixedJibOffset = 15.0f;
    ConfigurationValues& v = b.lift.Configuration;
    v.B = v.C = v.D = v.E = 7.0f;
    b.Run(state);
}
BENCHMARK(BM_Crane136SetupAndKinematics)->Arg(0)->Arg(60);
VELTRANO_BENCH_LIMIT("BM_Crane136SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane136SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 11100);

} // namespace
