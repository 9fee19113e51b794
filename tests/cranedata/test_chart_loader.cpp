/*
 * Checks how reading a capacity chart changes the shared crane state: the boom length and angle
 * lists, the angle limits, the configuration values, the jib choice and the way the crane stands.
 * Charts are built in memory, turned into bytes by WriteChart and loaded back by file name, so the
 * file format is exercised along with the loader. Results are read from selectedCraneData(),
 * craneChoice() and pose(), which the loader changes in place, and from the count of messages
 * shown. The crane file is loaded before the charts, since a chart narrows or patches what the
 * configuration gave.
 */
#include "crane_data_fixture.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "sample_data.h"

#include <algorithm>
#include <cctype>

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

// The default code "Boom" holds no letter=value pair but is not empty either, so a test about a
// chart without a code has to pass "" itself.
ChartFile ChartWith(std::vector<ChartRow> rows, std::string code = "Boom") {
    ChartFile c;
    c.Description = "Test chart";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "LC150.cfg";
    c.ConfigCode = std::move(code);
    c.Rows = std::move(rows);
    return c;
}

// An angle of 0 stands for a row that gives no boom angle; the loader leaves such a row out of the
// angle list.
ChartRow Row(float boom, float radius, float angle = 0, float cap = 1000) {
    return {boom, radius, angle, 0, 0, cap, 1};
}

} // namespace

class ChartLoaderTest : public CraneDataTest {
protected:
    // The base set-up comes first because the sample files are written through it. If the crane
    // file does not load, the fatal assertion keeps the test body from running on an empty
    // configuration.
    void SetUp() override {
        CraneDataTest::SetUp();
        WriteSample();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        ASSERT_TRUE(LoadCraneFile());
    }
};

// Each list starts with 0 and holds a value once: rows of 100, 80, 100 and 120 ft give 0, 80, 100,
// 120. No row here has a boom angle, so the angle list is just its leading 0.
TEST_F(ChartLoaderTest, DistinctBoomLengthsAscending) {
    Write("A.bin", WriteChart(ChartWith({Row(100, 20), Row(80, 20), Row(100, 30), Row(120, 40)})));
    LoadChartFile("A.bin", true);
    EXPECT_EQ(selectedCraneData().ChartBoomLengths, (std::vector<float>{0, 80, 100, 120}));
    EXPECT_EQ(selectedCraneData().ChartBoomAngles, std::vector<float>{0});
    EXPECT_EQ(selectedCraneData().ChartDisplayName, "Test chart - 360 Deg");
    EXPECT_TRUE(selectedCraneData().ChartWarningPending);
    EXPECT_EQ(MessagesShown(), 0);
}

// A repeat call for the loaded chart returns before it does any work. Both signs of work are
// watched: the count of file reads, and a boom angle of 150 that a real load would pull down to
// the crane's limit.
TEST_F(ChartLoaderTest, SameChartIsReadOnce) {
    Write("A.bin", WriteChart(ChartWith({Row(100, 20)})));
    LoadChartFile("A.bin", true);
    const auto reads = ParseCacheCounters().fileReads;
    pose().BoomAngle = 150; // a second call does not even clamp
    LoadChartFile("A.bin", true);
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
    EXPECT_EQ(pose().BoomAngle, 150);
}

TEST_F(ChartLoaderTest, AngleChartNarrowsTheBoomAngleRange) {
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    Write("A.bin",
          WriteChart(ChartWith({Row(100, 20, 80), Row(100, 30, 70), Row(100, 40, 60)}, "L=1")));
    // The limits start wider than the chart and the pose above both, so each change below comes
    // from the chart: 30 to 84 becomes 60 to 80, and the boom at 85 comes down to 80.
    choice.BoomAngleMin = 30;
    choice.BoomAngleMax = 84;
    pose().BoomAngle = 85;
    LoadChartFile("A.bin", true);
    EXPECT_EQ(cd.ChartBoomAngles, (std::vector<float>{0, 60, 70, 80}));
    EXPECT_EQ(choice.BoomAngleMin, 60);
    EXPECT_EQ(choice.BoomAngleMax, 80);
    EXPECT_EQ(pose().BoomAngle, 80);

    // One non-zero angle narrows both limits to it.
    Write("B.bin", WriteChart(ChartWith({Row(100, 20, 75), Row(110, 20, 0)})));
    // The load before left these at 60 and 80; they are opened again so that the narrowing to 75
    // is seen from the same start. This chart has no L=1, so the narrowing does not depend on it.
    choice.BoomAngleMin = 30;
    choice.BoomAngleMax = 84;
    LoadChartFile("B.bin", true);
    EXPECT_EQ(choice.BoomAngleMin, 75);
    EXPECT_EQ(choice.BoomAngleMax, 75);

    // No non-zero angle: the limits stand (E keeps the configuration from
    // being read again, which would reset the least angle).
    Write("C.bin", WriteChart(ChartWith({Row(100, 20)}, "E=6.5")));
    choice.BoomAngleMin = 30;
    choice.BoomAngleMax = 84;
    LoadChartFile("C.bin", true);
    EXPECT_EQ(choice.BoomAngleMin, 30);
    EXPECT_EQ(choice.BoomAngleMax, 84);
}

// Two rows lack an angle, yet the load shows one message, and the row that has an angle still
// enters the list. L=1 is what makes a missing angle worth reporting; a chart by radius carries
// zeros without a message.
TEST_F(ChartLoaderTest, AngleChartRowWithoutAngleIsReported) {
    Write("A.bin",
          WriteChart(ChartWith({Row(100, 20, 70), Row(100, 30, 0), Row(100, 40, 0)}, "L=1")));
    LoadChartFile("A.bin", true);
    EXPECT_EQ(selectedCraneData().ChartBoomAngles, (std::vector<float>{0, 70}));
    ASSERT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("does not contain correct boom angles"), std::string::npos);
}

// J and F of the code go to the jib choice, while E and N overwrite entries 4 and 16 of the
// dimension vector that the crane file filled.
TEST_F(ChartLoaderTest, CodeSetsTheJibAndPatchesDimensions) {
    auto& cd = selectedCraneData();
    Write("J.bin", WriteChart(ChartWith({Row(100, 30)}, "E=7.25,J=40,F=15,N=12")));
    LoadChartFile("J.bin", true);
    EXPECT_EQ(craneChoice().FixedJibLength, 40);
    EXPECT_EQ(craneChoice().FixedJibOffset, 15);
    EXPECT_EQ(cd.DimensionVector[4], 7.25f); // crawler extension
    EXPECT_EQ(cd.DimensionVector[16], 12);   // jib backstay
    EXPECT_EQ(cd.ConfigurationParameters.J, 40);

    // Without E the configuration is read again, restoring every entry.
    Write("K.bin", WriteChart(ChartWith({Row(100, 30)}, "H=6")));
    LoadChartFile("K.bin", true);
    // 6.5 and 8 are the sample crane's own dimensions, so the 7.25 and 12 patched in by J.bin are
    // gone. J back at 0 shows that a new code replaces the values of the old one instead of adding
    // to them.
    EXPECT_EQ(cd.DimensionVector[4], 6.5f);
    EXPECT_EQ(cd.DimensionVector[16], 8);
    EXPECT_EQ(cd.ConfigurationParameters.H, 6);
    EXPECT_EQ(cd.ConfigurationParameters.J, 0);
}

TEST_F(ChartLoaderTest, ChartWithoutCodeSetsOnlyTheTransitionValue) {
    auto& cd = selectedCraneData();
    ChartFile c = ChartWith({Row(100, 30)}, "");
    c.TransitionValue = 14.5f;
    Write("T.bin", WriteChart(c));
    // No chart with a code was loaded before, so this H counts as given for the crane itself and
    // outlives the load. T alone is written, from the chart's TransitionValue.
    cd.ConfigurationParameters.H = 6;
    LoadChartFile("T.bin", true);
    EXPECT_EQ(cd.ConfigurationParameters.T, 14.5f);
    EXPECT_EQ(cd.ConfigurationParameters.H, 6);
}

TEST_F(ChartLoaderTest, ChartWithoutCodeInheritsNothingOfTheChartOrCraneBefore) {
    // A luffing chart by boom angle, a lift-off-main-boom chart, one by
    // boom angle for a telescopic crane, an offset range, a pedestal with an
    // outrigger: then a chart by radius without a code. Its rows carry boom
    // angles of 0, which only a chart by boom angle would report.
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    ChartFile plain = ChartWith({Row(100, 20, 0), Row(100, 30, 0)}, "");
    plain.TransitionValue = 3.5f;
    // This offset is the bait for the LuffingOffset check below: if the luffing values of the
    // chart before survived, 12 would replace the 40.
    plain.Rows[0].JibOffset = 12;
    Write("N.bin", WriteChart(plain));
    for (const char* before : {"L=1,K=10", "X=1,J=30", "U=2,L=1", "P=10,Q=30", "S=1,B=12"}) {
        SCOPED_TRACE(before);
        Write("A.bin", WriteChart(ChartWith({Row(100, 20, 70)}, before)));
        ForgetLoadedChart();
        LoadChartFile("A.bin", true);
        choice.LuffingOffset = 40;
        // Counted after the first load, because that chart may show messages of its own; what
        // matters is that N.bin adds none.
        const int shown = MessagesShown();
        LoadChartFile("N.bin", true);
        const auto& p = cd.ConfigurationParameters;
        // These nine letters are exactly those set by the five codes above. T is checked apart
        // from them, since it comes from TransitionValue and must be 3.5, not 0.
        for (char letter : std::string("BJKLPQSUX"))
            EXPECT_EQ(GetConfigurationValue(p, letter), 0) << letter;
        EXPECT_EQ(p.T, 3.5f);
        EXPECT_EQ(cd.ChartBoomAngles, std::vector<float>{0});
        EXPECT_EQ(choice.LuffingOffset, 40); // no jib offset read as a luffing angle
        EXPECT_EQ(MessagesShown(), shown);
    }

    // Values given for another crane file are not this crane's either...
    choice.CurrentCraneFile = "Other.cfg";
    // The reset runs while the other crane is current, which ties the B set next to that crane.
    // Back on LC150.cfg, the load finds values that belong elsewhere and clears them.
    ResetConfigurationCode();
    cd.ConfigurationParameters.B = 12;
    choice.CurrentCraneFile = "LC150.cfg";
    ForgetLoadedChart();
    LoadChartFile("N.bin", true);
    EXPECT_EQ(cd.ConfigurationParameters.B, 0);
    // ...while those given for this crane and no chart stay.
    cd.ConfigurationParameters.B = 12;
    // N.bin is still the loaded chart here, so without forgetting it the next call would return at
    // once and the check on B would prove nothing.
    ForgetLoadedChart();
    LoadChartFile("N.bin", true);
    EXPECT_EQ(cd.ConfigurationParameters.B, 12);
}

TEST_F(ChartLoaderTest, OrientationFollowsTheWorkingArea) {
    struct Case {
        const char* name;
        const char* area;
        const char* code;
        ChartOrientation orientation;
        float carrier, swing;
    };
    using enum ChartOrientation;
    // The last two columns are the expected carrier and swing angles. A "360 Deg" area names no
    // direction and leaves the crane at 45 and 30, but with R=2 in the code the same area turns it
    // to the rear, 180 and 180.
    const Case cases[] = {
        // A chart chosen for the crane and a project read take the chart's
        // own area.
        {"chosen", "Over Rear", "H=6", ToWorkingArea, 180, 180},
        {"chosen", "Over Front", "H=6", ToWorkingArea, 0, 0},
        {"project", "Over Side", "H=6", ToWorkingArea, 270, 90},
        {"chosen", "360 Deg", "H=6", ToWorkingArea, 45, 30},
        {"chosen", "360 Deg", "R=2", ToWorkingArea, 180, 180},
        {"kept", "Over Rear", "H=6", Keep, 45, 30},
        // For the site the direction the extent routine chooses: over the
        // front here (code 1).
        {"for the site", "Over Front", "H=6", ForTheSite, 0, 0},
        // Otherwise the crane stays as it stands.
        {"unturned", "Over Rear", "H=6", Unturned, 45, 30},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.area + " " + c.code);
        ChartFile chart = ChartWith({Row(100, 30)}, c.code);
        chart.WorkingArea = c.area;
        // A new name for each case keeps the loader from taking the chart as already loaded and
        // skipping the turn.
        const std::string name = "O" + std::to_string(k++) + ".bin";
        Write(name, WriteChart(chart));
        // 45 and 30 differ from each turned result in the table, so a case that expects them shows
        // that the crane was left alone.
        pose().CarrierAngle = 45;
        pose().SwingAngle = 30;
        LoadChartFile(name, c.orientation);
        EXPECT_EQ(pose().CarrierAngle, c.carrier);
        EXPECT_EQ(pose().SwingAngle, c.swing);
    }
}

TEST_F(ChartLoaderTest, FailedReadIsNotKeptAsTheLoadedChart) {
    // Cutting the bytes at 70 makes the parse fail. The loaded name must then be empty, or the
    // call after the file is mended would be skipped as a repeat.
    Write("Bad.bin", WriteChart(ChartWith({Row(100, 20), Row(110, 20)})).substr(0, 70));
    LoadChartFile("Bad.bin", true);
    EXPECT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("Bad.bin"), std::string::npos);
    EXPECT_EQ(selectedCraneData().LoadedChartName, "");
    EXPECT_EQ(selectedCraneData().ChartBoomLengths, std::vector<float>{0});
    // Mended on disk, the next call reads it.
    Write("Bad.bin", WriteChart(ChartWith({Row(100, 20), Row(110, 20)})));
    LoadChartFile("Bad.bin", true);
    EXPECT_EQ(selectedCraneData().ChartBoomLengths, (std::vector<float>{0, 100, 110}));
    EXPECT_EQ(MessagesShown(), 1);
}

// An absent file differs from a broken one: its name is kept as the loaded chart and nothing is
// shown, though the lists still fall back to the single 0.
TEST_F(ChartLoaderTest, MissingChartReadsNothingAndSaysNothing) {
    LoadChartFile("Nope.bin", true);
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_EQ(selectedCraneData().LoadedChartName, "Nope.bin");
    EXPECT_EQ(selectedCraneData().ChartBoomLengths, std::vector<float>{0});
}

TEST_F(ChartLoaderTest, EmptyNameWithoutChartIndexUsesTheConfigurationLists) {
    auto& cd = craneData();
    auto& own = selectedCraneData();
    // Entry 1 is made current, so the list needs two entries. With no chart to read, the lengths
    // come from the crane file: the leading 0 and 27 lengths make 28 entries, the longest at index
    // 27.
    cd.CraneList.assign(2, CraneListEntry{});
    cd.CurrentCraneListIndex = 1;
    pose().BoomAngle = 88;
    LoadChartFile("", true);
    ASSERT_EQ(own.ChartBoomLengths.size(), 28u);
    EXPECT_EQ(own.ChartBoomLengths[0], 0);
    EXPECT_EQ(own.ChartBoomLengths[27], 300);
    EXPECT_EQ(pose().BoomAngle, 84);
}

// Reading a title also stores the chart's working area and code values, and an empty name clears
// the area. A missing file is passed over silently for the title, which becomes the crane's
// description, but shows a message when the configuration name is asked for.
TEST_F(ChartLoaderTest, HeaderReaders) {
    auto& cd = selectedCraneData();
    ChartFile c = ChartWith({Row(100, 30)}, "R=2,H=6");
    c.WorkingArea = "Over Rear";
    Write("H.bin", WriteChart(c));
    EXPECT_EQ(ReadChartTitle("h.BIN"), "Test chart - Over Rear");
    EXPECT_EQ(cd.WorkingArea, "Over Rear");
    EXPECT_EQ(cd.ConfigurationParameters.R, 2);
    craneChoice().CurrentCraneDescription = "The crane";
    EXPECT_EQ(ReadChartTitle(""), "The crane");
    EXPECT_EQ(cd.WorkingArea, "");
    EXPECT_EQ(ReadChartTitle("none.bin"), "The crane");
    EXPECT_EQ(ReadChartConfigName("H.bin"), "LC150.cfg");
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_EQ(ReadChartConfigName("none.bin"), "");
    EXPECT_EQ(MessagesShown(), 1);
    craneChoice().CurrentChartFile = "H.bin";
    EXPECT_EQ(ReadChartConfigCode(), "R=2,H=6");
}

TEST_F(ChartLoaderTest, NonBinChartsAndDataFileLists) {
    auto& cd = selectedCraneData();
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    EXPECT_FALSE(IsNonBinChart());
    craneChoice().CurrentChartFile = "LC150_MAIN.BIN"; // the test is case-sensitive
    EXPECT_TRUE(IsNonBinChart());
    ListDataFiles(selectedCraneData(), "*.BIN");
    // Every sample chart, in name order, then the empty end marker.
    std::vector<std::string> charts;
    for (const auto& crane : sample::AllSampleCranes())
        for (const auto& chart : crane.Charts)
            charts.push_back(chart.FileName);
    // Names compare without regard to case, as the folder listing does.
    auto lower = [](std::string t) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char may hold.
        for (char& ch : t)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    std::sort(charts.begin(), charts.end(),
              [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    // Added after the sort, since an empty string would otherwise move to the front.
    charts.push_back("");
    EXPECT_EQ(cd.DataFileList, charts);
    ListDataFiles(selectedCraneData(), "*.xyz");
    EXPECT_EQ(cd.DataFileList, std::vector<std::string>{""});
}

// Names that differ only in case share one cache entry: both calls give the same object, not just
// equal contents.
TEST_F(CraneDataTest, ParseCacheReadsUnchangedFilesOnce) {
    WriteSample();
    auto a = CachedChart("LC150_MAIN.bin");
    ASSERT_TRUE(a);
    const auto reads = ParseCacheCounters().fileReads;
    auto b = CachedChart("lc150_main.bin");
    ASSERT_TRUE(b);
    EXPECT_EQ(a->get(), b->get());
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
    // A rewritten file is read again, and gives what the file now holds.
    ChartFile c = (*a)->Rows.empty() ? ChartFile{} : **a;
    c.Rows.resize(3);
    Write("LC150_MAIN.bin", WriteChart(c));
    auto d = CachedChart("LC150_MAIN.bin");
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)->Rows.size(), 3u);
    EXPECT_EQ(ParseCacheCounters().fileReads, reads + 1);
    // A failed parse is never kept.
    Write("LC150_MAIN.bin", "\x01");
    EXPECT_FALSE(CachedChart("LC150_MAIN.bin"));
    EXPECT_FALSE(CachedChart("LC150_MAIN.bin"));
    // Counted from the first read: one more for the rewritten file and two for the broken one,
    // which is read on both calls because its failure is not remembered.
    EXPECT_EQ(ParseCacheCounters().fileReads, reads + 3);
}
