// The load-radius search on the sample crane: a reachable radius is met from
// below within the tolerance, an unreachable one leaves the nearest trial
// and beeps, luffing mode varies the luffing jib and gives way to the boom
// angle at the end of its range, and no file is read during the trials.
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "liftview/bar_encoding.h"
#include "project/open_radius_search.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_lift_fixture.h"

#include <cmath>

using namespace veltrano;

namespace {

using LoadRadiusSearch = test::SampleLift;

// The boom angle the three passes keep when each tries every one of its
// steps: 10 to 89 by 1, the best of them +-1 by 0.1, then the best +-0.1 by
// 0.001 keeping only radii below the wanted one (the first of equals).
float EveryStepAngle(float wanted) {
    const float hookHeight = craneChoice().HookHeight;
    float best = 0;
    auto pass = [&](float from, float to, float inc, bool below) {
        float bestDistance = 9999;
        for (float v = from; v <= to; v += inc) {
            pose().BoomAngle = v;
            PoseSelectedCrane(liftProject());
            const float r = pose().LoadRadius;
            const float d = std::fabs(r - wanted);
            if (d < bestDistance && (!below || r < wanted)) {
                bestDistance = d;
                best = v;
            }
        }
    };
    pass(10, 89, 1, false);
    pass(best - 1, best + 1, 0.1f, false);
    pass(best - 0.1f, best + 0.1f, 0.001f, true);
    craneChoice().HookHeight = hookHeight;
    return best;
}

TEST_F(LoadRadiusSearch, ReachesAWantedRadiusFromBelow) {
    craneChoice().HookHeight = 40;
    struct Case {
        float angle;
    };
    const Case cases[] = {{42.37f}, {33.5f}, {71.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const float wanted = RadiusAt(c.angle);
        const float everyStep = EveryStepAngle(wanted);
        pose().BoomAngle = 60;
        const RadiusSearchOutcome out = FindAngleForRadius(wanted, nullptr);
        // The same angle as trying every step, in far fewer trials.
        EXPECT_EQ(out.bestValue, everyStep);
        EXPECT_EQ(pose().BoomAngle, everyStep);
        EXPECT_EQ(out.varied, RadiusSearchValue::BoomAngle);
        EXPECT_FALSE(out.missed);
        EXPECT_LE(std::fabs(out.reachedRadius - wanted), 0.1f);
        EXPECT_LE(out.reachedRadius, wanted); // the last pass never goes beyond it
        EXPECT_NEAR(pose().BoomAngle, c.angle, 0.01f);
        EXPECT_FLOAT_EQ(pose().LoadRadius, out.reachedRadius);
        // Each whole angle the boom can take once, 21 tenths about the
        // best, and a few thousandths.
        const float span = craneChoice().BoomAngleMax - craneChoice().BoomAngleMin;
        EXPECT_GT(out.trials, span + 21);
        EXPECT_LT(out.trials, 130);
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_FLOAT_EQ(craneChoice().HookHeight, 40);
    EXPECT_EQ(redraws, 3); // only each final pose is drawn
}

TEST_F(LoadRadiusSearch, AnUnreachableRadiusKeepsTheNearestTrialAndBeeps) {
    const float widest = RadiusAt(craneChoice().BoomAngleMin);
    tools.InputToolShown = true;
    tools.InputQuantity = kQuantityBoomAngle;
    const RadiusSearchOutcome out = FindAngleForRadius(widest + 100, &tools);
    EXPECT_TRUE(out.missed);
    EXPECT_EQ(beeps, 1);
    EXPECT_FLOAT_EQ(out.reachedRadius, widest);
    // Trials below the chart's smallest angle all pose at that angle; the
    // first of them wins.
    EXPECT_FLOAT_EQ(pose().BoomAngle, craneChoice().BoomAngleMin);
    EXPECT_EQ(toolCloses, 1);
}

TEST_F(LoadRadiusSearch, TheToolStaysWhenAskedOrWhenItShowsAnotherValue) {
    const float wanted = RadiusAt(50);
    struct Case {
        const char* name;
        bool keep;
        int quantity;
        int closes;
    };
    const Case cases[] = {{"keep tool", true, kQuantityBoomAngle, 0},
                          {"tool shows the swing", false, kQuantitySwing, 0},
                          {"tool shows the offset", false, kQuantityOffset, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolCloses = 0;
        tools.InputToolShown = true;
        tools.InputQuantity = static_cast<std::int16_t>(c.quantity);
        (void)FindAngleForRadius(wanted, c.keep ? nullptr : &tools);
        EXPECT_EQ(toolCloses, c.closes);
    }
}

TEST_F(LoadRadiusSearch, NoFileIsReadDuringTheTrials) {
    const float wanted = RadiusAt(45);
    const long long reads = ParseCacheCounters().fileReads;
    const RadiusSearchOutcome out = FindAngleForRadius(wanted, nullptr);
    EXPECT_GT(out.trials, 50);
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
}

TEST_F(LoadRadiusSearch, LuffingModeVariesTheLuffingJib) {
    // A configuration marked for luffing whose jib does not move the hook on
    // this crane: no trial comes nearer, the miss is reported, the boom stays.
    ConfigurationValues& cfg = selectedCraneData().ConfigurationParameters;
    cfg.L = 1;
    cfg.X = 0;
    cfg.U = 0;
    craneChoice().LuffingOffset = 45;
    const float wanted = RadiusAt(40);
    const RadiusSearchOutcome out = FindAngleForRadius(wanted, nullptr);
    EXPECT_EQ(out.varied, RadiusSearchValue::LuffingOffset);
    EXPECT_TRUE(out.missed);
    EXPECT_EQ(beeps, 1);
    EXPECT_FLOAT_EQ(pose().BoomAngle, 60);
    // Every trial ties, so each pass keeps its first: the last pass starts a
    // tenth below the second's first trial.
    EXPECT_NEAR(craneChoice().LuffingOffset, -0.1f, 1e-4f);
}

TEST_F(LoadRadiusSearch, LuffingJibAtTheEndOfItsRangeGivesWayToTheBoom) {
    ConfigurationValues& cfg = selectedCraneData().ConfigurationParameters;
    cfg.L = 1;
    cfg.U = 1;
    cfg.P = 15;
    cfg.Q = 80;
    craneChoice().LuffingOffset = 15; // at P with the radius already beyond the wanted one
    const float wanted = RadiusAt(65);
    ASSERT_GT(pose().LoadRadius, wanted);
    const RadiusSearchOutcome out = FindAngleForRadius(wanted, nullptr);
    EXPECT_TRUE(out.leftLuffingMode);
    EXPECT_EQ(out.varied, RadiusSearchValue::BoomAngle);
    EXPECT_FALSE(out.missed);
    EXPECT_NEAR(pose().BoomAngle, 65, 0.01f);
    EXPECT_FLOAT_EQ(craneChoice().LuffingOffset, 15);
}

TEST_F(LoadRadiusSearch, SetLoadRadiusTakesPositiveNumbersInDisplayUnits) {
    prefs().MetricUnits = 1;
    env.dialogs().answerText("12.5");
    SetLoadRadiusFromDialog(scene(), sceneServices(), ProjectSceneUpdate(liftProject()), prefs(),
                            tools);
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Set Exact Load Radius");
    EXPECT_NEAR(pose().LoadRadius, 12.5f / 0.3048f, 0.1f);
    EXPECT_EQ(redraws, 1);

    for (const char* answer : {"0", "-3", "abc", "", "1e39"}) {
        SCOPED_TRACE(answer);
        env.dialogs().answerText(std::string(answer));
        SetLoadRadiusFromDialog(scene(), sceneServices(), ProjectSceneUpdate(liftProject()),
                                prefs(), tools);
    }
    env.dialogs().answerText(std::nullopt); // Cancel
    SetLoadRadiusFromDialog(scene(), sceneServices(), ProjectSceneUpdate(liftProject()), prefs(),
                            tools);
    EXPECT_EQ(redraws, 1);
}

} // namespace
