// The crane base's extents per crane type and its drawing, and the choice of
// the active hoist point.
#include "parts/crane_base.h"
#include "scene/hoist_point.h"

#include "parts_fixture.h"
#include "settings/program_values.h"

namespace veltrano::test {
namespace {

// The filler values make the table self-explaining: each entry equals its own index, so an
// expected extent spells out which dimension entries it is built from. Type 136, for instance,
// expects 101 - 102 + 2 = 1 in front.
TEST(CraneBaseExtents, ByTypeAndBaseKind) {
    std::vector<float> d(260, 0.0f);
    for (std::size_t n = 1; n < d.size(); ++n)
        d[n] = static_cast<float>(n);
    struct Case {
        std::int16_t type, kind;
        float F, B, S;
    };
    // F, B and S are the front, rear and half-width extents in feet. Type 126 works out as 2/2 + 3
    // + 2 = 6 and 5 + 4 + 2 = 11. Types 300 and 999 expect the fixed 25, 25, 20 whatever the kind,
    // so an unlisted type still gets a base and not an error.
    const Case cases[] = {
        {126, 0, 1 + 3 + 2, 1 + 3 + 2, 5 + 4 + 2}, // D2/2 + D3 + 2, D5 + D4 + 2
        {229, -1, 6, 6, 11},                       // below 1 counts as matting
        {131, 1, 54, 55, 112},                     // pedestal: no margin, twice D56
        {226, 2, 54, 55, 112},
        {136, 0, 101 - 102 + 2, 102 + 2, 143 + 2},
        {141, 1, 201 - 202 + 2, 202 + 2, 243 + 2},
        {223, 0, 1 - 2 + 2, 2 + 2, 43 + 2},
        {300, 0, 25, 25, 20},
        {999, 1, 25, 25, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const auto e = CraneBaseExtents(k.type, k.kind, d);
        ASSERT_TRUE(e);
        EXPECT_FLOAT_EQ(e->Front, k.F);
        EXPECT_FLOAT_EQ(e->Rear, k.B);
        EXPECT_FLOAT_EQ(e->HalfWidth, k.S);
    }
    // A hundred entries end at index 99, so entry 101, which type 136 needs for its front extent,
    // is out of range. The call must fail and name that entry.
    const auto missing = CraneBaseExtents(136, 0, std::vector<float>(100, 1.0f));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().description.find("101"), std::string::npos);
}

// With these dimensions a type 126 base reaches 20/2 + 4 + 2 = 16 ft to front and rear and 3 + 6 +
// 2 = 11 ft to each side. The drawing tests below rest on those two figures.
struct CraneBase : PartsFixture {
    CraneBase() {
        dims[2] = 20;
        dims[3] = 4;
        dims[4] = 6;
        dims[5] = 3;
        dims[28] = 12;
        SetCarrierMatrix(model().Matrices.CarrierMatrix(), pose, ctx.DrawingScale);
    }
};

// A zero height and a cleared second field each mean that there is nothing to draw, which counts
// as success.
TEST_F(CraneBase, NothingWithoutAHeightOrWhenHidden) {
    EXPECT_TRUE(DrawCraneBase(ctx, target, false, {0.0f, true, false, 0}));
    EXPECT_TRUE(DrawCraneBase(ctx, target, false, {3.0f, false, false, 0}));
    EXPECT_TRUE(target.primitives.empty());
}

TEST_F(CraneBase, BlockReachesFromTheCraneDownToTheGround) {
    pose.CranePositionY = 3.0f;
    // The constructor built the matrix for a crane at height 0, so it has to be rebuilt once the
    // pose has been raised.
    SetCarrierMatrix(model().Matrices.CarrierMatrix(), pose, ctx.DrawingScale);
    ASSERT_TRUE(DrawCraneBase(ctx, target, false, {3.0f, true, false, 0}));
    const auto fills = target.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, kCraneBaseGrey);
    // Front and rear 16 ft from the centre: 320 units each way, 3 ft high.
    double left = 1e9, right = -1e9, low = 1e9, high = -1e9;
    // The extremes over both ends of every edge give the block's size without depending on the
    // order in which edges are drawn.
    for (const auto& l : Lines()) {
        for (int i = 0; i < 2; ++i) {
            left = std::min(left, l.xs[static_cast<std::size_t>(i)]);
            right = std::max(right, l.xs[static_cast<std::size_t>(i)]);
            low = std::min(low, l.ys[static_cast<std::size_t>(i)]);
            high = std::max(high, l.ys[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(l.colour, kBlack);
    }
    EXPECT_NEAR(right - left, 640, 1.0);
    // 3 ft at 0.05 ft per unit is 60 units. The crane stands 3 ft up, so the bottom edge lands on
    // the page origin's height.
    EXPECT_NEAR(high - low, 60, 1.0);
    EXPECT_NEAR(low, ctx.Origin.y, 1.0);
}

TEST_F(CraneBase, LatticeTowerHasTwelveEdgesTurnedWithTheCarrier) {
    // Lacing would add lines of its own; with it hidden, the count is just the twelve edges of a
    // box.
    prefs().HideLatticeLines = true;
    // Only the pose is turned here. The matrix still holds heading 0, so the expected width
    // depends on the drawer taking the heading from the pose.
    pose.CarrierAngle = 90.0f;
    ASSERT_TRUE(DrawCraneBase(ctx, target, false, {12.0f, true, true, 0}));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    for (const auto& l : lines)
        EXPECT_EQ(l.colour, kTestCraneColour);
    // Turned by -90 degrees, the 16 ft rear extent runs across the page: the
    // tower is 2 x 11 ft wide in elevation.
    double left = 1e9, right = -1e9;
    for (const auto& l : lines)
        for (double x : l.xs) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // 440 units, against the 640 that the unturned tower would span.
    EXPECT_NEAR(right - left, 2 * 11 / 0.05, 1.0);
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

// The two head points differ in x, so x alone shows which one was chosen. The offsets 1, 0.5 and
// 0.75 differ as well, so a wrong source for the sheave offset shows up.
struct HoistPoint : PartsFixture {
    HoistPoint() {
        model().Sheaves.HeadSheavePoints.Page[1] = P(5000, 4000, 3000);
        model().Sheaves.BoomHeadSheavePoints.Page[1] = P(4800, 3800, 3000);
        model().HoistHeadSheaves.Radius2 = 1.0f;
        model().BoomHeadSheaves.Radius2 = 0.5f;
        // Where the kinematics hung a ball's line off the main-boom head,
        // which need not be sheave 2's radius.
        model().BoomHeadLineLength = 0.75f;
    }
};

TEST_F(HoistPoint, SheaveByJibAndLiftOffMainBoom) {
    struct Case {
        std::int16_t type;
        float fixedJib, luffingJib;
        std::int16_t offMain;
        bool mainHead;
    };
    // A luffing jib counts only on a type that luffs one (129); a luffing-jib
    // length left on a type 126 crane is no jib.
    for (const Case k :
         {Case{126, 0, 0, 1, false}, Case{126, 40, 0, 0, false}, Case{126, 40, 0, 1, true},
          Case{129, 0, 60, 1, true}, Case{129, 0, 60, 0, false}, Case{126, 0, 60, 1, false},
          Case{127, 40, 0, 2, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << k.type << ": " << k.fixedJib << "/" << k.luffingJib << "/" << k.offMain);
        ctx.CraneTypeCode = k.type;
        lift.FixedJibLength = k.fixedJib;
        lift.LuffingJibLength = k.luffingJib;
        lift.LiftOffMainBoom = k.offMain;
        // With -1 the hoist line starts at the hoist point itself, hence the equal x and z below.
        // The next test uses 0, which moves the line sideways.
        lift.HookBlock = -1;
        SelectHoistPoint(ctx, false);
        EXPECT_FLOAT_EQ(model().HoistPoint.x, k.mainHead ? 4800.0f : 5000.0f);
        EXPECT_FLOAT_EQ(model().HoistSheaveOffset, k.mainHead ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(model().HoistLinePoint.x, model().HoistPoint.x);
        EXPECT_FLOAT_EQ(model().HoistLinePoint.z, model().HoistPoint.z);
    }
}

TEST_F(HoistPoint, OverhaulBallLineLeavesAlongTheHeading) {
    lift.HookBlock = 0;
    struct Case {
        float carrier, swing;
        std::int16_t rotation;
        bool subtract;
        float dx, dz;
    };
    // The offset of 1 ft is 20 units, laid out as 20 cos and -20 sin of the heading. At 30 degrees
    // that gives 17.3205 and -10; subtracting a jobsite rotation of 30 brings the heading back to
    // 0 and the offset to 20, 0.
    for (const Case k : {Case{0, 0, 0, false, 20, 0}, Case{90, 0, 0, false, 0, -20},
                         Case{30, 0, 30, true, 20, 0}, Case{30, 0, 30, false, 17.3205f, -10}}) {
        SCOPED_TRACE(k.carrier);
        pose.CarrierAngle = k.carrier;
        pose.SwingAngle = k.swing;
        ctx.JobsiteRotation = k.rotation;
        SelectHoistPoint(ctx, k.subtract);
        EXPECT_NEAR(model().HoistLinePoint.x - 5000.0f, k.dx, 1e-2);
        EXPECT_NEAR(model().HoistLinePoint.z - 3000.0f, k.dz, 1e-2);
        EXPECT_FLOAT_EQ(model().HoistLinePoint.y, 4000.0f);
    }
}

// Type 300 keeps the point set beforehand, while the sheave offset still has to equal the head
// sheave radius of 1.
TEST_F(HoistPoint, TowerCraneKeepsItsHoistPoint) {
    ctx.CraneTypeCode = 300;
    model().HoistPoint = P(1, 2, 3);
    lift.HookBlock = -1;
    SelectHoistPoint(ctx, false);
    EXPECT_FLOAT_EQ(model().HoistPoint.x, 1.0f);
    EXPECT_FLOAT_EQ(model().HoistSheaveOffset, 1.0f);
}

} // namespace
} // namespace veltrano::test
