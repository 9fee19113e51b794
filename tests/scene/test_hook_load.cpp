// The load at the hook: where it hangs, what each view draws, set-down.
#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/builtin_crane_types.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/load_on_hook.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrano::test {
namespace {

constexpr Rgb kLoad = RgbColor(10, 200, 30);

// Hangs a load under a hook at 50 ft: the cylinder, unless a test sets LoadShapeKind to 1 for the
// box. The hoist line point is fixed here and not computed, so changing the swing in a test can
// turn the load but does not move it.
class HookLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SelectedCraneRecord().Load.CurrentLoadColor = kLoad;
        SelectedCraneRecord().Load.LoadCylinderTable.Size() = 4;    // radius
        SelectedCraneRecord().Load.LoadCylinderTable.Height() = 10; // height
        SelectedCraneRecord().Load.LoadBoxTable.Size() = 8;
        SelectedCraneRecord().Load.LoadBoxTable.Height() = 6;
        SelectedCraneRecord().Load.LoadBoxTable.Depth() = 4;
        craneChoice().HookHeight = 50;
        // The page origin is at x = 4000 and a foot is 52 page units, so 10 ft gives 4000 + 10 *
        // 52 = 4520.
        craneModel().HoistLinePoint = Point4{4520, 3000, 3270, 1}; // 10 ft right of the origin
    }
    double s() const { return view().DrawingScale; }
    TestEnv env;
    RecordingTarget target;
    WindowValues w;
    bool drawn = false;
};

// A 10 ft cylinder with its top at 50 ft reaches down to 40 ft and has its centre at 50 - 10 / 2 =
// 45. DrawLoad writes the result back into the crane's record, the centre and X in feet but the
// outline in page units.
TEST_F(HookLoadTest, AHangingLoadTopsAtTheHook) {
    ASSERT_TRUE(DrawLoad(&target, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false,
                         w, drawn));
    EXPECT_TRUE(drawn);
    EXPECT_FLOAT_EQ(SelectedCraneRecord().Load.LoadCylinderTable.CentreHeight(), 45.0f);
    EXPECT_NEAR(SelectedCraneRecord().Load.LoadCylinderTable.X(), 10.0, 1e-3);
    const LoadOutlineRect& o = SelectedCraneRecord().Load.LoadOutline;
    EXPECT_NEAR(o.Top, 50 / s() + view().ViewOriginY, 1e-2);
    EXPECT_NEAR(o.Bottom, 40 / s() + view().ViewOriginY, 1e-2);
    const auto boxes = target.Only(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].filled);
    EXPECT_EQ(boxes[0].colour, kLoad);
    EXPECT_EQ(target.Only(PrimitiveKind::Line).size(), 4u); // the black edges
}

TEST_F(HookLoadTest, NothingWhileTheLoadIsHidden) {
    // Hiding is not a failure: DrawLoad still succeeds and reports through drawn that it painted
    // nothing.
    SelectedCraneRecord().Load.ShowBaseLoad = false;
    ASSERT_TRUE(DrawLoad(&target, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false,
                         w, drawn));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(target.primitives.empty());
}

// With rigging on, DrawLoad paints nothing but still works out the load point and the outline, so
// code that needs the load's position finds it either way.
TEST_F(HookLoadTest, ARiggedLoadIsPlacedButNotDrawn) {
    SelectedCraneRecord().Load.RiggedLoadOn = true;
    ASSERT_TRUE(DrawLoad(&target, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false,
                         w, drawn));
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_NEAR(SelectedCraneRecord().Load.LoadPointX, 4520, 1e-2);
    EXPECT_GT(SelectedCraneRecord().Load.LoadOutline.Top,
              SelectedCraneRecord().Load.LoadOutline.Bottom);
}

TEST_F(HookLoadTest, ACylinderInPlanIsACircleOnPaperAndAPolygonOnScreen) {
    view().ViewMode = kPlanView;
    RecordingTarget printer(TargetKind::Printer);
    ASSERT_TRUE(DrawLoad(&printer, SelectedCraneRecord(), view(), drawing().LineWidthFactor, true,
                         w, drawn));
    // The printer gets a true circle, 4 * 52 = 208 page units in radius, and is left with a
    // transparent fill so that later shapes do not inherit a solid one.
    ASSERT_EQ(printer.Only(PrimitiveKind::Circle).size(), 1u);
    EXPECT_NEAR(printer.Only(PrimitiveKind::Circle)[0].radius, 4 / s(), 1e-3);
    EXPECT_EQ(printer.fillStyle, FillStyle::Transparent);

    ASSERT_TRUE(DrawLoad(&target, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false,
                         w, drawn));
    const auto fills = target.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].xs.size(), 37u);
}

TEST_F(HookLoadTest, WithRotateLoadAHangingBoxKeepsItsSiteHeadingWhileTheCraneSwings) {
    view().ViewMode = kPlanView;
    SelectedCraneRecord().Load.LoadShapeKind = 1;
    // Draws the box at one swing and returns the x values of its corners, with a new target on
    // each call to keep the drawings apart. Setting pose() works because it is the selected
    // crane's own pose; otherwise the two swings could not differ in the last check.
    auto cornersAt = [&](float swing) {
        pose().SwingAngle = swing;
        RecordingTarget t;
        EXPECT_TRUE(DrawLoad(&t, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false, w,
                             drawn));
        const auto fills = t.Only(PrimitiveKind::FillPolygon);
        return fills.empty() ? std::vector<double>{} : fills[0].xs;
    };
    SelectedCraneRecord().Load.RotateLoad = true;
    EXPECT_EQ(cornersAt(0), cornersAt(35));
    SelectedCraneRecord().Load.RotateLoad = false;
    EXPECT_NE(cornersAt(0), cornersAt(35));
}

// Off the hook, the load's own X and Z in site feet count, not the hoist line. A turn of 30
// degrees takes (100, 0) to X' = 100 cos 30 = 86.6 and Z' = -100 sin 30 = -50. Page z runs against
// site Z, so the -50 ft is added to ViewOriginZ as +50 ft.
TEST_F(HookLoadTest, ADetachedLoadTurnsWithTheSite) {
    SelectedCraneRecord().Load.LoadAttached = 0;
    LoadTable& t = SelectedCraneRecord().Load.LoadCylinderTable;
    t.X() = 100;
    t.Z() = 0;
    t.CentreHeight() = 5;
    view().JobsiteRotation = 30;
    ASSERT_TRUE(DrawLoad(&target, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false,
                         w, drawn));
    const double r = 30 * 3.141592654 / 180;
    EXPECT_NEAR(SelectedCraneRecord().Load.LoadPointX, 100 * std::cos(r) / s() + view().ViewOriginX,
                1e-2);
    EXPECT_NEAR(SelectedCraneRecord().Load.LoadPointZ, 100 * std::sin(r) / s() + view().ViewOriginZ,
                1e-2);
}

TEST_F(HookLoadTest, ABoxInTheCadViewIsABox) {
    SelectedCraneRecord().Load.LoadShapeKind = 1;
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(
        DrawLoad(&cad, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false, w, drawn));
    EXPECT_TRUE(cad.primitives.empty());
    EXPECT_EQ(cad.cadDocument().entityCount(), 6u); // six faces
}

// Set down, a load keeps the crane's heading, or none when it keeps its site
// heading; a rigged load stays on the hook. Turned about the hoist line by
// its own angle, a set-down box is drawn at that heading, not the site's.
TEST(LoadSetDown, KeepsTheHeadingItHungAt) {
    // The expected heading is carrier plus swing, 30 + 200 = 230, or 0 with RotateLoad on, even
    // for 30.3 + 200.7. In the rigged case the detach is refused, so attached stays 1 and the
    // heading 0.
    struct Case {
        float carrier, swing;
        bool rotate, rigged;
        std::int16_t attached;
        float heading;
    };
    for (const Case c :
         {Case{30, 200, false, false, 0, 230}, Case{30.3f, 200.7f, true, false, 0, 0},
          Case{0, 180, false, false, 0, 180}, Case{30, 200, false, true, 1, 0}}) {
        SCOPED_TRACE(c.carrier + c.swing);
        CranePose p;
        p.CarrierAngle = c.carrier;
        p.SwingAngle = c.swing;
        HookLoadState load;
        load.RotateLoad = c.rotate;
        load.RiggedLoadOn = c.rigged;
        EXPECT_EQ(DetachLoad(load, p), !c.rigged);
        EXPECT_EQ(load.LoadAttached, c.attached);
        EXPECT_NEAR(load.DetachedLoadHeading, c.heading, 1e-4);
        // Runs in the rigged case too, where the load never left the hook, so attaching an
        // attached load has to be harmless.
        AttachLoad(load);
        EXPECT_EQ(load.LoadAttached, 1);
        EXPECT_TRUE(load.ShowBaseLoad);
    }
}

TEST_F(HookLoadTest, ABoxSetDownIsDrawnAtTheHeadingItHungAt) {
    view().ViewMode = kPlanView;
    Crane& crane = SelectedCraneRecord();
    crane.Load.LoadShapeKind = 1;
    crane.CarrierAngle = 0;
    crane.SwingAngle = 90;
    auto corners = [&] {
        RecordingTarget t;
        EXPECT_TRUE(DrawLoad(&t, SelectedCraneRecord(), view(), drawing().LineWidthFactor, false, w,
                             drawn));
        const auto fills = t.Only(PrimitiveKind::FillPolygon);
        return fills.empty() ? std::vector<double>{} : fills[0].xs;
    };
    const std::vector<double> hanging = corners();
    // The crane itself is passed as the pose, so the heading kept is 0 + 90 = 90. The call must
    // come before the swing changes, because the load keeps the heading of this moment.
    ASSERT_TRUE(DetachLoad(crane.Load, crane));
    crane.SwingAngle = 0; // the crane swings on; the load stays as it was
    EXPECT_EQ(corners(), hanging);
}

// A lattice box's chords are as wide as the crane it hangs on makes them,
// whichever crane is selected while it is drawn.
TEST_F(HookLoadTest, ALatticeBoxFollowsTheCraneItHangsOn) {
    view().ViewMode = kElevationView;
    Crane hanging = SelectedCraneRecord();
    hanging.CraneTypeCode = kTowerCraneTypeCode; // chords half its entry 36
    hanging.Load.LoadShapeKind = 1;
    hanging.Load.LatticeLoad = true;
    // Entry 36 is the one read, so the vector needs at least 37 entries.
    hanging.Model.state.ScaledDimensions.assign(40, 0.0f);
    hanging.Model.state.ScaledDimensions[36] = 6.0f;
    auto widths = [&] {
        RecordingTarget t;
        EXPECT_TRUE(DrawLoad(&t, hanging, view(), drawing().LineWidthFactor, false, w, drawn));
        std::vector<float> seen;
        for (const RecordedPrimitive& p : t.Only(PrimitiveKind::Line))
            seen.push_back(p.width);
        return seen;
    };
    Crane& selected = SelectedCraneRecord();
    selected.CraneTypeCode = kTowerCraneTypeCode;
    selected.Model.state.ScaledDimensions.assign(40, 0.0f);
    selected.Model.state.ScaledDimensions[36] = 30.0f;
    const std::vector<float> drawnAsAnother = widths();
    ASSERT_FALSE(drawnAsAnother.empty());
    // 6 / 2 = 3 is the chord width of the crane the box hangs on. Had entry 36 of the selected
    // crane been read, the widest line would be 30 / 2 = 15.
    EXPECT_EQ(*std::max_element(drawnAsAnother.begin(), drawnAsAnother.end()), 3.0f);
    // With equal entries it no longer matters which crane is read, so the whole list of widths
    // must match the earlier one. This also covers the thinner lines, which the maximum leaves
    // out.
    selected.Model.state.ScaledDimensions[36] = 6.0f;
    EXPECT_EQ(widths(), drawnAsAnother);
}

} // namespace
} // namespace veltrano::test
