// The capacity strip rates the crane as it stands now: its check poses the
// current crane first, so a pose changed since the last redraw is never rated
// at the radius the earlier pose left.
#include "sample_lift_fixture.h"

#include "charts/capacity_check.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_lookups.h"
#include "jobspec/job_spec.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "project/selected_crane_rating.h"
#include "scene/selected_chart_column.h"
#include "support/load_weight.h"
#include "util/number_format.h"

namespace veltrano {
namespace {

using test::SampleLift;

TEST_F(SampleLift, TheCapacityCheckRatesTheRadiusOfTheCurrentPose) {
    const float steep = RadiusAt(75), low = RadiusAt(40);
    ASSERT_GT(low, steep + 20);
    capacityStripWindow().CapacityWindowOpen = 1;
    test::SetSelectedCraneLoadWeight(1000);
    pose().BoomAngle = 75;
    PoseSelectedCrane(liftProject());
    ASSERT_FLOAT_EQ(pose().LoadRadius, steep);
    // Lowered, not redrawn: the strip poses the crane before it rates.
    pose().BoomAngle = 40;
    const CapacityStripView& v = check_capacity(liftProject());
    EXPECT_FLOAT_EQ(pose().LoadRadius, low);
    EXPECT_EQ(v.Cells[3], FormatNumber(low, "##0.0#"));
    EXPECT_GE(std::stof(v.Cells[8]), low);
}

TEST_F(SampleLift, ChoosingADataColumnPosesTheCraneFirst) {
    const float steep = RadiusAt(75), low = RadiusAt(40);
    pose().BoomAngle = 75;
    PoseSelectedCrane(liftProject());
    pose().BoomAngle = 40;
    ChooseDataColumn(false);
    EXPECT_FLOAT_EQ(pose().LoadRadius, low);
    EXPECT_NE(pose().LoadRadius, steep);
}

} // namespace
} // namespace veltrano
