// The clearances of a project's cranes measured from the document handed in:
// no crane is selected, nothing of the program's is read or written, and the
// figures are the ones the redraw's check gives for the same site.
#include "project/project_clearances.h"

#include "collision/clearance_kernel.h"
#include "collision/collision_check.h"
#include "collision/collision_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A crane's pass that reads nothing but the crane's record in `p`: its parts
// lie (BoomAngle - 40) ft from the nearest object, a crane posed at 0° has no
// part tests, its load lies LoadRadius ft from an object, and the crane is a
// 6 ft cube standing at its position. Each step it runs is named in `calls`.
CollisionCheckSteps RecordSteps(const LiftProject& p, CollisionState& s,
                                std::vector<std::string>& calls) {
    // The three recording lambdas refer to the caller's project, state and call list, so those
    // must outlive the returned steps, and `s` must be the state the check itself is given, or the
    // distances written here never reach its results.
    CollisionCheckSteps st;
    // Every crane gets the same view, scale 1 in elevation, so differences between cranes can come
    // only from their records.
    st.Inputs = [](int) {
        MeasureInputs in;
        in.view.DrawingScale = 1.0;
        in.view.ViewMode = kElevationView;
        return in;
    };
    st.CraneParts = [&p, &s, &calls](int i) {
        calls.push_back("parts " + std::to_string(i));
        const Crane& c = *p.CraneAt(i);
        CheckResult r;
        // This return comes before any distance is written or any cube is added, so such a crane
        // leaves `s` as it found it and puts no solid of its own into the comparison between
        // cranes. The call has been recorded by then.
        if (c.BoomAngle == 0) {
            r.answer = CheckAnswer::NotChecked;
            r.reason = "no part tests";
            return r;
        }
        s.ClearanceRadius = 0.5f;
        // A boom angle of 60 gives 20 ft; 40.2 gives about 0.2 ft, which is inside the 0.5 ft
        // radius and so a collision.
        s.DistCraneToObject = c.BoomAngle - 40;
        s.CraneObjectPointA = {c.CranePositionX, 0, 0, 0};
        s.CraneObjectPointB = {c.CranePositionX + s.DistCraneToObject, 0, 0, 0};
        const float x = c.CranePositionX;
        // The eight corners span x - 3 to x + 3, 0 to 6 ft in height and -3 to 3 in depth, so the
        // gap between two cranes in a row along x is the difference of their positions less 6.
        std::vector<Vec3> cube;
        for (float dx : {-3.f, 3.f})
            for (float dy : {0.f, 6.f})
                for (float dz : {-3.f, 3.f})
                    cube.push_back({x + dx, dy, dz});
        s.CranePartSolids[static_cast<std::size_t>(i)].push_back(ConvexShape::Hull(cube));
        // A distance equal to the radius already counts as a collision.
        if (s.DistCraneToObject <= s.ClearanceRadius) r.answer = CheckAnswer::Collided;
        return r;
    };
    // Leaves no distance behind: the recorded call is the only trace of this step.
    st.HoistLines = [&calls](int i) {
        calls.push_back("hoist " + std::to_string(i));
        return CheckResult{};
    };
    st.Load = [&p, &s, &calls](int i) {
        calls.push_back("load " + std::to_string(i));
        s.ClearanceRadius = 0.5f;
        // The answer stays the default however short this distance is, so a load close to an
        // object does not report a collision from here.
        s.DistLoadToObject = p.CraneAt(i)->LoadRadius;
        return CheckResult{};
    };
    return st;
}

// One crane of a test site, in the terms RecordSteps reads: boomAngle is 40 more than the wanted
// distance from the parts to an object, loadRadius is the load's distance itself, and x is where
// the cube stands.
struct Posed {
    float boomAngle, loadRadius, x;
};

// `current` counts from 1 and must not exceed the number of cranes; it becomes both the current
// and the selected crane.
LiftProject ProjectOf(const std::vector<Posed>& cranes, int current) {
    LiftProject p;
    p.Cranes.CraneCount = static_cast<std::int16_t>(cranes.size());
    // Cranes are numbered from 1, so two cranes need three slots and slot 0 stands for none.
    p.Cranes.CranesOnSite.resize(cranes.size() + 1);
    for (std::size_t k = 0; k < cranes.size(); ++k) {
        Crane& c = p.Cranes.CranesOnSite[k + 1];
        c.BoomAngle = cranes[k].boomAngle;
        c.LoadRadius = cranes[k].loadRadius;
        c.CranePositionX = cranes[k].x;
    }
    p.Cranes.CurrentCrane = static_cast<std::int16_t>(current);
    p.Cranes.SelectedCrane = static_cast<std::int16_t>(current);
    return p;
}

// The clearance expected for a measured distance d: the 0.5 ft radius is taken off as the side of
// a right triangle, not subtracted. For d = 20 it is the root of 399.75, about 19.994. d must be
// at least 0.5, or the root is of a negative number.
double Clearance(double d) {
    return std::sqrt(d * d - 0.25);
}

void ExpectSameAnswer(const CheckResult& a, const CheckResult& b) {
    EXPECT_EQ(a.answer, b.answer);
    EXPECT_EQ(a.reason, b.reason);
}

// The figures are compared exactly, without a tolerance, because both sides are meant to come from
// the same arithmetic on the same records.
void ExpectSameResults(const ClearanceResults& a, const ClearanceResults& b) {
    // Guards the indexing of `b` below. A failure leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(a.Cranes.size(), b.Cranes.size());
    for (std::size_t k = 1; k < a.Cranes.size(); ++k) {
        SCOPED_TRACE("crane " + std::to_string(k));
        const CraneClearanceResult &x = a.Cranes[k], &y = b.Cranes[k];
        EXPECT_EQ(x.CraneToObject, y.CraneToObject);
        EXPECT_EQ(x.LoadToObject, y.LoadToObject);
        EXPECT_EQ(x.BoomToLoad, y.BoomToLoad);
        EXPECT_EQ(x.JibToLoad, y.JibToLoad);
        EXPECT_EQ(x.CraneToCrane, y.CraneToCrane);
        EXPECT_EQ(x.CraneToCraneKnown, y.CraneToCraneKnown);
        EXPECT_EQ(x.LoadShown, y.LoadShown);
        ExpectSameAnswer(x.Parts, y.Parts);
        ExpectSameAnswer(x.HoistLines, y.HoistLines);
        ExpectSameAnswer(x.Load, y.Load);
    }
    EXPECT_EQ(a.Collided, b.Collided);
    EXPECT_EQ(a.CranesCompared, b.CranesCompared);
    EXPECT_EQ(a.Notes, b.Notes);
}

class ProjectClearances : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        SetLabelsToEnglish();
        // The program's project outlives each test, so results kept by an earlier one are dropped
        // first.
        liftProject().Clearances = ClearanceCheck{};
        prefs().MetricUnits = 0;
    }
};

TEST_F(ProjectClearances, MeasuresEachCraneOfTheDocumentWithoutSelectingOrTouchingTheProgram) {
    // The program's own project: one crane, checking off, last results kept.
    ResetLiftProject();
    // Checking off, the index 7 and the note are marks: a measurement that consulted the program's
    // switch or wrote to its state would disturb one of the expectations at the end.
    programValues().collision.CollisionCheckOn = false;
    liftProject().Clearances.State.TestedCraneIndex = 7;
    liftProject().Clearances.Results.Notes = {"from the last redraw"};
    const CranePose programPose = *liftProject().CraneAt(1);

    const LiftProject doc = ProjectOf({{60, 30, 0}, {70, 25, 20}}, 2);
    CollisionState s;
    std::vector<std::string> calls;
    const ClearanceResults r =
        MeasureClearances(doc, RecordSteps(doc, s, calls), CollisionValues{}, false, s);

    EXPECT_EQ(calls, (std::vector<std::string>{"parts 1", "hoist 1", "load 1", "parts 2", "hoist 2",
                                               "load 2"}));
    ASSERT_EQ(r.Cranes.size(), 3u);
    // Each crane's figures come from its own record.
    EXPECT_NEAR(r.Crane(1).CraneToObject, Clearance(20), 1e-4);
    EXPECT_NEAR(r.Crane(1).LoadToObject, Clearance(30), 1e-4);
    EXPECT_NEAR(r.Crane(2).CraneToObject, Clearance(30), 1e-4);
    EXPECT_NEAR(r.Crane(2).LoadToObject, Clearance(25), 1e-4);
    // The cubes' faces stand 20 - 6 = 14 ft apart.
    for (int k : {1, 2}) {
        // The gap belongs to the pair, so both cranes must report the same figure.
        EXPECT_TRUE(r.Crane(k).CraneToCraneKnown) << k;
        EXPECT_NEAR(r.Crane(k).CraneToCrane, Clearance(14), 1e-3) << k;
    }
    EXPECT_TRUE(r.CranesCompared);
    EXPECT_FALSE(r.Collided);
    EXPECT_TRUE(r.Notes.empty());

    // Nothing of the program's was read (its one crane, checking off) or
    // written.
    EXPECT_EQ(scene().CraneCount, 1);
    // The cast compares only the pose part of the crane's record.
    EXPECT_EQ(static_cast<const CranePose&>(*liftProject().CraneAt(1)), programPose);
    EXPECT_EQ(liftProject().Clearances.State.TestedCraneIndex, 7);
    EXPECT_EQ(liftProject().Clearances.Results.Notes,
              (std::vector<std::string>{"from the last redraw"}));
    // The handed-in state does change: it is left at the last crane measured, while the program's
    // still holds 7.
    EXPECT_EQ(s.TestedCraneIndex, 2);
}

TEST_F(ProjectClearances, GivesWhatTheRedrawsCheckGivesForTheSameSite) {
    struct Case {
        const char* name;
        std::vector<Posed> cranes;
        int current;
        bool collided;
    };
    // With x at 0 and 4 the cubes span -3 to 3 and 1 to 7, so they overlap by 2 ft although both
    // cranes are clear of objects. In the three-crane case the last load lies 0.3 ft from an
    // object, under the radius, and still no collision is expected.
    const std::vector<Case> cases = {
        {"two cranes clear", {{60, 30, 0}, {70, 25, 20}}, 2, false},
        {"crane 2 against an object", {{60, 30, 0}, {40.2f, 25, 20}}, 1, true},
        {"the cranes overlap", {{60, 30, 0}, {70, 25, 4}}, 1, true},
        {"crane 1 has no part tests", {{0, 30, 0}, {70, 25, 20}}, 2, false},
        {"three cranes", {{60, 30, 0}, {70, 25, 20}, {50, 0.3f, -30}}, 3, false},
        {"one crane", {{45, 12, 0}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        liftProject().Clearances = ClearanceCheck{};
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = true;
        const LiftProject doc = ProjectOf(c.cranes, c.current);

        // The redraw's check works on the program's project with that project's own state, the
        // measurement on `doc` with a fresh one, so neither run can lean on what the other left.
        liftProject() = doc;
        std::vector<std::string> redrawCalls;
        CheckCollisions(nullptr,
                        RecordSteps(liftProject(), liftProject().Clearances.State, redrawCalls),
                        liftProject().Clearances);
        const ClearanceResults redraw = liftProject().Clearances.Results;

        CollisionState s;
        std::vector<std::string> calls;
        const ClearanceResults measured =
            MeasureClearances(doc, RecordSteps(doc, s, calls), programValues().collision, false, s);

        // Equal figures alone would not show that the same steps ran in the same order.
        EXPECT_EQ(calls, redrawCalls);
        ExpectSameResults(measured, redraw);
        EXPECT_EQ(measured.Cranes.size(), c.cranes.size() + 1);
        EXPECT_EQ(measured.Collided, c.collided);
    }
}

// The redraw's check keeps its results in the project it was handed and
// tells that project's listeners once per check that measured; a check
// with checking off measures nothing, announces nothing and keeps the last
// results.
TEST_F(ProjectClearances, TheRedrawsCheckKeepsItsResultsInTheProjectAndAnnouncesThem) {
    struct Case {
        const char* name;
        bool on;
        std::size_t notices;
        std::size_t columns;
    };
    // Three columns are slot 0 and two cranes; with checking off the new project's results keep
    // the single column they start with.
    const Case cases[] = {{"checking on", true, 1, 3}, {"checking off", false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        liftProject() = ProjectOf({{60, 30, 0}, {70, 25, 20}}, 1);
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = c.on;
        liftProject().Clearances.Results.Notes = {"from the last redraw"};
        std::vector<ProjectPart> heard;
        const auto id = liftProject().Changes.Listen([&](ProjectPart p) { heard.push_back(p); });
        std::vector<std::string> calls;
        const bool measured = CheckProjectClearances(
            liftProject(), nullptr,
            RecordSteps(liftProject(), liftProject().Clearances.State, calls));
        // The listener holds a reference to `heard`, which ends with this round, while the project
        // and its listeners live on.
        liftProject().Changes.Forget(id);

        EXPECT_EQ(measured, c.on);
        // Comparing the whole list also shows that no other part was announced.
        EXPECT_EQ(heard, std::vector<ProjectPart>(c.notices, ProjectPart::Clearances));
        EXPECT_EQ(liftProject().Clearances.Results.Cranes.size(), c.columns);
        if (c.on) {
            EXPECT_NEAR(liftProject().Clearances.Results.Crane(2).CraneToObject, Clearance(30),
                        1e-4);
            EXPECT_TRUE(liftProject().Clearances.Results.Notes.empty());
        } else {
            EXPECT_EQ(liftProject().Clearances.Results.Notes,
                      (std::vector<std::string>{"from the last redraw"}));
        }
    }
    // Leaves no two-crane site behind for tests that run later in the same process.
    ResetLiftProject();
}

} // namespace
} // namespace veltrano
