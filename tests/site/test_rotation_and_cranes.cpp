// Turning the site and several cranes on it.
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/scene_state.h"
#include "site/jobsite_rotation.h"
#include "site/site_cranes.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

// Exercises turning the jobsite, the numbered list of cranes with the objects they own, and the
// edits made to lift arcs. Tests that touch program-wide state hold a TestEnv, declared before the
// first call that uses it. Crane numbers start at 1 and double as indexes into CranesOnSite, so
// removing a crane has to renumber both the list and the owners stored in the site objects. The
// arc tests work on LiftArc values directly, and one poses a whole tower to check its jib reach
// against the load radius.
TEST(JobsiteRotation, StepsWrapRoundTheCircle) {
    // Codes 0 and 1 step by plus and minus 10 degrees, 2 and 3 by plus and minus 2. The result
    // stays below 360: 355 + 10 = 365 gives 5, and 358 + 2 gives 0.
    EXPECT_EQ(StepJobsiteRotation(355, 0), 5);
    EXPECT_EQ(StepJobsiteRotation(5, 1), 355);
    EXPECT_EQ(StepJobsiteRotation(358, 2), 0);
    EXPECT_EQ(StepJobsiteRotation(0, 3), 358);
}

TEST(JobsiteRotation, TypedAnglesRoundToWholeDegrees) {
    EXPECT_EQ(TypedJobsiteRotation("359.6"), 0);
    // Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14.
    EXPECT_EQ(TypedJobsiteRotation("12.5"), 12);
    EXPECT_EQ(TypedJobsiteRotation("13.5"), 14);
    EXPECT_EQ(TypedJobsiteRotation("360"), 0);
    // Refused text gives a result that tests false, which keeps it apart from the valid angle 0
    // that 360 turns into.
    EXPECT_FALSE(TypedJobsiteRotation("361"));
    EXPECT_FALSE(TypedJobsiteRotation("-5"));
    EXPECT_FALSE(TypedJobsiteRotation("abc"));
    EXPECT_FALSE(TypedJobsiteRotation(""));
}

TEST(JobsiteRotation, ThePreviewLeavesTheMainViewAsItWas) {
    test::TestEnv env;
    view().DrawingScale = 0.3;
    view().ViewMode = kElevationView;
    view().ViewOriginX = 1234;
    view().ViewOriginZ = 567;
    drawing().LineWidthFactor = 0.7f;
    RotatePreviewState preview;
    EXPECT_EQ(preview.PreviewOriginX, 3500);
    EXPECT_EQ(preview.PreviewScale, 0.05);
    for (int k = 0; k < 3; ++k)
        ZoomRotatePreview(preview, true);
    // Each zoom in multiplies the scale by 0.9: 0.05, 0.045, 0.0405, 0.03645.
    EXPECT_NEAR(preview.PreviewScale, 0.05 * 0.9 * 0.9 * 0.9, 1e-12);
    PanRotatePreview(preview, 1, 0);
    {
        // The guard has to exist before the preview is applied; its destructor at the closing
        // brace puts the view and drawing state back, so the checks for that stand outside the
        // block.
        const PreviewViewGuard guard(view(), drawing());
        ApplyRotatePreviewView(preview, 400, view(), drawing());
        EXPECT_EQ(view().ViewMode, kPlanView);
        EXPECT_EQ(view().ViewOriginX, 4000);
    }
    EXPECT_EQ(view().DrawingScale, 0.3);
    EXPECT_EQ(view().ViewMode, kElevationView);
    EXPECT_EQ(view().ViewOriginX, 1234);
    EXPECT_EQ(view().ViewOriginZ, 567);
    EXPECT_EQ(drawing().LineWidthFactor, 0.7f);
}

struct CranesFixture : ::testing::Test {
    test::TestEnv env;
    // A failed ASSERT in here leaves only this helper, not the test that called it.
    void ThreeCranes() {
        ASSERT_TRUE(SetCraneCount(3).ok());
        for (int i = 1; i <= 3; ++i)
            scene().CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription =
                "crane " + std::to_string(i);
    }
    SiteObject Rig(std::int16_t owner) {
        SiteObject o;
        o.TypeCode = sitetype::Box;
        o.Role = kRiggedLoadPart;
        o.OwnerCrane = owner;
        return o;
    }
};

TEST_F(CranesFixture, RemovingAMiddleCraneMovesTheNextOneDown) {
    ThreeCranes();
    AddSiteObject(Rig(1));
    AddSiteObject(Rig(2));
    AddSiteObject(Rig(3));
    // The crane to remove is chosen by making it current.
    scene().CurrentCrane = 2;
    ASSERT_TRUE(RemoveCurrentCrane(scene(), siteObjects()).ok());
    EXPECT_EQ(scene().CraneCount, 2);
    // The number stays 2 but now means the former crane 3, which has moved down a slot.
    EXPECT_EQ(scene().CurrentCrane, 2);
    EXPECT_EQ(scene().CranesOnSite[2].CurrentCraneDescription, "crane 3");
    EXPECT_EQ(CraneLetter(scene().CurrentCrane), "B");
    // The removed crane's rig is gone, crane 3's now belongs to crane 2.
    ASSERT_EQ(siteObjects().ObjectCount(), 2);
    EXPECT_EQ(siteObjects().at(1).OwnerCrane, 1);
    EXPECT_EQ(siteObjects().at(2).OwnerCrane, 2);
}

TEST_F(CranesFixture, RemovingTheLastCraneMakesTheOneBeforeCurrent) {
    ThreeCranes();
    scene().CurrentCrane = 3;
    ASSERT_TRUE(RemoveCurrentCrane(scene(), siteObjects()).ok());
    // There is no crane after number 3 to move down, so the current number drops by one.
    EXPECT_EQ(scene().CurrentCrane, 2);
    EXPECT_EQ(scene().CraneCount, 2);
}

TEST_F(CranesFixture, OneCraneCannotBeRemovedButAnAddedOneCan) {
    // A fresh site starts with one crane, and that one is refused. The added slot becomes current,
    // so the second removal takes the new crane.
    EXPECT_FALSE(RemoveCurrentCrane(scene(), siteObjects()).ok());
    ASSERT_TRUE(AddCraneSlot().ok());
    EXPECT_EQ(scene().CraneCount, 2);
    EXPECT_EQ(scene().CurrentCrane, 2);
    EXPECT_TRUE(RemoveCurrentCrane(scene(), siteObjects()).ok());
}

TEST_F(CranesFixture, LeavingTheLibraryDropsTheSlotBeingAdded) {
    ThreeCranes();
    scene().CurrentCrane = 2;
    ASSERT_TRUE(AddCraneSlot().ok());
    ASSERT_EQ(scene().CraneCount, 4);
    ASSERT_TRUE(DropAddedCraneSlot().ok());
    EXPECT_EQ(scene().CraneCount, 3);
    // Crane 1 becomes current, not crane 2, which was current before the slot was added.
    EXPECT_EQ(scene().CurrentCrane, 1);
    EXPECT_EQ(scene().CranesOnSite[3].CurrentCraneDescription, "crane 3"); // the others kept
    // The site's only crane is never dropped.
    ASSERT_TRUE(SetCraneCount(1).ok());
    // Succeeds without doing anything, so ok() alone does not tell that a slot was dropped.
    ASSERT_TRUE(DropAddedCraneSlot().ok());
    EXPECT_EQ(scene().CraneCount, 1);
}

TEST_F(CranesFixture, TheNextCraneWrapsAndAShortenedListKeepsTheCurrentOne) {
    EXPECT_EQ(NextCraneNumber(3, 3), 1);
    EXPECT_EQ(NextCraneNumber(1, 3), 2);
    EXPECT_EQ(NextCraneNumber(1, 1), 1);
    ThreeCranes();
    scene().CurrentCrane = 3;
    ASSERT_TRUE(SetCraneCount(1).ok());
    // After the cut to one crane, the current number 3 would point past the list.
    KeepCurrentCraneInRange(scene());
    EXPECT_EQ(scene().CurrentCrane, 1);
}

} // namespace
} // namespace veltrano

#include "settings/preferences_state.h"
#include "site/lift_arc_edits.h"

namespace veltrano {
namespace {

TEST(LiftArcEdits, ANewArcStartsWhereTheBoomPoints) {
    test::TestEnv env;
    const LiftArc a = NewLiftArc(100, 30, 0, 40);
    // The angle is 360 - 30. Start and end are equal, so a new arc has no sweep yet.
    EXPECT_EQ(a.StartAngle, 330);
    EXPECT_EQ(a.EndAngle, 330);
    EXPECT_EQ(a.Text, "100'");
    EXPECT_EQ(a.Colour, 0);
}

TEST(LiftArcEdits, TheTailSwingIsTheHalfCircleBehindTheCrane) {
    test::TestEnv env;
    LiftArc a = NewLiftArc(100, 0, 0, 40);
    SetArcAsCounterweight(a, 18, 0, 0);
    // 360 + 90 to 360 + 270: the angles may pass 360, which keeps the end above the start over the
    // 180 degrees.
    EXPECT_EQ(a.StartAngle, 450);
    EXPECT_EQ(a.EndAngle, 630);
    EXPECT_EQ(a.TextPercent, 50);
}

TEST(LiftArcEdits, RemovingTheSecondOfThreeKeepsTheOthersInOrder) {
    std::vector<LiftArc> arcs(3);
    arcs[0].Radius = 1, arcs[1].Radius = 2, arcs[2].Radius = 3;
    // The index counts from 0 here, unlike crane numbers; one past the end returns false and
    // removes nothing.
    EXPECT_TRUE(RemoveLiftArc(arcs, 1));
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[1].Radius, 3);
    EXPECT_FALSE(RemoveLiftArc(arcs, 5));
}

TEST(LiftArcEdits, MetricRadiiAreTypedInMetres) {
    test::TestEnv env;
    const auto r = ArcRadiusFromEntry("20", true);
    ASSERT_TRUE(r);
    // 20 m is about 65.62 ft, the unit radii are kept in.
    EXPECT_NEAR(*r, 65.62f, 0.01f);
    EXPECT_FALSE(ArcRadiusFromEntry("abc", true));
    EXPECT_FALSE(ArcRadiusFromEntry("", false));
    LiftArc a = NewLiftArc(100, 0, 0, 0);
    SetArcRadius(a, 50);
    // A label showing the radius follows it from 100' to 50', while typed text such as "tail"
    // survives a new radius.
    EXPECT_EQ(a.Text, "50'");
    a.Text = "tail";
    SetArcRadius(a, 60);
    EXPECT_EQ(a.Text, "tail");
}

} // namespace
} // namespace veltrano

#include "models/tower300_fixture.h"

namespace veltrano {
namespace {

// The jib reach of a posed tower: from the mast axis to the tip of the jib,
// at every heading and with the axis off the crane position; the outer
// section's tip when it has one; nothing before the tower is posed.
TEST(LiftArcEdits, TheJibReachIsFromTheMastAxisToTheJibTip) {
    test::TestEnv env;
    for (float swing : {0.0f, 45.0f, 200.0f})
        for (float axisOffset : {0.0f, 2.0f}) {
            SCOPED_TRACE("swing " + std::to_string(swing) + ", axis " + std::to_string(axisOffset));
            test::Tower300 t;
            t.D(6) = axisOffset;
            t.D(72) = 10.0f;
            t.D(243) = 0.0f;
            t.lift.FixedJibLength = 50.0f;
            t.lift.LuffingJibLength = 0.0f;
            t.pose.TrolleyDistance = 50.0f; // at the tip
            t.pose.SwingAngle = swing;
            t.pose.CranePositionX = 30.0f;
            ASSERT_TRUE(t.Pose());
            const auto reach = TowerJibReach(t.tower(), 0.0f, t.ctx.DrawingScale);
            ASSERT_TRUE(reach);
            // The hook hangs under the tip: the reach is its load radius.
            EXPECT_NEAR(*reach, t.pose.LoadRadius, 0.01);

            t.lift.LuffingJibLength = 20.0f;
            // The pose has to be run again before the longer jib shows in the tower's points.
            ASSERT_TRUE(t.Pose());
            const auto outer = TowerJibReach(t.tower(), 20.0f, t.ctx.DrawingScale);
            ASSERT_TRUE(outer);
            EXPECT_GT(*outer, *reach + 1.0f);
        }
    // Both a tower that was never posed and a posed one with scale 0 give no reach.
    EXPECT_FALSE(TowerJibReach(TowerModel{}, 0.0f, 1.0 / 52.0));
    test::Tower300 t;
    ASSERT_TRUE(t.Pose());
    EXPECT_FALSE(TowerJibReach(t.tower(), 0.0f, 0.0));
}

TEST(LiftArcEdits, TheMaxRadiusIsTheWholeCircle) {
    test::TestEnv env;
    LiftArc a = NewLiftArc(40, 0, 0, 0);
    a.SecondText = "old";
    SetArcAsMaxRadius(a, 164);
    EXPECT_EQ(a.Radius, 164);
    EXPECT_EQ(a.StartAngle, 0);
    // Half a degree short of closing, as 360 would be the same direction as the start.
    EXPECT_EQ(a.EndAngle, 359.5f);
    EXPECT_EQ(a.Text, "164'");
    EXPECT_EQ(a.SecondText, "");
    EXPECT_EQ(a.TextPercent, 2);
    EXPECT_EQ(a.TextOffset, 10);
}

} // namespace
} // namespace veltrano
