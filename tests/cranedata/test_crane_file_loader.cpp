/*
 * Checks the loading of crane configuration files into the shared crane choice and selected crane
 * data, the light readers that fetch only type or title, the text form that replaces loaded lists,
 * and the classification of type codes. Most tests write a configuration into the fixture's data
 * folder, name it as the current crane file, load it and compare the shared state and the messages
 * shown. Several load a good crane first, so that values left over from it would be noticed after
 * a failed load. Loaded lists keep their count in element 0 and their values from element 1.
 */
#include "crane_data_fixture.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_messages.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

// Builds a small configuration of the given type. It carries every list, whichever of them the
// type's layout uses, except the optional boom angles, which a test adds when it needs them.
CraneConfigFile SmallConfig(std::int16_t type) {
    CraneConfigFile c;
    // The trailing blank matters: title and subtitle are joined without a separator, so it is the
    // only space in "Title Sub".
    c.Title = "Title ";
    c.Subtitle = "Sub";
    c.TypeCode = type;
    c.BoomLengths = {"Boom Lengths", {50, 60, 70}};
    c.JibLengths = {"Jib Lengths", {20}};
    c.JibOffsets = {"Jib Offsets", {5, 10}};
    c.LuffingJibLengths = {"Luffing", {80, 90}};
    c.LuffingJibAngles = {"Luffing Angles", {15, 75}};
    c.TowerLengths = {"Tower", {40}};
    c.ExtraList = {"Extra", {1}};
    c.DimensionBlockName = "Dimensions";
    // Entry k holds the value k, so a test can tell at once whether an entry was moved or
    // replaced. There are 170 entries because the hook entry of telescopic cranes is number 160.
    for (int k = 1; k <= 170; ++k)
        c.Dimensions.push_back({"d", static_cast<float>(k)});
    return c;
}

} // namespace

TEST_F(CraneDataTest, SampleConfigurationLoadsWithNoMessage) {
    WriteSample();
    craneChoice().CurrentCraneFile = "lc150.CFG"; // names are matched without regard to case
    ASSERT_TRUE(LoadCraneFile());
    const auto& cd = selectedCraneData();
    const CraneChoice& choice = craneChoice();
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_TRUE(cd.CraneFileFound);
    EXPECT_EQ(choice.CraneTypeCode, 126);
    EXPECT_EQ(cd.BoomLengthList[0], 27);
    EXPECT_EQ(choice.MinBoomLength, 40);
    EXPECT_EQ(choice.MaxBoomLength, 300);
    // Four jib lengths, preceded by their count.
    EXPECT_EQ(cd.JibLengthList, (std::vector<float>{4, 30, 40, 50, 60}));
    EXPECT_EQ(cd.DimensionVector[0], 83);
    ASSERT_EQ(cd.DimensionVector.size(), 84u);
    EXPECT_EQ(cd.DimensionVector[35], 82); // greatest boom angle
    EXPECT_EQ(choice.BoomAngleMin, 0);
    // The file's greatest boom angle in entry 35 is 82, so this 84 does not come from there; it is
    // the limit used when no boom angles are given.
    EXPECT_EQ(choice.BoomAngleMax, 84);
    EXPECT_EQ(cd.CraneSubtitle, cd.RawCraneSubtitle);
}

TEST_F(CraneDataTest, MissingConfigurationIsReportedAndLeavesNoCraneInForce) {
    WriteSample();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    // Puts real values in force first; without this load the checks for cleared values below would
    // pass trivially.
    ASSERT_TRUE(LoadCraneFile());
    craneChoice().CurrentCraneFile = "Gone.cfg";
    Status st = LoadCraneFile();
    EXPECT_FALSE(st);
    const auto& cd = selectedCraneData();
    EXPECT_FALSE(cd.CraneFileFound);
    // The previous crane's values must not stand in for the missing one.
    EXPECT_EQ(craneChoice().CraneTypeCode, 0);
    // A cleared list is not an empty vector but one element holding the count 0, so code that
    // reads element 0 still works.
    EXPECT_EQ(cd.DimensionVector, std::vector<float>{0});
    EXPECT_EQ(cd.BoomLengthList, std::vector<float>{0});
    // The successful load showed nothing, so the single message belongs to the missing file.
    ASSERT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("The crane configuration file Gone.cfg is not valid"),
              std::string::npos);
}

TEST_F(CraneDataTest, DamagedConfigurationIsReportedAndClearsTheValues) {
    WriteSample();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    ASSERT_TRUE(LoadCraneFile());
    std::string bytes = Read("LC150.cfg");
    // The dimensions stand at the end of the file, so cutting ten bytes damages them while the
    // blocks before stay readable.
    Write("Cut.cfg", bytes.substr(0, bytes.size() - 10));
    craneChoice().CurrentCraneFile = "Cut.cfg";
    EXPECT_FALSE(LoadCraneFile());
    EXPECT_EQ(craneChoice().CraneTypeCode, 0);
    EXPECT_EQ(selectedCraneData().DimensionVector, std::vector<float>{0});
    EXPECT_FALSE(selectedCraneData().CraneFileFound);
    EXPECT_NE(LastMessage().find("Cut.cfg"), std::string::npos);
    // The detail says what could not be read.
    EXPECT_NE(LastMessage().find("dimension"), std::string::npos);
}

TEST_F(CraneDataTest, UnknownTypeIsOutdatedAndNotAFoundCrane) {
    // The file itself is well formed; only its type code, 114, makes the load fail.
    Write("Old.cfg", WriteCraneConfig(SmallConfig(114)));
    Write("Known.cfg", WriteCraneConfig(SmallConfig(105)));
    craneChoice().CurrentCraneFile = "Known.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(craneChoice().CraneTypeCode, 105);
    craneChoice().CurrentCraneFile = "Old.cfg";
    EXPECT_FALSE(LoadCraneFile());
    EXPECT_FALSE(selectedCraneData().CraneFileFound);
    EXPECT_EQ(craneChoice().CraneTypeCode, 0);
    EXPECT_NE(LastMessage().find("The crane type 114 no longer exists"), std::string::npos);
}

TEST_F(CraneDataTest, EmptyBoomListMakesTheFileInvalid) {
    auto c = SmallConfig(126);
    // Everything else in the file stays valid, so the empty list is the only reason for the
    // failure.
    c.BoomLengths.Values.clear();
    Write("Empty.cfg", WriteCraneConfig(c));
    craneChoice().CurrentCraneFile = "Empty.cfg";
    EXPECT_FALSE(LoadCraneFile());
    EXPECT_NE(LastMessage().find("boom length list is empty"), std::string::npos);
}

TEST_F(CraneDataTest, BlankSubtitleShowsStandard) {
    auto c = SmallConfig(126);
    c.Subtitle = "   ";
    Write("S.cfg", WriteCraneConfig(c));
    craneChoice().CurrentCraneFile = "S.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(selectedCraneData().CraneSubtitle, "Standard");
    // Only the shown subtitle is replaced; the raw one keeps the three blanks as they stand in the
    // file.
    EXPECT_EQ(selectedCraneData().RawCraneSubtitle, "   ");
}

TEST_F(CraneDataTest, LuffingBoomAngleLimits) {
    // One file layout with its expected limits. An absent boomAngles means the block is not
    // written at all, which differs from a block whose last angle is 0.
    struct Case {
        const char* name;
        std::int16_t type;
        std::optional<std::vector<float>> boomAngles;
        float q; // value Q of the current configuration
        float wantMin, wantMax, wantLuffMin, wantLuffMax;
    };
    // A missing maximum becomes 84 for type 129, whether the block is absent or ends in 0, but
    // type 108 keeps the 0. The luffing range 15 to 75 is taken from the file's luffing angles
    // only when Q is 0; with Q at 70 the previous limits stay.
    const Case cases[] = {
        {"no boom-angle block", 129, std::nullopt, 0, 0, 84, 15, 75},
        {"boom-angle block", 129, std::vector<float>{35, 80}, 0, 35, 80, 15, 75},
        {"last boom angle 0", 129, std::vector<float>{35, 0}, 0, 35, 84, 15, 75},
        {"code gives the luffing range", 129, std::vector<float>{35, 80}, 70, 35, 80, -1, -1},
        {"extra list keeps a 0 maximum", 108, std::vector<float>{20, 0}, 0, 20, 0, -1, -1},
        {"luffing with tower list", 130, std::vector<float>{25, 85}, 0, 25, 85, 15, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = SmallConfig(c.type);
        if (c.boomAngles) config.BoomAngles = CountedBlock{"Boom Angles", *c.boomAngles};
        Write("L.cfg", WriteCraneConfig(config));
        auto& cd = selectedCraneData();
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = "L.cfg";
        // Must be set before the load, which reads it to decide whether the file's luffing angles
        // apply.
        cd.ConfigurationParameters.Q = c.q;
        // -1 shows whether the load wrote the luffing limits, and the zeroed maximum keeps an 84
        // from an earlier case from passing as this one's.
        choice.LuffingOffsetMin = choice.LuffingOffsetMax = -1;
        choice.BoomAngleMax = 0;
        ASSERT_TRUE(LoadCraneFile()) << LastMessage();
        EXPECT_EQ(choice.BoomAngleMin, c.wantMin);
        EXPECT_EQ(choice.BoomAngleMax, c.wantMax);
        EXPECT_EQ(choice.LuffingOffsetMin, c.wantLuffMin);
        EXPECT_EQ(choice.LuffingOffsetMax, c.wantLuffMax);
        // The dimensions follow the lists, so a right count here also shows that the optional
        // blocks before them were read in step.
        EXPECT_EQ(cd.DimensionVector[0], 170);
        if (c.type == 130) {
            EXPECT_EQ(cd.TowerLengthList, (std::vector<float>{1, 40}));
        }
    }
}

TEST_F(CraneDataTest, HookRadiusOverrideReplacesTheHookEntry) {
    auto lattice = SmallConfig(126);
    auto tele = SmallConfig(221);
    Write("L.cfg", WriteCraneConfig(lattice));
    Write("T.cfg", WriteCraneConfig(tele));
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    // The override replaces entry 1 on a lattice crane and entry 160 on a telescopic one. Since
    // each entry normally equals its index, 2.5 can only be the override.
    choice.HookRadiusOverride = 2.5f;
    choice.CurrentCraneFile = "L.cfg";
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(cd.DimensionVector[1], 2.5f);
    EXPECT_EQ(cd.DimensionVector[160], 160);
    choice.CurrentCraneFile = "T.cfg";
    ASSERT_TRUE(LoadCraneFile());
    // Back to the file's own value: the entry replaced for the lattice crane does not carry over
    // into the next load.
    EXPECT_EQ(cd.DimensionVector[1], 1);
    EXPECT_EQ(cd.DimensionVector[160], 2.5f);
}

TEST_F(CraneDataTest, HeaderReaders) {
    Write("H.cfg", WriteCraneConfig(SmallConfig(127)));
    EXPECT_EQ(ReadCraneFileType("h.cfg"), 127);
    // A missing file gives type 0 without a message, whereas asking for its title below gives an
    // empty text and shows one message.
    EXPECT_EQ(ReadCraneFileType("none.cfg"), 0);
    EXPECT_EQ(MessagesShown(), 0);
    std::string title;
    EXPECT_EQ(ReadCraneTitleAndType("H.cfg", title), 127);
    EXPECT_EQ(title, "Title ");
    EXPECT_EQ(ReadCraneTitle("H.cfg"), "Title Sub"); // no separator of its own
    EXPECT_EQ(ReadCraneTitle("none.cfg"), "");
    EXPECT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("The configuration file none.cfg is not valid"),
              std::string::npos);
    // The current crane is left alone.
    EXPECT_EQ(craneChoice().CraneTypeCode, 0);
}

TEST_F(CraneDataTest, NamesThatLeaveTheDataFolderAreNotFound) {
    WriteSample();
    fs::create_directories(env.root() / "outside");
    auto crane = sample::LatticeCrawler126();
    // The outside file is a complete, valid configuration, so a refusal can only be due to its
    // name.
    WriteFileAtomic(env.root() / "outside" / "Evil.cfg", WriteCraneConfig(crane.Config));
    // "sub/../LC150.cfg" would lead back to a file that does exist in the folder and is refused
    // all the same. The backslash form must fail like the one with slashes.
    for (const char* name : {"../outside/Evil.cfg", "..\\outside\\Evil.cfg", "/etc/passwd",
                             "sub/../LC150.cfg", "..", "."}) {
        SCOPED_TRACE(name);
        craneChoice().CurrentCraneFile = name;
        EXPECT_FALSE(LoadCraneFile());
        EXPECT_EQ(craneChoice().CraneTypeCode, 0);
        EXPECT_EQ(ReadCraneFileType(name), 0);
    }
}

TEST_F(CraneDataTest, TextFormReplacesTheLists) {
    auto c = SmallConfig(130);
    c.BoomAngles = CountedBlock{"Boom Angles", {30, 70}};
    Write("T.cfg", WriteCraneConfig(SmallConfig(126)));
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CurrentCraneFile = "T.cfg";
    EXPECT_TRUE(ReadCraneAscFile()); // no text form: nothing happens
    // The binary file is loaded first because the text form only replaces type, lists and
    // dimensions; the title checked at the end comes from this load.
    ASSERT_TRUE(LoadCraneFile());
    EXPECT_EQ(choice.CraneTypeCode, 126);
    // The text file is found by the base name of the current crane file, again without regard to
    // case.
    Write("t.ASC", WriteCraneAsc(c));
    ASSERT_TRUE(ReadCraneAscFile());
    EXPECT_EQ(choice.CraneTypeCode, 130);
    EXPECT_EQ(cd.TowerLengthList, (std::vector<float>{1, 40}));
    EXPECT_EQ(cd.BoomAngleList, (std::vector<float>{2, 30, 70}));
    EXPECT_EQ(cd.LuffingJibAngleList, (std::vector<float>{2, 15, 75}));
    EXPECT_EQ(cd.DimensionVector[0], 170);
    EXPECT_EQ(cd.CraneTitle, "Title "); // titles come from the binary file only
}

TEST(CraneTypes, EveryKnownTypeIsLatticeOrTelescopicNeverBoth) {
    int known = 0;
    for (int t = 0; t < 400; ++t) {
        auto code = static_cast<std::int16_t>(t);
        if (!IsKnownCraneType(code)) {
            EXPECT_FALSE(IsLatticeType(code) || IsTelescopicType(code)) << t;
            continue;
        }
        ++known;
        // Comparing the two answers for inequality means exactly one of them is true.
        EXPECT_NE(IsLatticeType(code), IsTelescopicType(code)) << t;
        EXPECT_NE(LayoutOfType(code), CraneFileLayout::Unknown) << t;
        // Only telescopic booms pose by their telescoping.
        if (PosesByWorkingBoomLength(code)) {
            EXPECT_TRUE(IsTelescopicType(code)) << t;
        }
    }
    for (int t : {221, 223, 224, 225, 226, 229})
        EXPECT_TRUE(PosesByWorkingBoomLength(static_cast<std::int16_t>(t))) << t;
    for (int t : {201, 202, 203, 204, 222, 126, 300})
        EXPECT_FALSE(PosesByWorkingBoomLength(static_cast<std::int16_t>(t))) << t;
    // The sum is 34. A known type added or removed below 400 fails here until the sum is adjusted.
    EXPECT_EQ(known, 13 + 6 + 1 + 3 + 4 + 1 + 4 + 1 + 1);
    EXPECT_EQ(LayoutOfType(130), CraneFileLayout::LuffingTowerList);
    EXPECT_EQ(LayoutOfType(127), CraneFileLayout::TowerList);
    EXPECT_EQ(LayoutOfType(113), CraneFileLayout::ExtraList);
    EXPECT_EQ(LayoutOfType(300), CraneFileLayout::Luffing);
    EXPECT_EQ(LayoutOfType(226), CraneFileLayout::Plain);
    // Both types pose by their working boom length, so that property says nothing about being a
    // crawler.
    EXPECT_TRUE(IsCrawlerType(229));
    EXPECT_FALSE(IsCrawlerType(221));
}
