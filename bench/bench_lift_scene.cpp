// One scene update of a site with one type-126 crawler crane: with no target
// (the geometry only, as the search and the value-adjust tool run it) and on
// the recording target (the whole drawing without pixels).
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "platform/text_file.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

// A data folder holding one invented type-126 configuration, made current.
void PrepareCrane() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path dir = fs::temp_directory_path() / "veltrano_bench_lift_scene";
    fs::create_directories(dir);
    CraneConfigFile c;
    c.Title = "Bench crawler ";
    c.Subtitle = "invented";
    c.TypeCode = 126;
    c.BoomLengths = {"Boom Lengths", {100, 160, 200}};
    c.JibLengths = {"Jib Lengths", {40}};
    c.JibOffsets = {"Jib Offsets", {15}};
    // The sample data folder's type-126 crane.
    c.Dimensions = sample::LatticeCrawler126().Config.Dimensions;
    if (!WriteFileAtomic(dir / "BENCH.cfg", WriteCraneConfig(c))) std::abort();
    CraneDataState& d = craneData();
    d.DataDir = dir.string();
    craneChoice().CurrentCraneFile = "BENCH.cfg";
    craneChoice().BoomLength = 160;
    if (!LoadCraneFile()) std::abort();
}

void BM_DrawLiftSceneNoTarget(benchmark::State& state) {
    PrepareCrane();
    float swing = 0;
    for (auto _ : state) {
        pose().SwingAngle = swing += 0.5f;
        PoseSelectedCrane(liftProject());
        benchmark::DoNotOptimize(pose().LoadRadius);
    }
}
BENCHMARK(BM_DrawLiftSceneNoTarget);

void BM_DrawLiftSceneRecording(benchmark::State& state) {
    PrepareCrane();
    RecordingTarget target(TargetKind::Canvas, CanvasOwner::Results);
    float swing = 0;
    for (auto _ : state) {
        pose().SwingAngle = swing += 0.5f;
        DrawProjectScene(liftProject(), &target);
        benchmark::DoNotOptimize(target.primitives.size());
    }
    state.counters["primitives"] = static_cast<double>(target.primitives.size());
}
BENCHMARK(BM_DrawLiftSceneRecording);

} // namespace
