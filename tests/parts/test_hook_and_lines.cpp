// Hoist lines and hook on the recording target: the block hook's two lines
// and outline, the hook arc by the heading, the ball's line point, the plan
// bars, the 3-D entities and the tower crane handed back as an error.
#include "parts/hook_and_lines.h"

#include "parts_fixture.h"

namespace veltrano::test {
namespace {

// Poses a hook under a boom head with hand-set page points, calls DrawHookAndLines and looks for
// the expected lines, arcs or CAD entities. The numbers are chosen so that each attachment has its
// own x: 5000 for the hoist point, 5020 for the head line and 4800 for the main boom line. A
// HookBlock of -1 selects the block and 0 the ball, which the ball tests set before drawing. The
// sheave aspects are set by hand for heading 0, so a test that turns the carrier must change the
// aspect as well.
struct HookAndLines : PartsFixture {
    HookAndLines() {
        model().ScaledDimensions[1] = 20.0f; // hook radius
        model().HoistPoint = model().Sheaves.HeadSheavePoints.Page[1] = P(5000, 4000, 3000);
        model().Sheaves.HeadSheavePoints.Page[0] = P(4980, 4030, 3000);
        model().Sheaves.HeadLinePoint = P(5020, 4000, 3000);
        model().Sheaves.BoomHeadLinePoint = P(4800, 3800, 3000);
        model().HoistHeadSheaves.Radius1 = 0.8f;
        model().HoistHeadSheaves.Radius2 = 1.0f;
        model().HoistSheaveOffset = 1.0f;
        model().SheaveAspect1 = model().SheaveAspect2 = 1.0f / 1.001f;
        lift.HookHeight = 50.0f; // 1000 units above the origin
        lift.HookBlock = -1;
    }
};

TEST_F(HookAndLines, BlockHookLinesRunFromBothSidesOfTheSheaveToTheWidestCorners) {
    ASSERT_TRUE(DrawHookAndLines(ctx, target, kElevationView, kTestCraneColour));
    // Hook level, hook radius and the offset of each line from the hoist point. With these the
    // lines run from x 4980 and 5020 at y 4000 to x 4975 and 5025 at y 2090.
    const double Yh = 2000, r = 20, o = 20;
    const auto lines = Lines();
    // Compares the ends in drawing order, so a line drawn from hook to sheave would not be found.
    auto find = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : lines)
            if (std::fabs(l.xs[0] - x1) < 1e-2 && std::fabs(l.ys[0] - y1) < 1e-2 &&
                std::fabs(l.xs[1] - x2) < 1e-2 && std::fabs(l.ys[1] - y2) < 1e-2)
                return true;
        return false;
    };
    // Heading 0: the block is seen broadside, 1.25 r wide at its corners.
    EXPECT_TRUE(find(5000 - o, 4000, 5000 - 1.25 * r, Yh + 4.5 * r));
    // The second line mirrors the first about x 5000. The bottom edge below it runs from 4990 to
    // 5010 at y 2050, and the shank goes down from there to 2035.
    EXPECT_TRUE(find(5000 + o, 4000, 5000 + 1.25 * r, Yh + 4.5 * r));
    EXPECT_TRUE(find(5000 - 0.5 * r, Yh + 2.5 * r, 5000 + 0.5 * r, Yh + 2.5 * r)); // bottom
    EXPECT_TRUE(find(5000, Yh + 2.5 * r, 5000, Yh + 1.75 * r));                    // shank
    // The hook arc opens to the upper right at heading 0.
    const auto arcs = target.Only(PrimitiveKind::Circle);
    // back() needs at least one circle. The hook arc is drawn last, after the sheave faces, so the
    // last circle is the one to check.
    ASSERT_FALSE(arcs.empty());
    EXPECT_NEAR(arcs.back().start, 1.570796327, 1e-6);
    EXPECT_NEAR(arcs.back().end, 0.0, 1e-9);
    EXPECT_EQ(target.DrawWidth, 1.0f);
    EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
}

TEST_F(HookAndLines, EdgeOnTheHookIsAStraightShankToTheHookLevel) {
    // 1000 is the edge-on aspect, 1 / (0 + 0.001). It is set together with the angle because the
    // fixture's value belongs to heading 0.
    model().SheaveAspect2 = 1000.0f;
    pose.CarrierAngle = 90.0f;
    ASSERT_TRUE(DrawHookAndLines(ctx, target, kElevationView, kTestCraneColour));
    bool shank = false;
    for (const auto& l : Lines())
        shank = shank || (l.xs[0] == 5000 && l.xs[1] == 5000 && std::fabs(l.ys[1] - 2000) < 1e-3);
    EXPECT_TRUE(shank);
    // Only the sheave faces are ellipses: no hook arc.
    for (const auto& c : target.Only(PrimitiveKind::Circle))
        EXPECT_EQ(c.start, c.end);
}

// Both conditions are needed for x 4800: a lift off the main boom without a jib, or a jib without
// that lift, keeps the head line at 5020. The line must end at y 2020, one hook radius above the
// hook level.
TEST_F(HookAndLines, BallHangsFromTheMainBoomLineOnlyWithAJibAndLiftOffMainBoom) {
    lift.HookBlock = 0;
    struct Case {
        float jib;
        std::int16_t offMain;
        float x;
    };
    for (const Case k : {Case{0, 1, 5020}, Case{40, 0, 5020}, Case{40, 1, 4800}}) {
        SCOPED_TRACE(k.x);
        target.primitives.clear();
        lift.FixedJibLength = k.jib;
        lift.LiftOffMainBoom = k.offMain;
        ASSERT_TRUE(DrawHookAndLines(ctx, target, kElevationView, kTestCraneColour));
        bool line = false;
        for (const auto& l : Lines())
            line = line || (l.xs[0] == k.x && l.xs[1] == k.x && std::fabs(l.ys[1] - 2020) < 1e-3);
        EXPECT_TRUE(line);
    }
}

TEST_F(HookAndLines, PlanDrawsTheBlockBarHeadPlateAndSheaveBars) {
    SetView(kPlanView);
    ASSERT_TRUE(DrawHookAndLines(ctx, target, kPlanView, kTestCraneColour));
    const auto lines = Lines();
    // The block bar comes first and spans the hoist point's x by one radius each way, 5000 - 20 to
    // 5000 + 20.
    ASSERT_EQ(lines.size(), 4u); // block bar, head plate, two sheave bars
    EXPECT_TRUE(Joins(lines[0], kPlanView, P(4980, 0, 3000), P(5020, 0, 3000)));
    EXPECT_EQ(lines[1].colour, kTestCraneColour);
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(HookAndLines, CadGetsLinesBlockHookArcAndTheHoistSheave) {
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawHookAndLines(ctx, cad, kElevationView, kTestCraneColour));
    int lines = 0, cylinders = 0, arcs = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            lines += e.kind == CadEntityKind::Line;
            cylinders += e.kind == CadEntityKind::Cylinder;
            arcs += e.kind == CadEntityKind::Arc;
        }
    // These are the two hoist lines. The block outline must not add line entities in 3-D.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(cylinders, 2);
    EXPECT_EQ(arcs, 1);
    // The CAD width is read through a free function and not from the target, so a width left
    // behind could reach the next part.
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
}

TEST_F(HookAndLines, CadBallIsASphereOfTheHookRadiusAboveTheHook) {
    lift.HookBlock = 0; // overhaul ball
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawHookAndLines(ctx, cad, kElevationView, kTestCraneColour));
    std::vector<CadEntity> spheres;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            if (e.kind == CadEntityKind::Sphere) spheres.push_back(e);
    ASSERT_EQ(spheres.size(), 1u);
    // The centre is at 2040 and the radius is 20, so the sphere's lowest point is 2020, clear of
    // the hook level by one radius.
    EXPECT_FLOAT_EQ(spheres[0].coords[1], 2000 + 2 * 20);
    EXPECT_FLOAT_EQ(spheres[0].radius, 20);
    EXPECT_EQ(spheres[0].firstCount, 6);
    EXPECT_EQ(spheres[0].secondCount, 12);
}

} // namespace
} // namespace veltrano::test
