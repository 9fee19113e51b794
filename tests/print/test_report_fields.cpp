// The title block's report fields: the texts of items 1 to 20, the marks,
// the rounding that never shows a capacity too high or a load too light,
// and the capacity rated exactly as the capacity strip rates the lift.
#include "../cranedata/crane_data_fixture.h"
#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "print/report_fields.h"
#include "project/lift_project.h"
#include "project/project_report.h"
#include "project/selected_crane_rating.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "text/builtin_tables.h"
#include "text/ui_text.h"

#include <cmath>

#include <functional>
#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// All three capacities are equal, which stands for a lift with no deduction and no reduced limit;
// the printed capacity then carries no mark.
ReportValues Rated(float capacity) {
    ReportValues v;
    v.Capacity.Rated = true;
    v.Capacity.Capacity = v.Capacity.ChartCapacity = v.Capacity.DeductedOnly = capacity;
    return v;
}

// Holds one title block table that stays in place between calls to Fill within a test, so a test
// can change one value and fill again.
class ReportFieldsTest : public ::testing::Test {
protected:
    // The expected texts are English, so the labels must be in place before the first fill.
    void SetUp() override { SetLabelsToEnglish(); }
    veltrano::test::TestEnv env;
    TitleBlockItemTable items{};

    // Fills the whole table and returns the text of one item; item must be a valid index of the
    // table.
    std::string Fill(const ReportValues& v, int item) {
        FillReportFieldsFrom(v, items);
        return items[item].text;
    }
};

} // namespace

TEST_F(ReportFieldsTest, ExampleTexts) {
    struct Case {
        const char* what;
        std::function<void(ReportValues&)> set;
        int item;
        std::string want;
    };
    // Scale in metres: 20 ft/in * 0.3048 / 2.54 = 2.4 m/cm. A load of 150000 lb is 68.04 t, which
    // item 12 prints with two decimals, while item 20 has one and raises it to 68.1. The hook
    // block is rounded the usual way: 1.134 t prints as 1.13.
    const Case cases[] = {
        {"date", [](ReportValues& v) { v.Month = 3, v.Day = 7, v.Year = 2004; }, 2, "03-07-2004"},
        {"scale ft", [](ReportValues& v) { v.PrinterScale = 20; }, 5, "Scale: 20.0 (ft/in)"},
        {"scale m",
         [](ReportValues& v) { v.PrinterScale = 20, v.Metric = true, v.LengthFactor = 0.3048; }, 5,
         "Scale: 2.4 (m/cm)"},
        {"boom ft", [](ReportValues& v) { v.BoomLength = 120; }, 7, "Boom Length: 120.0 (ft)"},
        {"boom m", [](ReportValues& v) { v.BoomLength = 120, v.Metric = true; }, 7,
         "Boom Length: 36.6 (m)"},
        {"luffing 129", [](ReportValues& v) { v.LuffingType = true, v.LuffingJibLength = 120; }, 8,
         "Luffing Jib Length :120.0 (ft)"},
        {"fixed jib 126", [](ReportValues& v) { v.FixedJibLength = 40; }, 8,
         "Jib Length: 40.0 (ft)"},
        {"luffing angle", [](ReportValues& v) { v.LuffingType = true, v.LuffingOffset = 75; }, 9,
         "Luffing Jib Offset :75.0 (°)"},
        {"load with rigging",
         [](ReportValues& v) {
             // With rigging weights in use the row prints the gross weight, marked with a star,
             // and not the bare load of 10,000.
             v.UseRiggingWeights = true, v.LoadWeight = 10000, v.GrossLoadWeight = 12500;
         },
         12, "*Load Weight: 12,500.0 (lb)"},
        {"load metric", [](ReportValues& v) { v.GrossLoadWeight = 150000, v.Metric = true; }, 12,
         "Load Weight: 68.04 (t)"},
        {"hook block", [](ReportValues& v) { v.RiggingWeights[2] = 2500; }, 16,
         "Hook Block: 2,500.0 (lb)"},
        {"hook block metric", [](ReportValues& v) { v.RiggingWeights[2] = 2500, v.Metric = true; },
         16, "Hook Block: 1.13 (t)"},
        {"percent", [](ReportValues& v) { v.GrossLoadWeight = 8500; }, 19,
         "% of Chart Capacity: 85% (100% Limit)"},
        {"no capacity", [](ReportValues& v) { v.Capacity = PrintedCapacity{}; }, 19,
         "% of Chart Capacity: --% (100% Limit)"},
        {"original metric", [](ReportValues& v) { v.LoadWeight = 150000, v.Metric = true; }, 20,
         "Original Load Weight: 68.1 (t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh lift rated at 10,000 lb and sets only what it is about, so
        // no value carries over. The percent row divides 8500 by that capacity.
        ReportValues v = Rated(10000);
        c.set(v);
        EXPECT_EQ(Fill(v, c.item), c.want);
    }
}

// A tower crane's boom length is its height and its jib is no luffing jib:
// in every language the rows name the tower and its jib, as the capacity
// strip heads them.
TEST_F(ReportFieldsTest, ATowersRowsNameTheTowerAndItsJib) {
    struct Case {
        std::int32_t language;
        int item;
        std::string want;
    };
    const Case cases[] = {
        {lang::English, 7, "Tower Height: 100.0 (ft)"},
        {lang::English, 8, "Jib Length :164.0 (ft)"},
        {lang::English, 9, "Jib Offset :90.0 (°)"},
        {lang::German, 7, "Turmhöhe: 100.0 (ft)"},
        {lang::German, 8, "Auslegerlänge :164.0 (ft)"},
        {lang::German, 9, "Auslegerwinkel :90.0 (°)"},
        {lang::French, 7, "Hauteur de tour : 100.0 (ft)"},
        {lang::French, 8, "Longueur de flèche :164.0 (ft)"},
        {lang::French, 9, "Angle de flèche :90.0 (°)"},
    };
    ReportValues v = Rated(8500);
    // Both flags are set on purpose: the tower's wording must win over that of a luffing jib.
    v.LuffingType = v.Tower = true;
    v.BoomLength = 100, v.LuffingJibLength = 164.04f, v.LuffingOffset = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // The labels are not loaded again here; each fill must pick up the language in force. The
        // units stay in feet, since they follow Metric and not the language.
        texts().UILanguage = c.language;
        EXPECT_EQ(Fill(v, c.item), c.want);
    }
    // The language is program-wide and would otherwise reach later tests.
    texts().UILanguage = lang::English;
}

// The page's date as the user's locale writes dates.
TEST_F(ReportFieldsTest, TheDateFollowsTheLocale) {
    ReportValues v = Rated(1000);
    v.Month = 3, v.Day = 7, v.Year = 2004;
    NumberLocale german{",", "."};
    german.dateOrder = "dmy";
    german.dateSeparator = ".";
    // The number locale is program-wide too. The reset below undoes it, and the last check shows
    // that the program's own month-first order is back.
    SetNumberLocale(german);
    EXPECT_EQ(Fill(v, 2), "07.03.2004");
    ResetNumberLocale();
    EXPECT_EQ(Fill(v, 2), "03-07-2004");
}

TEST_F(ReportFieldsTest, ViewNameOnlyForTheFirstCrane) {
    ReportValues v = Rated(1000);
    v.CraneDescription = "Demo 100 t";
    v.ViewMode = 1;
    EXPECT_EQ(Fill(v, 4), "Elevation View: Demo 100 t");
    v.ViewMode = 2;
    // Having several cranes does not drop the view name by itself; only being on a crane after the
    // first does, as the next step shows.
    v.CraneCount = 3;
    EXPECT_EQ(Fill(v, 4), "Plan View: Demo 100 t");
    v.CurrentCrane = 2;
    EXPECT_EQ(Fill(v, 4), "Demo 100 t");
}

TEST_F(ReportFieldsTest, CapacitiesAreCutAndLoadsRaised) {
    // Capacities never print above the chart; loads never below the load.
    EXPECT_EQ(FormatCapacity(4.96, "#,###,##0.0"), "4.9");
    // The cut follows the decimals of the format: 4.96 becomes 4.9 with one decimal but stays
    // whole with two.
    EXPECT_EQ(FormatCapacity(4.96, "##0.0#"), "4.96");
    EXPECT_EQ(FormatCapacity(4.999, "##0.0#"), "4.99");
    EXPECT_EQ(FormatCapacity(12345.96, "###,##0.0"), "12,345.9");
    // A value that already fits the format must stay: 0.3 is not cut to 0.2, just as 85 below is
    // not raised to 86.
    EXPECT_EQ(FormatCapacity(0.3, "##0.0"), "0.3");
    EXPECT_EQ(FormatLoad(4.981, "##0.0#"), "4.99");
    EXPECT_EQ(FormatLoad(12345.96, "###,##0.0"), "12,346.0");
    EXPECT_EQ(FormatLoad(100.4, "##0"), "101");
    EXPECT_EQ(FormatLoad(85, "##0"), "85");

    // The weights go from tonnes to pounds and back as floats, which can leave them a hair off
    // 4.96 and 4.98. Cutting and raising must not turn that into 4.95 or 4.99.
    ReportValues v = Rated(4.96f / 0.0004536f);
    v.Metric = true;
    v.GrossLoadWeight = 4.98f / 0.0004536f;
    FillReportFieldsFrom(v, items);
    EXPECT_EQ(items[13].text, "Capacity: 4.96 (t)");
    EXPECT_EQ(items[12].text, "Load Weight: 4.98 (t)");
    // 4.98 / 4.96 is 100.4%, raised to 101 so that an overload never reads as 100%.
    EXPECT_EQ(items[19].text, "% of Chart Capacity: 101% (100% Limit)");
}

// FillReportFieldsFrom returns the marks along with the texts. The star on the load follows the
// use of rigging weights, while the one on the capacity follows any difference from the chart's
// figure.
TEST_F(ReportFieldsTest, MarksAndLimitInForce) {
    ReportValues v = Rated(10000);
    v.LoadWeight = v.GrossLoadWeight = 5000;
    ReportMarks m = FillReportFieldsFrom(v, items);
    EXPECT_FALSE(m.LoadWeightIncludesRigging);
    EXPECT_FALSE(m.CapacityAdjusted);
    EXPECT_EQ(items[13].text, "Capacity: 10,000.0 (lb)");
    // Rigging adjustments on with a deduction and an 85% limit.
    v.UseRiggingWeights = true;
    v.GrossLoadWeight = 6000;
    v.Capacity.ChartCapacity = 10000;
    v.Capacity.DeductedOnly = 9000;
    // Chart 10000, less the deduction 9000, times the 85% limit 7650: this last figure is the one
    // printed as the capacity.
    v.Capacity.Capacity = 9000 * 0.85f;
    v.Capacity.LimitInForce = 85;
    m = FillReportFieldsFrom(v, items);
    EXPECT_TRUE(m.LoadWeightIncludesRigging);
    EXPECT_TRUE(m.CapacityAdjusted);
    EXPECT_EQ(items[13].text, "*Capacity: 7,650.0 (lb)");
    // The percentage is taken of the capacity after deductions but before the limit: 6000 / 9000 =
    // 66.7%, raised to 67. It is read against the 85% beside it; dividing by 7650 would count the
    // limit twice.
    EXPECT_EQ(items[19].text, "% of Chart Capacity: 67% (85% Limit)");
    // An attached jib deducted with rigging off still marks the capacity.
    v.UseRiggingWeights = false;
    // The limit is back at 100%, so the 1000 lb deduction alone keeps the capacity below the
    // chart's 10000.
    v.Capacity.Capacity = 9000;
    v.Capacity.LimitInForce = 100;
    m = FillReportFieldsFrom(v, items);
    EXPECT_TRUE(m.CapacityAdjusted);
    EXPECT_FALSE(m.LoadWeightIncludesRigging);
}

TEST_F(ReportFieldsTest, NotRatedPrintsNoNumber) {
    ReportValues v;
    v.Capacity.Rated = false;
    v.Capacity.Reason = "no chart row matches the lift";
    // A negative number stands in the capacity, so the test would show it if the text were made
    // without looking at Rated.
    v.Capacity.Capacity = -1;
    FillReportFieldsFrom(v, items);
    EXPECT_EQ(items[13].text, "Capacity: not rated (no chart row matches the lift)");
    EXPECT_EQ(items[19].text, "% of Chart Capacity: --% (100% Limit)");
}

TEST_F(ReportFieldsTest, FlagsOrdersAndUserLinesStay) {
    // The three parts are the shown flag, the text and the order. A fill replaces only the text of
    // the report's own items; item 25 lies beyond them and keeps even that.
    items[7] = {"0", "old", "12"};
    items[25] = {"1", "Crew: A shift", "25"};
    FillReportFieldsFrom(Rated(1), items);
    EXPECT_EQ(items[7].shown, "0");
    EXPECT_EQ(items[7].order, "12");
    EXPECT_NE(items[7].text, "old");
    EXPECT_EQ(items[25].text, "Crew: A shift");
}

using veltrano::test::Chart;
using veltrano::test::CraneDataTest;
using veltrano::test::R;

// Sets up one small chart and a lift whose rating can be worked out by hand; the tests then change
// rigging, radius or chart.
class PrintedCapacityTest : public CraneDataTest {
protected:
    // The ratings take the load radius given here by hand.
    test::HandGivenRadius handGivenRadius;
    void SetUp() override {
        // Runs first, so the values set below are the ones that stand.
        CraneDataTest::SetUp();
        SetLabelsToEnglish();
        craneChoice().CraneTypeCode = 126;
        Write("C.bin", WriteChart(Chart({R(100, 10, 50000), R(100, 15, 40000)})));
        craneChoice().CurrentChartFile = "C.bin";
        craneChoice().BoomLength = 100;
        // Lies between the chart's radii of 10 and 15. The rating takes the longer radius, 15,
        // with its 40000 lb, and does not interpolate towards 50000.
        pose().LoadRadius = 12;
        test::SetSelectedCraneLoadWeight(20000);
    }
};

// The printed capacity must equal what check_capacity gives for the same project: (40000 - 1000) *
// 0.85 = 33150.
TEST_F(PrintedCapacityTest, PaperRatesAsTheStrip) {
    liftProject().Rigging.UseRiggingWeights = true;
    liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
    liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = 85;
    const ReportValues v = GatherReportValues(liftProject().Rigging);
    const float strip = check_capacity(liftProject()).RatedCapacity;
    // Without a rating the figures below would mean nothing, so the test stops here.
    ASSERT_TRUE(v.Capacity.Rated);
    EXPECT_FLOAT_EQ(v.Capacity.Capacity, strip);
    EXPECT_FLOAT_EQ(v.Capacity.Capacity, (40000 - 1000) * 0.85f);
    EXPECT_FLOAT_EQ(v.Capacity.LimitInForce, 85);
    // The row's first value is its radius, which shows which chart row was used.
    EXPECT_FLOAT_EQ(v.Capacity.Row[0], 15);
}

TEST_F(PrintedCapacityTest, NotRatedCases) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    // Three ways to lose the rating: a radius of 40 beyond the chart's last row at 15, a limit of
    // 150%, and a chart file that cannot be read.
    const Case cases[] = {
        {"no row", [] { pose().LoadRadius = 40; }},
        {"refused rigging",
         [] {
             liftProject().Rigging.UseRiggingWeights = true;
             liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = 150;
         }},
        {"unreadable chart", [this] { Write("C.bin", "not a chart"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, so that the radius and the chart file changed by the case
        // before are set anew.
        SetUp();
        c.set();
        const ReportValues v = GatherReportValues(liftProject().Rigging);
        EXPECT_FALSE(v.Capacity.Rated);
        EXPECT_FALSE(v.Capacity.Reason.empty());
        TitleBlockItemTable table{};
        FillReportFieldsFrom(v, table);
        // rfind with position 0 tests only the start of the text, so the wording of the reason is
        // left open.
        EXPECT_EQ(table[13].text.rfind("Capacity: not rated", 0), 0u) << table[13].text;
    }
}

// The report rates and prints the rigging lines of the rigging handed in, a
// second project's here; the open project's rigging is left as it was.
TEST_F(PrintedCapacityTest, TheReportReadsTheRiggingHandedIn) {
    struct Case {
        const char* what;
        bool use;
        float capacity, limit;
    };
    // With the weights in use the handed-in deduction and limit count; without them the plain
    // chart figure of 40000 at 100% must come out, although the weights are still filled in.
    for (const Case c : {Case{"weights in use", true, (40000 - 1000) * 0.85f, 85},
                         Case{"weights not in use", false, 40000, 100}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        RiggingState& open = liftProject().Rigging;
        open.UseRiggingWeights = true;
        // Chosen to differ from the second project's: a deduction of 5000 and a limit of 50 would
        // give 17500, so a report that read the open project would be noticed.
        open.RiggingWeights = {1, 2, 3, 4, 5000, 50};
        LiftProject second;
        second.Rigging.UseRiggingWeights = c.use;
        second.Rigging.RiggingWeights = {10, 20, 30, 40, 1000, 85};
        // Only the rigging is handed in; the crane, the chart and the radius are still those of
        // the set-up.
        const ReportValues v = GatherReportValues(second.Rigging);
        ASSERT_TRUE(v.Capacity.Rated);
        EXPECT_FLOAT_EQ(v.Capacity.Capacity, c.capacity);
        EXPECT_FLOAT_EQ(v.Capacity.LimitInForce, c.limit);
        EXPECT_EQ(v.UseRiggingWeights, c.use);
        // The weights are passed on to the report's values even when they are not in use.
        EXPECT_EQ(v.RiggingWeights, second.Rigging.RiggingWeights);
        // open is a reference, so these lines read the open project as it stands after the report
        // was gathered.
        EXPECT_TRUE(open.UseRiggingWeights);
        EXPECT_EQ(open.RiggingWeights, (std::array<float, 6>{1, 2, 3, 4, 5000, 50}));
    }
}
