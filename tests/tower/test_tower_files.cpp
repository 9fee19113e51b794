// The tower crane's companion files: the base files and their list, the
// mast-section file, and the maximum-radius arc, on the sample tower.
#include "tower/tower_files.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "platform/log_port.h"
#include "scene/current_crane_geometry.h"
#include "scene/scene_state.h"
#include "tower/tower_file_format.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano {
namespace {

class TowerFilesTest : public test::CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        WriteSample();
        setLogPort(std::make_unique<LogInto>(log));
    }
    void TearDown() override { setLogPort(nullptr); }
    // The log port that keeps the readers' lines in `log`.
    struct LogInto final : LogPort {
        explicit LogInto(std::vector<std::string>& lines) : lines(lines) {}
        void WriteLine(const std::string& line) override { lines.push_back(line); }
        std::vector<std::string>& lines;
    };
    // Loads the sample tower with base `base` chosen for it.
    void LoadTower(int base = 0) {
        craneChoice().CurrentCraneFile = "TC50.cfg";
        craneChoice().TowerBaseIndex = static_cast<std::int16_t>(base);
        craneChoice().TowerBaseConfigFile = "TC50.cfg";
        ASSERT_TRUE(LoadCraneFile());
    }
    float D(int k) { return selectedCraneData().DimensionVector[static_cast<std::size_t>(k)]; }
    std::vector<std::string> log;
};

TEST_F(TowerFilesTest, ABaseFileReplacesTheEntriesItNamesInFileOrder) {
    struct Case {
        const char* name;
        std::string body; // the pairs after the four header items
        float want7;
        std::size_t logLines;
    };
    const Case cases[] = {
        {"L(7) then 12.5", "Height L(7)\r\n12.5\r\n", 12.5f, 0},
        {"a later pair wins", "L(7)\r\n12.5\r\nAgain L(7)\r\n30\r\n", 30.0f, 0},
        {"7.5 selects entry 8", "L(7.5)\r\n99\r\n", 12.0f, 0},
        {"6.5 selects entry 6", "L(6.5)\r\n1.25\r\n", 12.0f, 0},
        {"only the header changes nothing", "", 12.0f, 0},
        {"a label without L( is passed over", "l(7)\r\n50\r\nL(7)\r\n40\r\n", 40.0f, 1},
        {"index 0 keeps the count", "L(0)\r\n5\r\n", 12.0f, 1},
        {"an index beyond the entries", "L(900)\r\n5\r\nL(7)\r\n41\r\n", 41.0f, 1},
        {"a value that is no number", "L(7)\r\nabc\r\nL(8)\r\n3\r\n", 12.0f, 1},
        {"NaN is no number", "L(7)\r\nnan\r\n", 12.0f, 1},
        {"an early end keeps the pairs before it", "L(8)\r\n4\r\nL(7)\r\n", 12.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("TC50.tw1", "Test base\r\nBase one\r\n\r\n0\r\n" + c.body);
        ClearParseCaches();
        log.clear();
        LoadTower(1);
        EXPECT_EQ(D(0), 248.0f);
        EXPECT_EQ(D(7), c.want7);
        EXPECT_EQ(log.size(), c.logLines);
    }
    // The rounded indices really chose their entries.
    Write("TC50.tw1", "T\r\nB\r\n\r\n0\r\nL(7.5)\r\n99\r\nL(6.5)\r\n1.25\r\n");
    LoadTower(1);
    EXPECT_EQ(D(8), 99.0f);
    EXPECT_EQ(D(6), 1.25f);
}

TEST_F(TowerFilesTest, ABaseAppliesOnlyToTheConfigurationItWasChosenFor) {
    LoadTower(0);
    EXPECT_EQ(D(7), 12.0f); // the configuration file's own value
    LoadTower(1);
    EXPECT_EQ(D(7), 18.0f);
    EXPECT_EQ(D(23), 17.0f);
    // The same base number left over from the tower, with another tower
    // loaded by a search or a project: its own entries stand.
    auto other = sample::TowerCrane300();
    other.ConfigFileName = "TC60.cfg";
    ASSERT_TRUE(sample::WriteSampleCrane(dataDir, other));
    Write("TC60.tw1", "T\r\nB\r\n\r\n0\r\nL(7)\r\n77\r\n");
    craneChoice().CurrentCraneFile = "TC60.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(D(7), 12.0f);
}

TEST_F(TowerFilesTest, TheBaseListEndsAtTheFirstMissingNumber) {
    craneChoice().CurrentCraneFile = "TC50.cfg";
    Write("TC50.tw2", "T\r\nSecond\r\n\r\n1\r\n");
    Write("TC50.tw4", "T\r\nFourth\r\n\r\n0\r\n");
    TowerBaseList t = ListTowerBaseFiles("TC50.cfg");
    EXPECT_EQ(t.ConfigFile, "TC50.cfg");
    EXPECT_EQ(t.Count, 2);
    ASSERT_EQ(t.Descriptions.size(), 3u);
    EXPECT_EQ(t.Descriptions[1], "Ballasted cross base");
    EXPECT_EQ(t.Descriptions[2], "Second");
    EXPECT_EQ(t.HiddenFlags[1], 0);
    EXPECT_EQ(t.HiddenFlags[2], 1);
    // Flags 0, 1, 0: bases 1 and 3 are offered.
    Write("TC50.tw3", "T\r\nThird\r\n\r\n0\r\n");
    t = ListTowerBaseFiles("TC50.cfg");
    EXPECT_EQ(t.Count, 4);
    EXPECT_EQ(t.HiddenFlags[3], 0);
}

TEST_F(TowerFilesTest, UnchangedTowerFilesAreReadOnce) {
    LoadTower(1);
    (void)ListTowerBaseFiles("TC50.cfg");
    const long long reads = ParseCacheCounters().fileReads;
    LoadTower(1);
    (void)ListTowerBaseFiles("TC50.cfg");
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
    // A changed file is read again.
    Write("TC50.tow", "T,S\r\n1\r\n12.5\r\n");
    LoadTower(1);
    EXPECT_GT(ParseCacheCounters().fileReads, reads);
    EXPECT_EQ(selectedCraneData().TowerSectionLengths, std::vector<float>{12.5f});
}

TEST_F(TowerFilesTest, TheSectionFileGivesTheMastSectionLengths) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<float> want;
    };
    const Case cases[] = {
        {"the sample's three lengths", std::nullopt, {20, 10, 5}},
        {"nine lengths kept",
         "T,S\r\n9\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nX\r\n0\r\n",
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"none listed", "T,S\r\n0\r\nX\r\n0\r\n", {0}},
        {"negative and non-numbers dropped", "T,S\r\n4\r\n-5\r\n10\r\nten\r\n7.5\r\n", {10, 7.5f}},
        {"only bad lengths", "T,S\r\n1\r\n-1\r\n", {0}},
        {"an empty file", "", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) Write("TC50.tow", *c.file);
        LoadTower();
        EXPECT_EQ(selectedCraneData().TowerSectionLengths, c.want);
    }
    {
        SCOPED_TRACE("no file at all");
        fs::remove(dataDir / "TC50.tow");
        LoadTower();
        EXPECT_EQ(selectedCraneData().TowerSectionLengths, std::vector<float>{0});
    }
}

TEST_F(TowerFilesTest, TheSectionFileFollowsTheTypeOfTheFileLoaded) {
    // Loaded straight after the crawler: the tower's sections are read.
    craneChoice().CurrentCraneFile = "LC150.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(selectedCraneData().TowerSectionLengths, std::vector<float>{0});
    LoadTower();
    EXPECT_EQ(selectedCraneData().TowerSectionLengths, (std::vector<float>{20, 10, 5}));
    // And the crawler after the tower has none.
    craneChoice().CurrentCraneFile = "LC150.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(selectedCraneData().TowerSectionLengths, std::vector<float>{0});
}

TEST_F(TowerFilesTest, TheWritersGiveWhatTheReadersRead) {
    const std::string base =
        WriteTowerBaseFile("Title", "A base, with a comma", 3, {{"Height", 7, 18.5f}});
    const TowerBaseFileContent b = ParseTowerBaseFile(base, "x.tw1");
    EXPECT_EQ(b.Description, "A base, with a comma");
    EXPECT_EQ(b.ListFlag, 3);
    ASSERT_EQ(b.Values.size(), 1u);
    EXPECT_EQ(b.Values[0].Entry, 7);
    EXPECT_EQ(b.Values[0].Value, 18.5f);
    const TowerSectionFileContent s =
        ParseTowerSectionFile(WriteTowerSectionFile("T", {16.404f, 9.8425f}, {1, 2}), "x.tow");
    EXPECT_EQ(s.Lengths, (std::vector<float>{16.404f, 9.8425f}));
    EXPECT_EQ(s.ExtraValues, (std::vector<float>{1, 2}));
}

TEST_F(TowerFilesTest, CompanionNamesStayInsideTheDataFolder) {
    // A project can name any configuration file; its companions are looked
    // for only as plain names in the crane data folder.
    env.writeFile(env.root() / "evil.tow", "T,S\r\n1\r\n99\r\n");
    craneChoice().CraneTypeCode = 300;
    craneChoice().CurrentCraneFile = "../evil.cfg";
    ReadTowerSectionFile(craneChoice(), selectedCraneData());
    EXPECT_EQ(selectedCraneData().TowerSectionLengths, std::vector<float>{0});
    EXPECT_EQ(TowerBasePictureName("TC50.cfg", 0), "TC50_A0.bmp");
    EXPECT_EQ(TowerBaseFileName("noextension", 1), "");
}

TEST_F(TowerFilesTest, TheMaximumRadiusArcIsTheTowersOwnAndReplacesTheLastOne) {
    LoadTower();
    CraneChoice& choice = craneChoice();
    choice.FixedJibLength = 164.042f;
    choice.FixedJibOffset = 90.0f;
    choice.LuffingJibLength = 16.404f;
    choice.BoomLength = 100.0f;
    pose().TrolleyDistance = 30.0f;
    scene().CranesOnSite[1].LiftArcs.push_back(LiftArc{});
    AddMaxRadiusArc();
    AddMaxRadiusArc();
    const auto& arcs = scene().CranesOnSite[1].LiftArcs;
    ASSERT_EQ(arcs.size(), 2u);
    // Jib foot 4 ft from the axis, jib and outer section out to 184.446 ft.
    EXPECT_NEAR(arcs[1].Radius, 4.0f + 164.042f + 16.404f, 0.01);
    EXPECT_EQ(arcs[1].StartAngle, 0.0f);
    EXPECT_EQ(arcs[1].EndAngle, 359.5f);
    EXPECT_EQ(arcs[1].LineWidth, 1);
    // The trolley is where it was.
    EXPECT_EQ(pose().TrolleyDistance, 30.0f);
    EXPECT_NEAR(pose().LoadRadius, 34.0f, 0.01);
}

TEST_F(TowerFilesTest, TheGreatestRadiusIsWorkedOutOnACopyOfTheTower) {
    LoadTower();
    CraneChoice& choice = craneChoice();
    choice.FixedJibLength = 164.042f;
    choice.FixedJibOffset = 90.0f;
    choice.LuffingJibLength = 16.404f;
    choice.BoomLength = 100.0f;
    pose().TrolleyDistance = 30.0f;
    Crane& tower = SelectedCraneRecord();
    const Crane before = tower;
    const CranePoseSources sources = CurrentPoseSources();
    DataReport messages;
    // Jib foot 4 ft from the axis, jib and outer section out to 184.446 ft,
    // the tower record itself not posed, its data and arcs as they were.
    EXPECT_NEAR(TowerMaxRadius(tower, sources, &messages), 4.0f + 164.042f + 16.404f, 0.01);
    EXPECT_TRUE(tower == before);
    EXPECT_EQ(tower.TrolleyDistance, 30.0f);
    EXPECT_TRUE(messages.Messages.empty());
    // Another crane type has no such radius.
    Crane crawler = tower;
    crawler.CraneTypeCode = 126;
    EXPECT_EQ(TowerMaxRadius(crawler, sources), 0.0f);
}

} // namespace
} // namespace veltrano
