// Set-up and kinematics of a type-223 telescopic carrier crane with a luffing
// jib for one pose (the kinematics runs the set-up a second time), as every
// redraw and every candidate of a crane search runs them: without a luffing
// jib, with the straight 100 ft jib, with its angled head section and with
// the fixed jib on the 60 ft jib's head.
#include "models/telescopic_carrier/model223.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace veltrano;

void BM_Crane223SetupAndKinematics(benchmark::State& state) {
    // The sample type-223 crane of the sample data folder.
    bench::ModelPoseBench b(kCraneType223, sample::LuffingCarrier223().Config.Dimensions);
    b.lift.BoomLength = 122.0f;
    b.lift.SectionPercents = {100, 100, 100, 0, 0, 0};
    b.lift.CraneFileName = "TC130L.cfg";
    b.pose.BoomAngle = 75.0f;
    ConfigurationValues& cfg = b.lift.Configuration;
    switch (state.range(0)) {
    case 1: // the straight jib
        b.lift.LuffingJibLength = 100.0f;
        break;
    case 2: // the head section
        b.lift.LuffingJibLength = 100.0f;
        cfg.f = 15.0f;
        cfg.g = 85.0f;
        break;
    case 3: // the fixed jib on the jib head
        b.lift.LuffingJibLength = 60.0f;
        cfg.J = 20.0f;
        cfg.F = 10.0f;
        break;
    default: // the main boom
        break;
    }
    // The luffing angle changes with every pose, as the value-adjust tool
    // and the load-radius search change it.
    b.Run(state, [&b](float swing) { b.lift.LuffingOffset = std::fmod(swing, 60.0f); });
}
BENCHMARK(BM_Crane223SetupAndKinematics)->Arg(0)->Arg(1)->Arg(2)->Arg(3);
VELTRANO_BENCH_LIMIT("BM_Crane223SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Crane223SetupAndKinematics", bench::kPoseFunction,
                            bench::kPoseInstructions, 14600);

} // namespace
