// The crane search as the job specification starts it: on its worker with
// the progress window shown (offscreen), with the graphical search's picture
// on and off, over the generated libraries of 1,000 and 4,000 configurations
// (make_sample_data --library N DIR N: 100 to 300 rows a chart):
//   BM_WindowFirstSearch/N/S    the search with empty parse caches
//   BM_WindowRepeatSearch/N/S   the same search again (caches warm)
// S 1 with the picture drawn on its 40 ms frame clock, 0 without it. The
// time runs from the start of the search to its outcome on the window
// thread. With the picture on, a search is to take at most 1.2 x the time
// it takes without it. With VELTRANO_BENCH_LIBRARIES set, the libraries are
// generated into that folder ("library-1000", "library-4000") when they are
// not there yet and kept (the same shape and seed always give the same
// files).
// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "bench_targets.h"
#include "crane_library.h"
#include "cranedata/parse_cache.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/settings_store.h"
#include "search/ui/search_run.h"
#include "search_bench_job.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace veltrano;

// The program's window side: the application (offscreen unless told),
// settings in memory, messages answered, the program's files in a folder of
// the benchmark's own. Made once, by the first benchmark, and kept.
QWidget& Owner() {
    static QWidget* owner = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bench_graphical_search";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        setSettingsStore(std::make_unique<MemorySettingsStore>());
        setDialogPort(std::make_unique<ScriptedDialogPort>());
        const fs::path user =
            fs::temp_directory_path() / ("veltrano-bench-user-" + std::to_string(::getpid()));
        fs::create_directories(user);
        SetProgramFolder(user);
        SetUserDataFolder(user);
        SetUserCacheFolder(user / "cache");
        SetLabelsToEnglish();
        auto* w = new QWidget;
        w->resize(800, 600);
        w->show();
        return w;
    }();
    return *owner;
}

struct Library {
    fs::path dir;
    bool kept = false;
    SearchJob job;
    explicit Library(int configurations) {
        const std::string leaf = "library-" + std::to_string(configurations);
        if (const char* given = std::getenv("VELTRANO_BENCH_LIBRARIES"); given && *given) {
            dir = fs::path(given) / leaf;
            kept = true;
        } else {
            dir = fs::temp_directory_path() /
                  ("veltrano-bench-" + leaf + "-" + std::to_string(::getpid()));
        }
        sample::LibraryShape shape;
        shape.Configurations = configurations;
        if (!(kept && fs::exists(dir / "README.txt")) &&
            !sample::GenerateCraneLibrary(dir, shape, static_cast<std::uint32_t>(configurations)))
            std::abort();
        job = bench::SearchBenchJob(dir);
        if (job.Cranes.size() != static_cast<std::size_t>(configurations)) std::abort();
    }
    ~Library() {
        if (kept) return;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Library& Lib(int configurations) {
    static std::map<int, std::unique_ptr<Library>> libraries;
    auto& lib = libraries[configurations];
    if (!lib) lib = std::make_unique<Library>(configurations);
    return *lib;
}

// One search from the start to its outcome applied on the window thread;
// the number of result rows.
std::size_t WindowSearch(const Library& lib, bool graphical) {
    QEventLoop loop;
    std::size_t rows = 0;
    CraneSearchRequest req;
    req.Owner = &Owner();
    req.Job = lib.job;
    req.Graphical = graphical;
    req.Finished = [&](const SearchOutcome& o) {
        rows = o.Rows.size();
        loop.quit();
    };
    if (!StartCraneSearch(std::move(req))) std::abort();
    loop.exec();
    return rows;
}

void BM_WindowFirstSearch(benchmark::State& state) {
    Owner();
    auto& lib = Lib(static_cast<int>(state.range(0)));
    const bool graphical = state.range(1) != 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearParseCaches();
        state.ResumeTiming();
        rows = WindowSearch(lib, graphical);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_WindowRepeatSearch(benchmark::State& state) {
    Owner();
    auto& lib = Lib(static_cast<int>(state.range(0)));
    const bool graphical = state.range(1) != 0;
    std::size_t rows = WindowSearch(lib, graphical);
    for (auto _ : state)
        rows = WindowSearch(lib, graphical);
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_WindowFirstSearch)
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_WindowRepeatSearch)
    ->ArgsProduct({{1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

VELTRANO_BENCH_RATIO("BM_WindowFirstSearch/1000/1", "BM_WindowFirstSearch/1000/0", 1.2);
VELTRANO_BENCH_RATIO("BM_WindowFirstSearch/4000/1", "BM_WindowFirstSearch/4000/0", 1.2);
VELTRANO_BENCH_RATIO("BM_WindowRepeatSearch/1000/1", "BM_WindowRepeatSearch/1000/0", 1.2);
VELTRANO_BENCH_RATIO("BM_WindowRepeatSearch/4000/1", "BM_WindowRepeatSearch/4000/0", 1.2);

} // namespace
