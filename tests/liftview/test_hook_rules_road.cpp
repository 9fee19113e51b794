// Where the hook hangs reaches every reader of the lift: a sample crane of
// each family made the current crane from the sample data folder and posed
// in the lift view's way, its load radius and tip height worked out by hand
// from its entries, and that radius shown in the capacity strip and on the
// printed page, and reached again when the crane search poses the crane for
// it. Each sample's entries tell the rules apart: a main-boom head's first
// sheave larger than its second, a boom head's sheaves set back from the boom
// tip, a tower's mast axis away from the crane position.
#include "charts/capacity_check.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "print/report_fields.h"
#include "project/lift_project.h"
#include "project/project_report.h"
#include "project/selected_crane_rating.h"
#include "scene/lift_scene.h"
#include "scene/scene_state.h"
#include "search/result_pose.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "project/project_scene.h"
#include "sample_crawler131.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace veltrano {
namespace {

struct RoadRow {
    const char* name;
    sample::SampleCrane crane;
    const char* chart;
    float boomLength, luffingJib, luffing;
    std::int16_t liftOff, hookBlock;
    float boomAngle;
    // The load radius and the tip height by hand from the crane's entries
    // D(k) at the boom angle b (radians); and what the rule replaced gave.
    std::function<double(const std::function<double(int)>&, double)> radius, tip, oldRadius;
    float trolley = 0; // a tower's trolley distance
    // The radius of the hook the search poses (a block hook when the lift
    // is off the main boom); none: `radius`.
    std::function<double(const std::function<double(int)>&, double)> searched = nullptr;
};

double D(int k) {
    return selectedCraneData().DimensionVector[static_cast<std::size_t>(k)];
}

class HookRulesRoad : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
    }
    void TearDown() override { ClearParseCaches(); }

    void MakeCurrent(const RoadRow& r) {
        const auto folder = env.root() / "cranedata";
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        CraneData& own = selectedCraneData();
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = r.crane.ConfigFileName;
        craneChoice().CurrentChartFile = r.chart;
        ASSERT_TRUE(LoadCraneFile().ok());
        craneChoice().BoomLength = r.boomLength;
        craneChoice().FixedJibLength = 0;
        craneChoice().LuffingJibLength = r.luffingJib;
        craneChoice().LuffingOffset = r.luffing;
        own.ConfigurationParameters.X = r.liftOff;
        if (r.trolley > 0) { // a tower: its mast, its level jib and the trolley
            craneChoice().BoomLength = 100;
            craneChoice().FixedJibLength = 131.234f;
            craneChoice().FixedJibOffset = 90;
            pose().TrolleyDistance = r.trolley;
        }
        craneChoice().HookBlock = r.hookBlock;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = r.boomAngle;
        pose().SwingAngle = 180;
        pose().CarrierAngle = 180;
        pose().CranePositionX = pose().CranePositionZ = 0;
        PoseSelectedCrane(liftProject());
    }
};

// The lattice crawler's boom head in the boom's plane: its sheave two D74
// along and D75 - D78 across from the boom length, the boom on its foot pin
// (D6 ahead of the slewing axis); the luffing jib's foot pin D86 along and
// D87 + D78 below the boom axis (D7 up).
double LatticeHeadReach(const std::function<double(int)>& d, double b, double BL) {
    return d(6) + (BL + d(74)) * std::cos(b) - (d(75) - d(78)) * std::sin(b);
}
double LuffingFootRise(const std::function<double(int)>& d, double b, double BL) {
    return d(7) + (BL + d(86)) * std::sin(b) - (d(87) + d(78)) * std::cos(b);
}
// The telescopic carrier's boom on its foot pin (D84 ahead, D83 up), a point
// `along` the boom and D133 below its axis.
double TeleReach(const std::function<double(int)>& d, double b, double along) {
    return d(84) + along * std::cos(b) + d(133) * std::sin(b);
}

TEST_F(HookRulesRoad, TheRadiusAndTipHeightReachTheStripThePageAndTheSearch) {
    const RoadRow rows[] = {
        // A ball lifted off the main boom: the line hangs the first head
        // sheave's D70 (2.5 ft) beyond sheave two, not its D71 (1.75 ft).
        {"lattice 131, luffing jib, ball off the main boom", sample::LuffingCrawler131(),
         "LC300LJ_LUFF140.bin", 160, 140, 30, 1, 0, 80,
         [](auto d, double b) { return LatticeHeadReach(d, b, 160) + std::max(d(70), d(71)); },
         nullptr, [](auto d, double b) { return LatticeHeadReach(d, b, 160) + d(71); }, 0,
         [](auto d, double b) { return LatticeHeadReach(d, b, 160); }},
        // The main boom alone: the tip height at the luffing jib's foot pin.
        {"lattice 131, main boom", sample::LuffingCrawler131(), "LC300LJ_MAIN.bin", 160, 0, 0, 0,
         -1, 80, nullptr, [](auto d, double b) { return LuffingFootRise(d, b, 160); }, nullptr},
        // A ball lifted off the main boom below a luffing jib: the first foot
        // sheave's offset D130 (1.7 ft) beyond the second pin, not D132.
        {"telescopic 225, luffing jib, ball off the main boom", sample::LuffingJibCarrier225(),
         "TC250L_LUFF70.bin", 132, 70, 20, 1, 0, 70,
         [](auto d, double b) { return TeleReach(d, b, 132) + std::max(d(130), d(132)); }, nullptr,
         [](auto d, double b) { return TeleReach(d, b, 132) + d(132); }, 0,
         [](auto d, double b) { return TeleReach(d, b, 132); }},
        // The main boom alone: the head's sheave two set back D167 from the
        // boom tip.
        {"telescopic 224, main boom", sample::FixedJibCarrier224(), "TC220_MAIN.bin", 132, 0, 0, 0,
         -1, 60, [](auto d, double b) { return TeleReach(d, b, 132 - d(167)); }, nullptr,
         [](auto d, double b) { return TeleReach(d, b, 132); }},
        // A tower: the radius from the mast axis, D6 (2.5 ft) from the crane
        // position: the jib's foot D72 from the axis and the trolley 50 ft
        // out along the level jib.
        {"tower 300", sample::TowerCrane300(), "TC50_JIB40.bin", 100, 0, 0, 0, 0, 90,
         [](auto d, double) { return d(72) + 50.0; }, nullptr, nullptr, 50},
    };
    const std::function<double(int)> entry = [](int k) { return D(k); };
    for (const RoadRow& r : rows) {
        SCOPED_TRACE(r.name);
        MakeCurrent(r);
        const double b = pose().BoomAngle * kPi / 180.0;
        ASSERT_EQ(pose().BoomAngle, r.boomAngle);
        if (r.tip) {
            EXPECT_NEAR(pose().TipHeight, r.tip(entry, b), 0.01);
        }
        if (!r.radius) {
            EXPECT_NEAR(GatherReportValues(liftProject().Rigging).TipHeight, r.tip(entry, b), 0.01);
            continue;
        }
        const double want = r.radius(entry, b);
        EXPECT_NEAR(pose().LoadRadius, want, 0.01);
        // The rule replaced would have read the chart elsewhere.
        if (r.oldRadius) {
            EXPECT_GT(std::fabs(want - r.oldRadius(entry, b)), 0.3);
        }
        if (r.trolley > 0) {
            EXPECT_NE(D(6), 0.0);
        }

        // The capacity strip shows the radius it rated the lift at.
        const CapacityStripView& strip = check_capacity(liftProject());
        EXPECT_EQ(strip.Cells[3], FormatNumber(pose().LoadRadius, "##0.0#"));
        EXPECT_NEAR(std::stod(strip.Cells[3]), want, 0.01);
        // The printed page carries it.
        const ReportValues page = GatherReportValues(liftProject().Rigging);
        EXPECT_NEAR(page.LoadRadius, want, 0.01);

        // The search, posing the crane for this radius from another boom
        // angle, steps the boom until the hook reaches it, the hook where
        // the hand figure puts it at the boom angle it stopped at. Off the
        // main boom it poses a block hook.
        if (r.trolley > 0) continue; // a tower is posed by its trolley
        float R = static_cast<float>(want);
        pose().BoomAngle = r.boomAngle - 12;
        PoseSelectedCrane(liftProject());
        PoseCraneForResult(SelectedCraneRecord(), jobSpec(), liftProject().Search,
                           ProjectSceneUpdate(liftProject()), R);
        PoseSelectedCrane(liftProject());
        if (!r.searched) {
            EXPECT_NEAR(pose().LoadRadius, want, 0.25);
        }
        const auto& searched = r.searched ? r.searched : r.radius;
        EXPECT_EQ(craneChoice().HookBlock, r.searched ? -1 : r.hookBlock);
        EXPECT_NEAR(pose().LoadRadius, searched(entry, pose().BoomAngle * kPi / 180.0), 0.01);
    }
}

} // namespace
} // namespace veltrano
