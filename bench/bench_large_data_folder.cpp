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

namespace fs = std::filesystem;
using namespace veltrano;

struct LargeFolder {
    fs::path dir;
    fs::path user;
    bool kept = false;
    LargeFolder() {
        if (const char* given = std::getenv("VELTRANO_BENCH_LIBRARY"); given && *given) {
            dir = given;
            kept = true;
        } else {
            dir = fs::temp_directory_path() /
                  ("veltrano-bench-large-folder-" + std::to_string(::getpid()));
        }
        sample::LibraryShape shape;
        shape.Configurations = 4000;
        shape.MinRows = 20;
        shape.MaxRows = 40;
        if (!(kept && fs::exists(dir / "README.txt"))) {
            if (!sample::GenerateCraneLibrary(dir, shape, 4000)) std::abort();
            // A folder just written is listed again until its last change
            // has settled: the program meets its data folder long after.
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        }
        // The program's own files (logs, the library's group file, what it
        // makes from the data folder) go to user folders of the benchmark's
        // own.
        user = fs::temp_directory_path() / ("veltrano-bench-user-" + std::to_string(::getpid()));
        fs::create_directories(user);
        SetUserDataFolder(user);
        SetUserCacheFolder(user / "cache");
        craneData().DataDir = dir.string();
        craneData().CraneListReady = true;
    }
    ~LargeFolder() {
        std::error_code ec;
        fs::remove_all(user, ec);
        if (!kept) fs::remove_all(dir, ec);
    }
};

LargeFolder& Folder() {
    static LargeFolder folder;
    return folder;
}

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
        RebuildCraneIndex();
        FindCurrentCraneIndex();
        open_config();
        benchmark::DoNotOptimize(craneLibraryModel().CraneLibrary.size());
    }
}
BENCHMARK(BM_CraneSelection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

VELTRANO_BENCH_LIMIT("BM_StartCraneList", 3.0, "s");
VELTRANO_BENCH_LIMIT("BM_CraneSelection", 1.0, "s");
