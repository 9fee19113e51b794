// Set-up and kinematics of the type-300 tower crane for one pose, as every
// redraw, every step of the trolley search and every capacity check run them.
#include "models/tower300/model300.h"

#include "bench_targets.h"
#include "model_pose_bench.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrano;

void BM_Tower300SetupAndKinematics(benchmark::State& state) {
    // The sample tower of the sample data folder: 100 ft of mast, the 50 m
    // jib, with or without its outer section.
    bench::ModelPoseBench b(kCraneType300, sample::TowerCrane300().Config.Dimensions);
    b.lift.BoomLength = 100.0f;
    b.lift.FixedJibLength = 164.042f;
    b.lift.FixedJibOffset = 90.0f;
    b.lift.LuffingJibLength = static_cast<float>(state.range(0));
    // The trolley runs in and out along the jib as the crane swings.
    b.Run(state, [&b](float swing) {
        b.pose.TrolleyDistance = 20.0f + static_cast<float>(static_cast<int>(swing) % 150);
    });
}
BENCHMARK(BM_Tower300SetupAndKinematics)->Arg(0)->Arg(16);
VELTRANO_BENCH_LIMIT("BM_Tower300SetupAndKinematics", 2.0, "us");
VELTRANO_BENCH_INSTRUCTIONS("BM_Tower300SetupAndKinematics", bench::kPoseFunction,
                            bench::kTowerPoseInstructions, 10900);

} // namespace
