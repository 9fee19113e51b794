// The program's current crane is posed through the same dispatcher, reading
// its lift values where their areas keep them and storing back what the
// model changes.
#include "scene/current_crane_geometry.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "models/crane126_fixture.h"
#include "project/lift_project.h"
#include "scene/recording_target.h"
#include "support/test_env.h"

namespace veltrano {
namespace {

// The same crane is posed twice, once from the program-wide state through the call without
// arguments and once from a fixture's own context. Both runs get the same inputs, so the poses are
// compared exactly, without a tolerance.
TEST(CurrentCraneGeometry, PosesTheCurrentCraneLikeAContext) {
    test::TestEnv env;
    CraneData& d = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = kCraneType126;
    d.DimensionVector = test::SampleCrane126Dimensions();
    choice.BoomLength = 160;
    choice.FixedJibLength = 0;
    choice.FixedJibOffset = 12; // cleared: no jib
    choice.HookHeight = 500;    // capped
    d.ConfigurationParameters.S = 1;
    d.ConfigurationParameters.E = 3;
    jobSpec().PedestalHeight = 10;
    liftProject().Cranes.LiftView.MattingThickness = 1;
    craneChoice().HookBlock = -1;
    pose().CarrierAngle = 0;
    pose().SwingAngle = 180;
    pose().BoomAngle = 95; // above the crane's greatest angle
    pose().CranePositionX = pose().CranePositionY = pose().CranePositionZ = 0;
    ASSERT_TRUE(ComputeCraneGeometry());

    // Inputs set above have their partners here: S = 1 is BaseKind 1 and E = 3 is CrawlerExtension
    // 3. The drawing scale is copied from the view. Change an input on both sides, or the two
    // poses are no longer comparable.
    test::Crane126 ref;
    ref.pose.BoomAngle = 95;
    ref.lift.HookBlock = -1;
    ref.lift.BaseKind = 1;
    ref.lift.CrawlerExtension = 3;
    ref.lift.PedestalHeight = 10;
    ref.lift.MattingThickness = 1;
    ref.ctx.DrawingScale = view().DrawingScale;
    ASSERT_TRUE(ComputeCraneGeometry(ref.ctx));

    // The requested 95 degrees is cut back to entry 35, the greatest boom angle, and the pose
    // keeps the cut value instead of the request.
    EXPECT_EQ(pose().BoomAngle, d.DimensionVector[35]);
    EXPECT_EQ(pose().LoadRadius, ref.pose.LoadRadius);
    EXPECT_EQ(pose().TipHeight, ref.pose.TipHeight);
    EXPECT_EQ(pose().MaxHookHeight, ref.pose.MaxHookHeight);
    EXPECT_EQ(choice.FixedJibOffset, 0.0f);
    EXPECT_EQ(choice.BoomAngleMin, d.DimensionVector[34]);
    EXPECT_EQ(choice.BoomAngleMax, d.DimensionVector[35]);
    EXPECT_LT(choice.HookHeight, 500.0f);
    // E = 3 from the configuration parameters ends up in entry 4 of the crane's own dimension
    // list, so posing changes that list as well.
    EXPECT_EQ(d.DimensionVector[4], 3.0f);
    EXPECT_TRUE(craneModel().GeometryValid);

    RecordingTarget target;
    ASSERT_TRUE(DrawCraneByType(target, false));
    EXPECT_FALSE(target.primitives.empty());
}

TEST(CurrentCraneGeometry, ACraneTypeWithNoModelIsNeitherPosedNorDrawn) {
    test::TestEnv env;
    craneChoice().CraneTypeCode = 204;
    selectedCraneData().DimensionVector = test::SampleCrane126Dimensions();
    const Status s = ComputeCraneGeometry();
    ASSERT_FALSE(s);
    // The refusal has to name the type code, so its text is searched for 204.
    EXPECT_NE(s.error().description.find("204"), std::string::npos);
    RecordingTarget target;
    EXPECT_FALSE(DrawCraneByType(target, false));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
