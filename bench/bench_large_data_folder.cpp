// A crane data folder of 4,000 configurations (the generated library: about
// 60,000 files) as the program meets it:
//   BM_StartCraneList       the start's crane list: every configuration with
//                           its companion files (".lst", ".wzd") looked up
//   BM_CraneSelection       opening the crane selection: the chart index
//                           check and the library of every configuration
// Each round starts from empty caches of the program's own, with the folder
// in the operating system's cache, as a second start of the program finds
// it. The start is to stay within 3 s and the crane selection within 1 s.
// With VELTRANO_BENCH_LIBRARY set, the library is generated into that folder
// when it holds none yet and kept (the same shape and seed always give the
// same files).
#include "bench_targets.h"
#include "crane_library.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/parse_cache.h"
#include "large_data_folder.h"
#include "library/crane_library_build.h"
#include "library/crane_library_model.h"
#include "library/crane_library_session.h"
#include "platform/folders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

using namespace veltrano;
using veltrano::bench::Folder;

void ForgetKeptAnswers() {
    ClearParseCaches();
    ClearCraneTypeCache();
    craneLibraryModel().CraneLibrary.Clear();
}

void BM_StartCraneList(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetKeptAnswers();
        state.ResumeTiming();
        BuildCraneList();
        benchmark::DoNotOptimize(craneData().CraneList.size());
    }
    if (craneData().CraneList.size() != 4001) state.SkipWithError("not 4,000 configurations");
}
BENCHMARK(BM_StartCraneList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CraneSelection(benchmark::State& state) {
    Folder();
    BuildCraneList();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetKeptAnswers();
        state.ResumeTiming();
        RebuildCraneIndex(craneData());
        FindCurrentCraneIndex();
        open_config();
        benchmark::DoNotOptimize(craneLibraryModel().CraneLibrary.size());
    }
}
BENCHMARK(BM_CraneSelection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

VELTRANO_BENCH_LIMIT("BM_StartCraneList", 3.0, "s");
VELTRANO_BENCH_LIMIT("BM_CraneSelection", 1.0, "s");
