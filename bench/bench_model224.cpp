// Set-up and kinematics of the large telescopic carriers for one pose (the
// kinematics runs the set-up a second time), as every redraw and every
// candidate of a crane search runs them: type 224 on the main boom and with
// its fixed jib on the two-part adapter, type 225 on the main boom and with its
// luffing jib, the jib strut and the boom-head strut.
#include "models/telescopic_carrier/model224_225.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace veltrano;

void BM_Crane224SetupAndKinematics(benchmark::State& state) {
    bench::ModelPoseBench b(kCraneType224, sample::FixedJibCarrier224().Config.Dimensions);
    b.lift.BoomLength = 192.0f;
    b.lift.SectionPercents = {100, 100, 100, 100, 100, 100};
    b.lift.CraneFileName = "TC220.cfg";
    b.lift.Configuration.A = 2.0f;
    b.lift.Configuration.T = 6.0f;
    b.pose.BoomAngle = 70.0f;
    if (state.range(0) == 1) b.lift.FixedJibLength = 70.0f;
    // The jib offset changes with every pose, as the searches change it.
    b.Run(state, [&b](float swing) { b.lift.FixedJibOffset = std::fmod(swing, 30.0f); });
}
BENCHMARK(BM_Crane224SetupAndKinematics)->Arg(0)->Arg(1);
VELTRANO_BENCH_LIMIT("BM_Crane224SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane224SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 14900);

void BM_Crane225SetupAndKinematics(benchmark::State& state) {
    bench::ModelPoseBench b(kCraneType225, sample::LuffingJibCarrier225().Config.Dimensions);
    b.lift.BoomLength = 162.0f;
    b.lift.SectionPercents = {100, 100, 100, 100, 100, 0};
    b.lift.CraneFileName = "TC250L.cfg";
    b.lift.Configuration.A = 4.0f;
    b.pose.BoomAngle = 75.0f;
    if (state.range(0) == 1) b.lift.LuffingJibLength = 110.0f;
    // The luffing angle changes with every pose, as the value-adjust tool
    // and the load-radius search change it.
    b.Run(state, [&b](float swing) { b.lift.LuffingOffset = std::fmod(swing, 60.0f); });
}
BENCHMARK(BM_Crane225SetupAndKinematics)->Arg(0)->Arg(1);
VELTRANO_BENCH_LIMIT("BM_Crane225SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane225SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 14700);

} // namespace
