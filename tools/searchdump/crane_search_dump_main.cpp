// Runs the search jobs of the tests' table (each with default and other
// settings) and the benchmark's job over a generated library, and prints
// each whole outcome: rows, texts, statistics, errors and end state, every
// float as its bits. Two builds whose outputs are the same give the same
// results to the last bit. With --sketch MS the searches record for the
// graphical search's picture, a frame asked for every MS milliseconds (the
// window's clock is 40), and must find the same.
#include "crane_library.h"
#include "cranedata/config_code.h"
#include "cranedata/parse_cache.h"
#include "search/crane_search.h"
#include "search/search_fixtures.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

std::string Bits(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%08x(%.9g)", std::bit_cast<std::uint32_t>(v), v);
    return s;
}

void Print(const char* job, const char* settings, const SearchOutcome& o) {
    std::printf("== %s, %s\n", job, settings);
    std::printf("status %d charts %zu evaluated %d skipped %d unposable %lld beyond %lld "
                "unrated %lld rebuilt %d\n",
                static_cast<int>(o.Status), o.ChartFiles.size(), o.ChartsEvaluated,
                o.SkippedBaseCharts, o.UnposableRows, o.BeyondReachRows, o.UnratedRows,
                o.IndexRebuilt ? 1 : 0);
    for (const auto& f : o.ChartFiles)
        std::printf("chart %s\n", f.c_str());
    for (const auto& e : o.Errors)
        std::printf("error %s: %s\n", e.File.c_str(), e.Reason.c_str());
    for (int k = 0; k < kDiscardReasons; ++k)
        std::printf("reason %d: %lld %s\n", k + 1, static_cast<long long>(o.Discards.Counts[k]),
                    Bits(o.Discards.MinExcess[k]).c_str());
    const auto& s = o.State;
    std::printf("state file %s area %s display %s setup %s\n",
                s.ConfigurationFile ? s.ConfigurationFile->c_str() : "-",
                s.WorkingArea ? s.WorkingArea->c_str() : "-",
                s.ChartDisplayName ? s.ChartDisplayName->c_str() : "-",
                s.CurrentSetupDistance ? Bits(*s.CurrentSetupDistance).c_str() : "-");
    if (s.ConfigurationParameters) {
        std::string code;
        for (char c = 'A'; c <= 'z'; ++c)
            if (IsConfigurationLetter(c))
                code +=
                    std::string(1, c) + "=" +
                    Bits(static_cast<float>(GetConfigurationValue(*s.ConfigurationParameters, c))) +
                    " ";
        std::printf("state code %s\n", code.c_str());
    }
    for (const auto& r : o.Rows) {
        std::printf("row %s | %s | %s |", r.Texts[0].c_str(), r.Texts[1].c_str(),
                    r.Texts[2].c_str());
        for (float v : r.Values)
            std::printf(" %s", Bits(v).c_str());
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: crane_search_dump FOLDER [--configurations N] [--seed S] "
                             "[--threads T] [--only JOB] [--cranes N] [--sketch MS]\n");
        return 2;
    }
    const fs::path dir = argv[1];
    sample::LibraryShape shape;
    shape.Configurations = 1000;
    std::uint32_t seed = 11;
    SearchRunOptions opt;
    opt.Threads = 2;
    std::string only;
    std::size_t cranes = 0;
    long sketchEvery = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const long v = std::strtol(argv[i + 1], nullptr, 10);
        if (a == "--configurations")
            shape.Configurations = static_cast<int>(v);
        else if (a == "--seed")
            seed = static_cast<std::uint32_t>(v);
        else if (a == "--threads")
            opt.Threads = static_cast<int>(v);
        else if (a == "--only")
            only = argv[i + 1];
        else if (a == "--sketch")
            sketchEvery = v;
        else if (a == "--cranes")
            cranes = static_cast<std::size_t>(v);
    }
    if (!fs::exists(dir / "README.txt") && !sample::GenerateCraneLibrary(dir, shape, seed)) {
        std::fprintf(stderr, "could not write the library into %s\n", dir.c_str());
        return 1;
    }
    // The picture's frame clock, asking for a row now and then.
    SearchSketchRecorder sketch;
    std::jthread clock;
    if (sketchEvery > 0) {
        opt.Sketch = &sketch;
        clock = std::jthread([&](std::stop_token stop) {
            SketchedRow row;
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(sketchEvery));
                (void)sketch.Take(row);
                sketch.Ask();
            }
        });
    }
    auto jobs = test::OracleJobs(dir);
    {
        // The benchmark's job.
        SearchJob sj = jobs[1].job;
        sj.Job.CeilingHeight = 180;
        jobs.push_back({"benchmark", sj});
    }
    for (const auto& [settingsName, settings] : test::OracleSettings())
        for (auto [jobName, job] : jobs) {
            if (!only.empty() && only != jobName) continue;
            job.Settings = settings;
            if (cranes > 0 && cranes < job.Cranes.size()) job.Cranes.resize(cranes);
            ClearParseCaches();
            const SearchOutcome first = RunCraneSearch(job, opt);
            Print(jobName, settingsName, first);
            // A second search reads through the warm cache: it must find the same.
            if (!(RunCraneSearch(job, opt) == first))
                std::printf("!! the repeated search differs\n");
        }
    return 0;
}
