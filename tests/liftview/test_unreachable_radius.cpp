// A load radius the crane cannot reach, asked for through Set Load Radius and
// through the value-adjust tool's exact trolley entry, on a sample tower, a
// luffing-jib crawler in luffing mode and a telescopic crawler: the search
// poses the crane within what it can take (the trolley on its range along the
// jib, the luffing jib within the angles its crane file lists, the boom
// within its angles), keeps the reachable radius nearest to the one asked for
// and beeps; a radius within reach is met without a beep. The references are
// independent of the search: a hand figure for the tower's level jib, and for
// the others every value of the crane's range tried in small steps.
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/exact_entry.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/view_navigation.h"
#include "project/open_radius_search.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

enum class Kind { Tower, Luffing, Telescopic };

struct CraneRow {
    const char* name;
    Kind kind;
    sample::SampleCrane crane;
    const char* chart;
    float boomLength, jibLength, luffingJibLength, boomAngle;
    // The range of the value varied as the crane data give it: the tower's
    // trolley from D(2) to its jib's length, the luffing jib's listed angles,
    // the telescopic boom's angles.
    float lo, hi;
    std::vector<float> radii; // asked for; each unreachable one beeps
};

double D(int k) {
    return selectedCraneData().DimensionVector[static_cast<std::size_t>(k)];
}

float& Varied(Kind kind) {
    switch (kind) {
    case Kind::Tower:
        return pose().TrolleyDistance;
    case Kind::Luffing:
        return craneChoice().LuffingOffset;
    case Kind::Telescopic:
    default:
        return pose().BoomAngle;
    }
}

class UnreachableRadius : public ::testing::Test {
protected:
    test::TestEnv env;
    int beeps = 0;
    // The state of the tools of the lift view the radius is set in.
    LiftViewState tools;

    void SetUp() override {
        SetLabelsToEnglish();
        LiftViewServices& s = liftViewServices();
        s.Beep = [this] { ++beeps; };
        s.RedrawLiftCanvas = [] { PoseSelectedCrane(liftProject()); };
        s.CloseInputTool = [this] { tools.InputToolShown = false; };
    }
    void TearDown() override {
        ClearParseCaches();
        ResetLiftViewServices();
    }

    void MakeCurrent(const CraneRow& r) {
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = r.crane.ConfigFileName;
        craneChoice().CurrentChartFile = r.chart;
        ASSERT_TRUE(LoadCraneFile().ok());
        LoadChartFile(r.chart, false);
        craneChoice().BoomLength = r.boomLength;
        craneChoice().FixedJibLength = r.jibLength;
        craneChoice().FixedJibOffset = r.kind == Kind::Tower ? 90.0f : 0.0f;
        craneChoice().LuffingJibLength = r.luffingJibLength;
        craneChoice().LuffingOffset = r.kind == Kind::Luffing ? 30.0f : 0.0f;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = r.boomAngle;
        pose().SwingAngle = 180;
        pose().CarrierAngle = 180;
        pose().TrolleyDistance = 15;
        tools.InputBarsActive = 1;
        PoseSelectedCrane(liftProject());
    }

    // The load radius with the varied value at v, the pose put back.
    static float RadiusWith(Kind kind, float v) {
        float& value = Varied(kind);
        const float kept = value;
        value = v;
        PoseSelectedCrane(liftProject());
        const float r = pose().LoadRadius;
        value = kept;
        PoseSelectedCrane(liftProject());
        return r;
    }

    // The reachable radius nearest to `wanted`: by hand for the tower's level
    // jib (the jib foot D(72) out from the mast axis, the trolley along the
    // jib), else the nearest of every value of the range in steps of 0.05.
    static float Nearest(const CraneRow& r, float wanted) {
        if (r.kind == Kind::Tower) {
            const double t = std::clamp<double>(wanted - D(72), r.lo, r.hi);
            return static_cast<float>(D(72) + t);
        }
        float best = 0, bestDistance = 1e9f;
        for (int i = 0; i <= static_cast<int>(std::lround((r.hi - r.lo) / 0.05)); ++i) {
            const float radius = RadiusWith(r.kind, r.lo + 0.05f * static_cast<float>(i));
            if (std::fabs(radius - wanted) < bestDistance) {
                bestDistance = std::fabs(radius - wanted);
                best = radius;
            }
        }
        return best;
    }
};

std::vector<CraneRow> Rows() {
    return {
        // Three 20 ft mast sections and the 50 m jib; the trolley runs from
        // D(2) = 8 ft to the jib's 164.042 ft, the hook from 12 to 168.042 ft.
        {"tower TC50, 50 m jib",
         Kind::Tower,
         sample::TowerCrane300(),
         "TC50_JIB50.bin",
         60,
         164.042f,
         0,
         90,
         8,
         164.042f,
         {5, 166, 199, 400}},
        // 120 ft boom at 85 deg, the 80 ft luffing jib, whose crane file lists
        // 10 to 70 deg.
        {"luffing LC200L, 80 ft luffing jib",
         Kind::Luffing,
         sample::LuffingCrawler129(),
         "LC200L_LUFF80.bin",
         120,
         0,
         80,
         85,
         10,
         70,
         {5, 30, 96, 150}},
        // 74 ft of boom, down to 0 deg.
        {"telescopic TC60 at 74 ft",
         Kind::Telescopic,
         sample::TelescopicCrawler226(),
         "TC60_MAIN.bin",
         74,
         0,
         0,
         60,
         0,
         78,
         {69.8f, 100, 400}},
    };
}

TEST_F(UnreachableRadius, TheSearchKeepsTheCraneWithinItsRangeAndTheNearestRadius) {
    for (const CraneRow& r : Rows()) {
        SCOPED_TRACE(r.name);
        MakeCurrent(r);
        if (HasFatalFailure()) return;
        if (r.kind == Kind::Telescopic) {
            EXPECT_FLOAT_EQ(craneChoice().BoomAngleMin, r.lo);
            EXPECT_FLOAT_EQ(craneChoice().BoomAngleMax, r.hi);
        }
        for (const float wanted : r.radii) {
            SCOPED_TRACE(wanted);
            const float nearest = Nearest(r, wanted);
            const bool reachable = std::fabs(nearest - wanted) <= 0.1f;
            Varied(r.kind) = r.kind == Kind::Luffing ? 30.0f : r.kind == Kind::Tower ? 15 : 60;
            PoseSelectedCrane(liftProject());
            beeps = 0;
            const RadiusSearchOutcome out = FindAngleForRadius(wanted, &tools);
            const float posed = Varied(r.kind);
            EXPECT_GE(posed, r.lo);
            EXPECT_LE(posed, r.hi);
            EXPECT_FLOAT_EQ(out.bestValue, posed); // what it reports is what it posed
            EXPECT_FLOAT_EQ(out.reachedRadius, pose().LoadRadius);
            if (reachable)
                EXPECT_NEAR(pose().LoadRadius, wanted, 0.1f);
            else
                EXPECT_NEAR(pose().LoadRadius, nearest, 0.02f);
            EXPECT_EQ(out.missed, !reachable);
            EXPECT_EQ(beeps, reachable ? 0 : 1);
            if (r.kind == Kind::Tower) { // the hook hangs under the jib
                EXPECT_LE(pose().LoadRadius, D(72) + r.jibLength + 0.001);
            }
        }
    }
}

TEST_F(UnreachableRadius, SetLoadRadiusAndTheTrolleyEntryGiveOneAnswer) {
    const CraneRow tower = Rows().front();
    MakeCurrent(tower);
    if (HasFatalFailure()) return;
    // The trolley quantity shows a load radius: its limits are the radii
    // the two ends of the trolley's range reach.
    TakeTrolleyRangeFromModel(SelectedCraneRecord());
    EXPECT_NEAR(SelectedCraneRecord().AdjustLimits.TrolleyRadiusMin, D(72) + D(2), 0.001);
    EXPECT_NEAR(SelectedCraneRecord().AdjustLimits.TrolleyRadiusMax, D(72) + 164.042, 0.001);
    struct Case {
        const char* answer;
        float radius;
        bool beeps;
    };
    const Case cases[] = {{"199", 168.042f, true}, {"166", 166, false}, {"5", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        pose().TrolleyDistance = 15;
        PoseSelectedCrane(liftProject());
        beeps = 0;
        env.dialogs().answerText(std::string(c.answer));
        SetLoadRadiusFromDialog(scene(), sceneServices(), ProjectSceneUpdate(liftProject()),
                                prefs(), tools);
        const float bySetLoadRadius = pose().LoadRadius;
        const float trolley = pose().TrolleyDistance;
        EXPECT_NEAR(bySetLoadRadius, c.radius, 0.01f);
        EXPECT_EQ(beeps, c.beeps ? 1 : 0);

        // The tool's exact entry: the typed radius goes to the same search.
        pose().TrolleyDistance = 15;
        PoseSelectedCrane(liftProject());
        beeps = 0;
        const Result<float> read = ReadExactEntry(c.answer);
        ASSERT_TRUE(read.ok());
        const float held = HoldExactEntry(SelectedCraneRecord(), kQuantityTrolley, *read, false);
        (void)FindAngleForRadius(ExactEntryInFeet(SelectedCraneRecord(), kQuantityTrolley, held),
                                 nullptr);
        EXPECT_FLOAT_EQ(pose().LoadRadius, bySetLoadRadius);
        EXPECT_FLOAT_EQ(pose().TrolleyDistance, trolley);
        EXPECT_EQ(beeps, c.beeps ? 1 : 0);
    }
}

} // namespace
