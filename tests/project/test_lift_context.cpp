// Two projects rated side by side, each crane from its own lift context:
// neither rating changes the other project or any of the program's values,
// and a crane is rated the same whichever project or crane is selected.
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/two_sample_cranes.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

class LiftContexts : public test::TwoSampleCranes {};

TEST_F(LiftContexts, TwoProjectsRatedSideBySideEachFromItsContext) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    // Each crane lifts its own load, which its record holds.
    for (const int i : {1, 2})
        program.CraneAt(i)->LoadWeight = 5000;
    // Two documents of their own: the second lifts a load no chart row covers.
    LiftProject first = program;
    LiftProject second = program;
    second.SelectedCrane().LoadWeight = 900000;
    for (const int i : {1, 2})
        second.CraneAt(i)->LoadWeight = 900000;
    // Each with its own data folder, so that what a rating writes there stays
    // with it.
    CraneDataState firstFolder = craneData(), secondFolder = craneData();
    LiftSettings firstSettings = ProgramLiftSettings(), secondSettings = firstSettings;
    firstSettings.Folder = &firstFolder;
    secondSettings.Folder = &secondFolder;

    const LiftProject programBefore = program;
    const CraneDataState folderBefore = craneData();
    const PreferencesState prefsBefore = prefs();
    const ViewState viewBefore = view();

    CapacityStripView rated[3];
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        const LiftContext a = ContextOf(first, CraneIndex{i}, firstSettings);
        const LiftContext b = ContextOf(second, CraneIndex{i}, secondSettings);
        ASSERT_EQ(a.Data, &first.CraneAt(i)->Data);
        const CapacityStripView ra = CheckCapacity(a);
        const CapacityStripView rb = CheckCapacity(b);
        EXPECT_TRUE(ra.Rated) << ra.Message;
        EXPECT_FALSE(rb.Rated);
        EXPECT_GT(ra.ChartCapacity, 5000);
        // The same crane, the same chart row: only the load differs.
        EXPECT_EQ(rb.ChartCapacity, ra.ChartCapacity);
        EXPECT_EQ(rb.ChartRow, ra.ChartRow);
        // Rating the second project left the first's crane as it was.
        EXPECT_TRUE(CheckCapacity(a) == ra);
        EXPECT_TRUE(CheckCapacity(b) == rb);
        rated[i] = ra;
    }
    // The program's project and values as they were.
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(*program.CraneAt(i) == *programBefore.CraneAt(i));
    }
    EXPECT_EQ(program.Cranes.SelectedCrane, programBefore.Cranes.SelectedCrane);
    EXPECT_TRUE(program.Job == programBefore.Job);
    EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
    EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    EXPECT_EQ(prefs().MetricUnits, prefsBefore.MetricUnits);
    EXPECT_EQ(view().DrawingScale, viewBefore.DrawingScale);

    // A crane is rated the same whichever crane of the program is selected.
    for (const int selected : {1, 2}) {
        SCOPED_TRACE(selected);
        Select(selected);
        for (const int i : {1, 2})
            EXPECT_TRUE(CheckCapacity(ContextOf(first, CraneIndex{i}, firstSettings)) == rated[i]);
    }

    // An index that names no crane rates nothing.
    const CapacityStripView none = CheckCapacity(ContextOf(first, CraneIndex{3}, firstSettings));
    EXPECT_FALSE(none.Rated);
    EXPECT_EQ(none.MessageKind, StripMessage::Error);
    // It says so in the interface language.
    EXPECT_EQ(none.Message, "The lift is not rated: crane 3 is not on the job site.");
    texts().UILanguage = lang::German;
    EXPECT_EQ(CheckCapacity(ContextOf(first, CraneIndex{3}, firstSettings)).Message,
              "Der Hub ist nicht bewertet: Kran 3 steht nicht auf der Baustelle.");
    texts().UILanguage = lang::English;
}

// Each crane stands on its own pedestal: the job holds the selected crane's,
// a record the others'; the program's one height is not handed to them all.
TEST(LiftContextPedestal, EachCraneStandsOnItsOwnPedestal) {
    LiftProject p;
    p.Cranes.CraneCount = 2;
    p.Cranes.CranesOnSite.resize(3);
    p.Cranes.CranesOnSite[1].PedestalHeight = 12;
    p.Cranes.CranesOnSite[2].PedestalHeight = 3; // as crane 2 was last stored
    p.Job.PedestalHeight = 7;                    // crane 2's now
    p.Cranes.SelectedCrane = 2;
    LiftSettings program;
    program.PedestalHeight = 40;
    EXPECT_EQ(ContextOf(p, CraneIndex{1}, program).Settings.PedestalHeight, 12);
    EXPECT_EQ(ContextOf(p, CraneIndex{2}, program).Settings.PedestalHeight, 7);
    EXPECT_EQ(PoseSourcesOf(ContextOf(p, CraneIndex{1}, program)).PedestalHeight, 12);
    p.Cranes.SelectedCrane = 1;
    EXPECT_EQ(ContextOf(p, CraneIndex{1}, program).Settings.PedestalHeight, 7);
    EXPECT_EQ(ContextOf(p, CraneIndex{2}, program).Settings.PedestalHeight, 3);
}

} // namespace
} // namespace veltrano
