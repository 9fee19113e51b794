// One capacity check of the strip on a chart of a few hundred rows, the
// parsed chart coming from the cache (as on every redraw with the strip open).
//   CapacityCheckCached     the data folder watched, as the program's main
//                           window watches it: the files are checked once per
//                           check round, and a round lasts many redraws
//   CapacityCheckNewRound   a new round before each check (the first redraw
//                           after a click or a change on disk)
//   CapacityCheckUnwatched  nothing watching: every lookup asks the disk
// Target: CapacityCheckCached at most 5 us; its share is printed after the run.
#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/file_checks.h"
#include "platform/text_file.h"

#include "bench_chart_folder.h"
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace veltrano;

namespace {

struct ChartFolder : bench::BenchChartFolder {
    ChartFolder() : BenchChartFolder("veltrano-bench-capacity-check") {
        craneChoice().CraneTypeCode = 126;
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 20000;
        capacityState().CapacityWindowOpen = 1;
    }
};

struct Watched {
    explicit Watched(bool on) { SetFilesWatched(on); }
    ~Watched() { SetFilesWatched(false); }
};

void Rate(benchmark::State& state) {
    if (!check_capacity().Rated) state.SkipWithError("the bench lift is not rated");
}

// Checks again and again; `newRound` starts a check round before each.
void CheckLoop(benchmark::State& state, bool watch, bool newRound) {
    ChartFolder folder;
    Watched watched(watch);
    Rate(state);
    for (auto _ : state) {
        if (newRound) StartFileCheckRound();
        benchmark::DoNotOptimize(check_capacity().Rated);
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

VELTRANO_BENCH_LIMIT("BM_CapacityCheckCached", 5.0, "us");

} // namespace
