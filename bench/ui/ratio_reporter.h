#pragma once
// The console table of a drawing benchmark followed by the ratios its
// targets are set on: each run's time is kept by name, and after the table
// the benchmark's own report prints what it compares.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace veltrano::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Times by benchmark name ("BM_Redraw/1"), adjusted real time; 0 for
    // one that did not run.
    class Times {
    public:
        explicit Times(const std::map<std::string, double>& t) : t_(t) {}
        double operator()(const std::string& name) const {
            const auto it = t_.find(name);
            return it == t_.end() ? 0.0 : it->second;
        }

    private:
        const std::map<std::string, double>& t_;
    };
    using Report = std::function<void(const Times&)>;

    explicit RatioReporter(Report report) : report_(std::move(report)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (report_) report_(Times(times_));
    }

private:
    Report report_;
    std::map<std::string, double> times_;
};

// "elevation" or "plan" for a view argument of 1 or 2.
inline const char* ViewName(int view) {
    return view == 1 ? "elevation" : "plan";
}

} // namespace veltrano::bench
