// A change of the value-adjust tool's bar on the sample crane: the decoded
// value lands in the pose, is held to the chart's boom lengths and the hook
// cap, and nothing happens while the bars are inactive.
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "geometry/crane_model_state.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/exact_entry.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include "sample_lift_fixture.h"
#include "support/scoped_crane_type.h"

#include <cmath>

using namespace veltrano;

namespace {

// Drives single bar changes through ApplyVerticalBarChange and ApplyHorizontalBarChange on the
// sample crane and checks what they leave in the pose, the crane choice and the returned outcome.
// At turns a value into the input by encoding it on the bar described from the current state, so
// limits, steps and units have to be set before it is called. The later suites check the hook cap,
// for exact entries and for a telescopic crane, and count the set-ups that a new jib offset runs.
class ApplyChange : public test::SampleLift {
protected:
    // The change of the bar to the position standing for `value`.
    BarChangeInput At(int quantity, float value, bool snap = false) {
        const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), quantity);
        BarChangeInput in;
        in.quantity = quantity;
        in.barsActive = true;
        // EncodeBar gives no position when the bar cannot hold the value. The fallback 0 is itself
        // a real position, so a test value has to be one the bar can encode.
        in.position = EncodeBar(bar, value).value_or(0);
        const BarEnds ends = BarEndsOf(bar);
        in.vbMin = ends.Min.value_or(0);
        in.vbMax = ends.Max.value_or(0);
        in.snapTicked = snap;
        // Stands for the value in force before the change, not for the requested one.
        in.lastVerticalValue = EncodeBar(bar, bar.value).value_or(0);
        return in;
    }
};

TEST_F(ApplyChange, InactiveBarsChangeNothing) {
    BarChangeInput angle = At(kQuantityBoomAngle, 70);
    BarChangeInput x = At(kQuantityX, 50);
    angle.barsActive = x.barsActive = false;
    // A copy, so the checks below compare with the values from before both calls.
    const CranePose before = pose();
    EXPECT_FALSE(ApplyVerticalBarChange(SelectedCraneRecord(), angle, craneData()).applied);
    EXPECT_FALSE(
        ApplyHorizontalBarChange(SelectedCraneRecord(), x, ProjectSceneUpdate(liftProject()))
            .applied);
    EXPECT_EQ(pose().BoomAngle, before.BoomAngle);
    EXPECT_EQ(pose().CranePositionX, before.CranePositionX);
}

TEST_F(ApplyChange, EachQuantityWritesItsPoseValue) {
    // Starts at 1 so that the 0 expected below has to come from an applied change.
    capacityState().CapacityCheckHeld = 1;
    struct Case {
        const char* name;
        int quantity;
        float value;
        // A pointer to member lets one loop read a different pose field for each row.
        float CranePose::*field;
        const char* label;
    };
    const Case cases[] = {
        {"X", kQuantityX, 50, &CranePose::CranePositionX, "50.0"},
        {"Z", kQuantityZ, -30, &CranePose::CranePositionZ, "-30.0"},
        {"swing", kQuantitySwing, 90, &CranePose::SwingAngle, "90.0"},
        {"boom angle", kQuantityBoomAngle, 70, &CranePose::BoomAngle, "70.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarChangeInput in = At(c.quantity, c.value);
        const BarChangeOutcome out =
            c.quantity == kQuantityX
                ? ApplyHorizontalBarChange(SelectedCraneRecord(), in,
                                           ProjectSceneUpdate(liftProject()))
                : ApplyVerticalBarChange(SelectedCraneRecord(), in, craneData());
        EXPECT_TRUE(out.applied);
        // Positions are whole numbers, so this equality needs case values that fall on a whole bar
        // unit.
        EXPECT_FLOAT_EQ(pose().*c.field, c.value);
        EXPECT_EQ(out.label, c.label);
        EXPECT_EQ(capacityState().CapacityCheckHeld, 0);
    }
}

TEST_F(ApplyChange, CarrierBoxTurnsTheCarrierOneDegreeAUnit) {
    BarChangeInput in = At(kQuantitySwing, 0, true);
    // At has encoded a swing position, which is replaced here by a carrier position. At one degree
    // a unit, 270 stands for 270 degrees, and the label shows it less 360, as -90.0.
    in.position = 270;
    in.carrierMode = true;
    const BarChangeOutcome out = ApplyVerticalBarChange(SelectedCraneRecord(), in, craneData());
    EXPECT_FLOAT_EQ(pose().CarrierAngle, 270);
    EXPECT_FLOAT_EQ(pose().SwingAngle, 180);
    EXPECT_EQ(out.label, "-90.0");
}

TEST_F(ApplyChange, MetricXPositionKeepsOneFootAUnit) {
    prefs().MetricUnits = 1;
    BarChangeInput in = At(kQuantityX, 0);
    in.position = 10;
    const BarChangeOutcome out =
        ApplyHorizontalBarChange(SelectedCraneRecord(), in, ProjectSceneUpdate(liftProject()));
    // The position still counts feet in metric units. Only the label is converted: 10 x 0.3048 =
    // 3.048, shown as 3.05.
    EXPECT_FLOAT_EQ(pose().CranePositionX, 10);
    EXPECT_EQ(out.label, "3.05");
}

TEST_F(ApplyChange, BoomLengthIsHeldToTheChartsLengths) {
    CraneData& d = selectedCraneData();
    // The tool's limits reach beyond the chart's 100 to 250 on both sides, so the bar can ask for
    // lengths the chart does not have.
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMin = 40;
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMax = 300;
    programValues().pose.BoomLengthStep = 10;
    struct Case {
        const char* name;
        float value;
        bool nextHigher;
        float want;
        bool barMoved;
    };
    const Case cases[] = {
        {"within", 150, false, 150, false},
        {"above the longest", 290, false, 250, true},
        {"below the shortest", 60, false, 100, true},
        {"below, next higher allowed", 60, true, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The leading 0 does not count as the shortest length: 60 is raised to 100.
        d.ChartBoomLengths = {0, 100, 150, 200, 250};
        // When the next higher length may be used, 60 is left as it is, although the shortest
        // chart length is 100.
        d.UseNextHigherBoomLength = c.nextHigher;
        const BarChangeOutcome out = ApplyVerticalBarChange(
            SelectedCraneRecord(), At(kQuantityBoomLength, c.value), craneData());
        EXPECT_FLOAT_EQ(craneChoice().BoomLength, c.want);
        EXPECT_EQ(out.moveBar.has_value(), c.barMoved);
        if (c.barMoved) {
            // With limits 40 to 300 the centre is 170, so at a step of 10 a length held to 250
            // puts the bar at (250 - 170) / 10 + 170 = 178.
            EXPECT_EQ(
                *out.moveBar,
                EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityBoomLength), c.want));
            // The remembered position follows the corrected bar, not the position that was asked
            // for.
            EXPECT_EQ(out.lastVerticalValue, out.moveBar);
        }
        EXPECT_TRUE(capacityStripWindow().DataColumnRecheckPending);
    }
}

TEST_F(ApplyChange, HookHeightStopsAtTheCapInWholeFeet) {
    const float cap = HookHeightCap(SelectedCraneRecord());
    ASSERT_TRUE(std::isfinite(cap));
    // Keeps the request of 20 below the cap, whatever cap the sample crane gives.
    ASSERT_GT(cap, 50);
    const BarChangeOutcome below =
        ApplyVerticalBarChange(SelectedCraneRecord(), At(kQuantityHookHeight, 20), craneData());
    EXPECT_FLOAT_EQ(craneChoice().HookHeight, 20);
    EXPECT_FALSE(below.replayBar);
    const BarChangeOutcome above =
        ApplyVerticalBarChange(SelectedCraneRecord(), At(kQuantityHookHeight, 900), craneData());
    // The fraction is dropped, not rounded, so the stored height never passes the cap: a cap of
    // 187.6 would give 187.
    EXPECT_FLOAT_EQ(craneChoice().HookHeight, std::trunc(cap));
    ASSERT_TRUE(above.replayBar);
    EXPECT_EQ(
        *above.replayBar,
        EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityHookHeight), std::trunc(cap)));
}

} // namespace

namespace {

using ExactHookEntry = test::SampleLift;

// An exact entry is given and returned in display units, while the cap is in feet. In metres the
// cap is therefore converted first and then cut to a whole number: 100.5 ft is 30.63 m and gives
// 30. An entry below the cap keeps its fraction.
TEST_F(ExactHookEntry, IsHeldToTheHookCapInWholeDisplayUnits) {
    const float cap = HookHeightCap(SelectedCraneRecord());
    ASSERT_TRUE(std::isfinite(cap));
    struct Case {
        const char* name;
        bool metric;
        float answer, want;
    };
    const Case cases[] = {
        {"feet, above the cap", false, cap + 1.9f, std::trunc(cap)},
        {"feet, below the cap", false, cap - 10.5f, cap - 10.5f},
        {"metres, above the cap", true, cap * 0.3048f + 5, std::trunc(cap * 0.3048f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().MetricUnits = c.metric ? 1 : 0;
        EXPECT_FLOAT_EQ(HoldExactEntry(SelectedCraneRecord(), kQuantityHookHeight, c.answer, false),
                        c.want);
    }
}

} // namespace

namespace {

using TelescopicHookCap = test::SampleLift;

TEST_F(TelescopicHookCap, UsesTheHookAllowanceOfTheCranesOwnModel) {
    // The telescopic crawler keeps its hook radius in entry 160; its entry 1
    // is not a hook size.
    CraneData& d = selectedCraneData();
    const sample::SampleCrane crane = sample::TelescopicCrawler226();
    // Both file names have to be chosen before LoadCraneFile, and the type code checked after it
    // shows that the telescopic crane has replaced the sample one.
    craneChoice().CurrentCraneFile = crane.ConfigFileName;
    craneChoice().CurrentChartFile = crane.Charts.front().FileName;
    ASSERT_TRUE(LoadCraneFile().ok());
    ASSERT_EQ(craneChoice().CraneTypeCode, 226);
    craneChoice().BoomLength = 74;
    d.SectionPercents = {100, 100, 0, 0, 0, 0};
    // Posing comes after the boom length and section percentages are set, because the maximum hook
    // height read below belongs to this pose.
    PoseSelectedCrane(liftProject());
    ASSERT_TRUE(craneModel().GeometryValid);
    const float hookRadius = d.DimensionVector[160];
    // With a radius of zero the allowance would vanish, and a cap that left it out would pass as
    // well.
    ASSERT_GT(hookRadius, 0.0f);
    EXPECT_NEAR(HookHeightCap(SelectedCraneRecord()), pose().MaxHookHeight - 5 * hookRadius, 1e-3);
}

} // namespace

namespace {

// The model set-ups run by a new jib offset, counted on copies of built-in
// types' entries under codes no type has.
int g_setUps = 0;
// Stands in for a type's own set-up: it touches nothing in the context, reports success and leaves
// only the count.
Status CountSetUp(CraneTypeContext&) {
    ++g_setUps;
    return {};
}

TEST_F(ApplyChange, ANewOffsetSetsUpTheTypesWhoseSetUpReadsIt) {
    // A fixed jib that takes the luffing offset (Q set, L not): 221 and 224
    // set up for it, 129 to 131, 139, 223 and 225 for any offset, 126 never.
    ConfigurationValues& cfg = selectedCraneData().ConfigurationParameters;
    cfg.Q = 1;
    cfg.L = 0;
    struct Case {
        std::int16_t base, code;
        int setUps;
    };
    // Each row pairs a built-in type with the spare code its copy is registered under. The crane
    // carries only the spare code, so the expected counts have to follow from what is copied out
    // of the entry.
    const Case cases[] = {{126, 189, 0}, {129, 188, 1}, {139, 187, 1},
                          {221, 186, 1}, {225, 185, 1}, {226, 184, 0}};
    Crane& crane = SelectedCraneRecord();
    const std::int16_t kept = crane.CraneTypeCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const CraneTypeProcedures* entry = FindCraneType(c.base);
        ASSERT_NE(entry, nullptr);
        CraneTypeProcedures copy = *entry;
        copy.CraneTypeCode = c.code;
        // Only the code and the set-up differ from the built-in entry; the rest decides whether
        // the set-up is called.
        copy.Setup = &CountSetUp;
        // Has to outlive the change below, which finds the type by the crane's code.
        const test::ScopedCraneType registered(copy);
        ASSERT_TRUE(registered.registered());
        crane.CraneTypeCode = c.code;
        // Cleared for each row, so a count covers one change only.
        g_setUps = 0;
        EXPECT_TRUE(ApplyVerticalBarChange(crane, At(kQuantityOffset, 10), craneData()).applied);
        EXPECT_EQ(g_setUps, c.setUps);
    }
    // Puts the crane back on its own type, since the spare codes belong to this test's copies.
    crane.CraneTypeCode = kept;
}

} // namespace
