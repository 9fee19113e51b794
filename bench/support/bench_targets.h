#pragma once
// The targets a benchmark program is held to, printed after its console
// table: a limit on a benchmark's time, or on its ratio to another one's.
// With repetitions the median stands for the benchmark. A benchmark file
// states its targets beside its benchmarks:
//
//   VELTRANO_BENCH_LIMIT("BM_Crane130SetupAndKinematics", 5.0, "us");
//   VELTRANO_BENCH_RATIO("BM_FirstSearch/2", "BM_ReadEveryChart", 3.0);
//   VELTRANO_BENCH_WORK_RATIO("BM_BuildSummaries/2", "BM_ReadEveryChart", 2.5);
//   VELTRANO_BENCH_RATIO("BM_PrintPage/2", "BM_LiftViewRedraw/2 + BM_EmptyPage/2", 1.5);
//
// A limit named by a family ("BM_X") holds each of its runs ("BM_X/0",
// "BM_X/40"); "/real_time" and "/process_time" are left out of the names. A
// ratio's base may be a sum of benchmarks joined by " + ". RunWithTargets
// runs the benchmarks and prints, for each target, the figure (a ratio with
// its CPU-time figure beside it) and its share of the target. The main of
// bench/support/bench_targets_main.cpp calls it for the core programs and
// for a window program that makes its application in its first benchmark;
// the other window programs call it from their own main once their
// application is set up.
//
// An instruction target is counted under callgrind, which the machine's load
// does not move (tools/bench_instructions.py runs them; the program lists
// them with --veltrano_instruction_targets):
//
//   VELTRANO_BENCH_INSTRUCTIONS("BM_Crane126SetupAndKinematics",
//                               "veltrano::ComputeCraneGeometry(*", 5600, 6200);
//
// holds the instructions of each call of the function (inclusive, its name
// matched with "*" standing for any text) in each run of the benchmark at
// most 5,600 in the Release build (-O3), the build the targets are set for,
// and at most 6,200 in an -O2 build (CI's), whose code takes more
// instructions for the same work: the target times the two builds' ratio
// when it was set, so that CI misses it when the Release build would. A
// target stated with VELTRANO_BENCH_INSTRUCTIONS_SHOWN is counted and
// printed but not held, for one the code does not meet yet.
//
//   VELTRANO_BENCH_INSTRUCTION_RATIO("BM_ClearanceCranes/3", "BM_ClearanceCranes/1",
//                                    "veltrano::CheckCollisions(*", 3.0);
//
// holds the instructions a call of the function takes in the first run
// over those it takes in the second at most 3.0, in either build.
#include <string>

namespace veltrano::bench {

// `most` in `unit` ("ns", "us", "ms" or "s").
int AddTimeLimit(std::string name, double most, std::string unit);
// The time of `name` over the time of `base`, at most `most`.
int AddRatioLimit(std::string name, std::string base, double most);
// The processor time of `name` (of every thread, for a benchmark that
// measures the process's time) over the time of `base`, at most `most`.
int AddWorkRatioLimit(std::string name, std::string base, double most);

// Instructions of each call of `function` in benchmark `name` (a run or a
// family) at most `most` at -O3 and `mostAtO2` at -O2; `held` false prints
// the figure without holding it.
int AddInstructionLimit(std::string name, std::string function, double most, double mostAtO2,
                        bool held);

// Instructions of each call of `function` in run `name` over those in run
// `base`, at most `most`.
int AddInstructionRatioLimit(std::string name, std::string base, std::string function, double most);

// Google Benchmark's flags read from the command line, the benchmarks run
// with the console table, then the targets; 1 for a flag it does not know or
// a benchmark that reported an error. With --veltrano_instruction_targets it
// lists the instruction targets, a line each (name, function, most at -O3,
// most at -O2 and "held" or "shown", split by tabs; for a ratio "ratio",
// name, base, function and most), and runs nothing.
int RunWithTargets(int& argc, char** argv);

} // namespace veltrano::bench

#define VELTRANO_BENCH_JOIN2(a, b) a##b
#define VELTRANO_BENCH_JOIN(a, b) VELTRANO_BENCH_JOIN2(a, b)
#define VELTRANO_BENCH_LIMIT(name, most, unit)                                                     \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_limit_, __LINE__) =                        \
        ::veltrano::bench::AddTimeLimit(name, most, unit)
#define VELTRANO_BENCH_RATIO(name, base, most)                                                     \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_ratio_, __LINE__) =                        \
        ::veltrano::bench::AddRatioLimit(name, base, most)
#define VELTRANO_BENCH_WORK_RATIO(name, base, most)                                                \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_work_ratio_, __LINE__) =                   \
        ::veltrano::bench::AddWorkRatioLimit(name, base, most)
#define VELTRANO_BENCH_INSTRUCTIONS(name, function, most, mostAtO2)                                \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_instructions_, __LINE__) =                 \
        ::veltrano::bench::AddInstructionLimit(name, function, most, mostAtO2, true)
#define VELTRANO_BENCH_INSTRUCTIONS_SHOWN(name, function, most, mostAtO2)                          \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_instructions_, __LINE__) =                 \
        ::veltrano::bench::AddInstructionLimit(name, function, most, mostAtO2, false)
#define VELTRANO_BENCH_INSTRUCTION_RATIO(name, base, function, most)                               \
    static const int VELTRANO_BENCH_JOIN(veltrano_bench_instruction_ratio_, __LINE__) =            \
        ::veltrano::bench::AddInstructionRatioLimit(name, base, function, most)
