// The type-139 model against lift values worked out by hand from the sample
// luffing truck crane's dimensions: the luffing jib with and without a fixed
// jib at its tip, the main boom alone, the load off the boom head; the
// set-up's anchor rule, what a luffing-angle change moves, an overflow that
// fails the whole pose, and the inputs it refuses.
#include "models/crane139_fixture.h"

#include "geometry/angles.h"
#include "models/crane136_fixture.h"
#include "parts/part_pen.h"
#include "scene/hoist_point.h"
#include "scene/hoist_rules.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace veltrano {
namespace {

using test::Crane139;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength;
    float luffingJib, luffing, fixedJib, fixedOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t liftOffMainBoom;
};

struct HandResult {
    double radius, tipHeight, hookTop;
};

// In the boom's vertical plane from the slewing centre, the boom at angle b
// on its foot pin (D6 ahead, D7 up). The luffing jib's foot pin lies BL + D86
// along the boom and D87 + D78 below its axis; the luffing jib K turns down
// by l from the boom. Its second tip sheave lies D98 along and D99 across
// from its tip:
//   R = D6 + (BL + D86) cos b + (D87 + D78) sin b + (K + D98) cos(b - l)
//       - D99 sin(b - l),
//   H = D7 + (BL + D86) sin b - (D87 + D78) cos b + (K + D98) sin(b - l)
//       + D99 cos(b - l).
// A fixed jib F at f on the luffing jib's tip carries the sheave at its tip:
// the last two terms become K cos(b - l) + F cos(b - l - f) (sines for H).
// The tip height is at the outermost tip (the luffing jib's without a fixed
// jib, its foot pin without either jib: footH). The main boom alone, or the
// load off the boom head (X not 0), hangs
// from the boom head's sheave two, D74 along and D75 - D78 across. A ball
// hangs one radius of its sheave further out: D95 at the luffing jib's tip,
// D71 at a fixed jib's tip and at the boom head.
HandResult ByHand(const Crane139& c, const PoseRow& r, double matting) {
    const double b = c.pose.BoomAngle * kPi / 180.0; // as held to the limits
    const double l = r.luffing * kPi / 180.0, f = r.fixedOffset * kPi / 180.0;
    const double BL = r.boomLength, K = r.luffingJib, F = r.fixedJib;
    const double E = BL + c.D(86), drop = c.D(87) + c.D(78);
    const double footR = c.D(6) + E * std::cos(b) + drop * std::sin(b);
    const double footH = c.D(7) + E * std::sin(b) - drop * std::cos(b);
    double sheaveR, sheaveH, tipH, ballOut;
    if (F != 0) {
        sheaveR = footR + K * std::cos(b - l) + F * std::cos(b - l - f);
        sheaveH = footH + K * std::sin(b - l) + F * std::sin(b - l - f);
        tipH = sheaveH;
        ballOut = c.D(71);
    } else {
        const double x = K + c.D(98), y = c.D(99);
        sheaveR = footR + x * std::cos(b - l) - y * std::sin(b - l);
        sheaveH = footH + x * std::sin(b - l) + y * std::cos(b - l);
        tipH = footH + K * std::sin(b - l);
        ballOut = c.D(95);
    }
    const double headR = c.D(6) + (BL + c.D(74)) * std::cos(b) - (c.D(75) - c.D(78)) * std::sin(b);
    const double headH = c.D(7) + (BL + c.D(74)) * std::sin(b) + (c.D(75) - c.D(78)) * std::cos(b);
    const bool anyJib = K != 0 || F != 0;
    if (!anyJib) {
        sheaveR = headR;
        sheaveH = headH;
        tipH = footH;
        ballOut = c.D(71);
    }
    const bool offBoom = anyJib && r.liftOffMainBoom != 0;
    if (offBoom) {
        sheaveR = headR;
        sheaveH = headH;
        ballOut = c.D(71);
    }
    HandResult h;
    h.radius = r.hookBlock == -1 ? sheaveR : sheaveR + ballOut;
    h.tipHeight = tipH + matting;
    h.hookTop = sheaveH - (r.hookBlock == -1 ? 2 : 1) * c.D(1) + matting;
    return h;
}

void Rig(Crane139& c, const PoseRow& r, double matting) {
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.LuffingJibLength = r.luffingJib;
    c.lift.LuffingOffset = r.luffing;
    c.lift.FixedJibLength = r.fixedJib;
    c.lift.FixedJibOffset = r.fixedOffset;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.MattingThickness = static_cast<float>(matting);
    c.lift.HookHeight = 1000.0f; // above every cap: cut to it
}

const PoseRow kRows[] = {
    {"luffing 80 at 30, block", 0, 180, 75, 140, 80, 30, 0, 0, -1, 0},
    {"luffing 80 at 30, ball", 0, 180, 75, 140, 80, 30, 0, 0, 0, 0},
    {"luffing 60 at 10, swung 90", 0, 90, 85, 100, 60, 10, 0, 0, -1, 0},
    {"luffing 100 at 60, carrier 37", 37, 211, 65, 180, 100, 60, 0, 0, 0, 0},
    {"luffing angle below the boom line", -120, 15, 70, 120, 60, -5, 0, 0, -1, 0},
    {"boom 20 held to 25", 170, 30, 20, 80, 60, 10, 0, 0, -1, 0},
    {"fixed 20 at 0, block", 0, 180, 80, 140, 80, 40, 20, 0, -1, 0},
    {"fixed 20 at 15, ball", 90, 0, 75, 160, 80, 30, 20, 15, 0, 0},
    {"X 1, block, off the boom head", 45, 45, 75, 140, 80, 30, 0, 0, -1, 1},
    {"X 1, ball, off the boom head", -30, 250, 80, 120, 60, 20, 0, 0, 0, 1},
    {"X 2 counts as set", 0, 180, 75, 140, 80, 30, 20, 10, 0, 2},
    {"main boom only, block, luffing angle left set", 0, 180, 60, 120, 0, 40, 0, 0, -1, 0},
    {"main boom only, ball, X 1", 10, 180, 50, 100, 0, 40, 0, 0, 0, 1},
};

TEST(Model139Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane139 c;
        Rig(c, r, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const HandResult h = ByHand(c, r, matting);
        EXPECT_NEAR(c.pose.LoadRadius, h.radius, 3e-3);
        EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 3e-3);
        EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 3e-3);
        EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
        // The hoist point the drawer uses is the one the radius was measured
        // to, along the boom's plan heading.
        SelectHoistPoint(c.ctx, false);
        const Point4& hook = r.hookBlock == -1 ? c.model.HoistPoint : c.model.HoistLinePoint;
        const Point4& base = c.pts().BasePositionPage;
        const double theta = (r.carrier + r.swing) * kPi / 180.0;
        EXPECT_NEAR((hook.x - base.x) * c.ctx.DrawingScale, h.radius * std::cos(theta), 4e-3);
        EXPECT_NEAR(-(hook.z - base.z) * c.ctx.DrawingScale, h.radius * std::sin(theta), 4e-3);
    }
}

// A ball lifted off the boom head is rated at the line that leaves the head's
// second sheave, one radius of that sheave out, however small the first
// sheave is.
TEST(Model139Kinematics, ABallOffTheBoomHeadHangsOneSecondSheaveRadiusOut) {
    for (float first : {0.25f, 1.0f, 2.5f}) {
        SCOPED_TRACE(first);
        Crane139 c;
        c.dims[70] = first;
        c.dims[71] = 1.5f;
        const PoseRow r{"", 0, 180, 75, 140, 80, 30, 0, 0, 0, 1};
        Rig(c, r, 0);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_NEAR(c.pose.LoadRadius, ByHand(c, r, 0).radius, 3e-3);
    }
}

// The fixed jib's backstays end on the luffing jib's top chords as far back
// from its tip as the fixed jib is long, kept on the chords (butt 10 ft, head
// 15 or 30 ft, luffing jib 100 ft, drawing scale 1).
TEST(Model139Setup, FixedJibBackstayAnchorFollowsTheFixedJib) {
    struct Case {
        float fixed, head, wantFeet;
    };
    const Case cases[] = {{40, 15, 60}, {95, 15, 10}, {20, 15, 75},
                          {20, 30, 70}, {25, 15, 75}, {0, 15, 85}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.fixed << " head " << k.head);
        Crane139 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[91] = 10;
        c.dims[92] = k.head;
        c.lift.LuffingJibLength = 100;
        c.lift.FixedJibLength = k.fixed;
        ASSERT_TRUE(BuildModel139(c.ctx));
        EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorLeft.x, k.wantFeet);
        EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorRight.x, k.wantFeet);
    }
}

// The luffing jib's foot pin, where the boom-tip matrix puts it, and the pin
// ends a third of the way in from its width to its tip width.
TEST(Model139Setup, LuffingJibFootPinAndItsTurn) {
    Crane139 c;
    c.ctx.DrawingScale = 1.0;
    c.lift.BoomLength = 100;
    c.dims[86] = 3;
    c.dims[90] = 3;
    c.dims[93] = 1.5f;
    ASSERT_TRUE(BuildModel139(c.ctx));
    const Matrix4& m = c.model.Matrices.BoomTipMatrix();
    EXPECT_FLOAT_EQ(m(0, 3), 103.0f);
    EXPECT_FLOAT_EQ(m(1, 3), -c.S(87) - c.S(78));
    EXPECT_NEAR(m(1, 0), -0.5f, 1e-6); // turned down by the 30 degrees
    EXPECT_NEAR(m(0, 1), 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(c.pts().JibFootLeft.z, 2.5005f);
    EXPECT_FLOAT_EQ(c.pts().JibFootRight.z, -2.5005f);
    EXPECT_FLOAT_EQ(c.pts().BoomHeadFrameFoot[0].x, 103.0f);
}

// A change of the luffing-jib angle alone moves the luffing jib, the fixed
// jib and the tip sheaves, and nothing of the boom, the upper works or the
// carrier; a second pose with the same inputs changes nothing.
TEST(Model139Kinematics, ALuffingAngleChangeMovesOnlyTheJibs) {
    for (float fixed : {0.0f, 20.0f}) {
        SCOPED_TRACE(fixed);
        Crane139 a, b;
        for (Crane139* c : {&a, &b}) {
            c->lift.FixedJibLength = fixed;
            c->pose.CarrierAngle = 20;
            c->pose.SwingAngle = 130;
        }
        b.lift.LuffingOffset = 45;
        ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
        const LatticeCranePoints &p = a.pts(), &q = b.pts();
        EXPECT_EQ(0, std::memcmp(&p.UpperWorksPage, &q.UpperWorksPage, sizeof p.UpperWorksPage));
        EXPECT_EQ(0, std::memcmp(&p.BoomPage, &q.BoomPage, sizeof p.BoomPage));
        EXPECT_EQ(0, std::memcmp(&p.BoomHeadFrameTopPage, &q.BoomHeadFrameTopPage,
                                 sizeof p.BoomHeadFrameTopPage));
        EXPECT_EQ(0, std::memcmp(&a.model.Sheaves.BoomHeadLinePoint,
                                 &b.model.Sheaves.BoomHeadLinePoint, sizeof(Point4)));
        EXPECT_EQ(a.model.CarrierFrameOutlinePoints[0].x, b.model.CarrierFrameOutlinePoints[0].x);
        EXPECT_NE(TablePoint(p.BoomTipPage, JibChordTopLeftHead).y,
                  TablePoint(q.BoomTipPage, JibChordTopLeftHead).y);
        EXPECT_NE(p.LuffingHeadJibTipPinLeftPage.y, q.LuffingHeadJibTipPinLeftPage.y);
        EXPECT_NE(a.model.Sheaves.HeadSheavePoints.Page[1].y,
                  b.model.Sheaves.HeadSheavePoints.Page[1].y);
        EXPECT_NE(a.pose.TipHeight, b.pose.TipHeight);
        // The set-up changes only the rotation of the boom-tip matrix.
        Matrix4 before = a.model.Matrices.BoomTipMatrix();
        a.lift.LuffingOffset = 45;
        ASSERT_TRUE(BuildModel139(a.ctx));
        const Matrix4& after = a.model.Matrices.BoomTipMatrix();
        EXPECT_EQ(before(0, 3), after(0, 3));
        EXPECT_EQ(before(1, 3), after(1, 3));
        EXPECT_NE(before(1, 0), after(1, 0));
        ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
        const LatticeCranePoints again = b.pts();
        ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
        EXPECT_EQ(0, std::memcmp(&again, &b.pts(), sizeof again));
    }
}

// Without a fixed jib its chords, tip, foot and strut lie at the luffing
// jib's tip, whatever a fixed jib posed before left; the clearance tests
// read the foot.
TEST(Model139Kinematics, WithoutAFixedJibItsPointsLieAtTheLuffingJibTip) {
    Crane139 c;
    c.lift.FixedJibLength = 20; // a fixed jib first, then none
    c.lift.FixedJibOffset = 15;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    c.lift.FixedJibLength = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.lift.FixedJibOffset, 0.0f);
    const Point4 tip =
        TransformToPage(c.model.Matrices.BoomTipFrame(),
                        Point4{c.lift.LuffingJibLength * 52.0f, 0, 0, 1}, c.ctx.Origin);
    const LatticeCranePoints& q = c.pts();
    for (const Point4* p : std::initializer_list<const Point4*>{
             &q.LuffingHeadJibTipPinLeftPage, &q.LuffingHeadJibTipPinRightPage,
             &q.LuffingHeadJibFootPinLeftPage, &q.LuffingHeadJibFootPinRightPage,
             &q.JibStrutTopLeftPage, &q.JibStrutTopRightPage}) {
        EXPECT_NEAR(p->x, tip.x, 1e-2);
        EXPECT_NEAR(p->y, tip.y, 1e-2);
        EXPECT_NEAR(p->z, tip.z, 1e-2);
    }
    for (int slot = JibChordTopLeftHead; slot <= JibChordBottomRightButt; ++slot)
        EXPECT_NEAR(TablePoint(q.LuffingHeadJibPage, slot).y, tip.y, 1e-2);
    // The four corners of the luffing jib's tip are distinct.
    EXPECT_NE(q.JibTipLeftTopPage.y, q.JibTipLeftBottomPage.y);
    EXPECT_NE(q.JibTipLeftTopPage.z, q.JibTipRightTopPage.z);
}

// A type-136 crane posed on the same model state first changes nothing; nor
// does another page origin and scale.
TEST(Model139Kinematics, IndependentOfOriginScaleAndAnEarlierTruckCrane) {
    for (float fixed : {0.0f, 20.0f}) {
        SCOPED_TRACE(fixed);
        Crane139 fresh, moved, after;
        for (Crane139* c : {&fresh, &moved, &after}) {
            c->lift.FixedJibLength = fixed;
            c->lift.FixedJibOffset = 10;
            c->pose.CarrierAngle = 20;
            c->pose.SwingAngle = 130;
        }
        moved.ctx.DrawingScale = 0.2;
        moved.ctx.Origin = PageOrigin{1234, 567, 8900};
        ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(moved.ctx));
        EXPECT_NEAR(moved.pose.LoadRadius, fresh.pose.LoadRadius, 3e-3);
        EXPECT_NEAR(moved.pose.TipHeight, fresh.pose.TipHeight, 3e-3);
        EXPECT_NEAR(moved.pose.MaxHookHeight, fresh.pose.MaxHookHeight, 3e-3);

        test::Crane136 other;
        other.lift.FixedJibLength = 40;
        other.lift.FixedJibOffset = 15;
        other.lift.LiftOffMainBoom = 1;
        other.ctx.Model = &after.model;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        EXPECT_EQ(
            0, std::memcmp(&fresh.model.Lattice, &after.model.Lattice, sizeof fresh.model.Lattice));
        EXPECT_EQ(
            0, std::memcmp(&fresh.model.Sheaves, &after.model.Sheaves, sizeof fresh.model.Sheaves));
        EXPECT_EQ(fresh.pose.LoadRadius, after.pose.LoadRadius);
        EXPECT_EQ(fresh.pose.TipHeight, after.pose.TipHeight);
        EXPECT_EQ(fresh.pose.MaxHookHeight, after.pose.MaxHookHeight);
    }
}

// Any finite luffing-jib angle poses with every point a number; one that is
// not a number is refused.
TEST(Model139Kinematics, AnyFiniteLuffingAnglePosesWithoutNotANumber) {
    for (float luffing : {-400.0f, -5.0f, 0.0f, 95.0f, 179.9f, 1.0e4f, 3.0e38f}) {
        SCOPED_TRACE(luffing);
        Crane139 c;
        c.lift.LuffingOffset = luffing;
        c.lift.FixedJibLength = 20;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_TRUE(std::isfinite(c.pose.LoadRadius));
        EXPECT_TRUE(std::isfinite(c.pose.TipHeight));
        const auto* f = reinterpret_cast<const float*>(&c.pts());
        for (std::size_t i = 0; i < sizeof(LatticeCranePoints) / sizeof(float); ++i)
            ASSERT_TRUE(std::isfinite(f[i])) << i;
    }
    Crane139 c;
    c.lift.LuffingOffset = std::numeric_limits<float>::quiet_NaN();
    c.model.GeometryValid = true;
    const Status s = ComputeCraneGeometry(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("luffing jib angle"), std::string::npos);
    EXPECT_FALSE(c.model.GeometryValid);
}

// A dimension so large that the pose overflows fails the pose whole: no
// geometry, and the lift values of the pose before it stay as they were
// rather than half of them changing.
TEST(Model139Kinematics, AnOverflowingPoseFailsWholeAndKeepsTheLastLiftValues) {
    Crane139 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float radius = c.pose.LoadRadius, tip = c.pose.TipHeight, top = c.pose.MaxHookHeight;
    const float hook = c.lift.HookHeight;
    c.dims[86] = 3.0e38f;
    const Status s = ComputeCraneGeometry(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("type 139"), std::string::npos);
    EXPECT_FALSE(c.model.GeometryValid);
    EXPECT_EQ(c.pose.LoadRadius, radius);
    EXPECT_EQ(c.pose.TipHeight, tip);
    EXPECT_EQ(c.pose.MaxHookHeight, top);
    EXPECT_EQ(c.lift.HookHeight, hook);
}

} // namespace
} // namespace veltrano
