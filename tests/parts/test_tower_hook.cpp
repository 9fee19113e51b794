// The tower crane's hook on the recording target: the falls along the jib,
// the hook arc open towards the jib and hidden end on, the shank, the grey
// block, the 3-D form, nothing in plan, and the hand-over from the common
// hook drawer.
#include "parts/tower_hook.h"

#include "parts/hook_and_lines.h"
#include "parts_fixture.h"

namespace veltrano::test {
namespace {

struct TowerHook : PartsFixture {
    // Scale 0.05 ft per unit: the falls lie 60 units either side, the block
    // is 20 units deep; hook radius 10; hook level 50 ft = y 2000.
    static constexpr double kYh = 2000.0, kR = 10.0;
    TowerHook() {
        ctx.CraneTypeCode = kTowerCraneTypeCode;
        model().HoistPoint = P(4000, 4000, 3270);
        model().HookRadius = static_cast<float>(kR);
        lift.HookHeight = 50.0f;
    }
    void Heading(float degrees) {
        pose.CarrierAngle = degrees;
        pose.SwingAngle = 0.0f;
    }
    std::vector<RecordedPrimitive> Circles() const { return target.Only(PrimitiveKind::Circle); }
};

TEST_F(TowerHook, FallsHangAlongTheJibDownToTheBlock) {
    struct Case {
        float heading;
        double offset; // page x of the first fall from the hoist point
    };
    for (const Case k : {Case{0, 60}, Case{90, 0}, Case{180, -60}, Case{60, 30}}) {
        SCOPED_TRACE(k.heading);
        target.primitives.clear();
        Heading(k.heading);
        ASSERT_TRUE(DrawTowerHookAndLines(ctx, target, kElevationView, kTestCraneColour));
        const auto lines = Lines();
        ASSERT_GE(lines.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            const double x = 4000 + (i == 0 ? k.offset : -k.offset);
            EXPECT_NEAR(lines[i].xs[0], x, 1e-3);
            EXPECT_NEAR(lines[i].xs[1], x, 1e-3);
            EXPECT_NEAR(lines[i].ys[0], 4000, 1e-3);
            EXPECT_NEAR(lines[i].ys[1], kYh + 4.5 * kR, 1e-3);
            EXPECT_EQ(lines[i].colour, 0);
            EXPECT_NEAR(lines[i].width, 10.0 / 3.0, 1e-5); // 0.5 / 0.05 / 3
        }
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(TowerHook, HookOpensTowardsTheJibAndHidesEndOn) {
    struct Case {
        float heading;
        bool arc;
        double start, end, shankFoot;
    };
    const Case cases[] = {
        {0, true, 1.570796327, 0.0, kYh + 1.75 * kR},
        {180, true, 3.141592654, 1.570796327, kYh + 1.75 * kR},
        {90, false, 0, 0, kYh}, // aspect about 1000: no arc, the shank to the hook level
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heading);
        target.primitives.clear();
        Heading(k.heading);
        ASSERT_TRUE(DrawTowerHookAndLines(ctx, target, kElevationView, kTestCraneColour));
        const auto arcs = Circles();
        ASSERT_EQ(arcs.size(), k.arc ? 1u : 0u);
        if (k.arc) {
            EXPECT_NEAR(arcs[0].xs[0], 4000, 1e-3);
            EXPECT_NEAR(arcs[0].ys[0], kYh + kR, 1e-3);
            EXPECT_NEAR(arcs[0].start, k.start, 1e-6);
            EXPECT_NEAR(arcs[0].end, k.end, 1e-6);
            // Below an aspect of 1 the radius is the half-width.
            const double a = arcs[0].aspect;
            EXPECT_NEAR(arcs[0].radius, a >= 1 ? 0.75 * kR / a : 0.75 * kR, 1e-3);
        }
        const auto shank = Lines()[2];
        EXPECT_NEAR(shank.xs[0], 4000, 1e-3);
        EXPECT_NEAR(shank.ys[0], kYh + 2.5 * kR, 1e-3);
        EXPECT_NEAR(shank.ys[1], k.shankFoot, 1e-3);
    }
}

TEST(TowerHookAspect, FollowsTheHeadingAndStaysFiniteEndOn) {
    EXPECT_NEAR(TowerHookAspect(0), 1 / 1.001, 1e-9);
    EXPECT_NEAR(TowerHookAspect(180), 1 / 1.001, 1e-9);
    EXPECT_NEAR(TowerHookAspect(90), 1000.0, 1e-3);
    EXPECT_NEAR(TowerHookAspect(-90), 1000.0, 1e-3);
}

TEST_F(TowerHook, BlockIsSolidGreySixFeetByTwoAndTwoRadiiHigh) {
    Heading(0);
    ASSERT_TRUE(DrawTowerHookAndLines(ctx, target, kElevationView, kTestCraneColour));
    const auto boxes = target.Only(PrimitiveKind::Box);
    ASSERT_FALSE(boxes.empty());
    double left = 1e9, right = -1e9, low = 1e9, high = -1e9;
    for (const auto& b : boxes) {
        EXPECT_TRUE(b.filled);
        EXPECT_EQ(b.colour, RgbColor(150, 150, 150));
        for (double x : b.xs)
            left = std::min(left, x), right = std::max(right, x);
        for (double y : b.ys)
            low = std::min(low, y), high = std::max(high, y);
    }
    EXPECT_NEAR(right - left, 120, 1e-3); // 6 ft along the jib at heading 0
    EXPECT_NEAR(low, kYh + 2.5 * kR, 1e-3);
    EXPECT_NEAR(high, kYh + 4.5 * kR, 1e-3);
}

TEST_F(TowerHook, PlanDrawsNothing) {
    target.DrawWidth = 5.0f;
    ASSERT_TRUE(DrawTowerHookAndLines(ctx, target, kPlanView, kTestCraneColour));
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(TowerHook, ThreeDHasTheFallsTheBlockAndTheHook) {
    Heading(0);
    for (bool craneBefore : {false, true}) {
        SCOPED_TRACE(craneBefore);
        RecordingTarget cad(TargetKind::Cad);
        drawing().CraneDrawingFlag = craneBefore;
        ASSERT_TRUE(DrawTowerHookAndLines(ctx, cad, kElevationView, kTestCraneColour));
        int lines = 0, faces = 0, arcs = 0;
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities) {
                lines += e.kind == CadEntityKind::Line;
                arcs += e.kind == CadEntityKind::Arc;
                faces += e.kind == CadEntityKind::Face;
            }
        EXPECT_EQ(lines, 2);
        EXPECT_EQ(faces, 6);
        EXPECT_EQ(arcs, 1);
        // The block is drawn as a crane part; the caller's flag comes back.
        EXPECT_EQ(drawing().CraneDrawingFlag, craneBefore);
        EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
    }
}

TEST_F(TowerHook, CommonHookDrawerHandsTheTowerCraneOn) {
    Heading(30);
    ASSERT_TRUE(DrawHookAndLines(ctx, target, kElevationView, kTestCraneColour));
    const auto viaCommon = target.primitives;
    target.primitives.clear();
    ASSERT_TRUE(DrawTowerHookAndLines(ctx, target, kElevationView, kTestCraneColour));
    ASSERT_EQ(viaCommon.size(), target.primitives.size());
    for (std::size_t i = 0; i < viaCommon.size(); ++i)
        EXPECT_EQ(viaCommon[i].xs, target.primitives[i].xs) << i;
}

} // namespace
} // namespace veltrano::test
