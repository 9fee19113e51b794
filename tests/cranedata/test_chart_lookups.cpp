/*
 * Checks what a lift is rated at: the capacity looked up for a boom length, radius, jib, boom
 * angle and data column, and the column the program picks for it. A test writes a small chart,
 * names it as the current one, sets the lift in the shared crane choice and pose, and calls
 * ChartCapacity or ChooseDataColumn, which read all of that state. A result of 0 means the chart
 * gives no rating, and -1 that the lookup was refused. Since the lookups share state, the order of
 * the steps within a test matters, and later steps often build on values set earlier.
 */
#include "crane_data_fixture.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/selected_chart_column.h"
#include "support/hand_given_radius.h"
#include "util/text_concat.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

using veltrano::test::Chart;
using veltrano::test::R;

// Builds the smallest crane the lookups need; the type code decides whether it is rated as a
// luffing crane. Dimension k simply holds the value k, so a wrong index shows up as a wrong
// number.
CraneConfigFile Config(std::int16_t type) {
    CraneConfigFile c;
    c.Title = "T";
    c.TypeCode = type;
    c.BoomLengths = {"Boom Lengths", {80, 100, 120}};
    c.JibLengths = {"Jib", {}};
    c.JibOffsets = {"Offsets", {}};
    c.LuffingJibLengths = {"Luffing", {60}};
    c.LuffingJibAngles = {"Luffing Angles", {10, 80}};
    c.BoomAngles = CountedBlock{"Boom Angles", {30, 80}};
    for (int k = 1; k <= 83; ++k)
        c.Dimensions.push_back({"d", static_cast<float>(k)});
    return c;
}

} // namespace

class LookupTest : public CraneDataTest {
protected:
    // These lookups rate the load radius each test gives by hand; that they
    // pose the crane first is tested on the sample crane.
    test::HandGivenRadius handGivenRadius;
    void SetUp() override {
        CraneDataTest::SetUp();
        Use(126);
    }
    // Writes over the same T.cfg and loads it again, so a test can change the crane type halfway;
    // it also makes T.cfg the current crane.
    void Use(std::int16_t type) {
        Write("T.cfg", WriteCraneConfig(Config(type)));
        craneChoice().CurrentCraneFile = "T.cfg";
        ASSERT_TRUE(LoadCraneFile());
    }
    // Sets just the boom length and load radius. Jib, boom angle and data column keep what an
    // earlier step gave them, so a test that needs others must set them itself.
    void Lift(float boom, float radius) {
        craneChoice().BoomLength = boom;
        pose().LoadRadius = radius;
    }
    // Writes the chart and makes it current but does not call LoadChartFile. The values of its
    // code are therefore not put into ConfigurationParameters here, and some tests set them by
    // hand.
    void SetChart(const ChartFile& c, const std::string& name = "C.bin") {
        Write(name, WriteChart(c));
        craneChoice().CurrentChartFile = name;
    }
};

TEST_F(LookupTest, CapacityAtTheFirstRadiusNotBelowTheLoadRadius) {
    SetChart(Chart({R(100, 10, 50000), R(100, 15, 40000), R(100, 20, 30000)}));
    struct Case {
        float boom, radius, want, wantRow;
    };
    // Boom lengths match within a small tolerance: 99.96 and 100.004 count as 100, but 100.06 does
    // not. The radius is stricter: 15.01 already moves on to the 20 ft row, and 20.5 lies past the
    // last row and gives 0.
    const Case cases[] = {{100, 12, 40000, 15},     {100, 10, 50000, 10}, {100, 15, 40000, 15},
                          {100, 15.01f, 30000, 20}, {100, 9, 50000, 10},  {100.004f, 12, 40000, 15},
                          {99.96f, 12, 40000, 15},  {100.06f, 12, 0, 0},  {100, 20.5f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boom) + " ft at " + std::to_string(c.radius));
        // A row left from an earlier lift never stays when no row matches.
        selectedCraneData().MatchedChartRow = {15, 0, 0, 0, 0};
        Lift(c.boom, c.radius);
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            c.want);
        // Entry 0 of the matched row is its radius. It must drop to 0 when nothing matches, or the
        // row of an earlier lift would pass for the one that rated this lift.
        EXPECT_EQ(selectedCraneData().MatchedChartRow[0], c.wantRow);
    }
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(LookupTest, AChartWithoutACodeIsNotRatedAsTheChartBefore) {
    // Another crane on the site rated by boom angle, then this one by radius
    // on a chart without a code, read as selecting a crane on the site reads
    // it: the lift at 25 ft is rated at 25 ft, not by the boom angle.
    SetChart(Chart({R(100, 10, 50000, 1, 0, 0, 80)}, "U=2,L=1"), "A.bin");
    (void)ReadChartTitle("A.bin");
    LoadChartFile("A.bin", true);
    SetChart(Chart({R(100, 10, 50000), R(100, 20, 30000), R(100, 30, 20000)}, ""), "N.bin");
    (void)ReadChartTitle("N.bin");
    LoadChartFile("N.bin", true);
    // The first radius not below 25 is 30, hence 20000. The boom angle of 40 is there to show that
    // it plays no part once U and L of A.bin are gone.
    Lift(100, 25);
    pose().BoomAngle = 40;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              20000);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(LookupTest, RowOrderNeverRaisesTheCapacity) {
    // Descending radii, and a chart whose capacity rises again farther out:
    // the lift is rated at its own radius, never at a better one beyond it.
    for (auto rows : {std::vector<ChartRow>{R(100, 30, 20000), R(100, 20, 30000), R(100, 15, 40000),
                                            R(100, 10, 50000)},
                      std::vector<ChartRow>{R(100, 10, 50000), R(100, 15, 38000), R(100, 20, 45000),
                                            R(100, 25, 30000)}}) {
        SetChart(Chart(rows));
        Lift(100, 12);
        // The first row tells the two charts apart. At 12 ft both are rated by their 15 ft row:
        // 40000 in the descending chart, and 38000 in the other, although its 20 ft row offers
        // 45000.
        const float want = rows[0].Radius == 30 ? 40000 : 38000;
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            want);
    }
    // Six rising rows are rated like any other chart.
    SetChart(Chart({R(100, 35, 10000), R(100, 30, 15000), R(100, 25, 20000), R(100, 20, 25000),
                    R(100, 15, 30000), R(100, 10, 35000)}));
    // In this descending list the nearest radius not below 11 is 15, the fifth row, so 30000 is
    // right; taking the first row that reaches 11 would give the 35 ft row and 10000.
    Lift(100, 11);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              30000);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(LookupTest, MissingBoomLengthIsNeverRatedWithAShorterBoom) {
    SetChart(Chart({R(80, 20, 60000), R(80, 40, 30000), R(100, 20, 50000), R(100, 40, 25000)}));
    auto& cd = selectedCraneData();
    struct Case {
        float boom;
        bool nextHigher;
        float want;
    };
    // At 30 ft the rating comes from the 40 ft rows: 25000 for the 100 ft boom and 30000 for the
    // 80 ft boom. A longer chart boom stands in only when the flag is set, and a shorter one in no
    // case here.
    const Case cases[] = {
        {90, false, 0},                       // not in the chart
        {90, true, 25000},                    // rated with the 100 ft rows
        {110, true, 0},                       // longer than every chart boom: no rating at all
        {110, false, 0},   {80, true, 30000}, // the chart's own boom
        {70, true, 30000},                    // shorter than every chart boom: the 80 ft rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boom) + (c.nextHigher ? " next higher" : ""));
        cd.UseNextHigherBoomLength = c.nextHigher;
        Lift(c.boom, 30);
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            c.want);
        // LowestChartRadius has to follow the same choice of boom. Where no boom fits it returns
        // 1000, a radius beyond any in this chart; otherwise the chart's least radius, 20.
        EXPECT_EQ(LowestChartRadius(selectedCraneData(), "C.bin", c.boom, 0, 0, 0),
                  c.want == 0 ? 1000.0f : 20.0f);
    }
}

TEST_F(LookupTest, DataColumnsFreeAndLocked) {
    SetChart(Chart({R(100, 20, 30000, 1), R(100, 20, 45000, 2), R(100, 20, 40000, 3),
                    R(100, 30, 20000, 1), R(100, 30, 28000, 2), R(100, 30, 25000, 3)}));
    auto& cap = capacityState();
    struct Case {
        const char* locked;
        int value;
        float want;
    };
    // At 18 ft the 20 ft rows apply. "-" leaves the column free and takes the largest capacity,
    // 45000; a letter takes the column at that place, so "d" finds nothing among three; "z" takes
    // the column whose number equals the value, 3 giving 40000 and 7 nothing.
    const Case cases[] = {{"-", -1, 45000}, {"a", -1, 30000}, {"c", -1, 40000},
                          {"d", -1, 0},     {"z", 3, 40000},  {"z", 7, 0}};
    Lift(100, 18);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        cap.LockedDataColumn = c.locked;
        cap.DataColumnValue = c.value;
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            c.want);
    }
}

TEST_F(LookupTest, JibRowsAndRiggingDeduction) {
    SetChart(Chart(
        {R(100, 20, 30000, 1, 0, 0), R(100, 20, 12000, 1, 40, 15), R(100, 20, 10000, 1, 40, 30)}));
    CraneChoice& choice = craneChoice();
    Lift(100, 20);
    // With a jib set, the row must match both its length and its offset, the offset with a small
    // tolerance: 30.004 still finds the 30 degree row.
    choice.FixedJibLength = 40;
    choice.FixedJibOffset = 15;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              12000);
    choice.FixedJibOffset = 30.004f;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              10000);
    // Back to the bare boom, so the 30000 row applies in the deduction checks that follow.
    choice.FixedJibLength = 0;
    choice.FixedJibOffset = 0;
    auto& rig = liftProject().Rigging;
    rig.UseRiggingWeights = true;
    rig.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
    rig.RiggingWeights[rigging::SafetyFactor] = 75;
    // The third argument picks the stage of the result. True stops after the deduction, 30000 -
    // 1000 = 29000; false goes on to apply the 75 percent factor, 29000 * 0.75 = 21750.
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), true, liftProject().Rigging),
              29000);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              21750);
    // The deduction is taken even when the chart gives 0, so a caller can receive a negative
    // number that is not the -1 of a refused lookup.
    Lift(100, 50); // beyond the chart: nothing less the deduction
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), true, liftProject().Rigging),
              -1000);
}

TEST_F(LookupTest, AttachedJibIsLeftOutOfTheLookupAndPutBack) {
    SetChart(Chart({R(100, 20, 30000), R(100, 20, 9000, 1, 40, 15)}));
    AttachedJibState& jib = attachedJib();
    jib.AttachedJibOn = true;
    // The attached jib has the same length and offset as the chosen one, so the 9000 row would
    // match if the jib were not taken out first. After the lookup the choice must read 40 again,
    // or a later lookup would rate another crane.
    jib.AttachedJibValues = {40, 15, 0, 0};
    craneChoice().FixedJibLength = 40;
    craneChoice().FixedJibOffset = 15;
    Lift(100, 20);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              30000);
    EXPECT_EQ(craneChoice().FixedJibLength, 40);
    EXPECT_EQ(selectedCraneData().ConfigurationParameters.X, 1);
}

TEST_F(LookupTest, LuffingChartsMatchTheBoomAngle) {
    Use(129);
    auto& cd = selectedCraneData();
    craneChoice().LuffingJibLength = 60;
    craneChoice().LuffingOffset = 20;
    SetChart(Chart({R(100, 40, 20000, 1, 60, 10, 70), R(100, 40, 15000, 1, 60, 20, 60),
                    R(100, 50, 12000, 1, 60, 20, 60)}));
    // At 35 ft the 40 ft rows are in reach. The boom angle of 60 picks the second of them, 15000;
    // at 65 no row has that angle and the result is 0, not the nearest angle.
    Lift(100, 35);
    pose().BoomAngle = 60;
    // Luffing types do not match the offset (value l is not 1) but the angle.
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              15000);
    pose().BoomAngle = 65;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              0);
    // Value X = 1 (lift off the main boom) frees the angle.
    cd.ConfigurationParameters.X = 1;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              20000);
}

TEST_F(LookupTest, AngleModeRatesAtTheNearestAngleNotAbove) {
    SetChart(Chart({R(100, 0, 20000, 1, 0, 0, 60), R(100, 0, 25000, 1, 0, 0, 70),
                    R(100, 0, 30000, 1, 0, 0, 80)},
                   "U=2"));
    // Set by hand because SetChart does not load the code into the configuration values. The rows
    // all have radius 0, so the boom angle alone decides.
    selectedCraneData().ConfigurationParameters.U = 2;
    Lift(100, 0);
    struct Case {
        float angle, want;
    };
    // 75 falls back to the 70 degree row, and 85 to the highest, 80. 69.996 counts as 70 within
    // the tolerance, while 55 lies below every row and is not rated.
    for (const Case& c :
         {Case{75, 25000}, Case{70, 25000}, Case{69.996f, 25000}, Case{85, 30000}, Case{55, 0}}) {
        SCOPED_TRACE(c.angle);
        pose().BoomAngle = c.angle;
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            c.want);
    }
}

TEST_F(LookupTest, MissingOrBrokenCharts) {
    auto& cd = craneData();
    cd.CraneList.assign(2, CraneListEntry{});
    cd.CurrentCraneListIndex = 1;
    craneChoice().CurrentChartFile = "None.bin";
    Lift(100, 20);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              0);
    EXPECT_EQ(MessagesShown(), 0);
    // The same missing file now gives another answer. For a crane that uses a chart index the
    // absence is an error, with a message and -1; without one it was a silent 0.
    cd.CraneList[1].UsesChartIndex = true;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              -1);
    EXPECT_NE(LastMessage().find("The Kestrand Veltrano data file None.bin is not valid"),
              std::string::npos);
    EXPECT_EQ(LowestChartRadius(selectedCraneData(), "None.bin", 100, 0, 0, 0), -1);
    // Cut to 60 bytes, the file exists but cannot be parsed. The message has to name it, since the
    // user must know which file to replace.
    Write("Cut.bin", WriteChart(Chart({R(100, 20, 1), R(100, 30, 1)})).substr(0, 60));
    craneChoice().CurrentChartFile = "Cut.bin";
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              -1);
    EXPECT_NE(LastMessage().find("Cut.bin"), std::string::npos);
}

TEST_F(LookupTest, PedestalChartAsksForTheHeightOnce) {
    SetChart(Chart({R(100, 20, 30000)}, "S=1"));
    // The answer is queued before the lookup that asks for it. The heel height becomes the
    // pedestal plus the chart's own heel, 12.5 + 8 = 20.5.
    env.dialogs().answerText(std::string("12.5"));
    Lift(100, 20);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              30000);
    EXPECT_EQ(jobSpec().PedestalHeight, 12.5f);
    EXPECT_EQ(selectedCraneData().ChartHeelHeight, 20.5f);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              30000);
    // Still one dialog after two lookups: the answer was stored in the job specification, so the
    // second one had no need to ask.
    EXPECT_EQ(env.dialogs().shown.size(), 1u);
    // A search holds prompts back: nothing is asked.
    jobSpec().PedestalHeight = 0;
    veltrano::dataMessages().PromptsSuppressed = true;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              30000);
    EXPECT_EQ(env.dialogs().shown.size(), 1u);
}

// The reads leave the question to their command: they ask nothing, rate
// with the heel on the ground, and say where the question falls; answered,
// the heel stands on the pedestal the user gave, as the command has it.
TEST_F(LookupTest, PedestalQuestionIsLeftToTheCommand) {
    SetChart(Chart({R(100, 20, 30000)}, "S=1"));
    Lift(100, 20);
    const struct {
        const char* name;
        bool chooseColumn;
    } cases[] = {{"the capacity", false}, {"the data column", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with 12.5 stored, which would settle the question; it is cleared
        // so that each route has to raise it anew.
        jobSpec().PedestalHeight = 0;
        // The data column's choice reads the configuration's base.
        selectedCraneData().ConfigurationParameters.S = 1;
        env.dialogs().shown.clear();
        DataReport report = c.chooseColumn
                                ? ChooseDataColumnReported(SelectedCraneFileParts()).Report
                                : ChartCapacityReported(SelectedCraneFileParts(), craneData(),
                                                        false, liftProject().Rigging)
                                      .Report;
        EXPECT_TRUE(env.dialogs().shown.empty());
        EXPECT_TRUE(report.Messages.empty());
        ASSERT_TRUE(report.Pedestal);
        // After is 0 because no message comes before the question. HeelHeight points at the live
        // value, not at a copy, which is how TellDataReport can raise it from 8 to 20.5 once the
        // user has answered.
        EXPECT_EQ(report.Pedestal->After, 0u);
        EXPECT_EQ(report.Pedestal->HeelHeight, &selectedCraneData().ChartHeelHeight);
        EXPECT_EQ(selectedCraneData().ChartHeelHeight, 8.0f); // the chart's heel alone
        EXPECT_EQ(jobSpec().PedestalHeight, 0.0f);

        env.dialogs().answerText(std::string("12.5"));
        TellDataReport(report);
        EXPECT_EQ(env.dialogs().shown.size(), 1u);
        EXPECT_EQ(jobSpec().PedestalHeight, 12.5f);
        EXPECT_EQ(selectedCraneData().ChartHeelHeight, 20.5f);
        // With the site's height known there is nothing to ask.
        EXPECT_FALSE(ChartCapacityReported(SelectedCraneFileParts(), craneData(), false,
                                           liftProject().Rigging)
                         .Report.Pedestal);
    }
}

TEST_F(LookupTest, ChooseDataColumn) {
    auto& cap = capacityState();
    SetChart(Chart({R(100, 15, 50000, 1), R(100, 20, 30000, 1), R(100, 20, 45000, 2),
                    R(100, 20, 45000, 3), R(100, 30, 1000, 1)}));
    Lift(100, 18);
    // At 18 ft the 20 ft rows give 30000, 45000 and 45000. The tie between b and c goes to the
    // later column, c.
    cap.LockedDataColumn = "-";
    ChooseDataColumn(false);
    EXPECT_EQ(cap.DataColumnLetter, "c");
    // CapacityChartRow is the row's index in the whole chart, counted from 0. The 15 ft row is
    // index 0, so columns a, b and c at 20 ft are rows 1, 2 and 3.
    EXPECT_EQ(cap.CapacityChartRow, 3);
    EXPECT_EQ(craneChoice().CurrentCraneFile, "T.cfg");
    cap.LockedDataColumn = "b";
    // A marker value: with a column locked, the row is chosen but the letter is left as it was.
    cap.DataColumnLetter = "q";
    ChooseDataColumn(false);
    EXPECT_EQ(cap.CapacityChartRow, 2);
    EXPECT_EQ(cap.DataColumnLetter, "q");
    // "x" names no usable column. The lock falls back to "-", and the free choice then runs in the
    // same call and gives c again.
    cap.LockedDataColumn = "x";
    ChooseDataColumn(false);
    EXPECT_EQ(cap.LockedDataColumn, "-");
    EXPECT_EQ(cap.DataColumnLetter, "c");
    cap.LockedDataColumn = "z";
    cap.DataColumnValue = 1;
    ChooseDataColumn(false);
    EXPECT_EQ(cap.CapacityChartRow, 1);
    // No row reaches the load radius: the row stays.
    Lift(100, 40);
    // 77 is no row of this chart, so finding it unchanged shows that a lift past the last radius
    // leaves the row alone.
    cap.CapacityChartRow = 77;
    ChooseDataColumn(false);
    EXPECT_EQ(cap.CapacityChartRow, 77);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(LookupTest, MoreDataColumnsThanLettersSaysWhy) {
    std::vector<ChartRow> rows;
    // Capacities rise with the column number, so the best one lies in column 14, beyond the last
    // letter. The choice stops at g, the seventh, and says so.
    for (int k = 1; k <= 14; ++k)
        rows.push_back(R(100, 20, 1000.0f * k, k));
    SetChart(Chart(rows));
    Lift(100, 20);
    capacityState().LockedDataColumn = "-";
    ChooseDataColumn(false);
    EXPECT_EQ(capacityState().DataColumnLetter, "g");
    ASSERT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("more than 7 data columns"), std::string::npos);
    // The capacity lookup refuses the position too, rather than rating it
    // from a column the capacity check would never take.
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              -1);
    EXPECT_EQ(MessagesShown(), 2);
    EXPECT_NE(LastMessage().find("more than 7 capacities"), std::string::npos);
}

// The capacity lookup, the data-column choice and the capacity check agree
// on how many columns one chart position may list, and on which row a
// column value picks: none of them rates a lift another one would refuse or
// rate lower.
TEST_F(LookupTest, DataColumnLimitsAgree) {
    auto& cap = capacityState();
    struct Case {
        int columns;
        const char* locked;
        int value;
        float want; // -1 refused
    };
    // Eight or more columns are refused with -1 whatever the lock, even for one the position does
    // list. With seven, "h" is a valid request that finds nothing, so it gives 0.
    const Case cases[] = {
        {7, "-", -1, 7000}, {7, "g", -1, 7000}, {7, "h", -1, 0}, {8, "-", -1, -1},
        {8, "a", -1, -1},   {13, "m", -1, -1},  {8, "z", 1, -1}, {7, "z", 3, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, " << c.locked << c.value);
        std::vector<ChartRow> rows;
        for (int k = 1; k <= c.columns; ++k)
            rows.push_back(R(100, 20, 1000.0f * k, k));
        // A farther row with a small capacity: the lift at 20 ft must not slip through to it when
        // the wanted column is absent, so "h" gives 0 and not 500.
        rows.push_back(R(100, 30, 500, 1));
        SetChart(Chart(rows), Concat({"C", std::to_string(c.columns), ".bin"}));
        Lift(100, 20);
        cap.LockedDataColumn = c.locked;
        cap.DataColumnValue = c.value;
        EXPECT_EQ(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
            c.want);
        // The same lift put straight to FindChartCapacity, with no files or shared state, so that
        // the two routes can be compared.
        ChartLiftQuery q;
        q.BoomLength = 100;
        q.LoadRadius = 20;
        q.LockedDataColumn = c.locked;
        q.DataColumnValue = c.value;
        const auto r = FindChartCapacity(Chart(rows), q);
        EXPECT_EQ(r.TooManyColumns, c.columns > kMaxDataColumns);
        // Refused and unrated lifts, -1 and 0, both count as not found; TooManyColumns is what
        // tells them apart.
        EXPECT_EQ(r.Found, c.want > 0);
    }
    EXPECT_EQ(kMaxDataColumns, 7);
}

// Two rows carry column number 5 at one radius, 45000 and 25000. The capacity lookup and the
// column choice must settle on the same one, the smaller, at index 2.
TEST_F(LookupTest, SameColumnValueTwiceRatesTheSmaller) {
    auto& cap = capacityState();
    SetChart(Chart({R(100, 20, 30000, 2), R(100, 20, 45000, 5), R(100, 20, 25000, 5)}));
    Lift(100, 18);
    cap.LockedDataColumn = "z";
    cap.DataColumnValue = 5;
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              25000);
    ChooseDataColumn(false);
    EXPECT_EQ(cap.CapacityChartRow, 2);
}

TEST_F(LookupTest, CapFileMarkerAndRecheck) {
    SetChart(Chart({R(100, 20, 30000, 1), R(100, 20, 35000, 2)}));
    Lift(100, 20);
    auto& cap = capacityState();
    cap.DataColumnLetter = "q";
    ChooseDataColumnIfCapFile(true);
    EXPECT_EQ(cap.DataColumnLetter, "q"); // no ".cap" marker
    // The marker shares the crane file's base name, and being there is enough; it is empty.
    Write("T.cap", "");
    // Passing false asks for the choice only if a recheck is pending. It is not, so the letter
    // stays in spite of the marker; once the flag is set, the choice runs, picks b for its 35000
    // and clears the flag.
    capacityStripWindow().DataColumnRecheckPending = false;
    ChooseDataColumnIfCapFile(false);
    EXPECT_EQ(cap.DataColumnLetter, "q");
    capacityStripWindow().DataColumnRecheckPending = true;
    ChooseDataColumnIfCapFile(false);
    EXPECT_EQ(cap.DataColumnLetter, "b");
    EXPECT_FALSE(capacityStripWindow().DataColumnRecheckPending);
}

TEST_F(LookupTest, LuffingRangeAndWorkingArea) {
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    // P and Q bound the luffing angle: 85 comes down to 80, and the least value becomes 10.
    cd.ConfigurationParameters.P = 10;
    cd.ConfigurationParameters.Q = 80;
    choice.LuffingOffset = 85;
    ClampLuffingJibAngle(craneChoice(), selectedCraneData());
    EXPECT_EQ(choice.LuffingOffset, 80);
    EXPECT_EQ(choice.LuffingOffsetMin, 10);
    // A Q of 0 means no upper bound, not a bound of zero, so 95 is left as it is.
    cd.ConfigurationParameters.Q = 0;
    choice.LuffingOffset = 95;
    ClampLuffingJibAngle(craneChoice(), selectedCraneData());
    EXPECT_EQ(choice.LuffingOffset, 95);

    struct Case {
        const char* area;
        std::int16_t r;
        int want;
    };
    // The area text gives the code when R is 0, and "Over End" counts as the front. "360 Deg"
    // gives 0, so the 5 in the last case comes from R.
    for (const Case& c : {Case{"Over Rear", 0, 2}, Case{"Over Front", 0, 1}, Case{"Over End", 0, 1},
                          Case{"Side and Rear", 0, 4}, Case{"Over Side", 0, 3},
                          Case{"360 Deg", 0, 0}, Case{"360 Deg", 5, 5}}) {
        SCOPED_TRACE(c.area);
        cd.WorkingArea = c.area;
        cd.ConfigurationParameters.R = c.r;
        EXPECT_EQ(GetWorkingArea(selectedCraneData()), c.want);
    }
}

TEST_F(LookupTest, CachedLookupsEqualFreshReads) {
    WriteSample();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    ASSERT_TRUE(LoadCraneFile());
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    std::vector<float> cached, fresh;
    // 14 booms by 35 radii make 490 lifts, some of them outside the chart, so unrated results are
    // compared as well.
    for (float boom = 40; boom <= 300; boom += 20)
        for (float radius = 10; radius <= 270; radius += 7.5f) {
            Lift(boom, radius);
            cached.push_back(
                ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging));
            // The order matters: the first lookup may use what is cached, then the caches are
            // emptied to force the second one to read the files. If the two ever differ, the cache
            // has gone stale or a lookup has changed a shared parse.
            ClearParseCaches();
            fresh.push_back(
                ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging));
        }
    EXPECT_EQ(cached, fresh);
    // Capacities fall with radius for every boom of the sample chart.
    Lift(200, 60);
    const float near =
        ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging);
    // One foot is enough for a lower value only because a row of the sample chart lies from 60 up
    // to below 61 ft; otherwise both lifts would round up to the same row and be equal.
    Lift(200, 61);
    EXPECT_LT(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              near);
}

TEST_F(LookupTest, ZeroCapacityRowIsNotPassedOverForAFartherRadius) {
    // The chart does not rate 15 ft; the 20 ft capacity must not stand in.
    SetChart(Chart({R(100, 15, 0), R(100, 20, 30000)}));
    Lift(100, 12);
    const auto r = FindChartCapacity(Chart({R(100, 15, 0), R(100, 20, 30000)}), [] {
        ChartLiftQuery q;
        q.BoomLength = 100;
        q.LoadRadius = 12;
        return q;
    }());
    // A row was reached but it rates nothing, so Found is false and callers need not tell a zero
    // row from a missing one.
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Capacity, 0);
    EXPECT_EQ(ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging),
              0);
}
