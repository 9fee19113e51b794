// The lift view's clearance check of a crane that swings a degree a redraw,
// run as the program runs it (the open project's cranes measured from their
// contexts: posed, drawn for the 3-D view, their parts, hook, lines and load
// measured, the clearance lines drawn): once the first redraws have found
// their room, a redraw takes no heap block per part. The sample crawler
// (type 126) is measured on its shortest and its longest boom, which draws
// many more lattice sections; the longer boom may take no more blocks a
// redraw than the shorter.
#include "collision/collision_check.h"
#include "collision_fixtures.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "project/project_clearances.h"
#include "scene/cranes_on_site.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "support/allocation_count.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

class WarmRedrawAllocations : public ::testing::Test {
protected:
    test::TestEnv env;
    const sample::SampleCrane crane = sample::LatticeCrawler126();

    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        test::fs::create_directories(folder);
        ASSERT_TRUE(sample::WriteSampleCrane(folder, crane).ok());
        craneData().DataDir = folder.string();
        view().DrawingScale = FixedGridScale(2, false);
        programValues().collision.CollisionCheckOn = true;
        programValues().collision.CollisionClearance = 2;
        // Buildings all round the crane within its reach, which the boom
        // meets as it swings, and some far off.
        for (int k = 0; k < 12; ++k) {
            const double a = k * 30.0 * 3.14159265358979 / 180;
            const float x = static_cast<float>(70 * std::cos(a));
            const float z = static_cast<float>(70 * std::sin(a));
            AddSiteObject(test::BoxObject(x - 8, 0, z - 8, x + 8, 30 + 10 * (k % 4), z + 8));
            AddSiteObject(test::BoxObject(10 * x - 8, 0, 10 * z - 8, 10 * x + 8, 40, 10 * z + 8));
        }
        ASSERT_TRUE(SetCraneCount(1).ok());
    }
    void TearDown() override { ClearParseCaches(); }

    // The crane on its boom length `boom`, at 60 degrees.
    void Put(float boom) {
        scene().CurrentCrane = 1;
        HandCurrentValuesTo(1);
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = crane.ConfigFileName;
        choice.CurrentChartFile = crane.Charts.front().FileName;
        ASSERT_TRUE(LoadCraneFile().ok());
        choice.BoomLength = boom;
        pose().BoomAngle = 60;
        pose().SwingAngle = 0;
        StoreCraneState(1);
        SelectCrane(1);
    }

    struct Redraws {
        double blocks = 0; // a redraw, after the first ones
        bool measured = false;
    };
    // Redraws of the lift view, the crane swung a degree before each.
    Redraws Swing() {
        LiftProject& project = liftProject();
        RecordingTarget liftView;
        auto redraw = [&](int n) {
            project.CraneAt(1)->SwingAngle = static_cast<float>(n);
            liftView.Cls();
            return CheckProjectClearances(project, &liftView);
        };
        int n = 0;
        // The room is found over the first redraws.
        for (; n < 4; ++n)
            EXPECT_TRUE(redraw(n));
        constexpr int kRedraws = 20;
        const long before = test::AllocationsSoFar();
        for (int k = 0; k < kRedraws; ++k, ++n)
            redraw(n);
        Redraws r;
        r.blocks = static_cast<double>(test::AllocationsSoFar() - before) / kRedraws;
        r.measured = project.Clearances.Results.Crane(1).CraneToObject < kNothingFound;
        return r;
    }
};

TEST_F(WarmRedrawAllocations, NoHeapBlockAPartOfTheCrane) {
    const auto& rows = crane.Charts.front().Chart.Rows;
    const auto [shortest, longest] =
        std::minmax_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.BoomLength < b.BoomLength;
        });
    // Thrice the lattice sections, and as many more parts to draw and
    // measure, on the longer boom...
    ASSERT_GE(longest->BoomLength, 3 * shortest->BoomLength);
    Put(shortest->BoomLength);
    const Redraws few = Swing();
    Put(longest->BoomLength);
    const Redraws many = Swing();
    EXPECT_TRUE(few.measured);
    EXPECT_TRUE(many.measured);
    // ...for no more heap blocks a redraw: what is left is the redraw's
    // own (its steps, results and labels), far fewer than the parts.
    EXPECT_LE(many.blocks, few.blocks + 2) << few.blocks << " and " << many.blocks;
    EXPECT_LT(few.blocks, 64);
}

} // namespace
} // namespace veltrano
