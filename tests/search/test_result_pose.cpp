// Posing a picked result's crane, on a stand-in crane whose hook radius is
// the boom's cosine times 100 ft.
#include "geometry/view_state.h"
#include "scene/scene_state.h"
#include "search/result_pose.h"
#include "search/result_view.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltrano {
namespace {

float RadiusOf(const ResultPose& p) {
    return static_cast<float>(100.0 * std::cos(p.BoomAngle * std::numbers::pi / 180.0));
}

struct StandIn {
    int recomputes = 0;
    int code = 0;
    float tail = 6; // the tail's reach for the rear check
    ResultPoseHooks hooks() {
        ResultPoseHooks h;
        h.Recompute = [this](const ResultPose& p) {
            ++recomputes;
            return RadiusOf(p);
        };
        h.Extent = [this](float, const ResultPose&) { return ResultExtent{tail, code}; };
        return h;
    }
};

ResultPose StartPose(float boomAngle) {
    ResultPose p;
    p.BoomAngle = boomAngle;
    p.CranePositionX = -10;
    p.SwingAngle = 180;
    p.CarrierAngle = 180;
    return p;
}

ResultPoseJob OpenJob() {
    ResultPoseJob j;
    j.SetupDistance = 10;
    j.BoomAngleMin = 0;
    j.BoomAngleMax = 84;
    return j;
}

TEST(ResultPose, ARadiusAlreadyReachedTakesNoStepAndOnlyTurnsTheCarrier) {
    struct Case {
        int code;
        float carrier, swing;
    };
    for (const Case c : {Case{0, 180, 180}, Case{1, 0, 0}, Case{5, 0, 0}, Case{3, 270, 90}}) {
        SCOPED_TRACE(c.code);
        StandIn crane;
        crane.code = c.code;
        ResultPose p = StartPose(60);
        float R = RadiusOf(p);
        const ResultPoseJob job = OpenJob();
        EXPECT_EQ(PoseForResult(R, p, job, crane.hooks()), 0);
        EXPECT_FLOAT_EQ(p.BoomAngle, 60);
        EXPECT_FLOAT_EQ(p.CranePositionX, -10);
        EXPECT_FLOAT_EQ(p.CarrierAngle, c.carrier);
        EXPECT_FLOAT_EQ(p.SwingAngle, c.swing);
    }
}

TEST(ResultPose, TheBoomIsSteppedToTheRadius) {
    StandIn crane;
    const ResultPoseJob job = OpenJob();
    {
        SCOPED_TRACE("lowered by degrees, then raised by tenths until the hook is in");
        ResultPose p = StartPose(70);
        float R = 50;
        EXPECT_GT(PoseForResult(R, p, job, crane.hooks()), 0);
        EXPECT_LE(RadiusOf(p), 50.0f);
        EXPECT_GT(RadiusOf(p), 49.5f);
        EXPECT_FLOAT_EQ(p.CranePositionX, -10);
    }
    {
        SCOPED_TRACE("raised by tenths");
        ResultPose p = StartPose(40);
        float R = 50;
        PoseForResult(R, p, job, crane.hooks());
        EXPECT_LE(RadiusOf(p), 50.0f);
        EXPECT_GT(RadiusOf(p), 49.5f);
    }
}

TEST(ResultPose, AnExactSetupDistanceGivesTheRadius) {
    StandIn crane;
    ResultPoseJob job = OpenJob();
    job.ExactSetupDistance = true;
    job.LiftDepth = 30;
    job.LiftOffset = 30;
    ResultPose p = StartPose(60);
    float R = 12;
    PoseForResult(R, p, job, crane.hooks());
    EXPECT_NEAR(R, std::sqrt(40.0f * 40 + 30 * 30), 1e-4);
    EXPECT_LE(RadiusOf(p), R);
}

TEST(ResultPose, TheHookFollowsTheJib) {
    StandIn crane;
    ResultPoseJob job = OpenJob();
    ResultPose p = StartPose(60);
    float R = RadiusOf(p);
    PoseForResult(R, p, job, crane.hooks());
    EXPECT_EQ(p.HookBlock, -1);
    job.OverhaulBall = true;
    PoseForResult(R, p, job, crane.hooks());
    EXPECT_EQ(p.HookBlock, 0);
}

TEST(ResultPose, ALoadTooCloseMovesTheCraneBackOverIt) {
    StandIn crane;
    const ResultPoseJob job = OpenJob();
    ResultPose p = StartPose(80);
    float R = 5; // the boom at 84 degrees still reaches 10.45 ft
    PoseForResult(R, p, job, crane.hooks());
    EXPECT_LE(p.BoomAngle, 84.0f);
    // The hook over the load: crane at -10 - (10.45 - 5), rounded to the half foot.
    EXPECT_NEAR(p.CranePositionX, -10 - (RadiusOf(p) - 5), 0.5);
    EXPECT_FLOAT_EQ(p.CranePositionZ, 0);
}

TEST(ResultPose, TheRearClearanceStopsTheMoveBackAndTheCraneSwingsToTheLoad) {
    StandIn crane;
    ResultPoseJob job = OpenJob();
    job.RearObstructionDistance = 20;
    job.RearClearance = 2; // room 18: the tail of 6 ft keeps it down to x = -12
    ResultPose p = StartPose(80);
    float R = 5;
    PoseForResult(R, p, job, crane.hooks());
    EXPECT_FLOAT_EQ(p.CranePositionX, -12);
    EXPECT_LT(p.CranePositionZ, 0);
    EXPECT_GT(p.SwingAngle, 180);
    EXPECT_LT(p.SwingAngle, 270);
}

TEST(ResultPose, EveryLoopStopsAtTheSharedStepLimit) {
    ResultPoseHooks never;
    int calls = 0;
    never.Recompute = [&](const ResultPose&) {
        ++calls;
        return 1000.0f; // a hook that never comes in
    };
    never.Extent = [](float, const ResultPose&) { return ResultExtent{0, 0}; };
    for (const float ceiling : {0.0f, 150.0f}) {
        SCOPED_TRACE(ceiling);
        ResultPoseJob job = OpenJob();
        job.CeilingHeight = ceiling;
        job.StepsLuffingJib = true; // luffing steps have no top to stop at
        ResultPose p = StartPose(60);
        float R = 50;
        const int steps = PoseForResult(R, p, job, never);
        EXPECT_LE(steps, kResultAngleSteps + kResultPositionSteps);
        EXPECT_LT(calls, 2000);
    }
    {
        SCOPED_TRACE("a hook that never reaches out: lowering stops too");
        ResultPoseHooks shortHook = never;
        shortHook.Recompute = [](const ResultPose&) { return 1.0f; };
        ResultPoseJob job = OpenJob();
        job.BoomAngleMin = -1e9f;
        ResultPose p = StartPose(60);
        float R = 50;
        EXPECT_LE(PoseForResult(R, p, job, shortHook), kResultAngleSteps + kResultPositionSteps);
    }
}

// A stand-in tower: the jib's foot 4 ft beyond the mast axis, a jib of
// 100 ft, and past it an outer section luffed up 30 degrees, on which the
// radius grows by the cosine of the luff per foot of trolley. A level jib
// moves the hook a foot per foot (`perFoot` 1); a raised one less.
float TowerRadiusOf(const ResultPose& p, float perFoot = 1) {
    constexpr float kFoot = 4, kJib = 100;
    const float onOuter = std::max(0.0f, p.TrolleyDistance - kJib);
    return kFoot + perFoot * std::min(p.TrolleyDistance, kJib) +
           static_cast<float>(onOuter * std::cos(30 * std::numbers::pi / 180.0));
}

TEST(ResultPose, ATowerRunsItsTrolleyToTheRadiusAndStaysWhereItStands) {
    struct Case {
        const char* name;
        float startTrolley, R;
        float trolley; // where it ends, within 0.001 ft
        float craneX;  // where the tower ends, within half a foot
        float perFoot = 1;
    };
    const float raised = static_cast<float>(std::sin(15 * std::numbers::pi / 180.0));
    const float outer = static_cast<float>(100 + 16 / std::cos(30 * std::numbers::pi / 180.0));
    const Case cases[] = {
        {"from none at all, out along the jib", 0, 168 - 64, 100, -10},
        {"in from near the tip", 95, 60, 56, -10},
        {"onto the luffed outer section", 20, 120, outer, -10},
        // A jib raised to 15 degrees from upright: a quarter foot per foot,
        // so the hook's hair inside the radius is four hairs of trolley.
        {"out along a raised jib", 20, 4 + raised * 80, 80 - 0.0005f / raised, -10, raised},
        // Out of reach: held at the tip, the tower where it stands.
        {"beyond the range", 20, 200, 120, -10},
        // Held at its least, 12 ft out: moved back 7 ft, the hook over the load.
        {"inside the mast", 50, 5, 8, -17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int recomputes = 0;
        ResultPoseHooks hooks;
        hooks.Recompute = [&](const ResultPose& p) {
            ++recomputes;
            return TowerRadiusOf(p, c.perFoot);
        };
        hooks.Extent = [](float, const ResultPose&) { return ResultExtent{6, 0}; };
        ResultPoseJob job = OpenJob();
        job.MovesTrolley = true;
        job.TrolleyDistanceMin = 8;
        job.TrolleyDistanceMax = 120;
        ResultPose p = StartPose(90);
        p.TrolleyDistance = c.startTrolley;
        float R = c.R;
        EXPECT_LE(PoseForResult(R, p, job, hooks), kResultTrolleySteps + kResultPositionSteps);
        EXPECT_NEAR(p.TrolleyDistance, c.trolley, 0.001);
        EXPECT_NEAR(p.CranePositionX, c.craneX, 0.5);
        if (c.trolley > 8 && c.trolley < 120) {
            // At the radius or just inside it, never beyond it.
            EXPECT_LE(TowerRadiusOf(p, c.perFoot), c.R);
            EXPECT_NEAR(TowerRadiusOf(p, c.perFoot), c.R, 0.001);
            EXPECT_LT(recomputes, 2 * kResultTrolleySteps);
        }
        // The tower is never raised or lowered, nor stood off to the side.
        EXPECT_FLOAT_EQ(p.BoomAngle, 90);
        EXPECT_FLOAT_EQ(p.CranePositionZ, 0);
    }
}

TEST(ResultPreviewZoom, AGridCellStaysBetweenItsLimits) {
    struct Case {
        bool metric, in;
        double cellsBefore; // grid cell in feet or metres
        bool allowed;
    };
    const Case cases[] = {
        {false, true, 1.2, true},  {false, true, 1.05, false}, {false, false, 18, true},
        {false, false, 19, false}, {true, true, 0.35, true},   {true, true, 0.32, false},
        {true, false, 8.5, true},  {true, false, 9.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cellsBefore);
        ViewState& v = view();
        const double unit = c.metric ? 0.012618615485564304 : 0.003846154;
        v.DrawingScale = c.cellsBefore * unit;
        v.ViewOriginX = 1000;
        const double before = v.DrawingScale;
        EXPECT_EQ(ZoomPreview(v, c.in, c.metric), c.allowed);
        if (c.allowed) {
            EXPECT_NEAR(v.DrawingScale, c.in ? before * 0.9 : before / 0.9, 1e-12);
        } else {
            EXPECT_EQ(v.DrawingScale, before);
            EXPECT_EQ(v.ViewOriginX, 1000);
        }
    }
}

TEST(ResultPreviewFit, NothingToMeasureFallsBackToTheFixedScale) {
    view().DrawingScale = 0.5;
    EXPECT_FALSE(FitPreviewToWindow(view(), {scene(), siteObjects(), 0, {}}, [] { return false; }));
    EXPECT_DOUBLE_EQ(view().DrawingScale, kPreviewFallbackScale);
}

} // namespace
} // namespace veltrano
