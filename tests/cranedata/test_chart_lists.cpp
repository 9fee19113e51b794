/*
 * Checks how boom lengths and angles are listed and stepped through, from a selected chart or from
 * the crane's configuration, and how charts are matched to a configuration. Most tests write small
 * charts into a temporary data folder, select one and then call the code, which works on shared
 * state: the crane choice, the crane data and the pose. Order matters, since a chart has to be
 * written, selected and the loaded one forgotten before a query sees it. In the lists checked here
 * element 0 is not an entry.
 */
#include "crane_data_fixture.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_loader.h"
#include "cranedata/configuration_charts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/wizard_records.h"
#include "geometry/crane_pose.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

// The open project's selected crane, as the configuration window collects
// its records.
ChartRecordsTarget SelectedCraneChartRecords() {
    // Put together anew on each call, so the unit setting is the one in force at that moment.
    return {SelectedCraneFileParts(), craneData().ChartParameters, prefs().MetricUnits == 1};
}
// The default configuration is the one ChartListTest selects, so a chart belongs to the current
// crane unless a test names another.
ChartFile ChartOf(std::vector<ChartRow> rows, std::string code = "E=1",
                  std::string config = "LC150.cfg") {
    ChartFile c;
    c.Description = "D";
    c.WorkingArea = "Over Rear";
    c.ConfigFile = std::move(config);
    c.ConfigCode = std::move(code);
    c.Rows = std::move(rows);
    return c;
}
// The arguments are in a different order from the fields of ChartRow: radius comes last here but
// second in the row. Capacity and column are fixed, as these tests don't look at them.
ChartRow B(float boom, float angle = 0, float jib = 0, float offset = 0, float radius = 20) {
    return {boom, radius, angle, jib, offset, 1000, 1};
}
} // namespace

class ChartListTest : public CraneDataTest {
protected:
    // LoadCraneFile works from the current crane file, so the sample has to be written and the
    // name set before it.
    void SetUp() override {
        CraneDataTest::SetUp();
        WriteSample();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        ASSERT_TRUE(LoadCraneFile());
    }
    // Most calls reuse the name S.bin or follow another chart, so the loaded chart is dropped;
    // otherwise its old rows could still answer.
    void Select(const ChartFile& c, const std::string& name = "S.bin") {
        Write(name, WriteChart(c));
        craneChoice().CurrentChartFile = name;
        ForgetLoadedChart();
    }
};

TEST_F(ChartListTest, StepBoomLengthUpAndDown) {
    // The lengths are out of order on purpose, so stepping can't rely on the order of the rows.
    Select(ChartOf({B(100), B(80), B(120)}));
    struct Case {
        float boom;
        int direction;
        float want;
    };
    // Direction -1 goes to the next longer boom and 1 to the next shorter. A length between two
    // entries moves to its neighbour, so 90 with -1 gives 100, and at either end the length stays:
    // 120 with -1 remains 120.
    const Case cases[] = {{100, -1, 120}, {120, -1, 120}, {90, -1, 100},
                          {100, 1, 80},   {80, 1, 80},    {130, 1, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boom) + " dir " + std::to_string(c.direction));
        craneChoice().BoomLength = c.boom;
        EXPECT_EQ(StepBoomLength(SelectedCraneFileParts(), ProgramCraneFileSources(), craneChoice(),
                                 c.direction),
                  c.want);
    }
}

TEST_F(ChartListTest, AnglesAndRefusal) {
    auto& cd = craneData();
    // The row has angle 0, which means there is no angle list, so the step gives 0.
    Select(ChartOf({B(100)}));
    EXPECT_EQ(StepBoomAngle(SelectedCraneFileParts(), ProgramCraneFileSources(), pose(), -1), 0);
    EXPECT_FALSE(ChartHasAngleList(SelectedCraneFileParts(), ProgramCraneFileSources()));
    Select(ChartOf({B(100, 60), B(100, 70)}, "L=1"), "A.bin");
    // 65 lies between the two angles: -1 goes up to 70 and 1 down to 60, the same sense as for
    // lengths.
    pose().BoomAngle = 65;
    EXPECT_TRUE(ChartHasAngleList(SelectedCraneFileParts(), ProgramCraneFileSources()));
    EXPECT_EQ(StepBoomAngle(SelectedCraneFileParts(), ProgramCraneFileSources(), pose(), -1), 70);
    EXPECT_EQ(StepBoomAngle(SelectedCraneFileParts(), ProgramCraneFileSources(), pose(), 1), 60);
    // A single angle offers nothing to step to, so it does not count as a list.
    Select(ChartOf({B(100, 60)}, "L=1"), "One.bin");
    EXPECT_FALSE(ChartHasAngleList(SelectedCraneFileParts(), ProgramCraneFileSources()));

    // No chart file while the configuration works from its chart index.
    cd.CraneList.assign(2, CraneListEntry{});
    cd.CraneList[1].UsesChartIndex = true;
    cd.CurrentCraneListIndex = 1;
    craneChoice().CurrentChartFile = "";
    EXPECT_EQ(
        StepBoomLength(SelectedCraneFileParts(), ProgramCraneFileSources(), craneChoice(), -1), 0);
    EXPECT_FALSE(ChartHasBoomLengthList(SelectedCraneFileParts(), ProgramCraneFileSources(), true));
    EXPECT_EQ(LastMessage(), "No chart selected");
}

TEST_F(ChartListTest, IsChartBoomLengthAnswersForTheLength) {
    auto& cd = selectedCraneData();
    Select(ChartOf({B(80), B(100.5f)}));
    // IsChartBoomLength looks at the list already in memory, so the chart has to be loaded first.
    // 100.504 still matches 100.5, being 0.004 away.
    LoadChartFile(craneChoice().CurrentChartFile, true);
    struct Case {
        float boom;
        bool want;
    };
    for (const Case& c : {Case{80, true}, Case{100.5f, true}, Case{100.504f, true}, Case{90, false},
                          Case{0, false}}) {
        SCOPED_TRACE(c.boom);
        EXPECT_EQ(IsChartBoomLength(selectedCraneData(), c.boom), c.want);
    }
    // A single-boom chart with a fixed jib takes the configuration's list
    // while the load is off the hook; its count in element 0 is no boom length.
    Select(ChartOf({B(100)}), "One.bin");
    craneChoice().FixedJibLength = 40;
    EXPECT_FALSE(ChartHasBoomLengthList(SelectedCraneFileParts(), ProgramCraneFileSources(), true));
    // This call fills the list that the checks below read, so it can't be moved after them.
    EXPECT_TRUE(ChartHasBoomLengthList(SelectedCraneFileParts(), ProgramCraneFileSources(), false));
    EXPECT_EQ(cd.ChartBoomLengths[0], 27);
    EXPECT_TRUE(IsChartBoomLength(selectedCraneData(), 300));
    EXPECT_FALSE(IsChartBoomLength(selectedCraneData(), 27));
    EXPECT_FALSE(IsChartBoomLength(selectedCraneData(), 305));
}

TEST_F(ChartListTest, ListsFromTheConfiguration) {
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    CraneConfigFile c;
    c.Title = "L";
    c.TypeCode = 108; // an extra-list type carries boom angles
    c.BoomLengths = {"B", {50, 60}};
    c.JibLengths = {"J", {}};
    c.JibOffsets = {"O", {}};
    c.ExtraList = {"X", {1}};
    c.BoomAngles = CountedBlock{"A", {40}};
    c.Dimensions = {{"d", 1}};
    Write("L.cfg", WriteCraneConfig(c));
    choice.CurrentCraneFile = "L.cfg";
    ASSERT_TRUE(LoadCraneFile());
    choice.BoomAngleMin = 10;
    choice.BoomAngleMax = 80;
    // Cleared first so that L is the one parameter set, and nothing from the loaded crane has a
    // say.
    cd.ConfigurationParameters = {};
    cd.ConfigurationParameters.L = 1;
    pose().BoomAngle = 70;
    LoadListsFromConfiguration();
    // LoadListsFromConfiguration leaves 0 in element 0, not the count of 2, so a reader of this
    // list should go by its size.
    EXPECT_EQ(cd.ChartBoomLengths, (std::vector<float>{0, 50, 60}));
    EXPECT_EQ(cd.ChartBoomAngles, (std::vector<float>{0, 40}));
    // The one angle of the configuration replaces both limits, 10 and 80, and pulls the pose from
    // 70 to 40.
    EXPECT_EQ(choice.BoomAngleMin, 40);
    EXPECT_EQ(choice.BoomAngleMax, 40);
    EXPECT_EQ(pose().BoomAngle, 40);

    // With X set instead of L, the angle of 85 is brought down to 75, which is below the maximum
    // of 80 given here.
    cd.ConfigurationParameters = {};
    cd.ConfigurationParameters.X = 1;
    choice.BoomAngleMin = 30;
    choice.BoomAngleMax = 80;
    pose().BoomAngle = 85;
    LoadListsFromConfiguration();
    EXPECT_EQ(pose().BoomAngle, 75);
}

TEST_F(ChartListTest, ChartPickerRowsOfTheConfiguration) {
    auto& cd = craneData();
    Write("Other.bin", WriteChart(ChartOf({B(100)}, "E=1", "Other.cfg")));
    GatherChartFileList(craneData());
    // The configuration window's chart list: here every chart listed, and more.
    std::vector<std::string> charts = cd.ChartFileList;
    // Three entries that must give no row: a chart of another configuration, a file that does not
    // exist and an empty name. The last two are passed over without a message.
    charts.push_back("Other.bin");
    charts.push_back("Missing.bin");
    charts.push_back("");
    ListConfigurationCharts(charts);
    ASSERT_EQ(cd.ResultRowCount, 3);
    EXPECT_EQ(cd.ResultRows[1][0],
              "LC150 Main Boom - 40'-300' Main Boom, 0 deg, Standard rigging, 360 Deg, "
              "100% counterweight:");
    EXPECT_EQ(cd.ResultRows[1][1], "LC150_MAIN.bin");
    EXPECT_EQ(cd.ResultRows[1][2], "LC150.cfg");
    // The count has to fall from 3 to 0, so rows from the call before are not kept.
    craneChoice().CurrentCraneFile = "Nothing.cfg";
    ListConfigurationCharts(charts);
    EXPECT_EQ(cd.ResultRowCount, 0);
    EXPECT_EQ(MessagesShown(), 0);
}

// Uses the plain fixture without the sample data, so the charts written here are the only ones
// that can be found.
TEST_F(CraneDataTest, ConfigurationsCollectedFromTheCharts) {
    auto& w = craneChoice().Configurations;
    FindChartsForConfiguration();
    EXPECT_EQ(LastMessage(), "No crane configuration selected");
    craneChoice().CurrentCraneFile = "C.cfg";
    // The name differs from C.cfg in case alone and still matches. Boom 0 gives no record, and the
    // second row for 100, at radius 30, adds none either.
    ChartFile a = ChartOf({B(0), B(100), B(100, 0, 0, 0, 30), B(120), B(100.004f)}, "E=1", "c.CFG");
    Write("A.bin", WriteChart(a));
    ChartFile b = ChartOf({B(100)}, "E=1", "C.cfg");
    Write("B.bin", WriteChart(b));
    Write("X.bin", WriteChart(ChartOf({B(100)}, "E=1", "Other.cfg")));
    // 0 means the chart was read but belongs to another configuration; -1 means it could not be
    // read.
    EXPECT_EQ(MatchChartToWizardRecords(SelectedCraneChartRecords(), "X.bin", "C.cfg"), 0);
    EXPECT_EQ(MatchChartToWizardRecords(SelectedCraneChartRecords(), "None.bin", "C.cfg"), -1);
    FindChartsForConfiguration();
    // Feet: 100, 120 and 100.004 from A (exact comparison), 100 from B.
    ASSERT_EQ(w.WizardRecords.size(), 5u);
    EXPECT_EQ(w.WizardRecords[1].BoomLength, 100);
    EXPECT_EQ(w.WizardRecords[3].BoomLength, 100.0f); // 100.004 shown to two decimals
    EXPECT_EQ(w.WizardRecords[4].ChartFile, "B.bin");
    // Metric: 100.004 equals 100 at display precision.
    prefs().MetricUnits = 1;
    // The search starts its records anew: three remain plus the unused element 0, where adding to
    // the earlier ones would leave more than 4.
    FindChartsForConfiguration();
    EXPECT_EQ(w.WizardRecords.size(), 4u);
    prefs().MetricUnits = 0;
    // The offset column holds the chart's jib length.
    w.JibOffsetIsLength = true;
    Write("B.bin", WriteChart(ChartOf({B(100, 0, 50, 10)}, "J=30", "C.cfg")));
    // Reset to the unused element 0 alone, because matching a chart adds to the records already
    // there.
    w.WizardRecords.assign(1, WizardRecord{});
    EXPECT_EQ(MatchChartToWizardRecords(SelectedCraneChartRecords(), "B.bin", "C.cfg"), 1);
    ASSERT_EQ(w.WizardRecords.size(), 2u);
    // The 30 comes from J=30 in the chart's code, not from the row, which has jib length 50 and
    // offset 10.
    EXPECT_EQ(w.WizardRecords[1].JibOffset, 30);
    AddWizardRecord(12.345f, 7, 0, 0, "R.bin");
    // Lengths are kept to two decimals, so 12.345 is stored as 12.35.
    EXPECT_FLOAT_EQ(w.WizardRecords.back().BoomLength, 12.35f);
    EXPECT_EQ(w.WizardRecords.back().JibLength, 7);
}
