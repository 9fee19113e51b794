// One capacity check of the strip on a chart of a few hundred rows, the
// parsed chart coming from the cache (as on every redraw with the strip open).
//   CapacityCheckCached     the data folder watched, as the program's main
//                           window watches it: the files are checked once per
//                           check round, and a round lasts many redraws
//   CapacityCheckNewRound   a new round before each check (the first redraw
//                           after a click or a change on disk)
//   CapacityCheckUnwatched  nothing watching: every lookup asks the disk
//   CapacityCheckTwoCranesInTurn  two cranes, each on its own chart, rated
//                           from their records in turn, the folder watched
// Target: CapacityCheckCached at most 8,000 instructions a check (callgrind:
// the check's instructions over a long run less a short one, over the checks
// between them; tools/bench_instructions.py counts it), which is about 1 us;
// the time limit printed after the run stands for it.
#include "charts/capacity_check.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/file_checks.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"

#include "../tests/support/hand_given_radius.h"
#include "bench_chart_folder.h"
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace veltrano;

namespace {

struct ChartFolder : bench::BenchChartFolder {
    // The strip poses the crane before it rates it; the bench crane has no
    // geometry of its own, so its model keeps the radius the folder gives.
    test::HandGivenRadius handGivenRadius;
    ChartFolder() : BenchChartFolder("veltrano-bench-capacity-check") {
        craneChoice().CraneTypeCode = 126;
        (void)SetSelectedLoadWeight(liftProject().SelectedCrane(), liftProject().Rigging, 20000);
        capacityStripWindow().CapacityWindowOpen = 1;
    }
};

struct Watched {
    explicit Watched(bool on) { SetFilesWatched(on); }
    ~Watched() { SetFilesWatched(false); }
};

void Rate(benchmark::State& state) {
    if (!check_capacity(liftProject()).Rated) state.SkipWithError("the bench lift is not rated");
}

// Checks again and again; `newRound` starts a check round before each.
void CheckLoop(benchmark::State& state, bool watch, bool newRound) {
    ChartFolder folder;
    Watched watched(watch);
    Rate(state);
    RiggingState& rigging = liftProject().Rigging;
    for (auto _ : state) {
        if (newRound) StartFileCheckRound();
        benchmark::DoNotOptimize(check_capacity(liftProject(), rigging).Rated);
    }
}

void BM_CapacityCheckCached(benchmark::State& state) {
    CheckLoop(state, true, false);
}
BENCHMARK(BM_CapacityCheckCached);

void BM_CapacityCheckNewRound(benchmark::State& state) {
    CheckLoop(state, true, true);
}
BENCHMARK(BM_CapacityCheckNewRound);

void BM_CapacityCheckUnwatched(benchmark::State& state) {
    CheckLoop(state, false, false);
}
BENCHMARK(BM_CapacityCheckUnwatched);

// Two cranes that are not selected, on two charts, rated one after the other.
void BM_CapacityCheckTwoCranesInTurn(benchmark::State& state) {
    ChartFolder folder;
    Watched watched(true);
    ChartFile other;
    other.Description = "Second bench chart";
    other.WorkingArea = "360 Deg";
    other.ConfigFile = "Bench2.cfg";
    other.ConfigCode = "E=5,H=4";
    for (float boom = 30; boom <= 200; boom += 10)
        for (float r = 10; r <= 120; r += 10)
            other.Rows.push_back({boom, r, 0, 0, 0, 1.2e6f / r, 1});
    (void)WriteFileAtomic(folder.dir / "Bench2.bin", WriteChart(other));
    Crane cranes[2];
    for (Crane& c : cranes) {
        c.CraneTypeCode = 126;
        c.LoadRadius = 100;
        c.LoadWeight = 20000;
    }
    cranes[0].CurrentChartFile = "Bench.bin";
    cranes[0].BoomLength = 250;
    cranes[1].CurrentChartFile = "Bench2.bin";
    cranes[1].BoomLength = 150;
    cranes[1].LoadRadius = 50;
    CapacityCheckInputs in;
    in.Data = &selectedCraneData();
    in.Folder = &craneData();
    in.Rigging = &liftProject().Rigging;
    in.Preferences = &prefs();
    // Each crane lifts the job as its own record holds the load.
    const LiftedJob jobs[2] = {JobLiftedBy(jobSpec(), cranes[0], *in.Rigging),
                               JobLiftedBy(jobSpec(), cranes[1], *in.Rigging)};
    for (int i = 0; i < 2; ++i)
        if (!CheckCapacity(cranes[i], jobs[i], in).Rated)
            state.SkipWithError("a bench crane's lift is not rated");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckCapacity(cranes[0], jobs[0], in).Rated);
        benchmark::DoNotOptimize(CheckCapacity(cranes[1], jobs[1], in).Rated);
    }
}
BENCHMARK(BM_CapacityCheckTwoCranesInTurn);

VELTRANO_BENCH_LIMIT("BM_CapacityCheckCached", 1.5, "us");
VELTRANO_BENCH_INSTRUCTIONS(
    "BM_CapacityCheckCached",
    "veltrano::check_capacity(veltrano::LiftProject&, veltrano::RiggingState&)", 8000, 8200);

} // namespace
