// The capacity summaries and the optimal-crane evaluation over a generated
// library of 1,000 configurations (about 12,000 charts of 100 to 300 rows):
//   BM_ReadEveryChart          T_read: every chart file read once (warm OS cache)
//   BM_BuildSummaries/N        every summary built anew, empty parse cache, N threads;
//                              its CPU column is the work of every thread of the process
//   BM_EvaluateSummaries       the evaluation of the 1,000 listed summaries
// The reading and the build also give the process's processor time a run in
// the user's code (user_ms) and the system's (sys_ms), and its page faults:
// the system's share is mostly the files read and made, which the disk's other
// users slow down.
// The build on two threads is to stay within 2.5 x T_read, in time and in the
// work of all its threads, the evaluation of the 1,000 within 60 ms; each is
// printed after the run. The library is made under TMPDIR: on the disk by
// default (the summaries are written without waiting for it); TMPDIR=/dev/shm
// leaves the disk's other users out.
#include "bench_targets.h"
#include "crane_library.h"
#include "cranedata/parse_cache.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "wizard/finder/optimal_evaluation.h"
#include "wizard/finder/summary_build.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace veltrano;

struct Library {
    fs::path dir, user;
    std::vector<fs::path> charts;
    Library() {
        const std::string id = std::to_string(::getpid());
        dir = fs::temp_directory_path() / ("veltrano-bench-summaries-" + id);
        user = fs::temp_directory_path() / ("veltrano-bench-summaries-user-" + id);
        SetUserDataFolder(user);
        sample::LibraryShape shape;
        shape.Configurations = 1000;
        if (!sample::GenerateCraneLibrary(dir, shape, 11)) std::abort();
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".bin") charts.push_back(e.path());
    }
    // A user folder of its own for the next build, so that it writes every
    // summary anew into an empty cache, as a first build does. The folders of
    // the runs before are removed only at the end: a file system that has
    // just freed a thousand files' inodes is slower to make new ones, which
    // would charge the build with the removal of the last run's files.
    void FreshCache() {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".lwc") fs::remove(e.path());
        SetUserDataFolder(user / ("run" + std::to_string(++runs)));
    }
    int runs = 0;
    ~Library() {
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::remove_all(user, ec);
    }
};

// The processor time of the process so far, in the user's code and in the
// system's, in milliseconds.
struct ProcessTimes {
    double User = 0, System = 0, Faults = 0;
};
ProcessTimes ProcessTimesNow() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(u.ru_utime), ms(u.ru_stime), static_cast<double>(u.ru_minflt + u.ru_majflt)};
}

// The user and system shares of the time a benchmark measured, a run each.
struct SplitTimes {
    double User = 0, System = 0, Faults = 0;
    void Add(const ProcessTimes& from, const ProcessTimes& to) {
        User += to.User - from.User;
        System += to.System - from.System;
        Faults += to.Faults - from.Faults;
    }
    void Report(benchmark::State& state) const {
        const double runs =
            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["user_ms"] = User / runs;
        state.counters["sys_ms"] = System / runs;
        state.counters["faults"] = Faults / runs;
    }
};

Library& Lib() {
    static Library lib;
    return lib;
}

void BM_ReadEveryChart(benchmark::State& state) {
    auto& lib = Lib();
    std::size_t bytes = 0;
    SplitTimes split;
    for (auto _ : state) {
        const ProcessTimes from = ProcessTimesNow();
        for (const auto& p : lib.charts) {
            auto b = ReadFileBytes(p);
            bytes += b ? b->size() : 0;
        }
        split.Add(from, ProcessTimesNow());
    }
    split.Report(state);
    state.counters["files"] = static_cast<double>(lib.charts.size());
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_ReadEveryChart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildSummaries(benchmark::State& state) {
    auto& lib = Lib();
    SummaryBuildOptions o;
    o.Threads = static_cast<int>(state.range(0));
    int written = 0;
    SplitTimes split;
    for (auto _ : state) {
        state.PauseTiming();
        lib.FreshCache();
        ClearParseCaches();
        const ProcessTimes from = ProcessTimesNow();
        state.ResumeTiming();
        written = BuildCapacitySummaries(lib.dir, o).Written;
        split.Add(from, ProcessTimesNow());
    }
    split.Report(state);
    state.counters["summaries"] = written;
}
BENCHMARK(BM_BuildSummaries)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_EvaluateSummaries(benchmark::State& state) {
    auto& lib = Lib();
    (void)BuildCapacitySummaries(lib.dir);
    const auto listed = ListCapacitySummaries(lib.dir);
    LwcCriteria c;
    c.LwcOption = 2;
    c.LwcMinRadius = 30;
    c.LwcMaxRadius = 80;
    std::size_t found = 0;
    for (auto _ : state) {
        const FinderResult lattice = FindOptimalCranes(listed, lib.dir.string(), 2, 15000, c);
        const FinderResult tele = FindOptimalCranes(listed, lib.dir.string(), 1, 15000, c);
        found = lattice.Optimal.size() + lattice.NonOptimal.size() + tele.Optimal.size() +
                tele.NonOptimal.size();
    }
    state.counters["summaries"] = static_cast<double>(listed.size());
    state.counters["listed"] = static_cast<double>(found);
}
BENCHMARK(BM_EvaluateSummaries)->Unit(benchmark::kMillisecond)->UseRealTime();

VELTRANO_BENCH_RATIO("BM_BuildSummaries/2", "BM_ReadEveryChart", 2.5);
VELTRANO_BENCH_WORK_RATIO("BM_BuildSummaries/2", "BM_ReadEveryChart", 2.5);
VELTRANO_BENCH_LIMIT("BM_EvaluateSummaries", 60.0, "ms");

} // namespace
