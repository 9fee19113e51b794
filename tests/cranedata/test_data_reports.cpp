// The crane data readers report what they find wrong in what they return and
// show nothing; the command of the same reader tells exactly those messages.
#include "crane_data_fixture.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/configuration_charts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/selected_chart_column.h"
#include "settings/preferences_state.h"
#include "support/hand_given_radius.h"

#include <functional>

using namespace veltrano;
using veltrano::test::Chart;
using veltrano::test::CraneDataTest;
using veltrano::test::R;

namespace {

// The open project's selected crane, as the configuration window collects
// its records.
ChartRecordsTarget SelectedCraneChartRecords() {
    return {SelectedCraneFileParts(), craneData().ChartParameters, prefs().MetricUnits == 1};
}

// A reader's case: what the folder holds, the read (shows nothing), the
// command that tells, and a piece of the one message expected.
struct ReportCase {
    const char* name;
    // Runs once per case, ahead of the read. The command then starts from whatever state the read
    // left, so a command that needs a fresh start has to make one itself.
    std::function<void()> arrange;
    std::function<DataReport()> read;
    std::function<void()> command;
    const char* expected;
};

// Fills the list blocks whatever the type is; the type code decides which of them the file
// carries. The 170 dimensions are all named "d" and numbered by value.
CraneConfigFile Config(std::int16_t type) {
    CraneConfigFile c;
    c.Title = "Title ";
    c.Subtitle = "Sub";
    c.TypeCode = type;
    c.BoomLengths = {"Boom Lengths", {50, 60}};
    c.JibLengths = {"Jib Lengths", {20}};
    c.JibOffsets = {"Jib Offsets", {5}};
    c.LuffingJibLengths = {"Luffing", {80}};
    c.LuffingJibAngles = {"Luffing Angles", {15}};
    c.TowerLengths = {"Tower", {40}};
    c.ExtraList = {"Extra", {1}};
    c.DimensionBlockName = "Dimensions";
    for (int k = 1; k <= 170; ++k)
        c.Dimensions.push_back({"d", static_cast<float>(k)});
    return c;
}

// A file written into the data folder of the running test.
void Put(const std::string& name, const std::string& bytes) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and may fail again further down.
    auto st = WriteFileAtomic(std::filesystem::path(craneData().DataDir) / name, bytes);
    ASSERT_TRUE(st) << st.error().description;
}

// Joins a message the way its dialog shows it: the text alone, or the text, a blank line and the
// detail. Run compares this with the prompts shown, so the two must stay in step.
std::string Prompt(const DataMessage& m) {
    return m.Detail.empty() ? m.Text : m.Text + "\n\n" + m.Detail;
}

} // namespace

// Runs tables of cases against the dialogs recorded by the test environment, checking the silent
// read and the telling command against each other.
class DataReportTest : public CraneDataTest {
public:
    // Keeps message boxes only. Input dialogs are left out, so a test that expects a question has
    // to look at env.dialogs().shown itself.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& s : env.dialogs().shown)
            if (s.kind == "msgbox") out.push_back(s.prompt);
        return out;
    }
    // For each case it arranges the files, takes the report, checks that no message box appeared,
    // then runs the command and expects the reported message as its single box. The cases run in
    // one environment, so files and choices made by one are still there for the next.
    void Run(const std::vector<ReportCase>& cases) {
        for (const ReportCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared before arrange, so a message shown while arranging also fails the check
            // after the read.
            env.dialogs().shown.clear();
            c.arrange();
            const DataReport report = c.read();
            EXPECT_TRUE(Shown().empty());
            // Ends the whole run of cases when the count is wrong, because Messages[0] is used
            // from here on.
            ASSERT_EQ(report.Messages.size(), 1u);
            EXPECT_NE(Prompt(report.Messages[0]).find(c.expected), std::string::npos)
                << Prompt(report.Messages[0]);
            // The command tells the same message once, nothing more.
            c.command();
            // Compares whole lists: a second box, or a different text, fails as well as a missing
            // one.
            EXPECT_EQ(Shown(), std::vector<std::string>{Prompt(report.Messages[0])});
        }
    }
};

TEST_F(DataReportTest, CraneFileReadersReportWithoutShowing) {
    // Makes an arrange step that only names the current crane file. The name is kept as a pointer,
    // which is fine for the string literals passed here.
    auto current = [](const char* file) {
        return [file] { craneChoice().CurrentCraneFile = file; };
    };
    // Held outside the cases because two of their functions refer to it while Run is working.
    std::string title;
    Run({
        {"missing configuration", current("Gone.cfg"),
         [] { return LoadCraneFileReported().Report; }, [] { (void)LoadCraneFile(); },
         "The crane configuration file Gone.cfg is not valid"},
        {"damaged configuration",
         [] {
             const std::string bytes = WriteCraneConfig(Config(126));
             // A dimension named "d" takes 7 bytes: 2 for the text's length, 1 for the text and 4
             // for the number. Cutting 10 bytes removes the last entry and 3 bytes of the one
             // before, so reading fails among the dimensions and not earlier.
             Put("Cut.cfg", bytes.substr(0, bytes.size() - 10));
             craneChoice().CurrentCraneFile = "Cut.cfg";
         },
         [] { return LoadCraneFileReported().Report; }, [] { (void)LoadCraneFile(); }, "dimension"},
        {"outdated type",
         [] {
             // The file is whole. An unknown type parses with its header alone, so this message is
             // about the type code and not about damage.
             Put("Old.cfg", WriteCraneConfig(Config(114)));
             craneChoice().CurrentCraneFile = "Old.cfg";
         },
         [] { return LoadCraneFileReported().Report; }, [] { (void)LoadCraneFile(); },
         "The crane type 114 no longer exists"},
        {"title of a missing file", [] {},
         [&title] { return ReadCraneTitleAndTypeReported("None.cfg", title).Report; },
         [&title] { (void)ReadCraneTitleAndType("None.cfg", title); },
         "The configuration file None.cfg is not valid"},
    });
}

TEST_F(DataReportTest, ChartReadersReportWithoutShowing) {
    auto damaged = [] {
        Put("Cut.bin", WriteChart(Chart({R(100, 20, 1), R(110, 20, 1)})).substr(0, 70));
        craneChoice().CurrentChartFile = "Cut.bin";
    };
    // Cut inside its header.
    auto damagedHeader = [] {
        // The title and the code are read from the start of a chart, so the cut has to come early
        // for these two readers to meet it.
        Put("Head.bin", WriteChart(Chart({R(100, 20, 1)})).substr(0, 20));
        craneChoice().CurrentChartFile = "Head.bin";
    };
    // The first row has a boom angle of 70 and the second is left at 0; the reader reports this
    // mix although the file itself is whole.
    auto angleChart = [] {
        // E keeps the configuration file from being read with the chart.
        Put("A.bin", WriteChart(Chart({R(100, 20, 1, 1, 0, 0, 70), R(100, 30, 1)}, "L=1,E=6.5")));
    };
    Run({
        {"damaged chart", damaged, [] { return LoadChartFileReported("Cut.bin", true); },
         [] { LoadChartFile("Cut.bin", true); }, "The configuration file Cut.bin is not valid"},
        {"angle chart with a row of angle 0", angleChart,
         [] { return LoadChartFileReported("A.bin", true); },
         [] {
             // The read before this has already taken A.bin in. Forgetting it makes the command
             // read the file from the start and meet the row of angle 0 again.
             ForgetLoadedChart();
             LoadChartFile("A.bin", true);
         },
         "does not contain correct boom angles"},
        {"title of a damaged chart", damagedHeader,
         [] { return ReadChartTitleReported("Head.bin").Report; },
         [] { (void)ReadChartTitle("Head.bin"); }, "Head.bin"},
        {"code of a damaged chart", damagedHeader,
         [] { return ReadChartConfigCodeReported().Report; }, [] { (void)ReadChartConfigCode(); },
         "The crane configuration file Head.bin is not valid"},
    });
}

TEST_F(DataReportTest, ChartLookupsReportWithoutShowing) {
    // The lookups rate the radius given here, without posing the crane.
    test::HandGivenRadius handGivenRadius;
    // The capacity and column lookups work on the parts of the selected crane, so a good
    // configuration is loaded once for all the cases; the arrange steps then change only the
    // chart.
    Put("T.cfg", WriteCraneConfig(Config(126)));
    craneChoice().CurrentCraneFile = "T.cfg";
    ASSERT_TRUE(LoadCraneFile());
    // Boom length 100 and radius 20 are the position looked up, and the charts below have rows
    // exactly there.
    craneChoice().BoomLength = 100;
    pose().LoadRadius = 20;
    auto damaged = [] {
        Put("Cut.bin", WriteChart(Chart({R(100, 20, 1), R(100, 30, 1)})).substr(0, 60));
        craneChoice().CurrentChartFile = "Cut.bin";
    };
    auto manyColumns = [] {
        // All 14 rows share boom length 100 and radius 20 and differ in capacity and column
        // number, 1 to 14. That is twice the 7 that one position may have, so both the capacity
        // and the data column lookup report it.
        std::vector<ChartRow> rows;
        for (int k = 1; k <= 14; ++k)
            rows.push_back(R(100, 20, 1000.0f * k, static_cast<float>(k)));
        Put("Wide.bin", WriteChart(Chart(rows)));
        craneChoice().CurrentChartFile = "Wide.bin";
    };
    Run({
        {"capacity from a damaged chart", damaged,
         [] {
             return ChartCapacityReported(SelectedCraneFileParts(), craneData(), false,
                                          liftProject().Rigging)
                 .Report;
         },
         [] {
             (void)ChartCapacity(SelectedCraneFileParts(), craneData(), false,
                                 liftProject().Rigging);
         },
         "The Kestrand Veltrano data file Cut.bin is not valid"},
        {"capacity at a position of too many columns", manyColumns,
         [] {
             return ChartCapacityReported(SelectedCraneFileParts(), craneData(), false,
                                          liftProject().Rigging)
                 .Report;
         },
         [] {
             (void)ChartCapacity(SelectedCraneFileParts(), craneData(), false,
                                 liftProject().Rigging);
         },
         "more than 7 capacities"},
        {"lowest radius of a missing chart", [] {},
         [] {
             // The chart is named in the call and never written, so this case has nothing to
             // arrange.
             return LowestChartRadiusReported(selectedCraneData(), "None.bin", 100, 0, 0, 0).Report;
         },
         [] { (void)LowestChartRadius(selectedCraneData(), "None.bin", 100, 0, 0, 0); },
         "None.bin is not valid"},
        {"data column from a damaged chart", damaged,
         [] { return ChooseDataColumnReported(SelectedCraneFileParts()).Report; },
         [] { ChooseDataColumn(false); }, "Cut.bin"},
        {"data column at a position of too many columns", manyColumns,
         [] { return ChooseDataColumnReported(SelectedCraneFileParts()).Report; },
         [] { ChooseDataColumn(false); }, "more than 7 data columns"},
    });
}

// A read that meets the pedestal question and then a fault reports both in
// that order; its command asks first and tells the fault after, as the read
// met them, and a nested read's question keeps its place among the messages.
TEST_F(DataReportTest, ThePedestalQuestionIsAskedWhereTheReadMetIt) {
    test::HandGivenRadius handGivenRadius;
    Put("T.cfg", WriteCraneConfig(Config(126)));
    craneChoice().CurrentCraneFile = "T.cfg";
    ASSERT_TRUE(LoadCraneFile());
    craneChoice().BoomLength = 100;
    pose().LoadRadius = 20;
    // The same 14 columns at one position as in the lookup test above, which supply the fault that
    // follows the question.
    std::vector<ChartRow> rows;
    for (int k = 1; k <= 14; ++k)
        rows.push_back(R(100, 20, 1000.0f * k, static_cast<float>(k)));
    // The code S=1 makes the read raise the pedestal question; the rows then bring the fault about
    // too many capacities.
    Put("WideOnPedestal.bin", WriteChart(Chart(rows, "S=1")));
    craneChoice().CurrentChartFile = "WideOnPedestal.bin";
    // No pedestal height is set at the start, so the height checked at the end can come only from
    // the answer given to the question.
    jobSpec().PedestalHeight = 0;

    Reported<float> read =
        ChartCapacityReported(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging);
    // Looks at all dialogs and not only message boxes, since the question would appear as an input
    // dialog.
    EXPECT_TRUE(env.dialogs().shown.empty());
    ASSERT_EQ(read.Report.Messages.size(), 1u);
    ASSERT_TRUE(read.Report.Pedestal);
    // After is the number of messages that go before the question. At 0 it is asked ahead of the
    // fault, which is message 0.
    EXPECT_EQ(read.Report.Pedestal->After, 0u);

    DataReport outer;
    outer.Add("first");
    // The outer report already holds one message, so the nested question moves from After 0 to
    // After 1. Without that shift it would be asked before "first". The nested report is moved
    // from and must not be read again.
    outer.Append(std::move(read.Report));
    outer.Add("last");
    ASSERT_TRUE(outer.Pedestal);
    EXPECT_EQ(outer.Pedestal->After, 1u);

    // Answers are queued before telling, in the order the dialogs come: OK for the first box, then
    // the text for the question.
    env.dialogs().answerButton(mb::OK); // "first"
    env.dialogs().answerText(std::string("10"));
    // Only telling puts the question, so this is also where the answer reaches the crane data; the
    // read alone left it open.
    TellDataReport(outer);
    // Four dialogs in this order: "first", the pedestal question, the fault from the chart,
    // "last".
    ASSERT_EQ(env.dialogs().shown.size(), 4u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "first");
    EXPECT_EQ(env.dialogs().shown[1].kind, "input");
    EXPECT_NE(env.dialogs().shown[2].prompt.find("more than 7 capacities"), std::string::npos);
    EXPECT_EQ(env.dialogs().shown[3].prompt, "last");
    // The answer stands the heel on the pedestal: 10 ft under the chart's 8.
    EXPECT_EQ(selectedCraneData().ChartHeelHeight, 18.0f);
}

TEST_F(DataReportTest, ChartListReadersReportWithoutShowing) {
    // The current list entry is one that uses a chart index while no chart file is chosen. Boom
    // lengths and steps then have no chart to take values from and stop at the same message.
    auto noChartChosen = [] {
        auto& cd = craneData();
        cd.CraneList.assign(2, CraneListEntry{});
        cd.CraneList[1].UsesChartIndex = true;
        cd.CurrentCraneListIndex = 1;
        craneChoice().CurrentChartFile = "";
    };
    auto damagedHeader = [] {
        // No list entry is current here, which undoes the choice made by the cases before; the
        // state carries over from case to case.
        craneData().CurrentCraneListIndex = -1;
        Put("Cut.bin", WriteChart(Chart({R(100, 20, 1)})).substr(0, 20));
        craneChoice().CurrentCraneFile = "T.cfg";
    };
    // The empty first entry must add no message of its own: Run accepts exactly one, the one for
    // Cut.bin.
    const std::vector<std::string> charts{"", "Cut.bin"};
    Run({
        {"boom lengths with no chart chosen", noChartChosen,
         [] {
             return ChartHasBoomLengthListReported(SelectedCraneFileParts(),
                                                   ProgramCraneFileSources(), true)
                 .Report;
         },
         [] {
             (void)ChartHasBoomLengthList(SelectedCraneFileParts(), ProgramCraneFileSources(),
                                          true);
         },
         "No chart selected"},
        {"angle step with no chart chosen", noChartChosen,
         [] {
             // The angle step is handed the pose and the length step further down the crane
             // choice, the state each one works on. Neither gets that far without a chart.
             return StepBoomAngleReported(SelectedCraneFileParts(), ProgramCraneFileSources(),
                                          pose(), -1)
                 .Report;
         },
         [] {
             (void)StepBoomAngle(SelectedCraneFileParts(), ProgramCraneFileSources(), pose(), -1);
         },
         "No chart selected"},
        {"boom length step with no chart chosen", noChartChosen,
         [] {
             return StepBoomLengthReported(SelectedCraneFileParts(), ProgramCraneFileSources(),
                                           craneChoice(), -1)
                 .Report;
         },
         [] {
             (void)StepBoomLength(SelectedCraneFileParts(), ProgramCraneFileSources(),
                                  craneChoice(), -1);
         },
         "No chart selected"},
        {"charts of the configuration, one damaged", damagedHeader,
         [&charts] { return ListConfigurationChartsReported(charts); },
         [&charts] { ListConfigurationCharts(charts); }, "One of the crane configuration files"},
    });
}

TEST_F(DataReportTest, ConfigurationChartsReportWithoutShowing) {
    auto damaged = [] {
        // The chart is cut after a good start, so opening it succeeds and the failure comes while
        // its contents are read.
        Put("Cut.bin", WriteChart(Chart({R(100, 20, 1)})).substr(0, 60));
        craneChoice().CurrentCraneFile = "T.cfg";
    };
    Run({
        {"configurations with none chosen", [] { craneChoice().CurrentCraneFile = ""; },
         [] { return FindChartsForConfigurationReported(); }, [] { FindChartsForConfiguration(); },
         "No crane configuration selected"},
        {"a damaged chart of the configuration", damaged,
         [] {
             // The chart is tried against the records of the selected crane, collected anew for
             // the read and for the command.
             return MatchChartToWizardRecordsReported(SelectedCraneChartRecords(), "Cut.bin",
                                                      "T.cfg")
                 .Report;
         },
         [] { (void)MatchChartToWizardRecords(SelectedCraneChartRecords(), "Cut.bin", "T.cfg"); },
         "Error number "},
    });
}

TEST_F(DataReportTest, CompanionReadersReportWithoutShowing) {
    Run({
        {"damaged boom components",
         [] {
             // The first record is complete; the second has "x" where a number belongs, so the
             // reader fails partway through the file.
             Put("U.bcm", "40, 0,0,0,0, 1\r\n50, x\r\n");
             // Cleared here and again before the command, so that both really read U.bcm and do
             // not take its lists as loaded already.
             selectedCraneData().LastComponentFile.clear();
         },
         [] { return LoadBoomComponentListsReported(selectedCraneData(), "U.bcm"); },
         [] {
             selectedCraneData().LastComponentFile.clear();
             LoadBoomComponentLists(selectedCraneData(), "U.bcm");
         },
         "U.bcm"},
    });
}
