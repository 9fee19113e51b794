/*
 * Checks how far a crane's tail and base reach, which working direction a site allows, whether the
 * rear clears an obstruction, and how a configuration is made current. The extent tests share a
 * fixture that loads the sample crawler crane first; the later tests fill the shared crane state
 * by hand or load the sample themselves. Inputs travel mostly through shared state (selected
 * crane, job, search and rigging values), so each test sets these before the call. In the extent
 * arrays and the working direction, 2 stands for the rear and 3 for the side.
 */
#include "crane_data_fixture.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/current_configuration.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "search/search_state.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

// Starts each extent test with the sample crane loaded and its name set as the search crane.
class ExtentTest : public CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        WriteSample();
        file = "LC150.cfg";
        craneChoice().CurrentCraneFile = file;
        // A failed assertion in SetUp keeps the test body from running, so no extent is measured
        // on a crane that did not load.
        ASSERT_TRUE(LoadCraneFile());
        liftProject().Search.SearchCraneFile = file; // no reload inside the extent
    }
    // The open project's selected crane, as the lift view works it out.
    static ExtentCrane Selected() {
        // Built from the shared state at each call, so a test calls it again after changing that
        // state instead of keeping an earlier result.
        return {SelectedCraneFileParts(), craneData(), static_cast<float>(view().JobsiteRotation)};
    }
    std::string file;
};

TEST_F(ExtentTest, CrawlerValuesFromTheSampleDimensions) {
    // Tail reach: the counterweight (D29 17 ft); over the side the crawler's
    // outer edge (D4 + D5 = 10 ft) is inside it. Base: half the crawler
    // length plus the crawler height.
    CraneExtents x = ComputeExtentValues(Selected());
    EXPECT_TRUE(x.Complete);
    EXPECT_EQ(x.R[1], 17);
    EXPECT_EQ(x.R[2], 17);
    EXPECT_EQ(x.R[3], 17);
    // Half of the 27 ft crawler length plus the 4 ft height gives 17.5, slightly more than the 17
    // ft tail.
    EXPECT_EQ(x.E[1], 27.0f / 2 + 4);
    EXPECT_EQ(x.E[2], 27.0f / 2 + 4);
    EXPECT_EQ(x.E[3], 10);
    // A pedestal base widens the base extents by the upper works.
    selectedCraneData().ConfigurationParameters.S = 1;
    x = ComputeExtentValues(Selected());
    EXPECT_EQ(x.E[2], 17.5f);
    EXPECT_EQ(x.E[3], 10);
}

TEST_F(ExtentTest, ResultByUse) {
    // The room, mode and base arguments are passed as variables because the call can change them.
    // Mode and base start at 3 and -1 so that their reset to 0 is visible.
    float room = 0, base = -1;
    std::int16_t mode = 3;
    EXPECT_EQ(ComputeCraneExtent(ExtentUse::SiteDrawing, file, room, mode, base, false), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(base, 0);
    // Only the last argument differs from the call above: with it set, the result is the rear base
    // extent of 17.5 instead of 0.
    EXPECT_EQ(ComputeCraneExtent(ExtentUse::SiteDrawing, file, room, mode, base, true), 17.5f);
    EXPECT_EQ(ComputeCraneExtent(ExtentUse::TailSwing, file, room, mode, base, false), 17);
    // Set again because the earlier calls have overwritten the mode.
    mode = 2;
    EXPECT_EQ(ComputeCraneExtent(ExtentUse::DrawingOrder, file, room, mode, base, false), 10);
}

TEST_F(ExtentTest, WorkingDirectionForTheSite) {
    auto& job = jobSpec();
    auto& cd = selectedCraneData();
    struct Case {
        const char* name;
        const char* area;
        float obstruction, room, setup;
        bool optimize;
        std::int16_t want;
    };
    // The side wins only where it gains something. A setup of 5 ft is too short for both bases
    // (17.5 and 10), so the rear stays; 12 ft holds only the side base; 20 ft holds both, and
    // optimising then picks the smaller one.
    const Case cases[] = {
        {"over rear", "Over Rear", 0, 0, 0, false, 2},
        // The side is taken only when its tail reach is shorter; a crawler's
        // is not.
        {"side with rear, no room", "Side or Rear", 50, 0, 30, false, 2},
        {"side with rear, room", "Side or Rear", 50, 40, 30, false, 2},
        {"obstruction, rear fits", "360 Deg", 50, 40, 30, false, 2},
        {"no obstruction, short setup", "360 Deg", 0, 0, 5, false, 2},
        // The rear base (17.5 ft) does not fit a 12 ft setup; the side does.
        {"no obstruction, side fits the setup", "360 Deg", 0, 0, 12, false, 3},
        {"no obstruction, optimised", "360 Deg", 0, 0, 20, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cd.WorkingArea = c.area;
        cd.ConfigurationParameters.R = 0;
        job.RearObstructionDistance = c.obstruction;
        job.OptimizeRearClearance = c.optimize;
        liftProject().Search.CurrentSetupDistance = c.setup;
        float room = c.room, base = 0;
        std::int16_t mode = 0;
        const float r =
            ComputeCraneExtent(ExtentUse::WorkingDirection, file, room, mode, base, false);
        EXPECT_EQ(mode, c.want);
        // The tail reaches 17 ft in every direction, so the result does not depend on the mode;
        // only the base does.
        EXPECT_EQ(r, 17);
        EXPECT_EQ(base, mode == 3 ? 10 : 17.5f);
    }
}

TEST_F(ExtentTest, RearClearance) {
    auto& job = jobSpec();
    selectedCraneData().WorkingArea = "Over Rear";
    job.RearObstructionDistance = 40;
    job.RearClearance = 5;
    struct Case {
        float setup, want;
    };
    // Tail 17 ft behind the slewing centre at the setup distance.
    for (const Case& c : {Case{10, 99}, Case{18, 99}, Case{20, -1}, Case{23, 0}, Case{30, 0}}) {
        SCOPED_TRACE(c.setup);
        liftProject().Search.CurrentSetupDistance = c.setup;
        // The obstruction at 40 less the clearance of 5 leaves 35. Setup 18 plus tail 17 is
        // exactly 35 and still clear, so the value passed in, 99, comes back. Setup 20 reaches 37,
        // inside the clearance but short of the obstruction, and gives -1. Setup 23 reaches 40,
        // touches it and gives 0.
        EXPECT_EQ(CheckRearClearance(Selected(), 99, true, file), c.want);
    }
    // The setup distance is still 30 from the last pass, which gave 0; with the flag off the value
    // passes through unchecked.
    EXPECT_EQ(CheckRearClearance(Selected(), 99, false, file), 99);
    EXPECT_EQ(CheckRearClearance(Selected(), 0, true, file), 0);
    // Without the dimensions the tail is unknown: never taken as clear.
    selectedCraneData().DimensionVector.assign(1, 0.0f);
    // With a 17 ft tail this setup would reach only 18 and be clear, so the 0 below comes from the
    // missing dimensions alone.
    liftProject().Search.CurrentSetupDistance = 1;
    EXPECT_EQ(CheckRearClearance(Selected(), 99, true, file), 0);
}

TEST_F(CraneDataTest, SearchKeyDimensionsByType) {
    auto& cd = craneData();
    auto& own = selectedCraneData();
    CraneChoice& choice = craneChoice();
    // Gives every dimension entry its own index as value, so a key element shows which entry it
    // was taken from, and -5 marks an element that was not written. The result is returned by
    // value, so k is a snapshot of one call.
    auto fill = [&](std::int16_t type, int count) {
        choice.CraneTypeCode = type;
        own.DimensionVector.assign(static_cast<std::size_t>(count) + 1, 0.0f);
        own.DimensionVector[0] = static_cast<float>(count);
        for (int k = 1; k <= count; ++k)
            own.DimensionVector[static_cast<std::size_t>(k)] = k;
        cd.SearchKeyDimensions.fill(-5);
        MakeConfigurationCurrent("ALREADY LOADED", craneData(), craneChoice(), selectedCraneData());
        return cd.SearchKeyDimensions;
    };
    choice.CurrentCraneFile = "Keep.cfg";
    auto k = fill(126, 100);
    EXPECT_EQ(choice.CurrentCraneFile, "Keep.cfg");
    EXPECT_EQ(k[1], 17);
    EXPECT_EQ(k[2], 75);
    EXPECT_EQ(k[3], 78);
    EXPECT_EQ(k[4], 16);
    EXPECT_EQ(k[17], 35);
    EXPECT_EQ(k[19], 34);
    EXPECT_EQ(k[5], -5); // not cleared with "ALREADY LOADED"
    k = fill(225, 200);
    EXPECT_EQ(k[8], 2);
    EXPECT_EQ(k[10], k[3]);
    // Some keys are differences of two entries: 163 less 155 gives 8, and 90 less 172 gives -82.
    EXPECT_EQ(k[3], 163 - 155);
    EXPECT_EQ(k[6], 90 - 172);
    k = fill(221, 200);
    EXPECT_EQ(k[3], -155);
    EXPECT_EQ(k[4], -5);
    // Type 128 with 100 entries: element 18 (entry 164) ends the filling.
    k = fill(128, 100);
    EXPECT_EQ(k[17], 35);
    EXPECT_EQ(k[19], 34);
    EXPECT_EQ(k[18], -5);
    EXPECT_EQ(k[3], -5);
    // Type 223: entry 161 of 2 takes entry 131, of 3 element 3.
    choice.CraneTypeCode = 223;
    // All entries are 1, so the 42 in entry 131 cannot be mistaken for another.
    own.DimensionVector.assign(201, 1.0f);
    own.DimensionVector[161] = 2;
    own.DimensionVector[131] = 42;
    MakeConfigurationCurrent("ALREADY LOADED", craneData(), craneChoice(), selectedCraneData());
    EXPECT_EQ(cd.SearchKeyDimensions[10], 42);
    own.DimensionVector[161] = 3;
    MakeConfigurationCurrent("ALREADY LOADED", craneData(), craneChoice(), selectedCraneData());
    EXPECT_EQ(cd.SearchKeyDimensions[10], cd.SearchKeyDimensions[3]);
}

TEST_F(CraneDataTest, MakeCurrentLoadsAndClears) {
    WriteSample();
    auto& cd = craneData();
    cd.SearchKeyDimensions.fill(-5);
    MakeConfigurationCurrent("LC150.cfg", craneData(), craneChoice(), selectedCraneData());
    EXPECT_EQ(craneChoice().CurrentCraneFile, "LC150.cfg");
    EXPECT_EQ(craneChoice().CraneTypeCode, 126);
    // Type 126 takes element 17 from entry 35, which is 82 in the sample. Element 5 has no source,
    // and unlike with "ALREADY LOADED" its -5 is cleared to 0.
    EXPECT_EQ(cd.SearchKeyDimensions[17], 82);
    EXPECT_EQ(cd.SearchKeyDimensions[5], 0);
}

TEST_F(CraneDataTest, RiggingAndPenWidth) {
    auto& rig = liftProject().Rigging;
    CraneChoice& choice = craneChoice();
    rig.RiggingWeights[rigging::AttachedJibDeduction] = 500;
    rig.UseRiggingWeights = true;
    EXPECT_TRUE(IsRiggingDeductionActive(craneChoice(), attachedJib(), rig));
    choice.FixedJibLength = 30;
    EXPECT_FALSE(IsRiggingDeductionActive(craneChoice(), attachedJib(), rig));
    choice.FixedJibLength = 0;
    choice.LuffingJibLength = 60;
    EXPECT_FALSE(IsRiggingDeductionActive(craneChoice(), attachedJib(), rig));
    SelectedCraneRecord().LoadWeight = 1000;
    rig.RiggingWeights = {10, 20, 30, 40, 500, 0};
    ClearRiggingValues(liftProject().Rigging);
    // Clearing does not leave the array all zero: the last element becomes 100.
    EXPECT_EQ(rig.RiggingWeights, (std::array<float, 6>{0, 0, 0, 0, 0, 100}));
    // The 100 just stored is not added to the load's 1000.
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), rig), 1000);
    EXPECT_EQ(ScaledPenWidth(1, 1, 2), 1);
    EXPECT_EQ(ScaledPenWidth(1, 1, 0.05), 10);
}
