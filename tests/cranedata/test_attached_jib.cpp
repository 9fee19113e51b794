// The attached-jib file built from a configuration's charts, read back, and
// the attached-jib choice stored into the lift.
#include "crane_data_fixture.h"
#include "cranedata/attached_jib.h"
#include "cranedata/attached_jib_file.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/current_configuration.h"
#include "cranedata/list_files.h"
#include "loads/rigging_state.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "text/ui_text.h"

using namespace veltrano;
using veltrano::test::Chart;
using veltrano::test::CraneDataTest;
using veltrano::test::R;

namespace {

// Sets just the four values these tests vary. In the rows built from a chart, A comes out as the
// third number, and the second is T, or K when L is set.
ConfigurationValues Code(float a, float t, std::int16_t l = 0, float k = 0) {
    ConfigurationValues v;
    v.A = a;
    v.T = t;
    v.L = l;
    v.K = k;
    return v;
}

} // namespace

// Gives each test a T.cfg, the configuration that Chart() names in its header. Its title, Test
// Crane 150, becomes the first line of a newly built jib file.
class AttachedJibFileTest : public CraneDataTest {
protected:
    // The base SetUp has to run first, since it sets the dataDir that Write uses. Rows kept in
    // memory are dropped so that a test starts from files alone.
    void SetUp() override {
        CraneDataTest::SetUp();
        ForgetAttachedJibFilesInMemory();
        CraneConfigFile cfg;
        cfg.Title = "Test Crane 150";
        cfg.TypeCode = 126;
        Write("T.cfg", WriteCraneConfig(cfg));
    }
    // Rows can be kept in memory for the run when the file can't be written, so they are dropped
    // here before they reach another test.
    void TearDown() override { ForgetAttachedJibFilesInMemory(); }
    // Writes a chart with one row for each jib length given, repeats included, and the code in
    // place of Chart()'s default. An empty list leaves a chart without a jib.
    void WriteJibChart(const std::string& name, const ConfigurationValues& code,
                       std::vector<float> jibs) {
        std::vector<ChartRow> rows;
        for (float j : jibs)
            rows.push_back(R(100, 30, 5000, 1, j));
        rows.push_back(R(100, 40, 4000)); // main boom only: no jib row
        Write(name, WriteChart(Chart(rows, FormatConfigurationCode(code))));
    }
    // The file is the user's, kept for the data folder; the data folder is
    // never written.
    fs::path UserJib() const { return DataFolderUserCopies(dataDir) / "T.jib"; }
    // Also checks that the data folder got no T.jib, so a test that puts one there itself has to
    // read the user's file directly.
    std::vector<std::string> JibLines() {
        EXPECT_FALSE(fs::exists(dataDir / "T.jib"));
        return env.readLines(UserJib());
    }
};

TEST_F(AttachedJibFileTest, ChartsGiveTitleAndOneRowPerLength) {
    // Length 30 is given twice but has the same transition and adapter both times, so it makes one
    // row: 30 and 45 are the 2 lines added.
    WriteJibChart("A.bin", Code(4, 12), {30, 45, 30});
    EXPECT_EQ(create_JIB_from_BIN("A.bin", dataDir), "T.cfg: 2 lines added");
    EXPECT_EQ(JibLines(), (std::vector<std::string>{"Test Crane 150", "30,12,4", "45,12,4"}));
    auto bytes = ReadFileBytes(UserJib());
    ASSERT_TRUE(bytes);
    // The title has 14 characters and the line end is CR LF, which makes the 16 bytes compared.
    EXPECT_EQ(bytes->substr(0, 16), "Test Crane 150\r\n");
    // The same code again adds nothing; L with K takes K as the transition.
    WriteJibChart("B.bin", Code(4, 12), {30, 45});
    EXPECT_EQ(create_JIB_from_BIN("B.bin", dataDir), "");
    // Length 30 is already in the file with transition 12. The row counts as new because its
    // transition is 9.5: rows are compared whole, not by length.
    WriteJibChart("C.bin", Code(4, 12, 1, 9.5f), {30});
    EXPECT_EQ(create_JIB_from_BIN("C.bin", dataDir), "T.cfg: 1 lines added");
    EXPECT_EQ(JibLines().back(), "30,9.5,4");
    const auto read = ReadAttachedJibFile("T.cfg");
    EXPECT_EQ(read.problem, "");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[2], (AttachedJibRow{30, 9.5f, 4}));
}

TEST_F(AttachedJibFileTest, ChartWithoutJibWritesNothing) {
    // With no jib length the chart holds just its main boom row. That is no error, so the message
    // is empty and no file is made, not even one with a title.
    WriteJibChart("A.bin", Code(4, 12), {});
    EXPECT_EQ(create_JIB_from_BIN("A.bin", dataDir), "");
    EXPECT_FALSE(HasAttachedJibFile("T.cfg"));
}

TEST_F(AttachedJibFileTest, ListBuildReportsDamagedChartsOnce) {
    WriteJibChart("A.bin", Code(4, 12), {30});
    // The length of 4 is passed because the text contains a zero byte, where a plain C string
    // would end.
    Write("Short.bin", std::string("\x05\x00Te", 4));
    auto outside = Chart({R(100, 30, 5000, 1, 40)});
    // A configuration name that leads out of the data folder. It must be reported, and the check
    // on env.root() below shows that no T.jib was written one folder up.
    outside.ConfigFile = "..\\T.cfg";
    Write("Outside.bin", WriteChart(outside));
    // Missing.bin is listed but never written. One message has to name all three bad entries,
    // while A.bin still gives its row.
    Write("T.lst", WriteChartIndex({"A.bin", "Short.bin", "Missing.bin", "Outside.bin"}));
    const std::string problem = BuildAttachedJibFile("T.cfg");
    EXPECT_NE(problem.find("Short.bin"), std::string::npos);
    EXPECT_NE(problem.find("Missing.bin"), std::string::npos);
    EXPECT_NE(problem.find("..\\T.cfg"), std::string::npos);
    EXPECT_EQ(JibLines(), (std::vector<std::string>{"Test Crane 150", "30,12,4"}));
    EXPECT_FALSE(fs::exists(env.root() / "T.jib"));
    // With no list file for the configuration, the message names the list that was looked for.
    EXPECT_NE(BuildAttachedJibFile("None.cfg").find("None.lst"), std::string::npos);
}

TEST_F(AttachedJibFileTest, DamagedRowsAreSkippedAndSaid) {
    // The second row has a text where a number belongs and the third has two fields instead of
    // three. Both are counted in the message, and the good row is kept. With no user's copy, the
    // data folder's file is read.
    Write("T.jib", "Title\r\n30,12,4\r\n45,x,4\r\n50,1\r\n");
    const auto read = ReadAttachedJibFile("T.cfg");
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_NE(read.problem.find("2 rows"), std::string::npos);
}

TEST_F(AttachedJibFileTest, AShippedFileIsWhereTheUsersRowsStart) {
    // The data folder ships a file: the user's copy starts from its rows.
    Write("T.jib", "Test Crane 150\r\n20,10,3\r\n");
    WriteJibChart("A.bin", Code(4, 12), {30});
    // The count covers new rows alone: the shipped row 20,10,3 is copied to the user's file but
    // not reported as added.
    EXPECT_EQ(create_JIB_from_BIN("A.bin", dataDir), "T.cfg: 1 lines added");
    EXPECT_EQ(Read("T.jib"), "Test Crane 150\r\n20,10,3\r\n");
    EXPECT_EQ(env.readLines(UserJib()),
              (std::vector<std::string>{"Test Crane 150", "20,10,3", "30,12,4"}));
    EXPECT_EQ(ReadAttachedJibFile("T.cfg").rows,
              (std::vector<AttachedJibRow>{{20, 10, 3}, {30, 12, 4}}));
}

TEST_F(AttachedJibFileTest, AnOlderVersionsCopyIsStillRead) {
    // Neither the present user's copy nor a file in the data folder exists here, so the rows can
    // come from this folder alone.
    env.writeFile(UserDataFolder() / "AttachedJib" / "T.jib", "Test Crane 150\r\n45,12,4\r\n");
    EXPECT_EQ(ReadAttachedJibFile("T.cfg").rows, (std::vector<AttachedJibRow>{{45, 12, 4}}));
}

TEST_F(AttachedJibFileTest, UnwritableUserFolderKeepsTheRowsForTheRun) {
    WriteJibChart("A.bin", Code(4, 12), {30});
    WriteJibChart("B.bin", Code(4, 12), {45});
    EXPECT_EQ(create_JIB_from_BIN("A.bin", dataDir), "T.cfg: 1 lines added");
    EXPECT_EQ(create_JIB_from_BIN("B.bin", dataDir), "T.cfg: 1 lines added");
    EXPECT_EQ(ReadAttachedJibFile("T.cfg").rows,
              (std::vector<AttachedJibRow>{{30, 12, 4}, {45, 12, 4}}));
    // Nothing can be written: the rows are kept for the run.
    fs::remove(UserJib());
    // From here each atomic write fails. The user's file was removed just before, so the build
    // starts without the row for 45 and ends with 30 alone.
    SetAtomicWriteHook(test::FailEveryAtomicWrite);
    EXPECT_EQ(create_JIB_from_BIN("A.bin", dataDir), "T.cfg: 1 lines added");
    // The hook outlives the test if it is left set. The check above is an EXPECT, so this line is
    // reached even when that check fails.
    SetAtomicWriteHook(nullptr);
    EXPECT_TRUE(HasAttachedJibFile("T.cfg"));
    EXPECT_EQ(ReadAttachedJibFile("T.cfg").rows, (std::vector<AttachedJibRow>{{30, 12, 4}}));
}

// Values are shown with up to three decimals and no trailing zeros: 0.30478 is rounded to 0.305,
// and 12.5 stays 12.5.
TEST(AttachedJibValue, Formats) {
    EXPECT_EQ(FormatAttachedJibValue(12), "12");
    EXPECT_EQ(FormatAttachedJibValue(12.5f), "12.5");
    EXPECT_EQ(FormatAttachedJibValue(0.30478f), "0.305");
    EXPECT_EQ(FormatAttachedJibValue(30.48f), "30.48");
}

class AttachedJibStoreTest : public CraneDataTest {
protected:
    // The jib can be switched on only with a deduction weight above zero, so one is set for all
    // tests here. English labels are needed because refusals are checked by their field names.
    void SetUp() override {
        CraneDataTest::SetUp();
        SetLabelsToEnglish();
        ForgetAttachedJibFilesInMemory();
        craneChoice().CurrentCraneFile = "T.cfg";
        liftProject().Rigging.UseRiggingWeights = true;
        liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
    }
    // The last three texts are valid numbers, so a test varies just the switch and the length
    // unless it changes a field itself.
    AttachedJibChoice Choice(bool show, std::string length) {
        return {show, std::move(length), "10", "4", "12"};
    }
};

// Lengths are stored in feet whatever the units of the text: 30.48 m is kept as 100, then shown as
// 30.48 in metric and 100 in feet.
TEST_F(AttachedJibStoreTest, MetricLengthsRoundTrip) {
    EXPECT_EQ(StoreAttachedJib(SelectedCraneFileParts(), Choice(true, "30.48"), true,
                               liftProject().Rigging),
              "");
    const AttachedJibState& jib = attachedJib();
    EXPECT_TRUE(jib.AttachedJibOn);
    EXPECT_FLOAT_EQ(jib.AttachedJibValues[0], 100.0f);
    EXPECT_EQ(AttachedJibViewFor(attachedJib(), selectedCraneData(), "T.cfg", true).length,
              "30.48");
    EXPECT_EQ(AttachedJibViewFor(attachedJib(), selectedCraneData(), "T.cfg", false).length, "100");
    // The configuration carries the jib for the chart lookups.
    EXPECT_FLOAT_EQ(craneChoice().FixedJibLength, 100.0f);
    EXPECT_EQ(selectedCraneData().ConfigurationParameters.X, 1);
    EXPECT_TRUE(IsRiggingDeductionActive(craneChoice(), attachedJib(), liftProject().Rigging));
}

TEST_F(AttachedJibStoreTest, OnOnlyForYesWithALengthAndADeduction) {
    struct Case {
        bool show;
        std::string length;
        bool on;
    };
    // A length of 0 or -5 is accepted without a message but leaves the jib off, as does a switch
    // set to false with a good length.
    for (const Case& c : {Case{true, "0", false}, Case{true, "-5", false}, Case{false, "30", false},
                          Case{true, "30", true}}) {
        EXPECT_EQ(StoreAttachedJib(SelectedCraneFileParts(), Choice(c.show, c.length), false,
                                   liftProject().Rigging),
                  "")
            << c.length;
        EXPECT_EQ(attachedJib().AttachedJibOn, c.on) << c.length;
    }
    // Off again: the configuration no longer carries the jib's length.
    EXPECT_EQ(StoreAttachedJib(SelectedCraneFileParts(), Choice(false, "30"), false,
                               liftProject().Rigging),
              "");
    EXPECT_EQ(craneChoice().FixedJibLength, 0.0f);
    // Without a deduction "Yes" is refused and nothing changes.
    liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 0;
    EXPECT_NE(StoreAttachedJib(SelectedCraneFileParts(), Choice(true, "30"), false,
                               liftProject().Rigging),
              "");
    EXPECT_FALSE(attachedJib().AttachedJibOn);
}

TEST_F(AttachedJibStoreTest, FieldThatIsNoNumberIsNamedAndNothingStored) {
    ASSERT_EQ(StoreAttachedJib(SelectedCraneFileParts(), Choice(true, "30"), false,
                               liftProject().Rigging),
              "");
    // The new length 45 is valid by itself, yet the stored 30 has to survive: one bad field keeps
    // the whole choice from being stored.
    AttachedJibChoice c = Choice(true, "45");
    c.adapter = "four";
    const std::string refusal =
        StoreAttachedJib(SelectedCraneFileParts(), c, false, liftProject().Rigging);
    EXPECT_NE(refusal.find("Adapter Distance"), std::string::npos);
    EXPECT_FLOAT_EQ(attachedJib().AttachedJibValues[0], 30.0f);
    // 1e40 is written as a number but is larger than a float can hold, about 3.4e38, so it is
    // refused like a text.
    c = Choice(true, "1e40");
    EXPECT_NE(StoreAttachedJib(SelectedCraneFileParts(), c, false, liftProject().Rigging)
                  .find("Attached Jib Length"),
              std::string::npos);
}

TEST_F(AttachedJibStoreTest, ListsFromFileOrConfiguration) {
    // Element 0 of these lists is the count, so the view has to leave it out: {2, 30, 45} offers
    // 30 and 45.
    selectedCraneData().JibLengthList = {2, 30, 45};
    selectedCraneData().JibOffsetList = {1, 10};
    AttachedJibView v = AttachedJibViewFor(attachedJib(), selectedCraneData(), "T.cfg", false);
    EXPECT_FALSE(v.fromFile);
    EXPECT_EQ(v.lengths, (std::vector<std::string>{"30", "45"}));
    EXPECT_EQ(v.offsets, (std::vector<std::string>{"10"}));
    EXPECT_TRUE(v.adapters.empty());
    Write("T.jib", "Title\r\n30,12,4\r\n30,9.5,3\r\n45,12,4\r\n");
    // Element 0 is the jib length. Adapters and transitions are offered for that length alone, so
    // both rows for 30 give theirs and the row for 45 does not. The length list keeps one entry
    // for each row, hence 30 twice.
    attachedJib().AttachedJibValues[0] = 30;
    v = AttachedJibViewFor(attachedJib(), selectedCraneData(), "T.cfg", false);
    EXPECT_TRUE(v.fromFile);
    EXPECT_EQ(v.lengths, (std::vector<std::string>{"30", "30", "45"}));
    EXPECT_EQ(v.adapters, (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(v.transitions, (std::vector<std::string>{"12", "9.5"}));
    // Metric entries are shown in metres, as the texts are.
    EXPECT_EQ(AttachedJibViewFor(attachedJib(), selectedCraneData(), "T.cfg", true).lengths.back(),
              "13.716");
    EXPECT_EQ(AttachedJibDistancesFor("T.cfg", "45", false).adapters,
              std::vector<std::string>{"4"});
    // A length that is not in the file and a text that is no number both give empty lists.
    EXPECT_TRUE(AttachedJibDistancesFor("T.cfg", "50", false).adapters.empty());
    EXPECT_TRUE(AttachedJibDistancesFor("T.cfg", "x", false).adapters.empty());
}
