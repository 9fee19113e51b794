// The job site a job specification gives.
#include "geometry/crane_pose.h"
#include "jobspec/job_inputs.h"
#include "liftview/lift_view_state.h"
#include "project/lift_project.h"
#include "search/search_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/default_jobsite.h"
#include "site/site_list_helpers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

// Checks the site objects generated from a job specification: ground, obstructions, ceiling and
// dimensions. Most tests fill the local job and inputs, call BuildDefaultSite and inspect the site
// it returns. The last three call BuildDefaultJobsite instead, which works on the program's shared
// state, so they set values through jobSpec, pose and liftProject and read results back from
// there. Objects and OfType copy the generated objects out in build order, and several tests rely
// on that order.
struct DefaultSiteFixture : ::testing::Test {
    test::TestEnv env;
    JobSpecification job;
    DefaultSiteInputs in;

    std::vector<SiteObject> Objects(const DefaultSite& d) const {
        std::vector<SiteObject> v;
        // Site objects are numbered from 1 and NextSiteObject is one past the last, so a value of
        // 2 means a single object.
        for (std::int32_t i = 1; i < d.site.NextSiteObject; ++i)
            v.push_back(d.site.at(i));
        return v;
    }
    std::vector<SiteObject> OfType(const DefaultSite& d, std::int16_t type) const {
        std::vector<SiteObject> v;
        for (const SiteObject& o : Objects(d))
            if (o.TypeCode == type) v.push_back(o);
        return v;
    }
    void Obstructions(std::vector<float> x, std::vector<float> y) { SetObstructions(job, x, y); }
};

TEST_F(DefaultSiteFixture, AnEmptyJobGivesTheGroundOnly) {
    const DefaultSite d = BuildDefaultSite(job, in);
    EXPECT_EQ(d.site.NextSiteObject, 2);
    EXPECT_EQ(d.SetupDimensionIndex, kNoSetupDimension);
    const SiteObject& g = d.site.at(1);
    EXPECT_EQ(g.Role, kGroundObject);
    EXPECT_EQ(g.X1, -345);
    EXPECT_EQ(g.Y1, -100);
    EXPECT_NE(g.IgnoreCollisionsWithCrane, 0);
}

// The second obstruction has no height and gets no box, yet its width of 10 still counts: the
// first block ends at 20, so the third starts at 20 + 10 = 30 and ends at 60. Only the two
// standing blocks get a height dimension.
TEST_F(DefaultSiteFixture, AnObstructionOfNoHeightStillAdvancesTheNextOne) {
    Obstructions({20, 10, 30}, {40, 0, 25});
    job.BuildingWidths = 60;
    in.showDim[1] = true;
    const DefaultSite d = BuildDefaultSite(job, in);
    const auto boxes = OfType(d, sitetype::Box);
    ASSERT_EQ(boxes.size(), 3u); // ground and two blocks
    EXPECT_EQ(boxes[2].X1, 30);
    EXPECT_EQ(boxes[2].X2, 60);
    // The building width is centred on z 0, so 60 runs from -30 to 30.
    EXPECT_EQ(boxes[1].Z1, -30);
    EXPECT_EQ(OfType(d, sitetype::YDimension).size(), 2u);
}

TEST_F(DefaultSiteFixture, TheRearObstructionStandsAtItsDistance) {
    struct Case {
        float ceiling, distance, height, farX;
    };
    // Without a ceiling the obstruction is 245 high; a ceiling of 40 cuts it to 40. The far face
    // stays at -245 until the distance reaches past it: at 300 the near face is at -300 and the
    // far face moves back to -320, which keeps X1 below X2.
    const Case cases[] = {{0, 100, 245, -245}, {40, 100, 40, -245}, {0, 300, 245, -320}};
    for (const Case& c : cases) {
        job.CeilingHeight = c.ceiling;
        job.RearObstructionDistance = c.distance;
        const auto boxes = OfType(BuildDefaultSite(job, in), sitetype::Box);
        // Taking the last box relies on the rear obstruction being added after the other boxes.
        const SiteObject& r = boxes.back();
        EXPECT_EQ(r.Y2, c.height);
        EXPECT_EQ(r.X1, c.farX);
        EXPECT_EQ(r.X2, -c.distance); // the near face
        EXPECT_LT(r.X1, r.X2);
    }
}

// The dimension runs from the offset to z 0, lower end first, and its caption drops the sign: -12
// reads 12'. An offset of zero leaves nothing to measure, so no dimension is made even though it
// is switched on.
TEST_F(DefaultSiteFixture, ALiftOffsetIsMeasuredFromTheCentreLine) {
    job.LiftOffset = -12;
    in.showDim[4] = true;
    const auto z = OfType(BuildDefaultSite(job, in), sitetype::ZDimension);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Z1, -12);
    EXPECT_EQ(z[0].Z2, 0);
    EXPECT_EQ(z[0].Text, "12'");
    job.LiftOffset = 0;
    EXPECT_TRUE(OfType(BuildDefaultSite(job, in), sitetype::ZDimension).empty());
}

// With an offset of 5 only the ground remains, although the size dimensions are switched on. Back
// on the line, a next index of 5 means four objects: the ground and three more.
TEST_F(DefaultSiteFixture, ABoxLoadOffTheLineGetsNoSizeRows) {
    job.LoadType = loadtype::Box;
    job.BoxLoadLength = 10, job.BoxLoadWidth = 6, job.LiftOffset = 5;
    in.showDim[7] = true;
    EXPECT_EQ(BuildDefaultSite(job, in).site.NextSiteObject, 2);
    job.LiftOffset = 0;
    EXPECT_EQ(BuildDefaultSite(job, in).site.NextSiteObject, 5);
}

// Lengths of 15, 21.75 and 100 give 10, 14 and 45, so the start grows more slowly than the length.
// A negative length and NaN both end at 10, so bad input still gives a usable whole number.
TEST_F(DefaultSiteFixture, GapStartsFollowTheLength) {
    EXPECT_EQ(DefaultGapStart(15), 10);
    EXPECT_EQ(DefaultGapStart(100), 45);
    EXPECT_EQ(DefaultGapStart(21.75f), 14);
    EXPECT_EQ(DefaultGapStart(-30), 10);
    EXPECT_EQ(DefaultGapStart(std::numeric_limits<float>::quiet_NaN()), 10);
}

TEST_F(DefaultSiteFixture, TheSetupMeasureIsNamed) {
    in.showDim[9] = true;
    in.setupDistance = 40;
    const DefaultSite d = BuildDefaultSite(job, in);
    // The index equals kNoSetupDimension when no such dimension was made, so it is checked before
    // it is used to fetch the object.
    ASSERT_TRUE(d.site.IsObjectIndex(d.SetupDimensionIndex));
    const SiteObject& s = d.site.at(d.SetupDimensionIndex);
    EXPECT_EQ(s.Role, kGeneratedDimension);
    EXPECT_EQ(s.X1, -40);
    EXPECT_EQ(s.Z1, 1001);
}

TEST_F(DefaultSiteFixture, CaptionsAreInTheDisplayUnit) {
    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048f;
    job.CeilingHeight = 100;
    in.showDim[10] = true;
    const auto y = OfType(BuildDefaultSite(job, in), sitetype::YDimension);
    ASSERT_EQ(y.size(), 1u);
    // The job stays in feet and only the caption is converted: 100 x 0.3048 = 30.48. A result of 0
    // from rfind means the text begins with 30.
    EXPECT_EQ(y[0].Text.rfind("30", 0), 0u);
    EXPECT_EQ(y[0].Text.find('\''), std::string::npos);
}

TEST_F(DefaultSiteFixture, BadValuesNeverInvertTheSite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    job.CeilingHeight = nan;
    job.RearObstructionDistance = -50;
    job.BuildingWidths = std::numeric_limits<float>::infinity();
    Obstructions({-20, 30}, {40, nan});
    // Objects returns copies, so they outlive the temporary site. Returning references instead
    // would leave this loop reading a destroyed object.
    for (const SiteObject& o : Objects(BuildDefaultSite(job, in))) {
        // A NaN on either side makes the comparison false, so this catches NaN as well as swapped
        // ends.
        EXPECT_LE(o.X1, o.X2);
        EXPECT_LE(o.Y1, o.Y2);
        // The building width sets the z extents, so the infinite width above would show up here.
        EXPECT_TRUE(std::isfinite(o.Z1) && std::isfinite(o.Z2));
    }
}

TEST_F(DefaultSiteFixture, AFailedHandOverNamesTheFileAndKeepsTheSiteInMemory) {
    jobSpec().CeilingHeight = 50;
    // Stands in for the real writer and always fails, so the error path runs without touching a
    // disk.
    SetJobSiteWriter([](const std::filesystem::path&, std::int16_t, bool) {
        return Status{AppError{errnum::PermissionDenied, "disk full"}};
    });
    const Status st =
        BuildDefaultJobsite(SelectedCraneRecord(), false, liftProject().Search.CurrentSetupDistance,
                            liftProject().LiftView.BaseKind,
                            liftProject().Cranes.LiftView.MattingThickness, liftProject().Rigging)
            .written;
    // Restored before the first assertion that can end the test; otherwise a failure would leave
    // the failing writer in place for later tests.
    SetJobSiteWriter({});
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().description.find("Jobspec.job"), std::string::npos);
    EXPECT_EQ(siteObjects().NextSiteObject, 3); // ground and ceiling
    EXPECT_EQ(pose().CarrierAngle, 180);
}

// With the second argument true, the carrier angle of 30 is kept and the swing is set to 180. The
// test above passes false and finds the carrier itself at 180.
TEST_F(DefaultSiteFixture, FromTheResultsALoadOnTheLineSwingsTo180) {
    pose().CarrierAngle = 30;
    ASSERT_TRUE(
        BuildDefaultJobsite(SelectedCraneRecord(), true, liftProject().Search.CurrentSetupDistance,
                            liftProject().LiftView.BaseKind,
                            liftProject().Cranes.LiftView.MattingThickness, liftProject().Rigging)
            .written.ok());
    EXPECT_EQ(pose().SwingAngle, 180);
    EXPECT_EQ(pose().CarrierAngle, 30);
}

// The pedestal height replaces the matting only for base kinds 1 and 2 and only when it is above
// zero; kind 2 also marks it as lattice. Kind 2 with a pedestal of 0 falls back to the matting of
// 1.5 without lattice, and two negative heights give 0.
TEST_F(DefaultSiteFixture, TheBaseStandsOnAPedestalOnlyWhenTheCraneHasOne) {
    struct Case {
        std::int16_t baseKind;
        float pedestal, matting;
        float thickness;
        bool lattice;
    };
    for (const Case c :
         {Case{0, 6, 1.5f, 1.5f, false}, Case{1, 6, 1.5f, 6, false}, Case{2, 6, 1.5f, 6, true},
          Case{2, 0, 1.5f, 1.5f, false}, Case{1, -3, -2, 0, false}}) {
        SCOPED_TRACE(c.baseKind);
        liftProject().LiftView.BaseKind = c.baseKind;
        jobSpec().PedestalHeight = c.pedestal;
        jobSpec().MattingDistance = c.matting;
        ASSERT_TRUE(BuildDefaultJobsite(
                        SelectedCraneRecord(), false, liftProject().Search.CurrentSetupDistance,
                        liftProject().LiftView.BaseKind,
                        liftProject().Cranes.LiftView.MattingThickness, liftProject().Rigging)
                        .written.ok());
        // The thickness passed in is also where the result lands, so each case starts with the
        // previous one's value and must replace it. The crane is raised by the same amount.
        EXPECT_EQ(liftProject().Cranes.LiftView.MattingThickness, c.thickness);
        EXPECT_EQ(pose().CranePositionY, c.thickness);
        EXPECT_EQ(programValues().view.MattingIsLattice, c.lattice);
    }
}

} // namespace
} // namespace veltrano
