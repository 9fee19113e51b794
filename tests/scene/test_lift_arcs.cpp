#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/builtin_crane_types.h"
#include "scene/lift_arcs.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

struct ArcFixture : ::testing::Test {
    test::TestEnv env;
    RecordingTarget canvas;
    void SetUp() override {
        canvas.Scale(0, 6540, 8000, 0);
        view().ViewMode = kPlanView;
    }
    void Arc(float start, float end, const std::string& text = "R", int width = 2,
             bool printLike = false, float percent = 50, float offset = 0,
             const std::string& second = "") {
        ArcWithLabel(&canvas, printLike, 4000, 3000, 1000, start, end, RgbColor(0, 128, 0), text,
                     second, width, percent, offset, view().DrawingScale);
    }
};

TEST_F(ArcFixture, SweepsAreBroughtIntoOneTurn) {
    struct Case {
        const char* name;
        float start, end;
        double wantStart, wantEnd;
        double textAngle;
    };
    const Case cases[] = {
        {"across 0 degrees", 350, 370, 350, 10, 360},
        {"negative start", -30, 30, 330, 30, 0},
        {"plain", 10, 80, 10, 80, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.primitives.clear();
        Arc(c.start, c.end);
        const auto arcs = canvas.Only(PrimitiveKind::Circle);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].start, DegToRad(c.wantStart), 1e-9);
        EXPECT_NEAR(arcs[0].end, DegToRad(c.wantEnd), 1e-9);
        EXPECT_EQ(arcs[0].width, 2.0f);
        EXPECT_EQ(arcs[0].aspect, 0.92);
        // The text sits at the middle of the sweep as given, before wrapping.
        const auto t = canvas.Only(PrimitiveKind::Text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0].xs[0], 4000 + 1000 * std::cos(DegToRad(c.textAngle)), 1e-3);
        EXPECT_NEAR(t[0].ys[0], 3000 + 1000 * std::sin(DegToRad(c.textAngle)), 1e-3);
        EXPECT_EQ(canvas.DrawWidth, 1.0f);
        EXPECT_EQ(canvas.ForeColor, 0);
    }
}

TEST_F(ArcFixture, FullTurnIsDrawnAsACircle) {
    Arc(-90, 270);
    const auto arcs = canvas.Only(PrimitiveKind::Circle);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].start, arcs[0].end); // the whole circle
    EXPECT_EQ(canvas.Only(PrimitiveKind::Text).size(), 1u);
    canvas.primitives.clear();
    Arc(0, 360);
    Arc(400, 40); // a whole turn the other way
    EXPECT_EQ(canvas.Only(PrimitiveKind::Circle).size(), 2u);
}

TEST_F(ArcFixture, ZeroSweepDrawsNothing) {
    Arc(45, 45);
    Arc(-10, -10);
    EXPECT_TRUE(canvas.primitives.empty());
}

TEST_F(ArcFixture, WidthZeroStillWritesTexts) {
    Arc(0, 90, "Max", 0, false, 50, 0, "second");
    EXPECT_TRUE(canvas.Only(PrimitiveKind::Circle).empty());
    const auto t = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].text, "second");
    EXPECT_EQ(t[1].xs[0], t[0].xs[0]);
    EXPECT_LT(t[1].ys[0], t[0].ys[0]); // one line below, Y up
    EXPECT_EQ(t[0].colour, RgbColor(0, 128, 0));
}

TEST_F(ArcFixture, PrintLikeHalvesTheTextOffset) {
    view().DrawingScale = 0.1; // ten units per foot
    Arc(0, 0.0001f, "T", 1, true, 0, 10);
    Arc(0, 0.0001f, "T", 1, false, 0, 10);
    const auto t = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0].xs[0], 4000 + 1000 + 50, 1e-3);
    EXPECT_NEAR(t[1].xs[0], 4000 + 1000 + 100, 1e-3);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Circle)[0].aspect, 1.0);
}

TEST_F(ArcFixture, CraneArcsFollowTheSiteRotation) {
    view().JobsiteRotation = 90;
    view().DrawingScale = 0.1;
    const LiftArc arcs[] = {{50, 0, 45, 0, 0, 255, "", "", 50, 0, 3}};
    DrawLiftArcs(&canvas, arcs, false, {100, 0, 200, 1}, view());
    const auto c = canvas.Only(PrimitiveKind::Circle);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].start, DegToRad(90), 1e-9);
    EXPECT_NEAR(c[0].end, DegToRad(135), 1e-9);
    EXPECT_EQ(c[0].xs[0], 100);
    EXPECT_EQ(c[0].ys[0], 200); // the centre's page z
    EXPECT_EQ(c[0].radius, 500);

    canvas.primitives.clear();
    view().ViewMode = kElevationView;
    DrawLiftArcs(&canvas, arcs, false, {100, 0, 200, 1}, view());
    view().ViewMode = kPlanView;
    DrawLiftArcs(&canvas, {}, false, {100, 0, 200, 1}, view());
    EXPECT_TRUE(canvas.primitives.empty());
}

TEST_F(ArcFixture, CentreIsTheCranesPagePosition) {
    pose().CranePositionX = 10;
    pose().CranePositionZ = 5;
    const Point4 c = LiftArcCentre(SelectedCraneRecord(), view());
    EXPECT_FLOAT_EQ(c.x, 4000 + 520);
    EXPECT_FLOAT_EQ(c.z, 3270 - 260);
}

// On a turned site the arcs stay about the crane, which the turn moves.
TEST_F(ArcFixture, CentreFollowsTheCraneOnATurnedSite) {
    pose().CranePositionX = 10;
    pose().CranePositionZ = 5;
    view().JobsiteRotation = 90;
    const Point4 c = LiftArcCentre(SelectedCraneRecord(), view());
    // Turned by 90: X' = Z = 5, Z' = -X = -10.
    EXPECT_NEAR(c.x, 4000 + 260, 1e-3);
    EXPECT_NEAR(c.z, 3270 + 520, 1e-3);
    EXPECT_FLOAT_EQ(pose().CranePositionX, 10); // the pose itself is not turned
}

// A tower slews about its mast axis, entry 6 of its own dimensions along the
// carrier: a crane drawn while another is selected keeps its own axis.
TEST_F(ArcFixture, TowerCentreIsOnItsOwnMastAxis) {
    Crane tower;
    tower.CraneTypeCode = kTowerCraneTypeCode;
    tower.CranePositionX = 10;
    tower.Data.DimensionVector = {6, 0, 0, 0, 0, 0, 20};
    SelectedCraneRecord().Data.DimensionVector = {6, 0, 0, 0, 0, 0, 50};
    const Point4 c = LiftArcCentre(tower, view());
    // 52 page units a foot: the crane 10 ft out, its axis 20 ft along the
    // carrier, which at heading 0 points back down the page's x.
    EXPECT_NEAR(c.x, 4000 + 520 - 1040, 1e-3);
    EXPECT_NEAR(c.z, 3270, 1e-3);
}

} // namespace
} // namespace veltrano
