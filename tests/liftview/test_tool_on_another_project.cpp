// The value-adjust tool's steps act on the crane they are given: a second
// project's current crane is stepped, typed into and started up, while the
// program's crane and the second project's other crane keep their values.
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "liftview/adjust_tool_setup.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/exact_entry.h"
#include "liftview/lift_view_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "text/ui_text.h"

#include "project/project_scene.h"
#include "sample_lift_fixture.h"

#include <memory>

using namespace veltrano;

namespace {

class ToolOnAnotherProject : public test::SampleLift {
protected:
    // Two cranes of the sample crawler, as the program's crane stands, moved
    // apart and posed otherwise; crane 2 is current.
    std::unique_ptr<LiftProject> second = std::make_unique<LiftProject>();

    void SetUp() override {
        test::SampleLift::SetUp();
        programValues().pose.BoomLengthStep = 10;
        // The chart read as the lift view has it read for the selected
        // crane; the second project's cranes are copies of it, each with
        // that chart read into its own crane data, which the steps read.
        LoadChartFile(craneChoice().CurrentChartFile, ChartOrientation::Unturned);
        PoseSelectedCrane(liftProject());
        const Crane& program = SelectedCraneRecord();
        second->Cranes.CraneCount = 2;
        second->Cranes.CranesOnSite.assign(3, program);
        Crane& other = *second->CraneAt(1);
        other.CranePositionX = -200;
        other.BoomAngle = 45;
        Crane& current = *second->CraneAt(2);
        current.CranePositionX = 120;
        current.CranePositionZ = 40;
        current.SwingAngle = 30;
        current.BoomAngle = 50;
        current.HookHeight = 60;
        current.CapacityCheckHeld = 1;
        second->Cranes.CurrentCrane = 2;
        second->Cranes.SelectedCrane = 2;
    }

    Crane& Current() { return *second->CurrentCrane(); }

    // The change of the bar to the position standing for `value` of `crane`.
    static BarChangeInput At(const Crane& crane, int quantity, float value) {
        const QuantityBar bar = DescribeQuantity(crane, quantity);
        BarChangeInput in;
        in.quantity = quantity;
        in.barsActive = true;
        in.position = EncodeBar(bar, value).value_or(0);
        const BarEnds ends = BarEndsOf(bar);
        in.vbMin = ends.Min.value_or(0);
        in.vbMax = ends.Max.value_or(0);
        in.lastVerticalValue = EncodeBar(bar, bar.value).value_or(0);
        return in;
    }
};

struct Case {
    const char* name;
    int quantity;
    float value;
    float (*read)(const Crane&);
};

const Case kCases[] = {
    {"X", kQuantityX, 50, [](const Crane& c) { return c.CranePositionX; }},
    {"Z", kQuantityZ, -30, [](const Crane& c) { return c.CranePositionZ; }},
    {"swing", kQuantitySwing, 90, [](const Crane& c) { return c.SwingAngle; }},
    {"boom angle", kQuantityBoomAngle, 70, [](const Crane& c) { return c.BoomAngle; }},
    {"hook height", kQuantityHookHeight, 80, [](const Crane& c) { return c.HookHeight; }},
};

TEST_F(ToolOnAnotherProject, AStepMovesThatProjectsCurrentCraneOnly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Crane program = SelectedCraneRecord();
        const Crane other = *second->CraneAt(1);
        const BarChangeInput in = At(Current(), c.quantity, c.value);
        const BarChangeOutcome out =
            c.quantity == kQuantityX
                ? ApplyHorizontalBarChange(Current(), in, ProjectSceneUpdate(liftProject()))
                : ApplyVerticalBarChange(Current(), in, craneData());
        EXPECT_TRUE(out.applied);
        EXPECT_FLOAT_EQ(c.read(Current()), c.value);
        EXPECT_EQ(Current().CapacityCheckHeld, 0);
        EXPECT_EQ(out.label, QuantityLabel(DescribeQuantity(Current(), c.quantity), c.value));
        EXPECT_TRUE(SelectedCraneRecord() == program);
        EXPECT_NE(c.read(SelectedCraneRecord()), c.value);
        EXPECT_TRUE(*second->CraneAt(1) == other);
        Current().CapacityCheckHeld = 1;
    }
}

TEST_F(ToolOnAnotherProject, TheSnapBoxStepsOnFromThatCranesOwnBoomAngle) {
    // The chart's angles, as the stepped crane's own chart lists them; the
    // program's crane stands at 60, the project's current crane at 50.
    Current().Data.ChartBoomAngles = {0, 30, 40, 50, 60, 70};
    struct Step {
        const char* name;
        bool up;
        float want;
    };
    const Step steps[] = {{"up from 50", true, 60},
                          {"up from 60", true, 70},
                          {"down from 70", false, 60},
                          {"down from 60", false, 50}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Crane program = SelectedCraneRecord();
        BarChangeInput in = At(Current(), kQuantityBoomAngle, Current().BoomAngle);
        in.snapTicked = true;
        in.lastVerticalValue = in.position + (step.up ? -1 : 1);
        const BarChangeOutcome out = ApplyVerticalBarChange(Current(), in, craneData());
        EXPECT_FLOAT_EQ(Current().BoomAngle, step.want);
        EXPECT_EQ(out.moveBar,
                  EncodeBar(DescribeQuantity(Current(), kQuantityBoomAngle), step.want));
        EXPECT_TRUE(SelectedCraneRecord() == program);
    }
}

TEST_F(ToolOnAnotherProject, ABarDescribesTheCraneItIsGiven) {
    Current().AdjustLimits.XPositionMin = -300;
    Current().AdjustLimits.XPositionMax = 300;
    const QuantityBar mine = DescribeQuantity(Current(), kQuantityX);
    const QuantityBar program = DescribeQuantity(SelectedCraneRecord(), kQuantityX);
    EXPECT_FLOAT_EQ(mine.value, 120);
    EXPECT_FLOAT_EQ(mine.lo, -300);
    EXPECT_FLOAT_EQ(mine.hi, 300);
    EXPECT_FLOAT_EQ(program.value, pose().CranePositionX);
    EXPECT_FLOAT_EQ(program.lo, -1000);
}

TEST_F(ToolOnAnotherProject, TheOffsetBarIsNamedByThatCranesOwnConfiguration) {
    // The given crane carries a fixed jib at an offset; the program's crane
    // a luffing jib. Each bar names the offset its own crane has.
    Current().Data.ConfigurationParameters.Q = 2;
    Current().Data.ConfigurationParameters.L = 0;
    selectedCraneData().ConfigurationParameters.Q = 2;
    selectedCraneData().ConfigurationParameters.L = 1;
    EXPECT_EQ(DescribeQuantity(Current(), kQuantityOffset).captionSlot, 336);
    EXPECT_EQ(DescribeQuantity(SelectedCraneRecord(), kQuantityOffset).captionSlot, 569);
}

// An offset typed for the given crane is its fixed jib's or its luffing
// jib's by that crane's own configuration (a jib angle maximum with no
// luffing jib: a fixed jib), whatever the program's crane carries.
TEST_F(ToolOnAnotherProject, AnExactOffsetIsNamedAndStoredByThatCranesOwnConfiguration) {
    struct OffsetCase {
        const char* name;
        float givenL, programL;
        int titleSlot;
        bool fixedJibOffsetMoves;
    };
    const OffsetCase cases[] = {
        {"fixed jib given, luffing jib selected", 0, 1, 336, true},
        {"luffing jib given, fixed jib selected", 1, 0, 586, false},
    };
    ASSERT_NE(UIText(336), UIText(586));
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Current().Data.ConfigurationParameters.Q = 2;
        Current().Data.ConfigurationParameters.L = c.givenL;
        selectedCraneData().ConfigurationParameters.Q = 2;
        selectedCraneData().ConfigurationParameters.L = c.programL;
        Current().FixedJibOffset = 5;
        Current().LuffingOffset = 5;
        const std::optional<ExactEntryQuestion> q =
            ExactEntryQuestionFor(Current(), kQuantityOffset, false);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->title, UIText(c.titleSlot));
        StoreExactValue(Current(), kQuantityOffset, 20, false);
        EXPECT_FLOAT_EQ(Current().LuffingOffset, 20);
        EXPECT_FLOAT_EQ(Current().FixedJibOffset, c.fixedJibOffsetMoves ? 20.0f : 5.0f);
    }
}

TEST_F(ToolOnAnotherProject, AnExactValueIsStoredInThatProjectsCurrentCraneOnly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Crane program = SelectedCraneRecord();
        const Crane other = *second->CraneAt(1);
        const float held = HoldExactEntry(Current(), c.quantity, c.value + 0.25f, false);
        const float feet = ExactEntryInFeet(Current(), c.quantity, held);
        const std::string label = StoreExactValue(Current(), c.quantity, feet, false);
        EXPECT_FLOAT_EQ(c.read(Current()), feet);
        EXPECT_EQ(label, QuantityLabel(DescribeQuantity(Current(), c.quantity), feet));
        EXPECT_TRUE(SelectedCraneRecord() == program);
        EXPECT_TRUE(*second->CraneAt(1) == other);
    }
}

// The offset switch the tool starts with follows the given crane's own
// luffing-jib angles (configuration value Q), not the program's crane's.
TEST_F(ToolOnAnotherProject, StartingTheToolSwitchesTheOffsetByThatCranesOwnJib) {
    struct JibCase {
        const char* name;
        float givenQ, programQ;
        std::int16_t switchAfter;
    };
    const JibCase cases[] = {
        {"luffing jib given, none selected", 70, 0, 1},
        {"none given, luffing jib selected", 0, 70, 0},
    };
    for (const JibCase& c : cases) {
        SCOPED_TRACE(c.name);
        Current().Data.ConfigurationParameters.Q = c.givenQ;
        selectedCraneData().ConfigurationParameters.Q = c.programQ;
        Current().LuffingOffsetAdjustable = 0;
        StartAdjustTool(Current(), craneData(), tools);
        EXPECT_EQ(Current().LuffingOffsetAdjustable, c.switchAfter);
    }
}

TEST_F(ToolOnAnotherProject, StartingTheToolResetsThatCranesLimitsOnly) {
    for (Crane* c : {&SelectedCraneRecord(), second->CraneAt(1), &Current()}) {
        c->AdjustLimits.XPositionMin = -20;
        c->AdjustLimits.HookHeightMax = 30;
    }
    StartAdjustTool(Current(), craneData(), tools);
    EXPECT_EQ(Current().AdjustLimits.XPositionMin, -1000);
    EXPECT_EQ(Current().AdjustLimits.HookHeightMax, 1000);
    for (const Crane* c : {&SelectedCraneRecord(), second->CraneAt(1)}) {
        EXPECT_EQ(c->AdjustLimits.XPositionMin, -20);
        EXPECT_EQ(c->AdjustLimits.HookHeightMax, 30);
    }
}

} // namespace
