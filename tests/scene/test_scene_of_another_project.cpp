// The scene update draws the lift project it is handed: a second project's
// site objects and cranes, posed from its own records, exactly as the open
// project would be drawn had it the same contents, while the open project,
// its cranes, its site and its job are left as they were.
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "project/lift_project.h"
#include "project/project_clearances.h"
#include "project/project_scene.h"
#include "project/recorded_drawing.h"
#include "project/two_sample_cranes.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include "collision/collision_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace veltrano {
namespace {

using test::Drawn;

std::string DrawnFrom(LiftProject& project) {
    RecordingTarget t;
    DrawLiftScene(project, &t);
    return Drawn(t);
}

// A wall east of both cranes, only in the second project, and that
// project's crane 2 moved further east.
void MakeOtherSite(LiftProject& p) {
    AddSiteObject(p.Site, test::BoxObject(150, 0, -40, 170, 50, 40));
    p.Cranes.CranesOnSite[2].CranePositionX = 90;
}

class SceneOfAnotherProject : public test::TwoSampleCranes {};

TEST_F(SceneOfAnotherProject, DrawsThatProjectAndLeavesTheOpenOneAsItWas) {
    LiftProject& open = liftProject();
    const std::string openDrawn = DrawnFrom(open);
    ASSERT_FALSE(openDrawn.empty());

    LiftProject other = open;
    MakeOtherSite(other);
    const CraneRecords cranesBefore = open.Cranes.CranesOnSite;
    const std::int16_t currentBefore = open.Cranes.CurrentCrane;
    const std::int16_t selectedBefore = open.Cranes.SelectedCrane;
    const float pedestalBefore = open.Job.PedestalHeight;
    const std::string chartBefore = selectedCraneData().LoadedChartName;

    const std::string otherDrawn = DrawnFrom(other);
    EXPECT_NE(otherDrawn, openDrawn);

    // The open project, its selected crane's files and what it draws, as
    // they were.
    EXPECT_TRUE(open.Cranes.CranesOnSite == cranesBefore);
    EXPECT_EQ(open.Cranes.CurrentCrane, currentBefore);
    EXPECT_EQ(open.Cranes.SelectedCrane, selectedBefore);
    EXPECT_EQ(open.Site.ObjectCount(), 0);
    EXPECT_EQ(open.Job.PedestalHeight, pedestalBefore);
    EXPECT_EQ(selectedCraneData().LoadedChartName, chartBefore);
    EXPECT_EQ(&SelectedCraneRecord(), open.CraneAt(selectedBefore));
    EXPECT_EQ(DrawnFrom(open), openDrawn);

    // Moving the open project's crane changes its drawing, not the other's.
    pose().CranePositionX -= 30;
    EXPECT_NE(DrawnFrom(open), openDrawn);
    EXPECT_EQ(DrawnFrom(other), otherDrawn);

    // The open project given the same wall and crane place draws what the
    // other project drew: its objects and its crane came from that project.
    pose().CranePositionX += 30;
    MakeOtherSite(open);
    EXPECT_EQ(DrawnFrom(open), otherDrawn);
}

TEST_F(SceneOfAnotherProject, PosesTheSelectedCraneOfThatProjectOnly) {
    LiftProject other = liftProject();
    const std::size_t k = static_cast<std::size_t>(other.Cranes.SelectedCrane);
    other.Cranes.CranesOnSite[k].BoomAngle = 45;
    const CraneRecords openBefore = liftProject().Cranes.CranesOnSite;
    DrawLiftScene(other, nullptr);
    // Posed from its own record: the lower boom reaches further out.
    EXPECT_EQ(other.Cranes.CranesOnSite[k].BoomAngle, 45);
    EXPECT_GT(other.Cranes.CranesOnSite[k].LoadRadius, openBefore[k].LoadRadius);
    EXPECT_TRUE(liftProject().Cranes.CranesOnSite == openBefore);
}

// Whichever of its cranes the other project works on, the crane data read
// for its selection, the crane colours shown and the depth order are the
// open project's again once it is drawn.
TEST_F(SceneOfAnotherProject, GivesTheOpenCranesDataBackWhicheverCraneItDrew) {
    RecordingTarget settle;
    DrawLiftScene(liftProject(), &settle);
    const CraneData dataBefore = selectedCraneData();
    const std::vector<std::int32_t> orderBefore = sceneOrder().SceneDrawOrder;
    const CraneRecords cranesBefore = liftProject().Cranes.CranesOnSite;
    for (std::int16_t current : {std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE(current);
        LiftProject other = liftProject();
        MakeOtherSite(other);
        other.Cranes.CurrentCrane = other.Cranes.SelectedCrane = current;
        other.Cranes.CranesOnSite[static_cast<std::size_t>(current)].LatticeCraneColor =
            RgbColor(1, 2, 3);
        RecordingTarget t;
        DrawLiftScene(other, &t);
        EXPECT_EQ(other.Cranes.SelectedCrane, current);
        EXPECT_EQ(selectedCraneData().CraneTitle, dataBefore.CraneTitle);
        EXPECT_EQ(selectedCraneData().LoadedChartName, dataBefore.LoadedChartName);
        EXPECT_EQ(selectedCraneData().ChartDisplayName, dataBefore.ChartDisplayName);
        EXPECT_EQ(selectedCraneData().DimensionVector, dataBefore.DimensionVector);
        EXPECT_EQ(prefs().LatticeCraneColor, liftProject().SelectedCrane().LatticeCraneColor);
        EXPECT_EQ(sceneOrder().SceneDrawOrder, orderBefore);
        EXPECT_TRUE(liftProject().Cranes.CranesOnSite == cranesBefore);
    }
}

// Drawn by an order of its own, the other project's drawing builds that
// order and a drawing that keeps its order paints by it, while the
// program's order stays the open project's.
TEST_F(SceneOfAnotherProject, DrawsByTheOrderItIsGivenAndLeavesTheBuiltOneInIt) {
    RecordingTarget settle;
    DrawLiftScene(liftProject(), &settle);
    const SceneOrder openOrder = sceneOrder();
    LiftProject other = liftProject();
    MakeOtherSite(other);
    AddSiteObject(other.Site, test::BoxObject(-170, 0, -40, -150, 30, 40));
    const std::string built = DrawnFrom(other);

    SceneOrder kept;
    struct Case {
        const char* name;
        std::int16_t orderReady;
    };
    for (const Case c : {Case{"the order built", 0}, Case{"the order kept", 1}}) {
        SCOPED_TRACE(c.name);
        std::int16_t orderReady = c.orderReady;
        RecordingTarget t;
        DrawLiftScene(other, kept, &t, false, 0, orderReady, 0);
        EXPECT_EQ(Drawn(t), built);
        ASSERT_EQ(kept.SceneDrawOrder.size(), 3u);
        EXPECT_EQ(sceneOrder().SceneDrawOrder, openOrder.SceneDrawOrder);
        EXPECT_EQ(sceneOrder().PlanObjectOrder, openOrder.PlanObjectOrder);
    }

    // The two objects the other way round in the order kept: a drawing
    // that keeps its order paints them so.
    std::swap(kept.SceneDrawOrder[1], kept.SceneDrawOrder[2]);
    std::int16_t orderReady = 1;
    RecordingTarget t;
    DrawLiftScene(other, kept, &t, false, 0, orderReady, 0);
    EXPECT_NE(Drawn(t), built);
    EXPECT_EQ(sceneOrder().SceneDrawOrder, openOrder.SceneDrawOrder);
}

// The open project drawn by an order of its own builds and paints by that
// order as it does by the program's, which it leaves as it was.
TEST_F(SceneOfAnotherProject, TheOpenProjectDrawsByAnOrderOfItsOwn) {
    LiftProject& open = liftProject();
    AddSiteObject(open.Site, test::BoxObject(150, 0, -40, 170, 50, 40));
    AddSiteObject(open.Site, test::BoxObject(-170, 0, -40, -150, 30, 40));
    // Drawn as the lift view draws it, by the program's order.
    std::string plain;
    {
        std::int16_t ready = 0;
        RecordingTarget first;
        DrawLiftScene(open, sceneOrder(), &first, false, 0, ready, 0);
        plain = Drawn(first);
    }
    const SceneOrder programOrder = sceneOrder();
    ASSERT_EQ(programOrder.SceneDrawOrder.size(), 3u);

    SceneOrder own;
    std::int16_t orderReady = 0;
    RecordingTarget t;
    DrawLiftScene(open, own, &t, false, 0, orderReady, 0);
    EXPECT_EQ(Drawn(t), plain);
    EXPECT_EQ(own.SceneDrawOrder, programOrder.SceneDrawOrder);

    // Its two objects the other way round: the drawing that keeps its order
    // paints them so; the program's order is untouched throughout.
    std::swap(own.SceneDrawOrder[1], own.SceneDrawOrder[2]);
    orderReady = 1;
    RecordingTarget swapped;
    DrawLiftScene(open, own, &swapped, false, 0, orderReady, 0);
    EXPECT_NE(Drawn(swapped), plain);
    EXPECT_EQ(sceneOrder().SceneDrawOrder, programOrder.SceneDrawOrder);
    EXPECT_EQ(sceneOrder().PlanObjectOrder, programOrder.PlanObjectOrder);
    EXPECT_EQ(DrawnFrom(open), plain);
}

// A lift-view redraw of a project checks that project's clearances and
// keeps them in it; the program's check, which measures the open project,
// is neither run for it nor replaced: the open project handed in measures
// its own the same way.
TEST_F(SceneOfAnotherProject, ChecksTheClearancesOfTheProjectItDraws) {
    programValues().collision = CollisionValues{};
    programValues().collision.CollisionCheckOn = true;
    SceneServices& sv = sceneServices();
    const auto installed = sv.CheckCollisions;
    int programChecks = 0;
    sv.CheckCollisions = [&programChecks](DrawingTarget* t) {
        ++programChecks;
        (void)CheckProjectClearances(liftProject(), t);
    };
    LiftProject other = liftProject();
    MakeOtherSite(other);
    const auto redraw = [](LiftProject& p) {
        RecordingTarget t(TargetKind::Canvas, CanvasOwner::LiftDisplay, 1024, 837);
        DrawLiftScene(p, &t);
    };

    redraw(other);
    EXPECT_EQ(programChecks, 0);
    ASSERT_EQ(other.Clearances.Results.Cranes.size(), 3u);
    EXPECT_EQ(liftProject().Clearances.Results.Cranes.size(), 1u);

    redraw(liftProject());
    EXPECT_EQ(programChecks, 0);
    ASSERT_EQ(liftProject().Clearances.Results.Cranes.size(), 3u);
    // The wall stands only on the other project's site, nearest its crane 2.
    const CraneClearanceResult& near = other.Clearances.Results.Crane(2);
    const CraneClearanceResult& open = liftProject().Clearances.Results.Crane(2);
    EXPECT_LT(near.CraneToObject, open.CraneToObject);
    sv.CheckCollisions = installed;
}

} // namespace
} // namespace veltrano
