// What the value-adjust tool may step on each crane type: the table by type
// code and luffing-jib angle maximum, the start-up's offset switch, and the
// set-up run on the sample cranes, whose switches and boom-length limits
// stay with each crane on the site.
#include "liftview/adjust_tool_setup.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"
#include "sample_truck141.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace veltrano;

namespace {

constexpr std::optional<std::int16_t> kUnchanged = std::nullopt;

struct TypeCase {
    std::int16_t type;
    float q; // luffing-jib angle maximum
    bool listed;
    std::optional<std::int16_t> boomLength, offset;
    bool telescopic, offsetFromFixedJib, clamp, zeroOffset;
};

} // namespace

TEST(AdjustToolSetup, TypeTableDecidesTheSwitchesAndTheTelescopicSetUp) {
    const TypeCase cases[] = {
        // Lattice booms: the boom length is fixed; a luffing jib is stepped.
        {126, 0, true, 0, kUnchanged, false, false, false, false},
        {127, 0, true, 0, kUnchanged, false, false, false, false},
        {128, 0, true, 0, kUnchanged, false, false, false, false},
        {136, 40, true, 0, kUnchanged, false, false, false, false},
        {140, 0, true, 0, kUnchanged, false, false, false, false},
        {129, 0, true, 0, 1, false, false, false, false},
        {130, 0, true, 0, 1, false, false, false, false},
        {131, 0, true, 0, 1, false, false, false, false},
        {139, 0, true, 0, 1, false, false, false, false},
        {141, 0, true, 0, 1, false, false, false, false},
        // Telescopic booms: the boom length is stepped; a fixed jib only when
        // the configuration gives it a range of angles.
        {221, 0, true, 1, kUnchanged, true, false, false, false},
        {221, 30, true, 1, 1, true, true, true, false},
        {224, 0, true, 1, 0, true, false, false, true},
        {224, 30, true, 1, 1, true, true, true, false},
        {223, 0, true, 1, 1, true, false, false, false},
        {229, 0, true, 1, 1, true, false, false, false},
        {225, 0, true, 1, 1, true, false, false, false},
        {225, 60, true, 1, 1, true, false, true, false},
        {226, 20, true, 1, kUnchanged, true, false, false, false},
        // Tower cranes and older types keep everything, the bars included.
        {300, 0, false, kUnchanged, kUnchanged, false, false, false, false},
        {201, 0, false, kUnchanged, kUnchanged, false, false, false, false},
        {109, 30, false, kUnchanged, kUnchanged, false, false, false, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", Q " + std::to_string(c.q));
        const CraneTypeToolSetup s = ToolSetupForType(c.type, c.q);
        EXPECT_EQ(s.Listed, c.listed);
        EXPECT_EQ(s.BoomLengthAdjustable, c.boomLength);
        EXPECT_EQ(s.LuffingOffsetAdjustable, c.offset);
        EXPECT_EQ(s.TelescopicSetUp, c.telescopic);
        EXPECT_EQ(s.OffsetFromFixedJib, c.offsetFromFixedJib);
        EXPECT_EQ(s.ClampLuffingJib, c.clamp);
        EXPECT_EQ(s.ZeroOffset, c.zeroOffset);
    }
}

TEST(AdjustToolSetup, StartUpTurnsTheOffsetOnForLuffingJibConfigurations) {
    struct Case {
        const char* what;
        AdjustToolFacts facts;
        std::int16_t current, expected;
    };
    auto facts = [](std::int16_t type, float q, bool ccg, bool indexed) {
        AdjustToolFacts f;
        f.CraneTypeCode = type;
        f.LuffingJibAngleMax = q;
        f.HasCraneFile = true;
        f.HasParameterFile = ccg;
        f.UsesChartIndex = indexed;
        return f;
    };
    const Case cases[] = {
        {"luffing-jib angles on a lattice boom", facts(126, 30, false, false), 0, 1},
        {"luffing-jib type with a parameter file", facts(223, 0, true, false), 0, 1},
        {"luffing-jib type with a chart index", facts(223, 0, true, true), 0, 0},
        {"luffing-jib type without a parameter file", facts(229, 0, false, false), 0, 0},
        {"fixed-jib type with a parameter file", facts(226, 0, true, false), 0, 0},
        {"otherwise left as it was", facts(126, 0, false, false), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OffsetSwitchAtStartUp(c.facts, c.current), c.expected);
    }
}

TEST(AdjustToolSetup, ChartKeptInTheCraneFileSkipsTheSetUpWithoutItsFiles) {
    struct Case {
        bool inCraneFile, craneFile, parameterFile, skips;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, true, false, false}, {true, true, true, false},
        {true, true, false, true},    {true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inCraneFile) + std::to_string(c.craneFile) +
                     std::to_string(c.parameterFile));
        AdjustToolFacts f;
        f.ChartInCraneFile = c.inCraneFile;
        f.HasCraneFile = c.craneFile;
        f.HasParameterFile = c.parameterFile;
        EXPECT_EQ(SkipsTypeSetUp(f), c.skips);
    }
}

namespace {

class SampleCraneSetUp : public ::testing::Test {
protected:
    test::TestEnv env;
    std::filesystem::path folder;
    // The state of the tools of the lift view the tool is set up for.
    LiftViewState tools;

    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        folder = env.root() / "cranedata";
        std::filesystem::create_directories(folder);
        craneData().DataDir = folder.string();
    }
    void TearDown() override { ClearParseCaches(); }

    // Makes the sample crane the current one on its first chart, at a boom
    // length of its own.
    void MakeCurrent(const sample::SampleCrane& crane) {
        ASSERT_TRUE(sample::WriteSampleCrane(folder, crane).ok());
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        ASSERT_TRUE(LoadCraneFile().ok());
        craneChoice().BoomLength = craneChoice().MaxBoomLength;
        pose().BoomAngle = 60;
    }
};

} // namespace

TEST_F(SampleCraneSetUp, EachSampleTypeGetsItsSwitchesLimitsAndBars) {
    // Switches and limits start at values no set-up gives, so that a value
    // left as it was shows.
    constexpr std::int16_t kOld = 7;
    constexpr float kOldLimit = -3;
    struct Case {
        sample::SampleCrane crane;
        std::int16_t boomLength, offset, bars;
        bool telescopic;
    };
    const Case cases[] = {
        {sample::LatticeCrawler126(), 0, kOld, 1, false},
        {sample::LuffingCrawler129(), 0, 1, 1, false},
        {sample::LatticeTruck136(), 0, kOld, 1, false},
        {sample::LuffingTruck139(), 0, 1, 1, false},
        {sample::SuperliftTruck141(), 0, 1, 1, false},
        {sample::TelescopicCarrier221(), 1, kOld, 1, true},
        {sample::LuffingCarrier223(), 1, 1, 1, true},
        {sample::FixedJibCarrier224(), 1, 0, 1, true},
        {sample::LuffingJibCarrier225(), 1, 1, 1, true},
        {sample::TelescopicCrawler226(), 1, kOld, 1, true},
        {sample::LuffingCrawler229(), 1, 1, 1, true},
        {sample::TowerCrane300(), kOld, kOld, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crane.ConfigFileName);
        MakeCurrent(c.crane);
        ASSERT_EQ(selectedCraneData().ConfigurationParameters.Q, 0.0f);
        SelectedCraneRecord().BoomLengthAdjustable = kOld;
        SelectedCraneRecord().LuffingOffsetAdjustable = kOld;
        SelectedCraneRecord().AdjustLimits.InputBoomLengthMin =
            SelectedCraneRecord().AdjustLimits.InputBoomLengthMax = kOldLimit;
        tools.InputBarsActive = 0;
        craneChoice().LuffingOffset = 12;

        EXPECT_EQ(SetUpAdjustTool(SelectedCraneRecord(), craneData(),
                                  ProjectSceneUpdate(liftProject()), tools),
                  c.bars == 1);

        EXPECT_EQ(SelectedCraneRecord().BoomLengthAdjustable, c.boomLength);
        EXPECT_EQ(SelectedCraneRecord().LuffingOffsetAdjustable, c.offset);
        EXPECT_EQ(tools.InputBarsActive, c.bars);
        if (c.telescopic) {
            EXPECT_GT(craneChoice().MaxBoomLength, craneChoice().MinBoomLength);
            EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMin,
                      craneChoice().MinBoomLength);
            EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMax,
                      craneChoice().MaxBoomLength);
        } else {
            EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMin, kOldLimit);
            EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMax, kOldLimit);
        }
        // Only the fixed jib of type 224, which the tool cannot step, is
        // lowered to 0.
        EXPECT_EQ(craneChoice().LuffingOffset, c.crane.Config.TypeCode == 224 ? 0.0f : 12.0f);
        // The crane on the site holds what the tool reads.
        Crane record;
        ASSERT_TRUE(GetCraneRecord(scene().CurrentCrane, record));
        EXPECT_EQ(record.BoomLengthAdjustable, c.boomLength);
        EXPECT_EQ(record.LuffingOffsetAdjustable, c.offset);
    }
}

TEST_F(SampleCraneSetUp, StartUpResetsTheLimitsAndStoresThemWithTheCrane) {
    MakeCurrent(sample::LuffingCarrier223());
    AdjustToolLimits& t = SelectedCraneRecord().AdjustLimits;
    t.XPositionMin = t.ZPositionMin = t.SwingAngleMin = t.HookHeightMin = 5;
    t.XPositionMax = t.ZPositionMax = t.SwingAngleMax = t.HookHeightMax = 6;
    tools.InputBarsActive = 1;
    SelectedCraneRecord().LuffingOffsetAdjustable = 1;

    StartAdjustTool(SelectedCraneRecord(), craneData(), tools);

    EXPECT_EQ(tools.InputBarsActive, 0);
    EXPECT_EQ(t.XPositionMin, -1000);
    EXPECT_EQ(t.XPositionMax, 1000);
    EXPECT_EQ(t.ZPositionMin, -1000);
    EXPECT_EQ(t.ZPositionMax, 1000);
    EXPECT_EQ(t.SwingAngleMin, -180);
    EXPECT_EQ(t.SwingAngleMax, 540);
    EXPECT_EQ(t.HookHeightMin, -50);
    EXPECT_EQ(t.HookHeightMax, 1000);
    // No parameter file and no luffing-jib angles: the switch stays.
    EXPECT_EQ(SelectedCraneRecord().LuffingOffsetAdjustable, 1);
    Crane record;
    ASSERT_TRUE(GetCraneRecord(scene().CurrentCrane, record));
    EXPECT_EQ(record.CurrentCraneFile, sample::LuffingCarrier223().ConfigFileName);
}

TEST_F(SampleCraneSetUp, EachCraneOnTheSiteKeepsItsOwnSwitches) {
    ASSERT_TRUE(SetCraneCount(2).ok());
    // Crane 1 a telescopic carrier, crane 2 a lattice crawler, each set up
    // while it is the one shown.
    scene().CurrentCrane = 1;
    SelectCrane(1);
    MakeCurrent(sample::TelescopicCarrier221());
    SetUpAdjustTool(SelectedCraneRecord(), craneData(), ProjectSceneUpdate(liftProject()), tools);
    StoreCraneState(1);
    scene().CurrentCrane = 2;
    SelectCrane(2);
    MakeCurrent(sample::LatticeCrawler126());
    SetUpAdjustTool(SelectedCraneRecord(), craneData(), ProjectSceneUpdate(liftProject()), tools);
    StoreCraneState(2);

    const std::pair<int, std::int16_t> expected[] = {{1, 1}, {2, 0}, {1, 1}};
    for (const auto& [crane, boomLength] : expected) {
        SCOPED_TRACE("crane " + std::to_string(crane));
        scene().CurrentCrane = static_cast<std::int16_t>(crane);
        SelectCrane(crane);
        EXPECT_EQ(SelectedCraneRecord().BoomLengthAdjustable, boomLength);
    }
}

namespace {

// Two telescopic cranes with different boom ranges on one site, worked on in
// turn as the several-cranes bar switches them: crane 1 the carrier (type
// 221), crane 2 the crawler (type 226).
class TwoTelescopicsSetUp : public SampleCraneSetUp {
protected:
    const sample::SampleCrane cranes[2] = {sample::TelescopicCarrier221(),
                                           sample::TelescopicCrawler226()};
    // The configuration's shortest and longest boom of each crane, 1-based.
    float shortest[3] = {}, longest[3] = {};

    // Puts crane i on the site; its set-up runs only when asked, as the lift
    // view runs it for the crane it shows.
    void Put(int i, bool setUp) {
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        SelectCrane(i);
        MakeCurrent(cranes[i - 1]);
        shortest[i] = craneChoice().MinBoomLength;
        longest[i] = craneChoice().MaxBoomLength;
        if (setUp)
            SetUpAdjustTool(SelectedCraneRecord(), craneData(), ProjectSceneUpdate(liftProject()),
                            tools);
        StoreCraneState(i);
    }
    // Makes crane i current as the several-cranes bar does.
    void Switch(int i) {
        StoreCraneState(scene().CurrentCrane);
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        SelectCrane(i);
        SetBoomLengthLimits(SelectedCraneRecord(), craneData());
    }
    Crane& Record(int i) { return scene().CranesOnSite[static_cast<std::size_t>(i)]; }
};

// The boom length the tool leaves after its bar is moved to `position`.
float BoomLengthAtBarPosition(int position) {
    const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), kQuantityBoomLength);
    BarChangeInput in;
    in.quantity = kQuantityBoomLength;
    in.barsActive = true;
    in.position = position;
    const BarEnds ends = BarEndsOf(bar);
    in.vbMin = ends.Min.value_or(0);
    in.vbMax = ends.Max.value_or(0);
    in.lastVerticalValue = EncodeBar(bar, bar.value).value_or(0);
    (void)ApplyVerticalBarChange(SelectedCraneRecord(), in, craneData());
    return craneChoice().BoomLength;
}

} // namespace

TEST_F(TwoTelescopicsSetUp, EachCraneKeepsItsOwnLimitsAsTheCurrentCraneSwitches) {
    ASSERT_TRUE(SetCraneCount(2).ok());
    Put(1, true);
    // The planner has narrowed crane 1's X range.
    SelectedCraneRecord().AdjustLimits.XPositionMin = -20;
    SelectedCraneRecord().AdjustLimits.XPositionMax = 20;
    Put(2, true);
    ASSERT_NE(longest[1], longest[2]);
    ASSERT_NE(shortest[1], shortest[2]);

    const float xMin[3] = {0, -20, -1000}, xMax[3] = {0, 20, 1000};
    for (int i : {1, 2, 1, 2}) {
        SCOPED_TRACE("crane " + std::to_string(i));
        Switch(i);
        // The selected record is the crane's own, no copy of it.
        EXPECT_EQ(&SelectedCraneRecord().AdjustLimits, &Record(i).AdjustLimits);
        const QuantityBar boom = DescribeQuantity(SelectedCraneRecord(), kQuantityBoomLength);
        EXPECT_EQ(boom.lo, shortest[i]);
        EXPECT_EQ(boom.hi, longest[i]);
        const QuantityBar x = DescribeQuantity(SelectedCraneRecord(), kQuantityX);
        EXPECT_EQ(x.lo, xMin[i]);
        EXPECT_EQ(x.hi, xMax[i]);
        // The other crane's limits are as it left them.
        const int other = 3 - i;
        EXPECT_EQ(Record(other).AdjustLimits.InputBoomLengthMin, shortest[other]);
        EXPECT_EQ(Record(other).AdjustLimits.InputBoomLengthMax, longest[other]);
        EXPECT_EQ(Record(other).AdjustLimits.XPositionMin, xMin[other]);
    }
}

TEST_F(TwoTelescopicsSetUp, ACraneNotYetSetUpIsTelescopedWithinItsOwnLengths) {
    ASSERT_TRUE(SetCraneCount(3).ok());
    // Crane 1 set up as the lift view showed it; crane 2 put on the site (as a
    // project read leaves its cranes) without its set-up; crane 3 a new record.
    Put(1, true);
    Put(2, false);
    // A new record starts with the wide limits, never with ranges that would
    // hold the crane at 0.
    const AdjustToolLimits& fresh = Record(3).AdjustLimits;
    EXPECT_EQ(fresh.XPositionMin, -1000);
    EXPECT_EQ(fresh.XPositionMax, 1000);
    EXPECT_EQ(fresh.ZPositionMin, -1000);
    EXPECT_EQ(fresh.ZPositionMax, 1000);
    EXPECT_EQ(fresh.SwingAngleMin, -180);
    EXPECT_EQ(fresh.SwingAngleMax, 540);
    EXPECT_EQ(fresh.HookHeightMin, -50);
    EXPECT_EQ(fresh.HookHeightMax, 1000);

    selectedCraneData().UseNextHigherBoomLength = true;
    for (int i : {2, 1, 2}) {
        SCOPED_TRACE("crane " + std::to_string(i));
        Switch(i);
        const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), kQuantityBoomLength);
        const BarEnds ends = BarEndsOf(bar);
        ASSERT_TRUE(ends.Min && ends.Max);
        // Both ends of the bar, whichever way the reversed bar runs: the
        // shortest and the longest boom of the crane's own configuration.
        const float a = BoomLengthAtBarPosition(*ends.Min);
        const float b = BoomLengthAtBarPosition(*ends.Max);
        EXPECT_EQ(std::min(a, b), shortest[i]);
        EXPECT_EQ(std::max(a, b), longest[i]);
    }
}

TEST_F(TwoTelescopicsSetUp, ALatticeBoomKeepsItsLengthLimits) {
    ASSERT_TRUE(SetCraneCount(1).ok());
    scene().CurrentCrane = 1;
    SelectCrane(1);
    MakeCurrent(sample::LatticeCrawler126());
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMin = 7;
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMax = 8;
    EXPECT_FALSE(SetBoomLengthLimits(SelectedCraneRecord(), craneData()));
    EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMin, 7);
    EXPECT_EQ(SelectedCraneRecord().AdjustLimits.InputBoomLengthMax, 8);
}
