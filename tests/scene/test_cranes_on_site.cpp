// Cranes on the site: records copied by value, selecting and storing each
// crane, growing and shrinking the list.
#include "cranedata/attached_jib_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "scene_fixture.h"

namespace veltrano::test {
namespace {

struct CraneValues {
    float x, z, carrier, swing, boomAngle, boomLength, hookHeight;
    std::int16_t hookBlock;
    float loadWidth;
    std::int32_t loadColour;
    const char* description;
};

void SetGlobals(const CraneValues& v) {
    CranePose& p = pose();
    p.CranePositionX = v.x;
    p.CranePositionZ = v.z;
    p.CarrierAngle = v.carrier;
    p.SwingAngle = v.swing;
    p.BoomAngle = v.boomAngle;
    CraneChoice& choice = craneChoice();
    choice.BoomLength = v.boomLength;
    choice.HookHeight = v.hookHeight;
    choice.CurrentCraneDescription = v.description;
    craneChoice().HookBlock = v.hookBlock;
    SelectedCraneRecord().Load.LoadBoxTable.Size() = v.loadWidth;
    SelectedCraneRecord().Load.LoadShapeKind = 1;
    SelectedCraneRecord().Load.CurrentLoadColor = v.loadColour;
    SelectedCraneRecord().AdjustRanges[7] = v.x * 2;
    attachedJib().AttachedJibValues[2] = v.z;
}

TEST_F(SceneTest, SelectAndStoreRoundTripEveryFieldOfSeveralCranes) {
    const CraneValues cranes[] = {
        {-40, 5, 0, 180, 55, 120, 60, -1, 8, 0x112233, "first"},
        {30, -20, 45, 90, 70, 150, 80, 0, 12, 0x445566, "second"},
        {90, 60, 270, 10, 35, 200, 40, -1, 20, 0x778899, "third"},
    };
    ASSERT_TRUE(SetCraneCount(3));
    std::vector<Crane> settled(4);
    for (int i = 1; i <= 3; ++i) {
        // Crane i takes over the values shown; what is set next is its own.
        HandCurrentValuesTo(i);
        SetGlobals(cranes[i - 1]);
        StoreCraneState(i);
        // A first selection derives what the crane's files and pose give.
        SelectCrane(i);
        StoreCraneState(i);
        ASSERT_TRUE(GetCraneRecord(i, settled[static_cast<std::size_t>(i)]));
    }
    const auto readsBefore = ParseCacheCounters().fileReads;
    for (int i : {2, 1, 3, 1, 2}) {
        SCOPED_TRACE(i);
        SelectCrane(i);
        StoreCraneState(i);
        Crane now;
        ASSERT_TRUE(GetCraneRecord(i, now));
        EXPECT_TRUE(now == settled[static_cast<std::size_t>(i)]);
        const CraneValues& v = cranes[i - 1];
        EXPECT_EQ(pose().CranePositionX, v.x);
        EXPECT_EQ(pose().CranePositionZ, v.z);
        EXPECT_EQ(pose().SwingAngle, v.swing);
        EXPECT_EQ(craneChoice().BoomLength, v.boomLength);
        EXPECT_EQ(craneChoice().CurrentCraneDescription, v.description);
        EXPECT_EQ(craneChoice().HookBlock, v.hookBlock);
        EXPECT_EQ(SelectedCraneRecord().Load.LoadBoxTable.Size(), v.loadWidth);
        EXPECT_EQ(SelectedCraneRecord().Load.CurrentLoadColor, v.loadColour);
        EXPECT_EQ(SelectedCraneRecord().AdjustRanges[7], v.x * 2);
        EXPECT_EQ(attachedJib().AttachedJibValues[2], v.z);
        // Derived again for this crane's pose by the selection.
        EXPECT_FLOAT_EQ(pose().TipHeight, 50 + v.boomAngle);
        EXPECT_EQ(now.HoistPointX, craneModel().HoistLinePoint.x);
    }
    // Unchanged files come from the parse cache.
    EXPECT_EQ(ParseCacheCounters().fileReads, readsBefore);
}

// The job's pedestal and load weight are kept outside the scene: they travel
// with each crane through the job's carrier, and a selection works the gross
// load weight out again from the selected crane's load and the rigging in
// use. The hook is the crane's own and is shown with it.
TEST_F(SceneTest, TheJobsValuesTravelWithEachCrane) {
    struct Case {
        float pedestal, load;
        std::int16_t hookBlock;
    };
    const Case cranes[] = {{0, 1200, -1}, {6.5f, 8000, 2}, {12, 450.5f, 0}};
    liftProject().Rigging.UseRiggingWeights = true;
    liftProject().Rigging.RiggingWeights = {100, 20, 30, 4, 0, 100};
    ASSERT_TRUE(SetCraneCount(3));
    for (int i = 1; i <= 3; ++i) {
        HandCurrentValuesTo(i);
        jobSpec().PedestalHeight = cranes[i - 1].pedestal;
        SelectedCraneRecord().LoadWeight = cranes[i - 1].load;
        craneChoice().HookBlock = cranes[i - 1].hookBlock;
        StoreCraneState(i);
        EXPECT_EQ(scene().CranesOnSite[static_cast<std::size_t>(i)].LoadWeight, cranes[i - 1].load);
    }
    for (int i : {2, 1, 3, 2}) {
        SCOPED_TRACE(i);
        SelectCrane(i);
        const Case& c = cranes[i - 1];
        EXPECT_EQ(jobSpec().PedestalHeight, c.pedestal);
        EXPECT_EQ(SelectedCraneRecord().LoadWeight, c.load);
        EXPECT_EQ(craneChoice().HookBlock, c.hookBlock);
        EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                        100 + c.load + 20 + 30 + 4);
    }
    // Applying a record's values carries them too, and works nothing out.
    Crane r;
    ASSERT_TRUE(GetCraneRecord(1, r));
    ApplyCraneRecordValues(r);
    EXPECT_EQ(jobSpec().PedestalHeight, cranes[0].pedestal);
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, cranes[0].load);
    EXPECT_EQ(craneChoice().HookBlock, cranes[0].hookBlock);
    // The gross weight is worked out from the record's own load, never kept.
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                    100 + cranes[0].load + 20 + 30 + 4);
}

// The chart's name follows the crane made current, also where the second
// crane's chart is not read (missing, or no chart at all).
TEST_F(SceneTest, SelectingACraneNamesItsOwnChart) {
    for (const char* second : {"MISSING.bin", ""}) {
        SCOPED_TRACE(second);
        ASSERT_TRUE(SetCraneCount(2));
        SelectCrane(1);
        craneChoice().CurrentChartFile = chartFile;
        craneChoice().CurrentCraneDescription = "first";
        HandCurrentValuesTo(2);
        craneChoice().CurrentChartFile = second;
        craneChoice().CurrentCraneDescription = "second";
        SelectCrane(1);
        const std::string firstChart = selectedCraneData().ChartDisplayName;
        EXPECT_EQ(firstChart.rfind("LC150 Main Boom - ", 0), 0u) << firstChart;
        SelectCrane(2);
        EXPECT_EQ(selectedCraneData().ChartDisplayName, "second");
        SelectCrane(1);
        EXPECT_EQ(selectedCraneData().ChartDisplayName, firstChart);
    }
}

// The values other structs hold are copied into the record when it is
// stored; the pose and the choice of files and lift values are the record's
// own, and a copy of the record is a value.
TEST_F(SceneTest, AStoredRecordKeepsCopiedValuesAndOwnsItsPose) {
    craneChoice().CurrentCraneDescription = "kept";
    pose().CranePositionX = 12;
    jobSpec().PedestalHeight = 3;
    StoreCraneState(1);
    Crane copy;
    ASSERT_TRUE(GetCraneRecord(1, copy));
    craneChoice().CurrentCraneDescription = "changed";
    pose().CranePositionX = 99;
    jobSpec().PedestalHeight = 8;
    EXPECT_EQ(scene().CranesOnSite[1].PedestalHeight, 3.0f);
    EXPECT_EQ(scene().CranesOnSite[1].CurrentCraneDescription, "changed");
    EXPECT_EQ(scene().CranesOnSite[1].CranePositionX, 99.0f);
    EXPECT_EQ(&pose(), static_cast<CranePose*>(&scene().CranesOnSite[1]));
    EXPECT_EQ(&craneChoice(), static_cast<CraneChoice*>(&scene().CranesOnSite[1]));
    EXPECT_EQ(copy.CurrentCraneDescription, "kept");
    EXPECT_EQ(copy.CranePositionX, 12.0f);
    EXPECT_EQ(copy.PedestalHeight, 3.0f);
}

TEST_F(SceneTest, InvalidIndexesChangeNothing) {
    pose().CranePositionX = 7;
    StoreCraneState(1);
    // The pose shown is crane 1's own: moving it moves crane 1.
    pose().CranePositionX = 55;
    const Crane before = scene().CranesOnSite[1];
    for (int i : {0, -1, 2, 100}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(IsValidCraneIndex(i));
        SelectCrane(i);
        EXPECT_EQ(pose().CranePositionX, 55.0f);
        StoreCraneState(i);
        Crane r;
        EXPECT_FALSE(GetCraneRecord(i, r));
    }
    EXPECT_TRUE(scene().CranesOnSite[1] == before);
}

TEST_F(SceneTest, GrowingOrShrinkingTheListKeepsTheCranesOnSite) {
    ASSERT_TRUE(SetCraneCount(2));
    PlaceCrane(1, 11, 0, 0, 180);
    PlaceCrane(2, 22, 0, 0, 180);
    ASSERT_TRUE(SetCraneCount(3));
    EXPECT_EQ(scene().CraneCount, 3);
    EXPECT_EQ(scene().CranesOnSite[1].CranePositionX, 11.0f);
    EXPECT_EQ(scene().CranesOnSite[2].CranePositionX, 22.0f);
    ASSERT_TRUE(SetCraneCount(1));
    EXPECT_EQ(scene().CranesOnSite.size(), 2u);
    EXPECT_EQ(scene().CranesOnSite[1].CranePositionX, 11.0f);
    // A count the site cannot have is refused and loses nothing.
    for (int n : {0, -3, 40000}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(SetCraneCount(n));
        EXPECT_EQ(scene().CraneCount, 1);
        EXPECT_EQ(scene().CranesOnSite[1].CranePositionX, 11.0f);
    }
}

TEST_F(SceneTest, ACopiedRecordOwnsItsLiftArcs) {
    scene().CranesOnSite[1].LiftArcs = {LiftArc{10}, LiftArc{20}, LiftArc{30}};
    Crane copy;
    ASSERT_TRUE(GetCraneRecord(1, copy));
    ASSERT_EQ(copy.LiftArcs.size(), 3u);
    copy.LiftArcs[0].Radius = 99;
    copy.LiftArcs.pop_back();
    EXPECT_EQ(scene().CranesOnSite[1].LiftArcs.size(), 3u);
    EXPECT_EQ(scene().CranesOnSite[1].LiftArcs[0].Radius, 10.0f);
    // Storing the state leaves the arcs, which live only in the record.
    StoreCraneState(1);
    EXPECT_EQ(scene().CranesOnSite[1].LiftArcs.size(), 3u);
}

} // namespace
} // namespace veltrano::test
