// Saving one configuration file atomically into an empty folder and into a
// folder of 12,000 files, as a full crane data folder holds: a save looks
// only for its own file's leftover temporary files, so the full folder costs
// no more than the empty one. Also the sample generator's pattern, n files
// saved one after another into one folder, whose time per file stays flat.
#include "bench_targets.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

fs::path benchFolder(const std::string& name) {
    const fs::path p =
        fs::temp_directory_path() / ("veltrano_bench_save_" + std::to_string(::getpid())) / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A configuration file's worth of text.
const std::string& configText() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < 120; ++i)
            t += "Item" + std::to_string(i) + " = " + std::to_string(i * 1.25) + "\r\n";
        return t;
    }();
    return text;
}

void saveInto(benchmark::State& state, const fs::path& folder) {
    const fs::path path = folder / "crane.cfg";
    for (auto _ : state) {
        if (Status s = WriteFileAtomic(path, configText()); !s) state.SkipWithError("save failed");
    }
}

void BM_SaveIntoEmptyFolder(benchmark::State& state) {
    static const fs::path folder = benchFolder("empty");
    saveInto(state, folder);
}
BENCHMARK(BM_SaveIntoEmptyFolder)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveIntoFolderOf12000Files(benchmark::State& state) {
    static const fs::path folder = [] {
        const fs::path f = benchFolder("full");
        for (int i = 0; i < 12000; ++i)
            std::ofstream(f / ("chart" + std::to_string(i) + ".bin")) << i;
        // Hidden files that look like other files' temporaries.
        for (int i = 0; i < 200; ++i)
            std::ofstream(f / (".chart" + std::to_string(i) + ".bin.aB3xY9")) << i;
        return f;
    }();
    saveInto(state, folder);
}
BENCHMARK(BM_SaveIntoFolderOf12000Files)->Unit(benchmark::kMicrosecond)->UseRealTime();
VELTRANO_BENCH_RATIO("BM_SaveIntoFolderOf12000Files", "BM_SaveIntoEmptyFolder", 1.1);

// n distinct files saved into one new folder, as the sample generator writes
// its configurations; reported per file.
void BM_SaveManyFilesIntoOneFolder(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = benchFolder("many" + std::to_string(n));
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            if (Status s =
                    WriteFileAtomic(folder / ("crane" + std::to_string(i) + ".cfg"), configText());
                !s)
                state.SkipWithError("save failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SaveManyFilesIntoOneFolder)
    ->Arg(250)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
