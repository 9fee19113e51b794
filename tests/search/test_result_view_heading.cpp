// Results viewed one after another each hang the hook over the load: the
// crane is placed afresh for each, whatever the result viewed before turned
// its carrier to.
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/result_view.h"
#include "search/search_results.h"
#include "search/tower_folder_test.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/sample_lift.h"

#include "project/project_scene.h"
#include "sample_data.h"
#include "support/search_sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace veltrano {
namespace {

using ResultViewHeading = test::TowerFolderTest;

// The hook over the ground: out along the crane's heading (its swing and
// carrier together) by the load radius from where the crane stands.
struct Hook {
    double x = 0, z = 0;
};
Hook HookOverTheGround() {
    const CranePose& p = pose();
    const double a = DegToRad(static_cast<double>(p.SwingAngle) + p.CarrierAngle);
    return {p.LoadRadius * std::cos(a) + p.CranePositionX,
            p.LoadRadius * std::sin(a) + p.CranePositionZ};
}

TEST_F(ResultViewHeading, EachResultViewedInTurnHangsItsHookOverTheLoad) {
    const auto folder = env.root() / "data";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    UseFolder(folder);
    // The crawler and the tower: a near setup turns the crawler over its
    // side, a far one does not.
    programValues().search.SearchCraneList = {"", "LC150.cfg", "TC50.cfg"};
    RiggingState rigging;
    int viewed = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (const float setup : {15.0f, 60.0f}) {
            SCOPED_TRACE("setup distance " + std::to_string(setup));
            test::SetSampleCrawlerLift(0);
            JobSpecification& j = jobSpec();
            j.LiftDepth = 30;
            j.SetupDistance = setup;
            test::SetSelectedCraneLoadWeight(2000);
            const SearchOutcome out =
                RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
            ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
            ASSERT_FALSE(out.Rows.empty());
            for (const SearchResultRow& row : out.Rows) {
                SCOPED_TRACE(row.Texts[1] + " at " + std::to_string(row.Values[6]));
                const ResultViewOutcome o = MakeResultCurrent(
                    row, false, SelectedCraneRecord(), jobSpec(), siteObjects(), rigging,
                    liftProject().Search, liftProject().LiftView, liftProject().Cranes.LiftView,
                    ProjectSceneUpdate(liftProject()));
                ASSERT_TRUE(o.status.ok()) << o.status.error().description;
                ++viewed;
                // The load stands at the lift depth beyond the obstruction's
                // face, straight ahead of the crane.
                const Hook h = HookOverTheGround();
                EXPECT_NEAR(h.x, j.LiftDepth, 0.5)
                    << "swing " << pose().SwingAngle << ", carrier " << pose().CarrierAngle;
                EXPECT_NEAR(h.z, 0, 0.5);
            }
        }
    EXPECT_GT(viewed, 8);
}

} // namespace
} // namespace veltrano
