// Capacity summaries: the figures per radius, the file form, the walk over
// the data folder and the rebuild of summaries whose charts have changed.
#include "finder_fixture.h"

#include "cranedata/parse_cache.h"
#include "platform/folders.h"
#include "util/number_format.h"
#include "wizard/finder/capacity_summary.h"
#include "wizard/finder/summary_build.h"

#include <clocale>
#include <thread>

namespace veltrano::test {
namespace {

class SummaryTest : public FinderTest {
protected:
    void WriteGoldenFolder() {
        // r 10: 10000, 20000, 0 -> 15000/20000; r 12.5: 0.4 -> 0/0;
        // r 20: 2.5 -> average 3, maximum 2; r 30: 3.5 -> 4/4; r 5 only in
        // the second chart, so the rows need sorting.
        WriteChartFile(
            "A.bin", {R(100, 10, 10000), R(100, 12.5f, 0.4f), R(100, 20, 2.5f), R(100, 30, 3.5f)});
        WriteChartFile("b.BIN", {R(120, 10, 20000), R(130, 10, 0), R(120, 5, 7000)});
        WriteList("CRANE.LST", {"A.bin", "B.bin"});
        // The data folder's crane index is no chart list.
        WriteList("master.lst", {"A.bin"});
    }
    // The summaries of the data folder's lists, in the user's cache.
    fs::path Cache() const { return SummaryCacheFolder(dataDir); }
    std::string Summary(const std::string& name) const {
        auto bytes = ReadFileBytes(Cache() / name);
        return bytes ? *bytes : std::string("(missing)");
    }
    static constexpr const char* kGolden =
        "5,7000,7000\r\n10,15000,20000\r\n12.5,0,0\r\n20,3,2\r\n30,4,4\r\n";
};

TEST(SummaryFigures, EachEdgeCaseOfTheRowRule) {
    struct Case {
        std::vector<float> caps;
        float average, maximum;
    } cases[] = {
        {{10000, 20000, 0}, 15000, 20000}, // zero neither summed in nor counted
        {{0, 0}, 0, 0},                    // nothing above zero
        {{0.4f}, 0, 0},                    // "###" gives no digits
        {{2.5f}, 3, 2},                    // average halves away, maximum halves to even
        {{3.5f}, 4, 4},
        {{-100, 300}, 200, 300}, // a negative value is summed, not counted
    };
    for (const auto& c : cases) {
        const SummaryRow row = SummariseRadius({7.5f, c.caps});
        EXPECT_EQ(row.Radius, 7.5f);
        EXPECT_EQ(row.Average, c.average) << c.caps.front();
        EXPECT_EQ(row.Maximum, c.maximum) << c.caps.front();
    }
}

TEST(SummaryFigures, NumbersKeepThePointUnderACommaLocale) {
    SetNumberLocale({",", "."});
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string keep = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = WriteCapacitySummaryText({{12.5f, 41230, 60000}, {40, 1, 2}});
    std::setlocale(LC_NUMERIC, keep.c_str());
    ResetNumberLocale();
    EXPECT_EQ(text, "12.5,41230,60000\r\n40,1,2\r\n");
}

TEST(SummaryFigures, ReaderTakesExponentsAndLineEndsAlike) {
    auto rows = ParseCapacitySummary("30,1.5E4,2e4\n10,5,6,20,7,8\r\n", "x.lwc");
    ASSERT_TRUE(rows) << rows.error().description;
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0], (SummaryRow{10, 5, 6}));
    EXPECT_EQ((*rows)[1], (SummaryRow{20, 7, 8}));
    EXPECT_EQ((*rows)[2], (SummaryRow{30, 15000, 20000}));
    auto bad = ParseCapacitySummary("10,abc,5\r\n", "bad.lwc");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().description.find("bad.lwc"), std::string::npos);
    auto empty = ParseCapacitySummary("", "e.lwc");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(SummaryFigures, SummaryNames) {
    EXPECT_EQ(SummaryNameForList("CRANE.LST"), "CRANE.lwc");
    EXPECT_EQ(SummaryNameForList("crane.lst"), "crane.lwc");
    EXPECT_EQ(SummaryNameForList("MASTER.LST"), "");
    EXPECT_EQ(SummaryNameForList("cranelst"), "");
    EXPECT_EQ(SummaryNameForList(".lst"), "");
}

TEST_F(SummaryTest, GoldenSummaryFromTwoChartsAndAList) {
    WriteGoldenFolder();
    const SummaryBuildReport report = BuildCapacitySummaries(dataDir);
    EXPECT_TRUE(report.WalkComplete);
    EXPECT_EQ(report.Lists, 1);
    EXPECT_EQ(report.Written, 1);
    EXPECT_TRUE(report.Problems.empty());
    EXPECT_EQ(Summary("CRANE.lwc"), kGolden);
    EXPECT_FALSE(fs::exists(dataDir / "CRANE.LST.lwc"));
    // The marker is empty and never overwritten by the crane index.
    EXPECT_FALSE(fs::exists(dataDir / "master.lwc"));
    ASSERT_TRUE(fs::exists(Cache() / "master.lwc"));
    EXPECT_EQ(fs::file_size(Cache() / "master.lwc"), 0u);
    EXPECT_TRUE(HasSummaryMarker(dataDir));

    const auto listed = ListCapacitySummaries(dataDir);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Name, "CRANE.lwc");
    EXPECT_EQ(listed[0].ConfigFile, "CRANE.cfg");
    EXPECT_EQ(listed[0].Path, Cache() / "CRANE.lwc");
    EXPECT_FALSE(fs::exists(dataDir / "CRANE.lwc"));
}

TEST_F(SummaryTest, AChangedChartRebuildsItsSummary) {
    WriteGoldenFolder();
    BuildCapacitySummaries(dataDir);
    ASSERT_EQ(Summary("CRANE.lwc"), kGolden);
    // A second build finds it up to date.
    EXPECT_EQ(BuildCapacitySummaries(dataDir).Written, 0);

    // The chart is derated; the marker is there, yet the listing rebuilds.
    WriteChartFile("A.bin",
                   {R(100, 10, 9000), R(100, 12.5f, 0.4f), R(100, 20, 2.5f), R(100, 30, 3.5f)});
    ASSERT_TRUE(HasSummaryMarker(dataDir));
    const auto listed = ListCapacitySummaries(dataDir);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(Summary("CRANE.lwc"),
              "5,7000,7000\r\n10,14500,20000\r\n12.5,0,0\r\n20,3,2\r\n30,4,4\r\n");
}

// Summaries are written without waiting for the disk: one a crash left
// empty, ended inside a line or with its end never filled in is made again
// when it is next looked at, though it is newer than its charts.
TEST_F(SummaryTest, ASummaryACrashCutShortIsMadeAgain) {
    WriteGoldenFolder();
    BuildCapacitySummaries(dataDir);
    ASSERT_EQ(Summary("CRANE.lwc"), kGolden);
    const std::string golden = kGolden;
    const std::string damaged[] = {"", golden.substr(0, 20), golden.substr(0, golden.size() - 1),
                                   golden.substr(0, golden.size() - 4) + std::string(4, '\0')};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(WriteFileAtomic(Cache() / "CRANE.lwc", bytes));
        const auto listed = ListCapacitySummaries(dataDir);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(Summary("CRANE.lwc"), kGolden);
    }
    // A whole one stays as it is.
    EXPECT_EQ(BuildCapacitySummaries(dataDir).Written, 0);
}

// The rows of charts the search has already packed and kept give the same
// summary as the chart files read anew.
TEST_F(SummaryTest, ChartsTheSearchKeptGiveTheSameSummary) {
    WriteGoldenFolder();
    ClearParseCaches();
    ASSERT_TRUE(CachedPackedChartAt(dataDir / "A.bin", "A.bin"));
    ASSERT_TRUE(CachedPackedChartAt(dataDir / "b.BIN", "b.BIN"));
    const long long reads = ParseCacheCounters().fileReads;
    EXPECT_EQ(BuildCapacitySummaries(dataDir).Written, 1);
    EXPECT_EQ(Summary("CRANE.lwc"), kGolden);
    EXPECT_EQ(ParseCacheCounters().fileReads - reads, 1); // the list; the charts were kept
}

TEST_F(SummaryTest, AChartPutInPlaceWithAnOldTimeStillRebuilds) {
    WriteGoldenFolder();
    BuildCapacitySummaries(dataDir);
    // Unpacked with its maker's time stamp, long before the summary.
    WriteChartFile("b.BIN", {R(120, 10, 12000), R(130, 10, 0), R(120, 5, 7000)});
    fs::last_write_time(dataDir / "b.BIN",
                        fs::last_write_time(Cache() / "CRANE.lwc") - std::chrono::hours(24 * 400));
    ListCapacitySummaries(dataDir);
    EXPECT_EQ(Summary("CRANE.lwc"),
              "5,7000,7000\r\n10,11000,12000\r\n12.5,0,0\r\n20,3,2\r\n30,4,4\r\n");
}

TEST_F(SummaryTest, ListsInSubFoldersAreSummarisedInTheirOwnCache) {
    WriteGoldenFolder();
    const fs::path sub = dataDir / "Metric";
    WriteChartFile("M.bin", {R(30, 3, 5000)}, sub);
    WriteList("m.lst", {"M.bin"}, sub);
    const SummaryBuildReport report = BuildCapacitySummaries(dataDir);
    EXPECT_EQ(report.Lists, 2);
    EXPECT_FALSE(fs::exists(sub / "m.lwc"));
    auto st = ReadFileBytes(SummaryCacheFolder(sub) / "m.lwc");
    ASSERT_TRUE(st);
    EXPECT_EQ(*st, "3,5000,5000\r\n");
    // The listing reads one folder only.
    EXPECT_EQ(ListCapacitySummaries(dataDir).size(), 1u);
}

TEST_F(SummaryTest, UnsafeAndMissingChartNamesAreSkippedAndReported) {
    WriteChartFile("A.bin", {R(100, 10, 10000)});
    // A chart beside the data folder, which the list tries to reach.
    WriteChartFile("outside.bin", {R(100, 10, 99000)}, env.root());
    WriteList("X.lst", {"../outside.bin", "sub/A.bin", "A.bin", "gone.bin"});
    const SummaryBuildReport report = BuildCapacitySummaries(dataDir);
    EXPECT_EQ(Summary("X.lwc"), "10,10000,10000\r\n");
    ASSERT_EQ(report.Problems.size(), 3u);
    EXPECT_NE(report.Problems[0].Description.find("../outside.bin"), std::string::npos);
    EXPECT_NE(report.Problems[2].Description.find("gone.bin"), std::string::npos);
    EXPECT_FALSE(fs::exists(env.root() / "outside.lwc"));
}

TEST_F(SummaryTest, AShortChartAddsNothingAndTheOthersStay) {
    WriteChartFile("A.bin", {R(100, 10, 10000), R(100, 20, 8000)});
    WriteChartFile("S.bin", {R(100, 10, 50000), R(100, 20, 40000)});
    std::string shortChart = Read("S.bin");
    Write("S.bin", shortChart.substr(0, shortChart.size() - 10));
    WriteList("X.lst", {"A.bin", "S.bin"});
    const SummaryBuildReport report = BuildCapacitySummaries(dataDir);
    EXPECT_EQ(Summary("X.lwc"), "10,10000,10000\r\n20,8000,8000\r\n");
    ASSERT_EQ(report.Problems.size(), 1u);
    EXPECT_EQ(report.Problems[0].File, "S.bin");
}

TEST_F(SummaryTest, AnEmptyListGivesAnEmptySummary) {
    WriteList("E.lst", {});
    BuildCapacitySummaries(dataDir);
    EXPECT_TRUE(fs::exists(Cache() / "E.lwc"));
    EXPECT_EQ(Summary("E.lwc"), "");
}

// A data folder that cannot be written: every write into it fails.
Status FailInDataFolder(AtomicWriteStage stage, const fs::path& temporary) {
    if (stage == AtomicWriteStage::Open && temporary.parent_path().filename() == "data")
        return AppError{errnum::PermissionDenied, "read-only"};
    return {};
}
bool OnlyOutsideDataFolder(const fs::path& folder) {
    return folder.filename() != "data";
}
struct ReadOnlyData {
    ReadOnlyData() {
        SetAtomicWriteHook(&FailInDataFolder);
        SetSummaryStageHook(&OnlyOutsideDataFolder);
    }
    ~ReadOnlyData() {
        SetAtomicWriteHook(nullptr);
        SetSummaryStageHook(nullptr);
    }
};

TEST_F(SummaryTest, AReadOnlyFolderPutsSummariesInTheCache) {
    WriteGoldenFolder();
    SummaryBuildReport report;
    std::vector<ListedSummary> listed;
    {
        ReadOnlyData readOnly;
        report = BuildCapacitySummaries(dataDir);
        listed = ListCapacitySummaries(dataDir);
    }
    EXPECT_EQ(report.Written, 1);
    EXPECT_FALSE(fs::exists(dataDir / "CRANE.lwc"));
    EXPECT_FALSE(fs::exists(dataDir / "master.lwc"));
    const fs::path cache = SummaryCacheFolder(dataDir);
    EXPECT_EQ(cache.parent_path().parent_path(), UserCacheFolder());
    EXPECT_TRUE(HasSummaryMarker(dataDir));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Path, cache / "CRANE.lwc");
    auto bytes = ReadFileBytes(listed[0].Path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kGolden);
}

TEST_F(SummaryTest, AStaleSummaryBesideAReadOnlyListGivesWayToTheCache) {
    WriteGoldenFolder();
    Write("CRANE.lwc", "10,99000,99000\r\n");
    // Written long ago, before the charts.
    fs::last_write_time(dataDir / "CRANE.lwc",
                        fs::last_write_time(dataDir / "A.bin") - std::chrono::hours(48));
    std::vector<ListedSummary> listed;
    {
        ReadOnlyData readOnly;
        listed = ListCapacitySummaries(dataDir);
    }
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Path, SummaryCacheFolder(dataDir) / "CRANE.lwc");
}

TEST_F(SummaryTest, TheMarkerWaitsForTheWholeWalkAndTheBuildRunsOnce) {
    WriteGoldenFolder();
    EXPECT_FALSE(HasSummaryMarker(dataDir));
    const SummaryListing first = PrepareCapacitySummaries(dataDir, dataDir);
    EXPECT_TRUE(first.Built);
    EXPECT_EQ(first.Summaries.size(), 1u);
    const SummaryListing second = PrepareCapacitySummaries(dataDir, dataDir);
    EXPECT_FALSE(second.Built);
    EXPECT_EQ(second.Summaries.size(), 1u);
    // A folder holding only the marker lists nothing.
    const fs::path other = env.root() / "other";
    fs::create_directories(other);
    WriteFileAtomic(other / "master.lwc", "");
    WriteFileAtomic(other / "orphan.lwc", "10,1,2\r\n");
    EXPECT_TRUE(ListCapacitySummaries(other).empty());
}

TEST_F(SummaryTest, ParallelBuildWritesTheSameFiles) {
    for (int k = 0; k < 24; ++k) {
        const std::string b = "C" + std::to_string(k);
        WriteChartFile(b + "a.bin", {R(100, 10.0f + k, 1000.0f * k), R(100, 40, 500)});
        WriteChartFile(b + "b.bin", {R(110, 10.0f + k, 700.0f * k + 3), R(110, 35, 900)});
        WriteList(b + ".lst", {b + "a.bin", b + "b.bin"});
    }
    BuildCapacitySummaries(dataDir, {});
    std::vector<std::string> serial;
    for (int k = 0; k < 24; ++k)
        serial.push_back(Summary("C" + std::to_string(k) + ".lwc"));
    for (int k = 0; k < 24; ++k)
        fs::remove(Cache() / ("C" + std::to_string(k) + ".lwc"));
    SummaryBuildOptions o;
    o.Threads = 4;
    std::atomic<int> done{0}, total{0};
    o.Done = &done;
    o.Total = &total;
    EXPECT_EQ(BuildCapacitySummaries(dataDir, o).Written, 24);
    EXPECT_EQ(done.load(), 24);
    EXPECT_EQ(total.load(), 24);
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(Summary("C" + std::to_string(k) + ".lwc"), serial[static_cast<std::size_t>(k)]);
}

} // namespace
} // namespace veltrano::test
