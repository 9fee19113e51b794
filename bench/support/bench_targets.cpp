// Google Benchmark's console table, then each target the program states
// (bench_targets.h) with its figure.
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace veltrano::bench {
namespace {

// Keeps the targets that benchmark files state and sets the measured times against them. The Add
// functions fill lists held in function-local statics; called from static initialisers, they have
// done so before main reaches RunWithTargets. That function either lists the instruction targets
// and stops, or runs the benchmarks through TargetReporter, which gathers times in seconds as
// results come in and prints the figures with their share of the target once the runs are over. A
// figure above its target is printed like the others and does not change the exit code.
struct TimeLimit {
    std::string Name;
    double Most = 0;
    std::string Unit;
};
struct RatioLimit {
    std::string Name, Base;
    double Most = 0;
};
// Nothing here counts instructions: the program only prints these entries for the tool that does,
// with Held as the last field.
struct InstructionLimit {
    std::string Name, Function;
    double Most = 0, MostAtO2 = 0;
    bool Held = true;
};

// The list is made on the first call, so a static initialiser in another source file can add to it
// whatever order the files are initialised in. The other lists work the same way.
std::vector<TimeLimit>& TimeLimits() {
    static std::vector<TimeLimit> limits;
    return limits;
}
std::vector<RatioLimit>& RatioLimits() {
    static std::vector<RatioLimit> limits;
    return limits;
}
std::vector<RatioLimit>& WorkRatioLimits() {
    static std::vector<RatioLimit> limits;
    return limits;
}
std::vector<InstructionLimit>& InstructionLimits() {
    static std::vector<InstructionLimit> limits;
    return limits;
}
struct InstructionRatioLimit {
    std::string Name, Base, Function;
    double Most = 0;
};
std::vector<InstructionRatioLimit>& InstructionRatioLimits() {
    static std::vector<InstructionRatioLimit> limits;
    return limits;
}

// Dividing seconds by this gives the target's unit: 0.0000045 s / 1e-6 is 4.5 us. A unit not
// listed counts as seconds.
double UnitSeconds(const std::string& unit) {
    if (unit == "ns") return 1e-9;
    if (unit == "us") return 1e-6;
    if (unit == "ms") return 1e-3;
    return 1.0;
}

// The name without the "/process_time" and "/real_time" that the library
// adds for a benchmark's way of timing.
std::string WithoutRealTime(std::string name) {
    // The order matters, since the library writes "/process_time/real_time" when both apply:
    // "BM_X/2/process_time/real_time" loses its last part first, then "/process_time", and leaves
    // "BM_X/2".
    for (const std::string tail : {"/real_time", "/process_time"})
        if (name.size() > tail.size() &&
            name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.resize(name.size() - tail.size());
    return name;
}

// The benchmarks a base names: one, or several joined by " + ".
std::vector<std::string> BaseTerms(const std::string& base) {
    std::vector<std::string> terms;
    const std::string plus = " + ";
    // For "BM_LiftViewRedraw/2 + BM_EmptyPage/2" the first find gives 19, so the first term is 19
    // characters long and the next search starts at 22. A base without " + " comes back as one
    // term.
    for (std::size_t at = 0;;) {
        const std::size_t next = base.find(plus, at);
        terms.push_back(base.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) return terms;
        at = next + plus.size();
    }
}

// The slash test keeps family "BM_X" from taking in "BM_XY/0"; the size test before it keeps the
// index within the name.
bool InFamily(const std::string& run, const std::string& family) {
    return run == family ||
           (run.size() > family.size() && run.compare(0, family.size(), family) == 0 &&
            run[family.size()] == '/');
}

// Keeps each benchmark's real time in seconds: the median where there are
// repetitions, else the one run. The table is in colour only on a terminal,
// so that its lines read plainly when they are piped.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) failed_ = true;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            // Mean, deviation and other aggregates are no times to hold a target to. Single runs
            // are stored as they come, each replacing the one before, until a median takes their
            // place; after that the name is closed to single runs.
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = WithoutRealTime(r.run_name.str());
            if (median)
                medians_.insert(name);
            else if (medians_.count(name))
                continue;
            if (!seconds_.count(name)) order_.push_back(name);
            // The adjusted time is per iteration in the run's own unit and the multiplier is that
            // unit's count in a second, so 2.5 ms becomes 2.5 / 1000 = 0.0025 s.
            seconds_[name] =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            cpuSeconds_[name] =
                r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A family limit prints one line for each of its runs, in the order they ran. With a 5 us
        // target, a run of 4.5 us shows 0.90.
        for (const TimeLimit& l : TimeLimits())
            for (const std::string& name : order_) {
                if (!InFamily(name, l.Name)) continue;
                const double t = seconds_[name] / UnitSeconds(l.Unit);
                std::printf("%s: %.3g %s, %.2f of the %.3g %s target\n", name.c_str(), t,
                            l.Unit.c_str(), t / l.Most, l.Most, l.Unit.c_str());
            }
        // Ratio names must match a run exactly; families are not expanded. A target is passed over
        // when either side has no time, as when a filter left it out, or when the base is not
        // above zero. 30 ms over 20 ms gives 1.50, which is 0.50 of a target of 3.
        for (const RatioLimit& l : RatioLimits()) {
            const auto a = seconds_.find(l.Name);
            const std::optional<double> b = Sum(seconds_, l.Base);
            const std::optional<double> bCpu = Sum(cpuSeconds_, l.Base);
            if (a == seconds_.end() || !b || !(*b > 0)) continue;
            const double ratio = a->second / *b;
            std::string base = l.Base;
            if (BaseTerms(l.Base).size() > 1) {
                base.insert(base.begin(), '(');
                base += ')';
            }
            std::printf("%s / %s: %.2f", l.Name.c_str(), base.c_str(), ratio);
            if (bCpu && *bCpu > 0) std::printf(" (CPU time %.2f)", cpuSeconds_[l.Name] / *bCpu);
            std::printf(", %.2f of the %.3g target\n", ratio / l.Most, l.Most);
        }
        // CPU time stands over elapsed time here, so spreading work over threads does not hide it:
        // two threads busy for 10 ms count 20 ms, if the benchmark measures the whole process, and
        // give 2.00 over a 10 ms base.
        for (const RatioLimit& l : WorkRatioLimits()) {
            const auto a = cpuSeconds_.find(l.Name);
            const std::optional<double> b = Sum(seconds_, l.Base);
            if (a == cpuSeconds_.end() || !b || !(*b > 0)) continue;
            const double ratio = a->second / *b;
            std::printf("%s (work of every thread) / %s: %.2f, %.2f of the %.3g target\n",
                        l.Name.c_str(), l.Base.c_str(), ratio, ratio / l.Most, l.Most);
        }
        std::fflush(stdout);
    }

    // Whether a benchmark reported an error (SkipWithError).
    bool Failed() const { return failed_; }

private:
    // The time of the base: the sum of its benchmarks' times, none when one
    // of them did not run.
    static std::optional<double> Sum(const std::map<std::string, double>& times,
                                     const std::string& base) {
        // One missing term voids the whole sum, because a partial base would make the ratio look
        // larger than it is.
        double sum = 0;
        for (const std::string& term : BaseTerms(base)) {
            const auto it = times.find(term);
            if (it == times.end()) return std::nullopt;
            sum += it->second;
        }
        return sum;
    }

    // Both maps are filled together under the shortened names, so they hold the same keys. A map
    // sorts by name, so order_ keeps the sequence of first appearance, each name once.
    std::map<std::string, double> seconds_, cpuSeconds_;
    std::set<std::string> medians_;
    std::vector<std::string> order_;
    bool failed_ = false;
};

bool ListsInstructionTargets(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--veltrano_instruction_targets") return true;
    return false;
}

} // namespace

// The return value carries nothing; it lets the macros call this as the initialiser of a static
// int.
int AddTimeLimit(std::string name, double most, std::string unit) {
    TimeLimits().push_back({std::move(name), most, std::move(unit)});
    return 0;
}

int AddRatioLimit(std::string name, std::string base, double most) {
    RatioLimits().push_back({std::move(name), std::move(base), most});
    return 0;
}

int AddWorkRatioLimit(std::string name, std::string base, double most) {
    WorkRatioLimits().push_back({std::move(name), std::move(base), most});
    return 0;
}

int AddInstructionLimit(std::string name, std::string function, double most, double mostAtO2,
                        bool held) {
    InstructionLimits().push_back({std::move(name), std::move(function), most, mostAtO2, held});
    return 0;
}

int AddInstructionRatioLimit(std::string name, std::string base, std::string function,
                             double most) {
    InstructionRatioLimits().push_back(
        {std::move(name), std::move(base), std::move(function), most});
    return 0;
}

int RunWithTargets(int& argc, char** argv) {
    // Checked before the library reads the command line, which would report this flag as unknown.
    if (ListsInstructionTargets(argc, argv)) {
        for (const InstructionLimit& l : InstructionLimits())
            std::printf("%s\t%s\t%.0f\t%.0f\t%s\n", l.Name.c_str(), l.Function.c_str(), l.Most,
                        l.MostAtO2, l.Held ? "held" : "shown");
        // The leading word "ratio" tells these lines from the ones above, which start with a
        // benchmark's name.
        for (const InstructionRatioLimit& l : InstructionRatioLimits())
            std::printf("ratio\t%s\t%s\t%s\t%.6g\n", l.Name.c_str(), l.Base.c_str(),
                        l.Function.c_str(), l.Most);
        std::fflush(stdout);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever remains is unknown and ends the
    // program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

} // namespace veltrano::bench
