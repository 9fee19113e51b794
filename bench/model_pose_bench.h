#pragma once
// A crane type's set-up and kinematics run pose after pose, as every redraw
// and every candidate of a crane search run them: the dimension vector, pose,
// lift values and model of one crane, and the loop that swings it.
//
// Besides its time, each pose is held to an instruction count, which the
// machine's load does not move: under callgrind, ComputeCraneGeometry's
// instructions a call (inclusive) are at most 10,000 for every type and at
// most 5,600 for type 126, whose poses are the most of a search; the tower
// at most its slewing parts' points and 1,000 more. Each benchmark file
// states its own (VELTRANO_BENCH_INSTRUCTIONS, tools/bench_instructions.py)
// with the most CI's -O2 build may take: the target times that type's ratio
// of the two builds' counts, 1.08 to 1.48 when they were set (GCC's -O3
// inlines and unrolls the point loops that -O2 calls and loops over).
#include "cranedata/crane_config_file.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "scene/crane_type_registry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace veltrano::bench {

// The function a pose's instructions are counted in, and the most a pose of
// a mobile crane type may take.
inline constexpr const char* kPoseFunction = "veltrano::ComputeCraneGeometry(*";
inline constexpr double kPoseInstructions = 10000;
// The tower puts 19 groups of its slewing parts' points on the page each
// pose, about 9,100 instructions of its pose; it may take 1,000 more.
inline constexpr double kTowerPoseInstructions = 10100;

struct ModelPoseBench {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    ModelPoseBench(std::int16_t typeCode, const std::vector<DimensionEntry>& entries) {
        dims.push_back(static_cast<float>(entries.size()));
        for (const auto& e : entries)
            dims.push_back(e.Value);
        ctx.CraneTypeCode = typeCode;
        ctx.DimensionVector = &dims;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
    ModelPoseBench(const ModelPoseBench&) = delete;
    ModelPoseBench& operator=(const ModelPoseBench&) = delete;

    // Poses the crane once per iteration, swinging it half a degree each
    // time; `step` changes anything else before each pose.
    template <class Step> void Run(benchmark::State& state, Step step) {
        float swing = 0.0f;
        for (auto _ : state) {
            swing += 0.5f;
            pose.SwingAngle = swing;
            step(swing);
            Status s = ComputeCraneGeometry(ctx);
            benchmark::DoNotOptimize(s);
            benchmark::DoNotOptimize(pose.LoadRadius);
            benchmark::ClobberMemory();
        }
    }
    void Run(benchmark::State& state) {
        Run(state, [](float) {});
    }
};

} // namespace veltrano::bench
