// The crane search over a generated library of 1,000 configurations (about
// 12,000 charts of 100 to 300 rows):
//   BM_ReadEveryChart     T_read: every chart file read once (warm OS cache)
//   BM_FirstSearch/N      the search with an empty parse cache on N threads
//   BM_RepeatSearch/N     the same search again (parse cache warm)
//   BM_ParseCacheMemory   the heap the parse cache holds after a search, per
//                         configuration (counter "bytes_per_config")
// The searches' CPU column is the work of every thread of the process: on N
// threads close to N x the time when the threads share the work evenly.
// On two threads, at 1,000 and at 4,000 configurations, the first search is
// to stay within 2 x T_read and under a second (at 1,000), the repeat within
// 1.2 x T_read (the job unchanged, it takes each chart's verdict kept by the
// first search as it stands: no row posed or tested again);
// the parse cache, with what it keeps beside the charts, is to hold at most
// 50 KB per configuration. The ratios and the limit are printed after the
// run. The process's peak memory is held to the same 50 KB per configuration
// above a run that only reads the charts, measured from outside:
//   /usr/bin/time -v bench_crane_search --benchmark_filter=BM_ReadEveryChart
//   /usr/bin/time -v bench_crane_search --benchmark_filter=BM_RepeatSearch/2/
// (the difference of their "Maximum resident set size" over the count).
// With VELTRANO_BENCH_LIBRARY set, the library is generated into that folder
// when it holds none yet and kept, so that runs after the first skip writing
// it (the same shape and seed always give the same files).
// VELTRANO_BENCH_CONFIGURATIONS sets the number of configurations (1,000
// unless set; the targets hold at 4,000 as well). A kept folder that holds
// another number is not used.
#include "bench_targets.h"
#include "crane_library.h"
#include "cranedata/parse_cache.h"
#include "platform/text_file.h"
#include "search/crane_search.h"
#include "search_bench_job.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace veltrano;

struct Library {
    fs::path dir;
    bool kept = false;
    SearchJob job;
    std::vector<fs::path> charts;
    Library() {
        if (const char* given = std::getenv("VELTRANO_BENCH_LIBRARY"); given && *given) {
            dir = given;
            kept = true;
        } else {
            dir = fs::temp_directory_path() /
                  ("veltrano-bench-library-" + std::to_string(::getpid()));
        }
        sample::LibraryShape shape;
        shape.Configurations = 1000;
        if (const char* count = std::getenv("VELTRANO_BENCH_CONFIGURATIONS"); count && *count)
            shape.Configurations = std::atoi(count);
        if (shape.Configurations < 1) {
            std::fprintf(stderr, "VELTRANO_BENCH_CONFIGURATIONS must be a count above 0.\n");
            std::abort();
        }
        if (!(kept && fs::exists(dir / "README.txt")) &&
            !sample::GenerateCraneLibrary(dir, shape, 11))
            std::abort();
        job = bench::SearchBenchJob(dir);
        if (job.Cranes.size() != static_cast<std::size_t>(shape.Configurations)) {
            std::fprintf(stderr, "%s holds %zu configurations, not %d.\n", dir.c_str(),
                         job.Cranes.size(), shape.Configurations);
            std::abort();
        }
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".bin") charts.push_back(e.path());
    }
    ~Library() {
        if (kept) return;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Library& Lib() {
    static Library lib;
    return lib;
}

void BM_ReadEveryChart(benchmark::State& state) {
    auto& lib = Lib();
    std::size_t bytes = 0;
    for (auto _ : state)
        for (const auto& p : lib.charts) {
            auto b = ReadFileBytes(p);
            bytes += b ? b->size() : 0;
        }
    state.counters["files"] = static_cast<double>(lib.charts.size());
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_ReadEveryChart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstSearch(benchmark::State& state) {
    auto& lib = Lib();
    SearchRunOptions opt;
    opt.Threads = static_cast<int>(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearParseCaches();
        state.ResumeTiming();
        rows = RunCraneSearch(lib.job, opt).Rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FirstSearch)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_RepeatSearch(benchmark::State& state) {
    auto& lib = Lib();
    SearchRunOptions opt;
    opt.Threads = static_cast<int>(state.range(0));
    (void)RunCraneSearch(lib.job, opt);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCraneSearch(lib.job, opt).Rows.size());
}
BENCHMARK(BM_RepeatSearch)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// What the parse cache keeps: the heap in use after a first search (its
// result dropped) less the heap in use with the caches empty; blocks of the
// heap and those mapped on their own alike.
std::size_t HeapInUse() {
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_ParseCacheMemory(benchmark::State& state) {
    auto& lib = Lib();
    SearchRunOptions opt;
    opt.Threads = 2;
    double perConfig = 0;
    for (auto _ : state) {
        ClearParseCaches();
        ::malloc_trim(0);
        const auto before = HeapInUse();
        (void)RunCraneSearch(lib.job, opt);
        const auto after = HeapInUse();
        perConfig = (static_cast<double>(after) - static_cast<double>(before)) /
                    static_cast<double>(lib.job.Cranes.size());
    }
    state.counters["bytes_per_config"] = perConfig;
    state.counters["configs"] = static_cast<double>(lib.job.Cranes.size());
}
BENCHMARK(BM_ParseCacheMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

VELTRANO_BENCH_RATIO("BM_FirstSearch/2", "BM_ReadEveryChart", 2.0);
VELTRANO_BENCH_RATIO("BM_RepeatSearch/2", "BM_ReadEveryChart", 1.2);
VELTRANO_BENCH_LIMIT("BM_FirstSearch/2", 1.0, "s");

} // namespace
