/*
 * Checks the index kept for a crane configuration, a list of records that pair a chart file with
 * its boom, jib, offset and tower lengths. Most tests load a sample crane, then build, read, age
 * or damage its index and compare the records in memory with those on disk. The functions under
 * test work through global state (the chosen crane, its loaded data, the preferences), so a test
 * sets these first: units, crane file, load, then column flags. Reading an index and judging
 * whether it still fits the charts are separate steps, and the rebuild call joins them. The later
 * tests cover index names, column flags, records made from length lists, and how failures are
 * reported.
 */
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/data_folder.h"
#include "cranedata/list_files.h"
#include "cranedata/wizard_records.h"
#include "library/chart_owners.h"
#include "library/config_index.h"
#include "library/config_index_file.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

// Adds to the crane data fixture the means to look at an index from two sides: the records held in
// memory, in display units, and the bytes on disk, in feet. Comparing the two is how the tests
// catch a conversion left out or done twice.
class ConfigIndexTest : public CraneDataTest {
protected:
    // The chart owner cache belongs to the process, not to the fixture, so it is emptied before
    // and after a test. Otherwise owners found in one test's data folder could answer for the next
    // one.
    void SetUp() override {
        CraneDataTest::SetUp();
        ClearChartOwnerCache();
    }
    void TearDown() override { ClearChartOwnerCache(); }
    // The order matters: the units are set before anything reads them, and the column flags come
    // last because they depend on the crane type and jib list that the load fills in. A failed
    // ASSERT here leaves this helper but not the calling test.
    void OpenSample(bool metric = false) {
        prefs().MetricUnits = metric ? 1 : 0;
        prefs().LengthFactor = metric ? 0.3048 : 1.0;
        WriteSample();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        ASSERT_TRUE(LoadCraneFile());
        SetWizardColumnFlags(craneChoice(), selectedCraneData());
    }
    // Element 0 of the record list is a placeholder and real records start at 1, so the list must
    // hold at least that one element. The result is a copy, which lets a test keep it while the
    // global list is wiped and read again.
    std::vector<WizardRecord> Records() const {
        const auto& r = craneChoice().Configurations.WizardRecords;
        return {r.begin() + 1, r.end()};
    }
    // The program's indexes go to the user's cache for the data folder; one
    // the data folder ships is read when the cache has none.
    fs::path Cached(const std::string& name) const { return DataFolderCacheCopies(dataDir) / name; }
    // The cached copy wins when both folders have one. After a rebuild, an outdated index may
    // still lie in the data folder, and the tests must then look at the new one in the cache.
    fs::path IndexPath(const std::string& name) const {
        return fs::exists(Cached(name)) ? Cached(name) : dataDir / name;
    }
    // An unreadable file gives an empty string, which leaves it to the caller's parse to report
    // the failure.
    std::string IndexBytes(const std::string& name) const {
        auto bytes = ReadFileBytes(IndexPath(name));
        return bytes ? *bytes : std::string();
    }
    // Parses the file directly instead of through GetWizardFile, so the lengths stay in feet and
    // the records in memory are untouched. The layout is taken from the current crane, so its
    // column flags must be set before. A failed parse is recorded as a test failure and yields an
    // empty list.
    std::vector<WizardRecord> StoredRecords() {
        auto back = ParseConfigurationIndex(
            IndexBytes("LC150.wzd"), WizardLayoutOf(craneChoice().Configurations), "LC150.wzd");
        EXPECT_TRUE(back) << (back ? "" : back.error().description);
        return back ? *back : std::vector<WizardRecord>{};
    }
    bool Names(const std::string& chart) const {
        for (const auto& r : Records())
            if (r.ChartFile == chart) return true;
        return false;
    }
    // Moves the write time back from its present value, for an index or a chart alike: a chart has
    // no cached copy, so IndexPath falls through to the data folder. Zero seconds leaves the time
    // as it was.
    void SetOlder(const std::string& name, std::chrono::seconds by) {
        auto p = IndexPath(name);
        fs::last_write_time(p, fs::last_write_time(p) - by);
    }
};

// The sample crane's charts: the main boom at 27 boom lengths, two fixed-jib
// charts at 16 each.
constexpr int kSampleRecords = 27 + 16 + 16;

} // namespace

// The first read fails because neither folder holds an index yet; the rebuild then writes one to
// the cache and leaves the data folder alone. The count is one record per chart row: 27 + 16 + 16
// = 59.
TEST_F(ConfigIndexTest, AMissingIndexIsBuiltFromTheChartsAndReadBackTheSame) {
    OpenSample();
    EXPECT_FALSE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    ASSERT_TRUE(fs::exists(Cached("LC150.wzd")));
    EXPECT_FALSE(fs::exists(dataDir / "LC150.wzd"));
    const auto built = Records();
    EXPECT_EQ(built.size(), static_cast<std::size_t>(kSampleRecords));
    EXPECT_EQ(craneChoice().MinBoomLength, 40.0f);
    EXPECT_EQ(craneChoice().MaxBoomLength, 300.0f);
    EXPECT_TRUE(Names("LC150_JIB40_05.bin"));

    // Wipes the records down to the placeholder and sets impossible boom limits, so the checks
    // below can pass only if the read restores both from the file.
    craneChoice().Configurations.WizardRecords.assign(1, {});
    craneChoice().MinBoomLength = craneChoice().MaxBoomLength = -1;
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_EQ(Records(), built);
    EXPECT_EQ(craneChoice().MinBoomLength, 40.0f);
    EXPECT_EQ(craneChoice().MaxBoomLength, 300.0f);
    EXPECT_TRUE(WizardIndexAgreesWithCharts(craneChoice()));
}

// The lengths are converted on the way to the screen and the file keeps feet. A 100 ft boom with a
// 40 ft jib shows as 30.48 and 12.19 (12.192 rounded), while the 5 degree offset is not scaled.
TEST_F(ConfigIndexTest, MetricRecordsAreShownInMetresAndStoredInFeet) {
    OpenSample(true);
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    const auto shown = Records();
    const auto stored = StoredRecords();
    ASSERT_EQ(shown.size(), stored.size());
    bool sawJib = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(stored[i].ChartFile + " " + std::to_string(stored[i].BoomLength));
        EXPECT_EQ(shown[i].BoomLength, RoundAsShown(stored[i].BoomLength * 0.3048));
        EXPECT_EQ(shown[i].JibLength, RoundAsShown(stored[i].JibLength * 0.3048));
        EXPECT_EQ(shown[i].JibOffset, stored[i].JibOffset); // an angle stays as it is
        if (stored[i].BoomLength == 100 && stored[i].JibLength == 40) {
            sawJib = true;
            EXPECT_EQ(shown[i].BoomLength, 30.48f);
            EXPECT_EQ(shown[i].JibLength, 12.19f);
            EXPECT_EQ(shown[i].JibOffset, 5.0f);
        }
    }
    // Without this the fixed numbers above could go unchecked, since the loop passes even if no
    // record has that boom and jib.
    EXPECT_TRUE(sawJib);
    // Feet, whatever the units.
    EXPECT_EQ(craneChoice().MaxBoomLength, 300.0f);
    // Reading back must give the same metres. Had metres been stored, the read would scale them
    // again and 30.48 would come back as about 9.29.
    auto written = Records();
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_EQ(Records(), written);
}

TEST_F(ConfigIndexTest, AnEmptyIndexIsReadAsNoRecords) {
    OpenSample();
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    // The length is passed explicitly because a string made from the bare literal would stop at
    // its first zero byte and the file would be empty.
    Write("LC150.wzd", std::string("\0\0", 2));
    craneChoice().MinBoomLength = 5;
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_TRUE(Records().empty());
    // With no record to narrow them, the limits end at 1000 and 0, minimum above maximum, and the
    // earlier 5 is gone. Code that uses them as a range has to allow for this.
    EXPECT_EQ(craneChoice().MinBoomLength, 1000.0f);
    EXPECT_EQ(craneChoice().MaxBoomLength, 0.0f);
    EXPECT_TRUE(WizardIndexAgreesWithCharts(craneChoice())); // no chart names the crane
}

TEST_F(ConfigIndexTest, AnIndexOfAnotherLayoutIsRebuiltNotMisread) {
    OpenSample();
    // Written as if the crane had a tower column.
    auto other = WriteConfigurationIndex({{120, 0, 0, 80, "LC150_MAIN.bin"}}, {true, true});
    Write("LC150.wzd", other.value());
    // Recognisable values put in memory beforehand show that a refused read changes neither the
    // records nor the boom limits.
    craneChoice().Configurations.WizardRecords = {{}, {1, 2, 3, 4, "keep.bin"}};
    craneChoice().MinBoomLength = 7;
    EXPECT_FALSE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    ASSERT_EQ(Records().size(), 1u); // left as they were
    EXPECT_EQ(Records()[0].ChartFile, "keep.bin");
    EXPECT_EQ(craneChoice().MinBoomLength, 7.0f);

    // The rebuild writes to the cache, so StoredRecords now reads that copy and not the refused
    // one in the data folder.
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_EQ(Records().size(), static_cast<std::size_t>(kSampleRecords));
    EXPECT_EQ(StoredRecords().size(), static_cast<std::size_t>(kSampleRecords));
}

TEST_F(ConfigIndexTest, AFailedWriteLeavesTheOldIndexAndStillShowsDisplayUnits) {
    OpenSample(true);
    const std::string old =
        WriteConfigurationIndex({{100, 0, 0, 0, "old.bin"}}, {true, false}).value();
    Write("LC150.wzd", old);
    // The replacement of the file fails as a full disk would.
    SetAtomicWriteHook(veltrano::test::FailEveryAtomicWrite);
    // The records go in as feet. The write call converts them in place for display even when
    // saving fails, so 100 and 40 become 30.48 and 12.19 below; a caller must not convert them
    // again.
    craneChoice().Configurations.WizardRecords = {{}, {100, 40, 5, 0, "LC150_JIB40_05.bin"}};
    Status st = PrintWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    // The hook is global, so it is taken off before any check; a check that ended the test early
    // would otherwise leave writes failing for the tests that follow.
    SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(st);
    EXPECT_EQ(Read("LC150.wzd"), old);
    ASSERT_EQ(MessagesShown(), 1);
    // The program's own copy failed, not the crane data.
    EXPECT_NE(LastMessage().find("could not save its own file LC150.wzd"), std::string::npos);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].BoomLength, 30.48f);
    EXPECT_EQ(Records()[0].JibLength, 12.19f);
    EXPECT_EQ(Records()[0].JibOffset, 5.0f);
}

TEST_F(ConfigIndexTest, TheIndexIsRebuiltWhenChartsAreAddedOrRemoved) {
    OpenSample();
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_TRUE(WizardIndexAgreesWithCharts(craneChoice()));

    // Unchanged: read, not written again.
    SetOlder("LC150.wzd", std::chrono::seconds(0));
    // Equal write times before and after show that an index which still agrees with its charts is
    // not rewritten.
    const auto before = fs::last_write_time(Cached("LC150.wzd"));
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_EQ(fs::last_write_time(Cached("LC150.wzd")), before);

    // A chart added, even one whose file is older than the index.
    auto crane = sample::LatticeCrawler126();
    // Copies one of the 16-row jib charts and gives its rows a jib and offset of their own, so the
    // rebuilt index grows from 59 to 75 records.
    ChartFile added = crane.Charts[1].Chart;
    for (auto& row : added.Rows)
        row.JibLength = 50, row.JibOffset = 30;
    Write("LC150_JIB50_30.bin", WriteChart(added));
    SetOlder("LC150_JIB50_30.bin", std::chrono::hours(24));
    // Reading succeeds although the index is out of date; only the comparison with the charts
    // tells. As the new chart is a day older than the index, its file time cannot give it away.
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_FALSE(WizardIndexAgreesWithCharts(craneChoice()));
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_TRUE(Names("LC150_JIB50_30.bin"));
    EXPECT_EQ(Records().size(), static_cast<std::size_t>(kSampleRecords + 16));

    // A chart removed.
    fs::remove(dataDir / "LC150_JIB60_15.bin");
    // Removing a 16-row chart brings the count from 75 back to 59, the same as at the start, so
    // the chart names have to be checked as well as the number.
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_FALSE(WizardIndexAgreesWithCharts(craneChoice()));
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_FALSE(Names("LC150_JIB60_15.bin"));
    EXPECT_EQ(StoredRecords().size(), static_cast<std::size_t>(kSampleRecords));

    // A chart of the configuration changed after the index was written.
    SetOlder("LC150.wzd", std::chrono::hours(1));
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_FALSE(WizardIndexAgreesWithCharts(craneChoice()));

    // Charts of other configurations and charts without rows change nothing.
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    // Neither chart should yield a record for this crane: one names another configuration, the
    // other has no rows. If they counted, the index would never agree and would be rebuilt on each
    // use. Both are aged a day so that file times play no part.
    ChartFile foreign = added;
    foreign.ConfigFile = "Other.cfg";
    Write("OTHER.bin", WriteChart(foreign));
    ChartFile empty = added;
    empty.Rows.clear();
    Write("EMPTY.bin", WriteChart(empty));
    SetOlder("OTHER.bin", std::chrono::hours(24));
    SetOlder("EMPTY.bin", std::chrono::hours(24));
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_TRUE(WizardIndexAgreesWithCharts(craneChoice()));
}

// The index is written after the charts, so its time looks current and it reads without error.
// What betrays it is that charts exist for the crane while it lists none; with no charts at all,
// an empty index does agree.
TEST_F(ConfigIndexTest, AnEmptyIndexNeverHidesChartsThatExist) {
    OpenSample();
    Write("LC150.wzd",
          WriteConfigurationIndex({}, WizardLayoutOf(craneChoice().Configurations)).value());
    SetOlder("LC150.wzd", std::chrono::seconds(0));
    ASSERT_TRUE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(WizardIndexAgreesWithCharts(craneChoice()));
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    EXPECT_EQ(Records().size(), static_cast<std::size_t>(kSampleRecords));
}

TEST_F(ConfigIndexTest, IndexNameComesFromTheConfigurationName) {
    struct Case {
        const char* config;
        const char* index;
    };
    // The ending is matched in either case and the stem keeps its own case. A doubled ending goes
    // entirely, so "a.cfg.cfg" gives "a.wzd". A name without the ending has no index name at all.
    const Case cases[] = {{"abc.cfg", "abc.wzd"},
                          {"ABC.CFG", "ABC.wzd"},
                          {"a.cfg.cfg", "a.wzd"},
                          {"noext", ""},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        craneChoice().CurrentCraneFile = c.config;
        EXPECT_EQ(WizardFileName(craneChoice()), c.index);
    }
    // The loop leaves the last case, an empty configuration name, as the current crane. With no
    // index name, both reading and writing must fail.
    EXPECT_FALSE(GetWizardFile(craneChoice(), prefs().LengthFactor));
    EXPECT_FALSE(PrintWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping));
}

TEST_F(ConfigIndexTest, ColumnFlagsFollowTheCraneKind) {
    struct Case {
        std::int16_t type;
        int jibs;
        bool offset, tower, offsetIsLength;
    };
    // The jib count matters as well as the type. For 129 and 300 a second jib entry brings in the
    // offset column, which then holds the fixed jib's length instead of an angle; 130 does the
    // same but also has a tower column.
    const Case cases[] = {
        {126, 3, true, false, false},  {103, 2, true, true, false},   {108, 1, true, true, false},
        {129, 1, false, false, false}, {129, 2, true, false, true},   {130, 1, false, true, false},
        {130, 3, true, true, true},    {300, 1, false, false, false}, {300, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " with " + std::to_string(c.jibs));
        craneChoice().CraneTypeCode = c.type;
        // Element 0 of a length list is the number of entries, stored as a float: three jibs give
        // {3, 10, 20, 30}.
        selectedCraneData().JibLengthList.assign(1, static_cast<float>(c.jibs));
        for (int i = 0; i < c.jibs; ++i)
            selectedCraneData().JibLengthList.push_back(10.0f * (i + 1));
        SetWizardColumnFlags(craneChoice(), selectedCraneData());
        const auto& w = craneChoice().Configurations;
        EXPECT_EQ(w.WizardHasJibOffsetColumn, c.offset);
        EXPECT_EQ(w.WizardHasTowerColumn, c.tower);
        EXPECT_EQ(w.JibOffsetIsLength, c.offsetIsLength);
    }
}

namespace {
// Builds a list in that counted form: {100, 120, 140} becomes {3, 100, 120, 140}, and an empty
// list becomes {0}.
std::vector<float> Counted(std::initializer_list<float> v) {
    std::vector<float> out{static_cast<float>(v.size())};
    out.insert(out.end(), v);
    return out;
}
} // namespace

TEST_F(ConfigIndexTest, RecordsFromTheLengthLists) {
    auto& cd = selectedCraneData();
    cd.BoomLengthList = Counted({100, 120, 140});
    cd.JibLengthList = Counted({0, 30});
    cd.JibOffsetList = Counted({5, 15});
    cd.LuffingJibLengthList = Counted({80, 90});
    cd.TowerLengthList = Counted({50});
    cd.ExtraConfigList = Counted({60, 70});
    auto rec = [](int i) {
        return craneChoice().Configurations.WizardRecords[static_cast<std::size_t>(i)];
    };

    craneChoice().CraneTypeCode = 126; // boom, jib, offset; boom slowest
    BuildWizardRecordsFromLengths(craneChoice(), selectedCraneData(), prefs().MetricUnits != 0);
    // 3 booms x 2 jibs x 2 offsets make 12 records. Each boom takes 4 of them, so the second boom
    // starts at record 5.
    ASSERT_EQ(WizardRecordCount(craneChoice().Configurations), 12);
    EXPECT_EQ(rec(1), (WizardRecord{100, 0, 5, 0, ""}));
    EXPECT_EQ(rec(2), (WizardRecord{100, 0, 15, 0, ""}));
    EXPECT_EQ(rec(3), (WizardRecord{100, 30, 5, 0, ""}));
    EXPECT_EQ(rec(5), (WizardRecord{120, 0, 5, 0, ""}));
    EXPECT_EQ(rec(12), (WizardRecord{140, 30, 15, 0, ""}));

    struct Case {
        std::int16_t type;
        int jibs;
        int count;
        WizardRecord first, last;
    };
    // Each count is the product of the lists used for that type: 108 has 3 booms x 2 jibs x 2
    // offsets x 2 extra lengths = 24, with the extra length in the tower field. For 129 with two
    // jibs, the luffing length takes the jib field and the fixed jib length the offset field: 3 x
    // 2 x 2 = 12.
    const Case cases[] = {
        {103, 2, 12, {100, 0, 5, 50, ""}, {140, 30, 15, 50, ""}},  // tower list
        {108, 2, 24, {100, 0, 5, 60, ""}, {140, 30, 15, 70, ""}},  // extra list
        {129, 1, 6, {100, 80, 0, 0, ""}, {140, 90, 0, 0, ""}},     // luffing jib only
        {129, 2, 12, {100, 80, 0, 0, ""}, {140, 90, 30, 0, ""}},   // and a fixed jib
        {300, 1, 6, {100, 80, 0, 0, ""}, {140, 90, 0, 0, ""}},     // one jib: as 129
        {300, 0, 0, {}, {}},                                       // no jib at all
        {130, 1, 6, {100, 80, 0, 50, ""}, {140, 90, 0, 50, ""}},   // luffing and tower
        {130, 2, 12, {100, 80, 0, 50, ""}, {140, 90, 30, 50, ""}}, // all four
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        craneChoice().CraneTypeCode = c.type;
        cd.JibLengthList = c.jibs == 1   ? Counted({0})
                           : c.jibs == 2 ? Counted({0, 30})
                                         : Counted({});
        BuildWizardRecordsFromLengths(craneChoice(), selectedCraneData(), prefs().MetricUnits != 0);
        ASSERT_EQ(WizardRecordCount(craneChoice().Configurations), c.count);
        // With no records, record 1 does not exist and must not be looked up.
        if (c.count == 0) continue;
        EXPECT_EQ(rec(1), c.first);
        EXPECT_EQ(rec(c.count), c.last);
    }

    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    craneChoice().CraneTypeCode = 126;
    cd.JibLengthList = Counted({0, 30});
    cd.JibOffsetList = Counted({12.5f});
    // The lists stay in feet and the records come out in metres: 100 gives 30.48, and 30 gives
    // 9.144, rounded to 9.14. The 12.5 offset is an angle for this type and is kept. 3 x 2 x 1
    // makes 6 records.
    BuildWizardRecordsFromLengths(craneChoice(), selectedCraneData(), prefs().MetricUnits != 0);
    ASSERT_EQ(WizardRecordCount(craneChoice().Configurations), 6);
    EXPECT_EQ(rec(1), (WizardRecord{30.48f, 0, 12.5f, 0, ""}));
    EXPECT_EQ(rec(2), (WizardRecord{30.48f, 9.14f, 12.5f, 0, ""}));
    EXPECT_TRUE(fs::is_empty(dataDir)); // nothing written
}

// Only neighbours are compared, and with case: "a.bin" may return after "b.bin", and "A.bin" next
// to "a.bin" stays. The empty element 0 must survive, since the entries are counted from 1.
TEST_F(ConfigIndexTest, RepeatedChartNamesDirectlyAfterEachOtherAreDropped) {
    struct Case {
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {{"a.bin", "a.bin", "b.bin", "a.bin"}, {"a.bin", "b.bin", "a.bin"}},
        {{"A.bin", "a.bin"}, {"A.bin", "a.bin"}},
        {{"a.bin"}, {"a.bin"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto& list = craneChoice().Configurations.ChartFileList;
        list.assign(1, std::string());
        list.insert(list.end(), c.in.begin(), c.in.end());
        RemoveDuplicateChartFiles(craneChoice().Configurations.ChartFileList);
        std::vector<std::string> got(list.begin() + 1, list.end());
        EXPECT_EQ(got, c.out);
        EXPECT_EQ(list[0], "");
    }
}

TEST_F(ConfigIndexTest, BuildAllWizardsGivesEachCraneItsOwnColumns) {
    WriteSample();
    // A second crane of a kind with a mast list.
    auto mast = sample::LatticeCrawler126();
    mast.ConfigFileName = "LC150M.cfg";
    mast.Config.TypeCode = 103;
    mast.Config.TowerLengths = {"Mast Lengths", {50, 60}};
    for (auto& c : mast.Charts) {
        // Both cranes share one data folder, so the second one's charts need names of their own or
        // they would overwrite the first's. The configuration name inside each chart is what ties
        // it to its crane.
        c.FileName = "M_" + c.FileName;
        c.Chart.ConfigFile = mast.ConfigFileName;
    }
    ASSERT_TRUE(sample::WriteSampleCrane(dataDir, mast));
    Write("config.cfg",
          WriteConfigList({{"F", "Crawler", "LC150.cfg"}, {"F", "Mast", "LC150M.cfg"}}));
    texts().UILanguage = 1; // no French list: the English one

    Status st = BuildAllWizards(craneChoice(), selectedCraneData(), prefs().LengthFactor,
                                app().NoErrorTrapping);
    ASSERT_TRUE(st) << st.error().description;
    // The run works by selecting each listed crane in turn and leaves the last one selected, so a
    // caller that needs its earlier choice has to restore it.
    EXPECT_EQ(craneChoice().CurrentCraneFile, "LC150M.cfg");
    // Each file is parsed with the layout of its own crane; one written with the other crane's
    // columns would be refused. The mast crane also has 59 records, although it lists two mast
    // lengths, because records come from chart rows and not from the length lists.
    auto plain = ParseConfigurationIndex(IndexBytes("LC150.wzd"), {true, false}, "LC150.wzd");
    ASSERT_TRUE(plain) << plain.error().description;
    EXPECT_EQ(plain->size(), static_cast<std::size_t>(kSampleRecords));
    auto withMast = ParseConfigurationIndex(IndexBytes("LC150M.wzd"), {true, true}, "LC150M.wzd");
    ASSERT_TRUE(withMast) << withMast.error().description;
    EXPECT_EQ(withMast->size(), static_cast<std::size_t>(kSampleRecords));

    fs::remove(dataDir / "config.cfg");
    EXPECT_FALSE(BuildAllWizards(craneChoice(), selectedCraneData(), prefs().LengthFactor,
                                 app().NoErrorTrapping));
}

TEST_F(ConfigIndexTest, TheIndexReadersReportWithoutShowing) {
    OpenSample();
    SetAtomicWriteHook(veltrano::test::FailEveryAtomicWrite);
    craneChoice().Configurations.WizardRecords = {{}, {100, 40, 5, 0, "LC150_JIB40_05.bin"}};
    // The reporting form hands the message back beside the status and shows nothing, which leaves
    // the caller to decide when to tell the user. The plain form, used further down, shows the
    // message itself.
    const Reported<Status> written =
        PrintWizardFileReported(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(written.Value);
    ASSERT_EQ(written.Report.Messages.size(), 1u);
    EXPECT_NE(written.Report.Messages[0].Text.find("LC150.wzd"), std::string::npos);
    EXPECT_EQ(MessagesShown(), 0);

    // With no configuration chosen the rebuild says so, once, when told.
    craneChoice().CurrentCraneFile = "";
    const DataReport none =
        ReadOrRebuildWizardFileReported(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    ASSERT_EQ(none.Messages.size(), 1u);
    EXPECT_EQ(none.Messages[0].Text, "No crane configuration selected");
    EXPECT_EQ(MessagesShown(), 0);
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    ASSERT_EQ(MessagesShown(), 1);
    EXPECT_EQ(LastMessage(), "No crane configuration selected");
}

TEST_F(ConfigIndexTest, AnIndexTheCacheCannotTakeNamesTheCacheNotTheCraneData) {
    OpenSample();
    // A cache folder that takes no file (read-only, full): every write fails.
    SetAtomicWriteHook(veltrano::test::FailEveryAtomicWrite);
    craneChoice().Configurations.WizardRecords = {{}, {100, 40, 5, 0, "LC150_JIB40_05.bin"}};
    const Reported<Status> written =
        PrintWizardFileReported(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    SetAtomicWriteHook(nullptr);
    ASSERT_EQ(written.Report.Messages.size(), 1u);
    const std::string& text = written.Report.Messages[0].Text;
    const std::string cache = MadeFilesFolder(MadeFileKind::Remade).string();
    EXPECT_NE(text.find("the folder " + cache), std::string::npos) << text;
    EXPECT_NE(text.find("can be written"), std::string::npos) << text;
    // Finding nothing is the pass here: wording about invalid data or reinstalling would send the
    // user after the crane data when the trouble is a folder that cannot be written.
    EXPECT_EQ(text.find("not valid"), std::string::npos) << text;
    EXPECT_EQ(text.find("reinstall"), std::string::npos) << text;
    EXPECT_NE(text.find("The crane data is not at fault"), std::string::npos) << text;
}
