// The crane search engine against the plain serial search, on generated
// libraries: the same rows (texts and value bits), statistics, errors and end
// state on 1, 2 and 8 threads.
#include "crane_library.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "platform/text_file.h"
#include "search/crane_search.h"
#include "search/search_fixtures.h"
#include "search/search_oracle.h"
#include "util/text_concat.h"
#include "wizard/finder/capacity_summary.h"
#include "wizard/finder/summary_build.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// The text is for failure messages only. std::to_string prints six decimals, so two rows that
// differ just in the last bits can read alike: 1.0f and the next float above it both print as
// 1.000000.
std::string Describe(const SearchResultRow& r) {
    std::string s = r.Texts[0] + " | " + r.Texts[1] + " | " + r.Texts[2];
    for (float v : r.Values)
        s += Concat({" ", std::to_string(v)});
    return s;
}

// Totals and end state are compared with EXPECT, so one run reports every mismatch among them. The
// ASSERTs leave only this function, and the calling test goes on to its next thread count.
void ExpectSameOutcome(const SearchOutcome& want, const SearchOutcome& got) {
    EXPECT_EQ(got.Status, want.Status);
    EXPECT_EQ(got.ChartFiles, want.ChartFiles);
    EXPECT_EQ(got.ChartsEvaluated, want.ChartsEvaluated);
    EXPECT_EQ(got.SkippedBaseCharts, want.SkippedBaseCharts);
    EXPECT_EQ(got.UnposableRows, want.UnposableRows);
    EXPECT_EQ(got.BeyondReachRows, want.BeyondReachRows);
    EXPECT_EQ(got.UnratedRows, want.UnratedRows);
    EXPECT_EQ(got.IndexRebuilt, want.IndexRebuilt);
    EXPECT_EQ(got.Errors, want.Errors);
    EXPECT_EQ(got.Discards.Counts, want.Discards.Counts);
    // Comparing bit patterns is stricter than comparing floats: 0.0 and -0.0 count as different,
    // while a NaN matches a NaN with the same bits. Reasons are numbered from 1 in the message, so
    // index 0 is reported as reason 1.
    for (int k = 0; k < kDiscardReasons; ++k)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.Discards.MinExcess[k]),
                  std::bit_cast<std::uint32_t>(want.Discards.MinExcess[k]))
            << "reason " << k + 1;
    EXPECT_EQ(got.State.ConfigurationFile, want.State.ConfigurationFile);
    EXPECT_EQ(got.State.ConfigurationParameters, want.State.ConfigurationParameters);
    EXPECT_EQ(got.State.WorkingArea, want.State.WorkingArea);
    EXPECT_EQ(got.State.ChartDisplayName, want.State.ChartDisplayName);
    // Both sides must agree on having a distance before either is dereferenced. If only one has
    // it, the function returns here.
    ASSERT_EQ(got.State.CurrentSetupDistance.has_value(),
              want.State.CurrentSetupDistance.has_value());
    if (want.State.CurrentSetupDistance) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*got.State.CurrentSetupDistance),
                  std::bit_cast<std::uint32_t>(*want.State.CurrentSetupDistance));
    }
    // The loop indexes got.Rows by the size of want.Rows, so unequal sizes have to end the
    // comparison first.
    ASSERT_EQ(got.Rows.size(), want.Rows.size());
    for (std::size_t i = 0; i < want.Rows.size(); ++i) {
        const auto& a = want.Rows[i];
        const auto& b = got.Rows[i];
        bool same = a.Texts == b.Texts;
        for (int k = 0; k < 9; ++k)
            same = same && std::bit_cast<std::uint32_t>(a.Values[k]) ==
                               std::bit_cast<std::uint32_t>(b.Values[k]);
        // Stops at the first differing row. One missing row shifts all those after it, and
        // reporting each of them would bury the cause.
        ASSERT_TRUE(same) << "row " << i << "\n want " << Describe(a) << "\n got  " << Describe(b);
    }
}

class SearchOracle : public ::testing::Test {
protected:
    // The library is generated on first use and shared by later tests in the same process; the
    // process id keeps parallel runs apart. The row range is not part of the directory name, so
    // tests asking for the same number of configurations must pass the same range: every call with
    // 50 uses 100 to 300.
    static fs::path Library(int configurations, int minRows, int maxRows) {
        const fs::path dir = fs::temp_directory_path() /
                             ("veltrano-search-library-" + std::to_string(configurations) + "-" +
                              std::to_string(::getpid()));
        if (!fs::exists(dir / "master.lst")) {
            sample::LibraryShape shape;
            shape.Configurations = configurations;
            shape.MinRows = minRows;
            shape.MaxRows = maxRows;
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_TRUE(sample::GenerateCraneLibrary(dir, shape, 7).ok());
        }
        return dir;
    }
    // Runs once after the last test of the suite. The sizes here must match those the tests pass
    // to Library; a new size left out would stay in the temporary directory. With the error code,
    // a failed removal does not throw.
    static void TearDownTestSuite() {
        std::error_code ec;
        for (int n : {50, 1000})
            fs::remove_all(fs::temp_directory_path() /
                               ("veltrano-search-library-" + std::to_string(n) + "-" +
                                std::to_string(::getpid())),
                           ec);
    }

    static void Compare(const SearchJob& job, const std::vector<int>& threads) {
        const SearchOutcome want = oracle::OracleSearch(job);
        // With no expected rows the row comparison would have nothing to check, so each job must
        // find at least one crane.
        EXPECT_FALSE(want.Rows.empty());
        for (int n : threads) {
            SCOPED_TRACE("threads " + std::to_string(n));
            SearchRunOptions opt;
            opt.Threads = n;
            ExpectSameOutcome(want, RunCraneSearch(job, opt));
        }
    }
};

TEST_F(SearchOracle, FiftyConfigurationsEveryJobAndSetting) {
    const fs::path dir = Library(50, 100, 300);
    DiscardStatistics all;
    for (const auto& [settingsName, settings] : test::OracleSettings())
        for (auto [jobName, job] : test::OracleJobs(dir)) {
            SCOPED_TRACE(std::string(jobName) + ", " + settingsName);
            // job is a copy made by the loop, so the settings changed here do not carry over to
            // another round.
            job.Settings = settings;
            Compare(job, {1, 2, 8});
            // Compare keeps its outcome to itself, so the reference search runs again for its
            // discards. They are summed over all jobs and settings: no single job has to meet
            // every reason.
            all.Add(oracle::OracleSearch(job).Discards);
        }
    // The library and jobs make every reason occur.
    for (int k = 0; k < kDiscardReasons; ++k)
        EXPECT_GT(all.Counts[k], 0) << "reason " << k + 1;
}

TEST_F(SearchOracle, AThousandConfigurations) {
    const fs::path dir = Library(1000, 15, 30);
    auto jobs = test::OracleJobs(dir);
    // These are positions in the list from OracleJobs, which must hold at least five jobs.
    // Reordering that list changes what is tested here.
    for (int pick : {0, 3, 4}) {
        SCOPED_TRACE(jobs[pick].name);
        Compare(jobs[pick].job, {1, 2, 8});
    }
}

TEST_F(SearchOracle, ACancelAfterChartKKeepsTheChartsBeforeIt) {
    const fs::path dir = Library(50, 100, 300);
    const SearchJob job = test::LibraryJob(dir);
    for (int k : {1, 7, 100}) {
        SCOPED_TRACE("cancel after chart " + std::to_string(k));
        const SearchOutcome want = oracle::OracleSearch(job, [k](int done) { return done == k; });
        EXPECT_EQ(want.Status, SearchStatus::Cancelled);
        EXPECT_EQ(want.ChartsEvaluated, k);
        for (int n : {1, 2, 8}) {
            SCOPED_TRACE("threads " + std::to_string(n));
            // A stop request cannot be withdrawn, so each run needs its own source. With a shared
            // one, the second thread count would start already cancelled.
            std::stop_source stop;
            SearchRunOptions opt;
            opt.Threads = n;
            opt.Stop = stop.get_token();
            // With several threads, others may be past chart k when the stop is requested. The
            // outcome must still equal the serial one, which holds exactly k charts.
            opt.Progress = [&](int done, int, int) {
                if (done == k) stop.request_stop();
            };
            ExpectSameOutcome(want, RunCraneSearch(job, opt));
        }
    }
}

TEST_F(SearchOracle, TheRepeatSearchReadsNoFile) {
    const fs::path dir = Library(50, 100, 300);
    const SearchJob job = test::LibraryJob(dir);
    // Earlier tests in this process may have filled the caches; emptying them makes the first
    // search read from disk, so that the repeat has something to save.
    ClearParseCaches();
    const SearchOutcome first = RunCraneSearch(job);
    const auto reads = ParseCacheCounters().fileReads;
    EXPECT_GT(reads, 0);
    const SearchOutcome again = RunCraneSearch(job);
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
    ExpectSameOutcome(first, again);
}

// The graphical search, its frames taken as fast as they come (so that many
// rows are recorded with their tests' notes) and with the pause after
// results, finds what the search finds, on one thread and on several.
TEST_F(SearchOracle, TheGraphicalSearchFindsWhatTheSearchFinds) {
    const fs::path dir = Library(50, 100, 300);
    for (const auto& [settingsName, settings] : test::OracleSettings())
        for (auto [jobName, job] : test::OracleJobs(dir)) {
            job.Settings = settings;
            const SearchOutcome want = oracle::OracleSearch(job);
            // A set, because a chart can give several rows: rows naming charts A, A and B leave
            // two entries, and so two pauses are expected below.
            std::set<std::string> chartsWithResults;
            for (const SearchResultRow& r : want.Rows)
                chartsWithResults.insert(r.Texts[1]);
            for (const bool pausing : {false, true})
                for (const int threads : {1, 8}) {
                    SCOPED_TRACE(std::string(jobName) + ", " + settingsName + ", threads " +
                                 std::to_string(threads) + (pausing ? ", pausing" : ""));
                    // Every chart posed afresh, none taken from a kept verdict.
                    ClearParseCaches();
                    SearchSketchRecorder sketch;
                    std::atomic<int> frames{0};
                    // A frame asked for before the search starts: the first
                    // row posed records it, however the clock below is
                    // scheduled on a busy machine.
                    sketch.Ask();
                    // The thread uses sketch and frames by reference. Being declared after them,
                    // it is stopped and joined before they are destroyed, even on an early exit.
                    std::jthread clock([&](std::stop_token stop) {
                        SketchedRow row;
                        while (!stop.stop_requested()) {
                            sketch.Ask();
                            if (sketch.Take(row) && !row.Title.empty()) ++frames;
                            std::this_thread::yield();
                        }
                    });
                    SearchRunOptions opt;
                    opt.Threads = threads;
                    opt.Sketch = &sketch;
                    std::set<std::string> shown;
                    int pauses = 0;
                    // The callback changes pauses and shown without a lock, so this test relies on
                    // its calls not overlapping.
                    if (pausing)
                        opt.PauseAfterResults = [&](const SketchedRow& taken) {
                            ++pauses;
                            shown.insert(taken.Title);
                            EXPECT_TRUE(taken.Note.SecondPart);
                            EXPECT_FALSE(taken.Note.FailingStrut);
                        };
                    const SearchOutcome got = RunCraneSearch(job, opt);
                    clock.request_stop();
                    // Joining first leaves this thread the only one taking frames. The Take that
                    // follows picks up a frame recorded after the clock's last look, which in a
                    // quick search may be the only one.
                    clock.join();
                    if (SketchedRow row; sketch.Take(row) && !row.Title.empty()) ++frames;
                    ExpectSameOutcome(want, got);
                    EXPECT_GT(frames.load(), 0);
                    if (pausing) {
                        // Once for each chart that gave results, with its row.
                        EXPECT_EQ(pauses, static_cast<int>(chartsWithResults.size()));
                        EXPECT_EQ(shown.count(std::string()), 0u);
                    }
                }
        }
}

// The capacity summaries read each chart the search read from the parse
// cache, and give the figures the charts read in full give.
TEST_F(SearchOracle, TheSummariesReadTheChartsTheSearchRead) {
    const fs::path dir = Library(50, 100, 300);
    const SearchJob job = test::LibraryJob(dir);
    ClearParseCaches();
    (void)RunCraneSearch(job);
    // Taken after the search, so that the difference at the end covers only what the summaries
    // read.
    const auto reads = ParseCacheCounters().fileReads;
    int lists = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".lst" || e.path().filename() == "master.lst") continue;
        ++lists;
        SCOPED_TRACE(e.path().filename().string());
        const ListSummary got = SummariseChartList(e.path());
        EXPECT_TRUE(got.Problems.empty());
        auto text = ReadTextFile(e.path());
        ASSERT_TRUE(text);
        // Totals and index belong together and start empty for each list, then gather the
        // capacities of all its charts.
        std::vector<RadiusTotals> totals;
        RadiusIndex index;
        for (const std::string& name : ParseChartIndex(*text)) {
            // The expected figures come from the files directly. The bound on reads at the end
            // holds only while these reads stay out of the cache's counter.
            auto bytes = ReadFileBytes(dir / name);
            ASSERT_TRUE(bytes) << name;
            auto chart = ParseChart(*bytes, name);
            ASSERT_TRUE(chart) << name;
            AddChartCapacities(*chart, totals, index);
        }
        std::vector<SummaryRow> want;
        for (const RadiusTotals& t : totals)
            want.push_back(SummariseTotals(t));
        // The comparison of rows depends on their order, so the expected rows are sorted before
        // it.
        SortCapacitySummary(want);
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(got.Rows, want);
    }
    // One list for each of the 50 configurations generated, which also shows that the loop did not
    // pass over an empty directory.
    EXPECT_EQ(lists, 50);
    // At most the lists themselves were read: no chart a second time.
    EXPECT_LE(ParseCacheCounters().fileReads - reads, lists);
}

} // namespace
} // namespace veltrano
