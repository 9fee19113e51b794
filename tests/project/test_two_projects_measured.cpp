// Two projects posed, rated and measured side by side, each crane from its
// own lift context: neither project changes the other's ratings or
// clearances, nothing of the program's is read for a crane or written, and
// the clearances are those the selecting check gives for the same site.
#include "collision/collision_check.h"
#include "collision/collision_fixtures.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/project_clearances.h"
#include "project/two_sample_cranes.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

void ExpectSameAnswer(const CheckResult& a, const CheckResult& b) {
    EXPECT_EQ(a.answer, b.answer);
    EXPECT_EQ(a.reason, b.reason);
}

// Bit for bit: the same floats, answers and notes.
void ExpectSameClearances(const ClearanceResults& a, const ClearanceResults& b) {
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

void ExpectSameClearanceLines(const CollisionState& a, const CollisionState& b) {
    const ClearanceLineList &x = a.ClearanceLines, &y = b.ClearanceLines;
    ASSERT_EQ(x.Count(), y.Count());
    for (std::size_t k = 1; k <= x.Count(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        for (const auto& [p, q] : {std::pair{x.Starts[k], y.Starts[k]}, {x.Ends[k], y.Ends[k]}}) {
            EXPECT_EQ(p.x, q.x);
            EXPECT_EQ(p.y, q.y);
            EXPECT_EQ(p.z, q.z);
        }
        EXPECT_EQ(x.Distances[k], y.Distances[k]);
        EXPECT_EQ(x.Colours[k], y.Colours[k]);
    }
}

// What one project's cranes give: each crane's rating, and the clearances.
struct Measured {
    CapacityStripView rated[3];
    ClearanceResults clearances;
    ClearanceCheck check;
};

class TwoProjectsMeasured : public test::TwoSampleCranes {
protected:
    void PrepareSite() override {
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = true;
        programValues().collision.CollisionClearance = 2;
        // A building north of both cranes, under neither boom's full reach,
        // and a wall beside crane 1.
        AddSiteObject(test::BoxObject(-150, 0, 70, 150, 60, 90));
        AddSiteObject(test::BoxObject(-90, 0, -30, -85, 40, 30));
    }

    // The program's project as the cranes were put on the site, and a second
    // one posed otherwise, carrying another load, without the wall.
    LiftProject First() { return liftProject(); }
    LiftProject Second() {
        LiftProject p = liftProject();
        p.CraneAt(1)->BoomAngle = 45;
        p.CraneAt(1)->SwingAngle = 90;
        p.CraneAt(2)->BoomAngle = 70;
        p.CraneAt(2)->CranePositionX = 20;
        p.SelectedCrane().LoadWeight = 900000;
        for (const int i : {1, 2})
            p.CraneAt(i)->LoadWeight = 900000; // each crane's own
        EXPECT_TRUE(DeleteSiteObject(p.Site, 2).ok());
        return p;
    }
    LiftSettings SettingsOf(CraneDataState& folder) {
        LiftSettings s = ProgramLiftSettings();
        s.Folder = &folder;
        return s;
    }
    static void Rate(LiftProject& p, const LiftSettings& s, int i, Measured& m) {
        m.rated[i] = CheckCapacity(ContextOf(p, CraneIndex{i}, s));
    }
    static void Measure(LiftProject& p, const LiftSettings& s, Measured& m) {
        const std::vector<LiftContext> cranes = CraneContextsOf(p, s);
        m.check = ClearanceCheck{};
        m.clearances =
            MeasureClearances(cranes, p.Cranes.CurrentCrane,
                              ClearanceSettings{.Collision = programValues().collision}, m.check);
    }
    // A project rated and measured on its own.
    Measured Alone(LiftProject p) {
        CraneDataState folder = craneData();
        const LiftSettings s = SettingsOf(folder);
        Measured m;
        Rate(p, s, 1, m);
        Rate(p, s, 2, m);
        Measure(p, s, m);
        return m;
    }
};

TEST_F(TwoProjectsMeasured, EachFromItsContextNeitherChangesTheOtherNorTheProgram) {
    prefs().HideLatticeLines = true;
    const Measured firstAlone = Alone(First());
    const Measured secondAlone = Alone(Second());
    // Two different sites: the wall is beside crane 1 only in the first, and
    // only the second's load is too heavy for its chart.
    ASSERT_EQ(firstAlone.clearances.Cranes.size(), 3u);
    EXPECT_NE(firstAlone.clearances.Crane(1).CraneToObject,
              secondAlone.clearances.Crane(1).CraneToObject);
    EXPECT_NE(firstAlone.clearances.Crane(1).CraneToCrane,
              secondAlone.clearances.Crane(1).CraneToCrane);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(firstAlone.rated[i].Rated) << firstAlone.rated[i].Message;
        EXPECT_FALSE(secondAlone.rated[i].Rated);
        EXPECT_EQ(firstAlone.clearances.Crane(i).Parts.answer, CheckAnswer::Clear)
            << firstAlone.clearances.Crane(i).Parts.reason;
        EXPECT_TRUE(std::isfinite(firstAlone.clearances.Crane(i).CraneToObject));
        EXPECT_TRUE(firstAlone.clearances.Crane(i).CraneToCraneKnown);
    }

    const LiftProject programBefore = liftProject();
    const SceneState sceneBefore = scene();
    const CraneDataState folderBefore = craneData();
    const PreferencesState prefsBefore = prefs();
    const ViewState viewBefore = view();
    const JobSpecification jobBefore = jobSpec();

    // Both at once, interleaved crane by crane and project by project.
    LiftProject first = First(), second = Second();
    CraneDataState firstFolder = craneData(), secondFolder = craneData();
    const LiftSettings a = SettingsOf(firstFolder), b = SettingsOf(secondFolder);
    Measured x, y;
    Rate(first, a, 1, x);
    Rate(second, b, 1, y);
    Measure(first, a, x);
    Rate(second, b, 2, y);
    Rate(first, a, 2, x);
    Measure(second, b, y);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(x.rated[i] == firstAlone.rated[i]);
        EXPECT_TRUE(y.rated[i] == secondAlone.rated[i]);
    }
    {
        SCOPED_TRACE("first");
        ExpectSameClearances(x.clearances, firstAlone.clearances);
        ExpectSameClearanceLines(x.check.State, firstAlone.check.State);
    }
    {
        SCOPED_TRACE("second");
        ExpectSameClearances(y.clearances, secondAlone.clearances);
        ExpectSameClearanceLines(y.check.State, secondAlone.check.State);
    }
    // Measured again after the other: the same.
    Measure(first, a, x);
    ExpectSameClearances(x.clearances, firstAlone.clearances);

    // Nothing of the program's was selected, posed or changed.
    EXPECT_EQ(scene().SelectedCrane, sceneBefore.SelectedCrane);
    EXPECT_EQ(scene().CurrentCrane, sceneBefore.CurrentCrane);
    for (const int i : {1, 2})
        EXPECT_TRUE(*liftProject().CraneAt(i) == *programBefore.CraneAt(i)) << i;
    EXPECT_TRUE(jobSpec() == jobBefore);
    EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
    EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    EXPECT_TRUE(prefs().HideLatticeLines);
    EXPECT_EQ(prefs().LatticeCraneColor, prefsBefore.LatticeCraneColor);
    EXPECT_EQ(prefs().TelescopicCraneColor, prefsBefore.TelescopicCraneColor);
    EXPECT_EQ(prefs().MetricUnits, prefsBefore.MetricUnits);
    EXPECT_EQ(view().DrawingScale, viewBefore.DrawingScale);
    EXPECT_EQ(view().ViewOriginX, viewBefore.ViewOriginX);
}

// The program's own project measured from its contexts gives, bit for bit,
// what the check that selects each crane in turn gives.
TEST_F(TwoProjectsMeasured, TheSameClearancesAsTheSelectingCheck) {
    for (const int selected : {1, 2}) {
        SCOPED_TRACE(selected);
        Select(selected);
        ClearanceCheck selecting;
        ASSERT_TRUE(
            CheckCollisions(nullptr, ProgramCollisionCheckSteps(nullptr, selecting), selecting));
        Select(selected);

        LiftProject copy = liftProject();
        CraneDataState folder = craneData();
        Measured m;
        Measure(copy, SettingsOf(folder), m);
        ExpectSameClearances(m.clearances, selecting.Results);
        ExpectSameClearanceLines(m.check.State, selecting.State);

        // And so does the redraw's check, which measures from the contexts.
        ASSERT_TRUE(CheckProjectClearances(liftProject(), nullptr));
        ExpectSameClearances(liftProject().Clearances.Results, selecting.Results);
        EXPECT_EQ(scene().SelectedCrane, selected);
    }
}

// The redraw's clearance check goes through the cranes without selecting any:
// no selection hook runs and the selected and current cranes stay, whichever
// crane is selected; the program's check and the project's agree.
TEST_F(TwoProjectsMeasured, TheRedrawsCheckSelectsNoCrane) {
    int selections = 0;
    auto& carriers = sceneServices().CraneValuesCarriers;
    carriers.push_back(CraneValuesCarrier{[](Crane&, bool) {}, [&selections] { ++selections; }});
    for (const int selected : {1, 2}) {
        SCOPED_TRACE(selected);
        Select(selected);
        selections = 0;
        ClearanceCheck check;
        EXPECT_TRUE(CheckCollisions(nullptr, check));
        EXPECT_TRUE(CheckProjectClearances(liftProject(), nullptr));
        EXPECT_EQ(selections, 0);
        EXPECT_EQ(scene().SelectedCrane, selected);
        EXPECT_EQ(scene().CurrentCrane, selected);
        ExpectSameClearances(check.Results, liftProject().Clearances.Results);
    }
    carriers.pop_back();
}

} // namespace
} // namespace veltrano
