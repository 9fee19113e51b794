#pragma once
// The console table of a drawing benchmark followed by the ratios its
// targets are set on: each run's time is kept by name, and after the table
// the benchmark's own report prints what it compares. With repetitions the
// median of them stands for the benchmark. Real time is what the user waits
// for; CPU time is what a busy machine changes least.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace veltrano::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Times by benchmark name ("BM_Redraw/1"), adjusted real time; 0 for
    // one that did not run.
    class Times {
    public:
        Times(const std::map<std::string, double>& real, const std::map<std::string, double>& cpu)
            : real_(real), cpu_(cpu) {}
        double operator()(const std::string& name) const { return Find(real_, name); }
        double Cpu(const std::string& name) const { return Find(cpu_, name); }

    private:
        static double Find(const std::map<std::string, double>& t, const std::string& name) {
            const auto it = t.find(name);
            return it == t.end() ? 0.0 : it->second;
        }
        const std::map<std::string, double>& real_;
        const std::map<std::string, double>& cpu_;
    };
    using Report = std::function<void(const Times&)>;

    // In colour only on a terminal, so that piped lines read plainly.
    explicit RatioReporter(Report report)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
          report_(std::move(report)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = r.run_name.str();
            if (!median && medians_.count(name)) continue;
            if (median) medians_.insert(name);
            real_[name] = r.GetAdjustedRealTime();
            cpu_[name] = r.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (report_) report_(Times(real_, cpu_));
    }

private:
    Report report_;
    std::map<std::string, double> real_, cpu_;
    std::set<std::string> medians_;
};

// "elevation" or "plan" for a view argument of 1 or 2.
inline const char* ViewName(int view) {
    return view == 1 ? "elevation" : "plan";
}

} // namespace veltrano::bench
