// One load-radius search on the sample type-126 crawler: the three passes of
// about 300 geometry-only trial poses and the final pose, as Set Load Radius
// and the search results run it. "trials" counts the poses of one search;
// "per_trial" is the time of one of them.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "project/open_radius_search.h"
#include "scene/lift_scene.h"

#include "bench_targets.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

struct SampleCraneFolder {
    fs::path dir = fs::temp_directory_path() / "veltrano_bench_load_radius_search";
    SampleCraneFolder() {
        fs::create_directories(dir);
        if (!sample::WriteSampleDataFolder(dir).ok()) std::abort();
        const sample::SampleCrane crane = sample::LatticeCrawler126();
        CraneDataState& d = craneData();
        CraneChoice& choice = craneChoice();
        d.DataDir = dir.string();
        choice.CurrentCraneFile = crane.ConfigFileName;
        choice.CurrentChartFile = crane.Charts.front().FileName;
        if (!LoadCraneFile().ok()) std::abort();
        choice.BoomLength = 180;
        view().DrawingScale = 10.0 / 260.0;
    }
    ~SampleCraneFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_FindAngleForRadius(benchmark::State& state) {
    const SampleCraneFolder folder;
    pose().BoomAngle = 42.37f;
    PoseSelectedCrane(liftProject());
    const float wanted = pose().LoadRadius;
    int trials = 0;
    for (auto _ : state) {
        pose().BoomAngle = 60;
        const RadiusSearchOutcome out = FindAngleForRadius(wanted, nullptr);
        trials = out.trials;
        benchmark::DoNotOptimize(out.reachedRadius);
    }
    state.counters["trials"] = trials;
    state.counters["per_trial"] =
        benchmark::Counter(static_cast<double>(trials) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindAngleForRadius)->Unit(benchmark::kMillisecond);
VELTRANO_BENCH_LIMIT("BM_FindAngleForRadius", 0.5, "ms");

} // namespace
