// The scene update with a test crane type: what a call with no target does,
// the site-rotation turn of both dispatchers, nested calls, the order of
// hook, load and crane, and the clearing of the target.
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_guard.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene_fixture.h"
#include "site/scene_items.h"
#include "site/scene_order.h"

#include <algorithm>
#include <string>
#include <vector>

namespace veltrano::test {
namespace {

// The tests tell by colour who painted a primitive, and by its index when.
constexpr Rgb kHookMarker = RgbColor(9, 9, 9);
constexpr Rgb kLoadColour = RgbColor(200, 100, 50);

// Every service of the scene counts its calls under its name.
std::vector<std::string>& InstallCountingServices() {
    // Being static, the list needs no capture in the lambdas and outlives the test that installed
    // them. Each installation empties it, also for references returned earlier.
    static std::vector<std::string> calls;
    calls.clear();
    SceneServices& s = sceneServices();
    // The generic parameter list lets one lambda serve for services with different signatures; the
    // arguments are ignored.
    auto note = [](const char* n) { return [n](auto&&...) { calls.push_back(n); }; };
    s.BuildSceneOrder = note("BuildSceneOrder");
    s.BuildPlanOrder = note("BuildPlanOrder");
    s.DrawJobsiteObjects = note("DrawJobsiteObjects");
    s.ShowRotatePreview = note("ShowRotatePreview");
    s.AutoSetLiftArcAngles = note("AutoSetLiftArcAngles");
    s.ShowLiftReadouts = note("ShowLiftReadouts");
    s.MarkJustErased = note("MarkJustErased");
    s.DrawRiggedLoad = note("DrawRiggedLoad");
    s.CheckCapacity = note("CheckCapacity");
    s.UpdateOutriggerLoads = note("UpdateOutriggerLoads");
    s.CheckCollisions = note("CheckCollisions");
    s.ClearCadView = note("ClearCadView");
    s.ShowCadView = note("ShowCadView");
    s.SetMousePointer = note("SetMousePointer");
    s.DrawHookAndLines = [](const CraneTypeContext&, DrawingTarget& t, std::int16_t, Rgb) {
        calls.emplace_back("DrawHookAndLines");
        t.Line(0, 0, 2, 2, kHookMarker);
    };
    return calls;
}

// Posing alone runs the kinematics once and stores the crane, but calls no service and draws
// nothing. The capacity and outrigger windows are marked open first, so that their checks would
// have a reason to run.
TEST_F(SceneTest, NoTargetOnlyPosesAndStoresTheCurrentCrane) {
    const auto& calls = InstallCountingServices();
    capacityStripWindow().CapacityWindowOpen = 1;
    sceneWindowFlags().OutriggerWindowOpen = -1;
    sceneWindowFlags().SiteObjectUpperBound = 80;
    pose().CranePositionX = 12;
    pose().BoomAngle = 40;
    PoseSelectedCrane(liftProject());
    // The streamed front() is evaluated only when the expectation fails, and then the list is not
    // empty.
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_EQ(testCraneLog().kinematics.size(), 1u);
    EXPECT_TRUE(testCraneLog().draws.empty());
    EXPECT_FLOAT_EQ(pose().TipHeight, 90.0f);
    // Cranes are counted from 1. The record must hold the TipHeight and LoadRadius that come out
    // of the kinematics, so the storing has to follow the posing.
    const Crane& r = scene().CranesOnSite[1];
    EXPECT_FLOAT_EQ(r.CranePositionX, 12.0f);
    EXPECT_FLOAT_EQ(r.TipHeight, 90.0f);
    EXPECT_FLOAT_EQ(r.LoadRadius, 30.0f);
}

TEST_F(SceneTest, SiteRotationTurnsThePoseWhileADispatcherRunsAndPutsItBack) {
    // A turn of 90 takes (10, 0) to (0, -10) and the heading to 20 - 90 = -70. At 270 the point
    // becomes (0, 10) and the heading 20 - 270 = -250, which the draw passes on as it is, while
    // the geometry gives the same direction as -250 + 360 = 110.
    struct Case {
        std::int16_t rotation;
        float wantX, wantZ, wantGeometryHeading, wantDrawHeading;
    };
    const Case cases[] = {{0, 10, 0, 20, 20}, {90, 0, -10, -70, -70}, {270, 0, 10, 110, -250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        testCraneLog() = TestCraneLog{};
        view().JobsiteRotation = c.rotation;
        pose().CranePositionX = 10;
        pose().CranePositionZ = 0;
        pose().CarrierAngle = 20;
        // Each dispatcher turns the pose and restores it on its own. If this one left it turned,
        // the draw that follows would turn it a second time.
        ASSERT_TRUE(ComputeCraneGeometry());
        RecordingTarget target;
        ASSERT_TRUE(DrawCraneByType(target, false));
        ASSERT_EQ(testCraneLog().kinematics.size(), 1u);
        ASSERT_EQ(testCraneLog().draws.size(), 1u);
        const SeenPose g = testCraneLog().kinematics[0], d = testCraneLog().draws[0];
        EXPECT_NEAR(g.x, c.wantX, 1e-4);
        EXPECT_NEAR(g.z, c.wantZ, 1e-4);
        EXPECT_NEAR(g.carrierAngle, c.wantGeometryHeading, 1e-4);
        EXPECT_NEAR(d.x, c.wantX, 1e-4);
        EXPECT_NEAR(d.z, c.wantZ, 1e-4);
        EXPECT_NEAR(d.carrierAngle, c.wantDrawHeading, 1e-4);
        // Compared exactly, because an error left by each update would add up and make the crane
        // creep across the site.
        EXPECT_EQ(pose().CranePositionX, 10.0f);
        EXPECT_EQ(pose().CranePositionZ, 0.0f);
        EXPECT_EQ(pose().CarrierAngle, 20.0f);
        EXPECT_FALSE(sceneGuard().GeometryTurned);
        EXPECT_FALSE(sceneGuard().DrawTurned);
    }
}

TEST_F(SceneTest, NestedPosesKeepTheOuterTurnAndOnlyTheOutermostRestores) {
    view().JobsiteRotation = 90;
    pose().CranePositionX = 10;
    pose().CranePositionZ = 0;
    // Two nested poses from inside the set-up, as the rotation preview and
    // the capacity check make them: neither may turn the position again.
    testCraneLog().insideSetup = [] {
        (void)ComputeCraneGeometry();
        (void)ComputeCraneGeometry();
    };
    // The outer call turns (10, 0) to (0, -10) and then runs the set-up from which the nested
    // calls start. A second turn, X' = Z and Z' = -X, would show as (-10, 0).
    ASSERT_TRUE(ComputeCraneGeometry());
    const auto& seen = testCraneLog().setups;
    ASSERT_EQ(seen.size(), 3u);
    for (const SeenPose& p : seen) {
        EXPECT_NEAR(p.x, 0, 1e-4);
        EXPECT_NEAR(p.z, -10, 1e-4);
    }
    // The outer kinematics after the nested calls still has the turn.
    ASSERT_EQ(testCraneLog().kinematics.size(), 3u);
    // The outer kinematics is the last to run. Had a nested call restored the pose on its way out,
    // z would be 0 here.
    EXPECT_NEAR(testCraneLog().kinematics.back().z, -10, 1e-4);
    EXPECT_EQ(pose().CranePositionX, 10.0f);
    EXPECT_EQ(pose().CranePositionZ, 0.0f);
    EXPECT_FALSE(sceneGuard().GeometryTurned);
}

TEST_F(SceneTest, UnknownTypeCodeIsNeitherPosedNorDrawnButTheSceneGoesOn) {
    craneChoice().CurrentCraneFile.clear(); // keeps the type code as set here
    craneChoice().CurrentChartFile.clear();
    StoreCraneState(1);
    craneChoice().CraneTypeCode = 113;
    // Stored again so that the crane's record carries code 113 too, not just the current choice.
    StoreCraneState(1);
    EXPECT_FALSE(ComputeCraneGeometry());
    RecordingTarget target;
    DrawProjectScene(liftProject(), &target);
    EXPECT_TRUE(testCraneLog().draws.empty());
}

// Index of the first primitive of a colour, or -1.
int FirstOf(const RecordingTarget& t, Rgb colour, std::size_t from = 0) {
    for (std::size_t i = from; i < t.primitives.size(); ++i)
        if (t.primitives[i].colour == colour) return static_cast<int>(i);
    // -1 is below every index, so a missing primitive would pass for one painted early. The tests
    // therefore check the first index of a chain against 0; the strict order then proves the later
    // ones present.
    return -1;
}

// The counting services paint no site objects, so the order seen here is the scene update's own.
// What is painted later covers what came before, so a hook and load behind the crane must be
// painted first. On either side the hook comes before the load.
TEST_F(SceneTest, HookAndLoadGoBeforeACraneFacingAwayAndAfterOneFacingTheViewer) {
    InstallCountingServices();
    ASSERT_TRUE(SetCraneCount(2));
    SelectedCraneRecord().Load.CurrentLoadColor = kLoadColour;
    SelectedCraneRecord().Load.LoadCylinderTable.Size() = 3;
    SelectedCraneRecord().Load.LoadCylinderTable.Height() = 4;
    // Crane 2: a = 360 - 0 - 90 = 270, boom toward the viewer.
    PlaceCrane(2, 50, 0, 0, 90);
    // Crane 1, the current one, last: a = 360 - 0 - 270 = 90, boom away.
    PlaceCrane(1, -50, 0, 0, 270);
    RecordingTarget target;
    DrawProjectScene(liftProject(), &target);
    ASSERT_EQ(testCraneLog().draws.size(), 2u);

    const int hook1 = FirstOf(target, kHookMarker);
    const int load1 = FirstOf(target, kLoadColour);
    const int crane1 = FirstOf(target, kTestCraneMarker);
    ASSERT_GE(hook1, 0);
    EXPECT_LT(hook1, load1);
    EXPECT_LT(load1, crane1);
    // Both cranes paint in the same colours. Crane 1 is painted first, so searching on from its
    // marker finds what belongs to crane 2.
    const int crane2 = FirstOf(target, kTestCraneMarker, crane1 + 1);
    const int hook2 = FirstOf(target, kHookMarker, crane1 + 1);
    const int load2 = FirstOf(target, kLoadColour, crane1 + 1);
    ASSERT_GE(crane2, 0);
    EXPECT_LT(crane2, hook2);
    EXPECT_LT(hook2, load2);
}

TEST_F(SceneTest, TheSitePassPaintsOneCranesHookAndLoadAtTheirDepthInElevation) {
    // The site pass and the scene order installed with the program; only the
    // hook drawer is a marker.
    InstallSiteSceneServices(sceneServices());
    sceneServices().DrawHookAndLines = [](const CraneTypeContext&, DrawingTarget& t, std::int16_t,
                                          Rgb) { t.Line(0, 0, 2, 2, kHookMarker); };
    SelectedCraneRecord().Load.CurrentLoadColor = kLoadColour;
    SelectedCraneRecord().Load.LoadCylinderTable.Size() = 3;
    SelectedCraneRecord().Load.LoadCylinderTable.Height() = 4;
    // Whichever side of the crane the scene order puts the hook and the load
    // (the depth rules are the site's own tests), they are painted there.
    for (float swing : {270.0f, 190.0f, 0.0f, 180.0f, 90.0f}) {
        SCOPED_TRACE(swing);
        PlaceCrane(1, 0, 0, 0, swing);
        RecordingTarget target;
        DrawProjectScene(liftProject(), &target);
        const int hook = FirstOf(target, kHookMarker);
        const int load = FirstOf(target, kLoadColour);
        const int crane = FirstOf(target, kTestCraneMarker);
        ASSERT_GE(hook, 0);
        ASSERT_GE(load, 0);
        ASSERT_GE(crane, 0);
        // Read after the draw, so that it is the order used for this swing.
        const SceneOrder& order = sceneOrder();
        EXPECT_EQ(load < crane, order.LoadBeforeCrane != 0);
        EXPECT_EQ(hook < crane, order.HookBeforeCrane != 0);
        // HookBeforeLoad is compared only when both lie on the same side of the crane. With one
        // before it and one after it, the crane already fixes their order.
        if ((order.HookBeforeCrane != 0) == (order.LoadBeforeCrane != 0)) {
            EXPECT_EQ(hook < load, order.HookBeforeLoad != 0);
        }
        EXPECT_EQ(FirstOf(target, kHookMarker, hook + 1), -1) << "hook drawn twice";
    }
}

// Counts hook drawings with the real site pass installed: one for a single crane in plan, and one
// for each of two cranes in elevation. If the site pass and the scene update both drew a hook, the
// count would be higher.
TEST_F(SceneTest, TheSitePassLeavesPlanAndSeveralCranesToTheSceneUpdate) {
    InstallSiteSceneServices(sceneServices());
    int hooks = 0;
    sceneServices().DrawHookAndLines = [&hooks](const CraneTypeContext&, DrawingTarget&,
                                                std::int16_t, Rgb) { ++hooks; };
    RecordingTarget target;
    view().ViewMode = kPlanView;
    DrawProjectScene(liftProject(), &target);
    EXPECT_EQ(hooks, 1);
    view().ViewMode = kElevationView;
    ASSERT_TRUE(SetCraneCount(2));
    PlaceCrane(2, 50, 0, 0, 90);
    PlaceCrane(1, -50, 0, 0, 270);
    hooks = 0;
    DrawProjectScene(liftProject(), &target);
    EXPECT_EQ(hooks, 2);
}

TEST_F(SceneTest, InPlanTheSiteDrawerPutsTheLoadUnderTheCraneAndTheHookOverIt) {
    // The hook marker comes from this call and stays in place when the site services are installed
    // over it. The last check relies on that, since a missing hook would give -1.
    InstallCountingServices();
    // The site's own pass places the load and the hook of a single crane.
    InstallSiteSceneServices(sceneServices());
    view().ViewMode = kPlanView;
    SelectedCraneRecord().Load.CurrentLoadColor = kLoadColour;
    SelectedCraneRecord().Load.LoadCylinderTable.Size() = 3;
    RecordingTarget target;
    DrawProjectScene(liftProject(), &target);
    const int hook = FirstOf(target, kHookMarker);
    const int crane = FirstOf(target, kTestCraneMarker);
    int load = -1;
    // In plan the load is a filled polygon, so it is looked up by kind as well as by colour.
    for (std::size_t i = 0; i < target.primitives.size(); ++i)
        if (target.primitives[i].kind == PrimitiveKind::FillPolygon &&
            target.primitives[i].colour == kLoadColour) {
            load = static_cast<int>(i);
            break;
        }
    ASSERT_GE(load, 0);
    ASSERT_GE(crane, 0);
    EXPECT_LT(load, crane);
    EXPECT_GT(hook, crane);
}

TEST_F(SceneTest, WithOneCraneInElevationTheHookAndLoadAreLeftToTheSiteObjects) {
    // The site drawer is now a counter that paints nothing, so a hook in the target could come
    // only from the scene update itself.
    const auto& calls = InstallCountingServices();
    RecordingTarget target;
    DrawProjectScene(liftProject(), &target);
    EXPECT_EQ(FirstOf(target, kHookMarker), -1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrawHookAndLines"), 0);
    EXPECT_EQ(testCraneLog().draws.size(), 1u);
}

TEST_F(SceneTest, ThePrinterIsNeverClearedAndAlwaysGetsTheCrane) {
    struct Case {
        const char* name;
        TargetKind kind;
        CanvasOwner owner;
        std::int16_t noClear;
        int wantClears;
        std::size_t wantCranes;
    };
    const Case cases[] = {
        {"printer", TargetKind::Printer, CanvasOwner::Other, 0, 0, 1},
        {"canvas", TargetKind::Canvas, CanvasOwner::LiftDisplay, 0, 1, 1},
        {"canvas over", TargetKind::Canvas, CanvasOwner::LiftDisplay, -1, 0, 1},
        {"editor, crane hidden", TargetKind::Canvas, CanvasOwner::DrawJobsite, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testCraneLog() = TestCraneLog{};
        // Set for every case, yet only the jobsite editor's canvas obeys it; the printer and the
        // lift display still get their crane.
        scene().EditorShowsCrane = false;
        RecordingTarget target(c.kind, c.owner);
        // Drawn beforehand as a witness: while it is still the first primitive after the update,
        // nothing was cleared.
        target.Line(0, 0, 5, 5, RgbColor(7, 7, 7));
        DrawProjectScene(liftProject(), &target, c.kind == TargetKind::Printer, c.noClear);
        EXPECT_EQ(target.clearCount, c.wantClears);
        EXPECT_EQ(testCraneLog().draws.size(), c.wantCranes);
        if (c.wantClears == 0) {
            EXPECT_EQ(target.primitives.front().colour, RgbColor(7, 7, 7));
        }
    }
}

TEST_F(SceneTest, ForceOrderReadySkipsTheOrderAndTheLiftViewChecks) {
    const auto& calls = InstallCountingServices();
    // The windows are open here as in the second half, so the checks are missing because of the
    // force argument and not because a window is closed.
    capacityStripWindow().CapacityWindowOpen = 1;
    sceneWindowFlags().OutriggerWindowOpen = -1;
    RecordingTarget target;
    // The update writes to this variable: it goes in as 0 and comes back as -1, although the order
    // itself was not built.
    std::int16_t orderReady = 0;
    DrawProjectScene(liftProject(), &target, false, 0, orderReady, 1);
    EXPECT_EQ(orderReady, -1);
    for (const char* skipped : {"BuildSceneOrder", "CheckCapacity", "UpdateOutriggerLoads",
                                "CheckCollisions", "MarkJustErased"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), skipped), 0) << skipped;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowLiftReadouts"), 1);

    // Empties the list that the first half counted in, as both references name the same one, so
    // the counts below belong to the ordinary call alone.
    const auto& again = InstallCountingServices();
    capacityStripWindow().CapacityWindowOpen = 1;
    DrawProjectScene(liftProject(), &target);
    for (const char* run : {"BuildSceneOrder", "CheckCapacity", "UpdateOutriggerLoads",
                            "CheckCollisions", "MarkJustErased", "DrawRiggedLoad"})
        EXPECT_GE(std::count(again.begin(), again.end(), run), 1) << run;
    EXPECT_FALSE(drawing().CraneDrawingFlag);
}

TEST_F(SceneTest, CraneLettersOnlyWithSeveralCranes) {
    RecordingTarget one;
    DrawProjectScene(liftProject(), &one);
    EXPECT_TRUE(one.Only(PrimitiveKind::Text).empty());
    ASSERT_TRUE(SetCraneCount(2));
    PlaceCrane(2, 60, 0, 0, 180);
    PlaceCrane(1, 0, 0, 0, 180);
    RecordingTarget two(TargetKind::Canvas, CanvasOwner::Results);
    DrawProjectScene(liftProject(), &two);
    std::vector<std::string> letters;
    // Drops repeats that follow each other, so the check does not depend on how often a letter is
    // written for one crane.
    for (const auto& t : two.Only(PrimitiveKind::Text))
        if (letters.empty() || letters.back() != t.text) letters.push_back(t.text);
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B"}));
}

// The mark of the current crane circles that crane where it stands.
TEST_F(SceneTest, TheCurrentCraneMarkIsAroundTheCurrentCrane) {
    view().ViewMode = kPlanView;
    ASSERT_TRUE(SetCraneCount(2));
    scene().HighlightCurrentCrane = true;
    // Draws the scene with crane 2 at craneX and returns the mean start x of the mark's segments.
    // If that mean lies off the true centre, it does so equally in both drawings and cancels in
    // far - near.
    auto markCentreX = [this](float craneX) {
        PlaceCrane(1, 0, 0, 0, 180);
        PlaceCrane(2, craneX, 0, 0, 180);
        scene().CurrentCrane = 2;
        SelectCrane(2);
        RecordingTarget t;
        DrawProjectScene(liftProject(), &t);
        // The mark's outline: 37 segments in the mark's blue.
        double sum = 0;
        int n = 0;
        for (const auto& p : t.Only(PrimitiveKind::Line))
            if (p.colour == RgbColor(0, 0, 255) && !p.xs.empty()) {
                sum += p.xs[0];
                ++n;
            }
        // Fewer than 36 blue segments means that no mark was found. A lambda that returns a value
        // cannot use ASSERT, so it hands back a far-off number on which the ASSERT_GT checks below
        // fail.
        return n >= 36 ? sum / n : -1.0e9;
    };
    const double near = markCentreX(0), far = markCentreX(60);
    ASSERT_GT(near, -1.0e9);
    ASSERT_GT(far, -1.0e9);
    // 60 ft further on, the mark moves 60 ft with the crane.
    EXPECT_NEAR(far - near, 60.0 / view().DrawingScale, 1.0);
}

} // namespace
} // namespace veltrano::test
