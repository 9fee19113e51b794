// The type-128 kinematics against lift values worked out by hand from the
// sample crane's dimensions, and the page points it leaves for the drawer.
#include "models/crane128_fixture.h"

#include "geometry/angles.h"
#include "models/crane126_fixture.h"
#include "parts/part_pen.h"
#include "scene/hoist_point.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane128;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, jibLength, jibOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t liftOffMainBoom;
    float variant = 0;
};

struct HandResult {
    double radius, tipHeight, hookTop;
};

// In the boom's vertical plane, from the boom foot pin (D6 ahead of and D7
// above the slewing base): a point `along` the boom axis and `across` it,
// turned by the boom angle b. The jib foot pin lies D86 beyond the boom tip
// and D87 + D78 below the axis; the jib dips by its offset o; the tip
// sheave two is D98 along and D99 across from the jib tip (radius D95). The
// main head's sheave two is D74 along and D75 - D78 across from the boom tip
// (radius D71). Without a jib the tip sheave stands D98, D99 - D78 from the
// boom tip.
HandResult ByHand(const Crane128& c, const PoseRow& r, double matting) {
    const double b = c.pose.BoomAngle * kPi / 180.0; // as held to the limits
    const double o = r.jibOffset * kPi / 180.0;
    auto reach = [&](double along, double across) {
        return c.D(6) + std::cos(b) * along - std::sin(b) * across;
    };
    auto rise = [&](double along, double across) {
        return c.D(7) + std::sin(b) * along + std::cos(b) * across;
    };
    const double headAlong = r.boomLength + c.D(74), headAcross = c.D(75) - c.D(78);
    double tipAlong = r.boomLength + c.D(98), tipAcross = c.D(99) - c.D(78);
    if (r.jibLength != 0) {
        const double a = r.jibLength + c.D(98), e = c.D(99);
        tipAlong = r.boomLength + c.D(86) + a * std::cos(o) + e * std::sin(o);
        tipAcross = -(c.D(87) + c.D(78)) - a * std::sin(o) + e * std::cos(o);
    }
    const bool offBoom = r.liftOffMainBoom != 0 && r.jibLength > 0;
    const double hAlong = offBoom ? headAlong : tipAlong;
    const double hAcross = offBoom ? headAcross : tipAcross;
    // Off the main boom a ball's line hangs the first head sheave's value
    // (D70) beyond the hoist sheave, never less than that sheave's radius.
    const double sheaveRadius = offBoom ? std::max(c.D(70), c.D(71)) : c.D(95);
    HandResult h;
    const double sheaveReach = reach(hAlong, hAcross);
    h.radius = std::fabs(r.hookBlock == -1 ? sheaveReach : sheaveReach + sheaveRadius);
    h.tipHeight = rise(tipAlong, tipAcross) + matting;
    h.hookTop = rise(hAlong, hAcross) - (r.hookBlock == -1 ? 2 : 1) * c.D(1) + matting;
    return h;
}

void Rig(Crane128& c, const PoseRow& r, double matting) {
    c.dims[68] = r.variant;
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.FixedJibLength = r.jibLength;
    c.lift.FixedJibOffset = r.jibOffset;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.MattingThickness = static_cast<float>(matting);
    c.lift.HookHeight = 1000.0f; // above every cap: cut to it
}

const PoseRow kRows[] = {
    {"no jib, block, at rest", 0, 180, 60, 120, 0, 0, -1, 0},
    {"no jib, ball, boom 30", 0, 180, 30, 120, 0, 0, 0, 0},
    {"swung 90, boom 75, 200 ft", 0, 90, 75, 200, 0, 0, -1, 0},
    {"carrier 37, swing 211, ball", 37, 211, 45, 80, 0, 0, 0, 0},
    {"boom 10 held to 30", -120, 15, 10, 60, 0, 0, -1, 0},
    {"no jib: boom 85 held to 82", 200, 170, 85, 160, 0, 0, -1, 0},
    {"jib: boom 85 held to 78", 200, 170, 85, 160, 40, 5, -1, 0},
    {"jib: boom 80 held to 78, ball", 0, 180, 80, 140, 30, 5, 0, 0},
    {"jib 30 at 5, block", 0, 180, 65, 140, 30, 5, -1, 0},
    {"jib 50 at 15, ball, carrier 90", 90, 0, 70, 160, 50, 15, 0, 0},
    {"jib 40 at 0, off main boom, block", 45, 45, 55, 120, 40, 0, -1, 1},
    {"jib 50 at 15, off main boom, ball", -30, 250, 60, 150, 50, 15, 0, 1},
    {"no jib, off main boom asked", 10, 180, 50, 100, 0, 0, -1, 1},
    {"no jib, off main boom asked, ball", 10, 180, 50, 100, 0, 0, 0, 1},
    {"variant 331, jib", 0, 180, 60, 120, 40, 5, -1, 0, 331},
    {"variant 332, ball", 0, 180, 60, 120, 0, 0, 0, 0, 332},
    {"heading -180", -90, -90, 60, 120, 0, 0, 0, 0},
};

TEST(Model128Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane128 c;
        Rig(c, r, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const HandResult h = ByHand(c, r, matting);
        EXPECT_NEAR(c.pose.LoadRadius, h.radius, 2e-3);
        EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 2e-3);
        EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 2e-3);
        // The hook is held five hook units below the top, cut to whole feet.
        EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
        // The hoist point the drawer uses is the one the radius was measured
        // to, and it lies along the boom's plan heading.
        SelectHoistPoint(c.ctx, false);
        const Point4& hook = r.hookBlock == -1 ? c.model.HoistPoint : c.model.HoistLinePoint;
        const Point4& base = c.pts().BasePositionPage;
        const double theta = (r.carrier + r.swing) * kPi / 180.0;
        const double dx = (hook.x - base.x) * c.ctx.DrawingScale;
        const double dz = -(hook.z - base.z) * c.ctx.DrawingScale;
        EXPECT_NEAR(dx, h.radius * std::cos(theta), 3e-3);
        EXPECT_NEAR(dz, h.radius * std::sin(theta), 3e-3);
    }
}

// Lifting the crane onto a 10 ft base moves every page point up by 10 ft and
// leaves the heights above the base, the top of the hook's range and its cap
// where they were.
TEST(Model128Kinematics, ACraneRaisedTenFeetKeepsItsHeightsAndCap) {
    for (bool jib : {false, true}) {
        SCOPED_TRACE(jib);
        Crane128 low, high;
        for (Crane128* c : {&low, &high}) {
            c->lift.FixedJibLength = jib ? 40.0f : 0.0f;
            c->lift.FixedJibOffset = 5;
            c->lift.HookHeight = 1000.0f;
        }
        high.pose.CranePositionY = 10.0f;
        ASSERT_TRUE(ComputeCraneGeometry(low.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(high.ctx));
        EXPECT_NEAR(high.pose.TipHeight, low.pose.TipHeight, 1e-3);
        EXPECT_NEAR(high.pose.MaxHookHeight, low.pose.MaxHookHeight, 1e-3);
        EXPECT_EQ(high.lift.HookHeight, low.lift.HookHeight);
        EXPECT_NEAR(high.pose.LoadRadius, low.pose.LoadRadius, 1e-3);
        const double up = 10.0 / low.ctx.DrawingScale;
        EXPECT_NEAR(high.model.Sheaves.HeadSheavePoints.Page[1].y -
                        low.model.Sheaves.HeadSheavePoints.Page[1].y,
                    up, 1e-2);
        EXPECT_NEAR(high.pts().RearFramePinPage[0].y - low.pts().RearFramePinPage[0].y, up, 1e-2);
    }
}

// Off the main boom the ball's line leaves the head's hoist sheave one radius
// of that sheave (entry 71) out, not one radius of the first sheave.
TEST(Model128Kinematics, BallOffTheMainBoomHangsOneHoistSheaveRadiusOut) {
    Crane128 c;
    c.dims[70] = 0.5f; // first sheave much smaller than the hoist sheave (1.5)
    c.lift.FixedJibLength = 40;
    c.lift.LiftOffMainBoom = 1;
    c.lift.HookBlock = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Point4& sheave = c.model.Sheaves.BoomHeadSheavePoints.Page[1];
    const Point4& base = c.pts().BasePositionPage;
    const double sheaveRadius = std::fabs(sheave.x - base.x) * c.ctx.DrawingScale;
    EXPECT_NEAR(c.pose.LoadRadius, sheaveRadius + c.D(71), 2e-3);
}

TEST(Model128Kinematics, BoomHoistFrameHeadOfVariant331StaysOnTheUpperWorks) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        SCOPED_TRACE(variant);
        Crane128 c;
        c.dims[68] = variant;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const Point4 head = c.pts().MastTopLeftPage, inner = c.pts().BoomHoistBlockLeftPage;
        const Point4 other = c.pts().BoomHoistBlockRightPage;
        c.pose.BoomAngle = 75;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool fixed = variant == 331.0f;
        EXPECT_EQ(head.y == c.pts().MastTopLeftPage.y, fixed);
        EXPECT_EQ(inner.y == c.pts().BoomHoistBlockLeftPage.y, fixed);
        EXPECT_NE(other.y, c.pts().BoomHoistBlockRightPage.y); // always on the boom
    }
}

TEST(Model128Kinematics, PageTablesAndPartsFollowThePose) {
    Crane128 c;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 5;
    c.pose.CarrierAngle = 25;
    c.pose.SwingAngle = 100;
    c.ctx.Origin = PageOrigin{300, 200, 4000};
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    LatticeCranePoints& q = c.pts();
    const CraneMatrices& mx = c.model.Matrices;
    auto expectSame = [](const Point4& a, const Point4& b) {
        EXPECT_NEAR(a.x, b.x, 2e-2);
        EXPECT_NEAR(a.y, b.y, 2e-2);
        EXPECT_NEAR(a.z, b.z, 2e-2);
    };
    // The staged chain products meet the composed frames.
    expectSame(TablePoint(q.UpperWorksPage, UpperBoxRearLowRight),
               TransformToPage(mx.UpperWorksFrame(), q.UpperWorksChain[UpperBoxRearLowRight],
                               c.ctx.Origin));
    expectSame(
        TablePoint(q.BoomTipPage, JibChordTopLeftHead),
        TransformToPage(mx.BoomTipFrame(), q.BoomTipChain[JibChordTopLeftHead], c.ctx.Origin));
    // The jib foot pin on the page is the jib's own origin.
    expectSame(q.JibFootLeftPage,
               TransformToPage(mx.BoomTipFrame(), Point4{0, 0, c.S(24), 1}, c.ctx.Origin));
    // Boxes, rollers and the drum turn with the upper works.
    expectSame(q.RollersPage[1], TransformToPage(mx.UpperWorksFrame(), q.Rollers[1], c.ctx.Origin));
    expectSame(q.DrumCentrePage, TransformToPage(mx.UpperWorksFrame(), q.DrumCentre, c.ctx.Origin));
    expectSame(q.ChamferedBoxPage[6],
               TransformToPage(mx.UpperWorksFrame(), q.ChamferedBox[6], c.ctx.Origin));
    // The track corners stand about the slewing centre along the page axes.
    const Point4& B = q.BasePositionPage;
    EXPECT_NEAR(q.CrawlerTrackCorners[0].x, B.x - c.S(138), 1e-2);
    EXPECT_NEAR(q.CrawlerTrackCorners[1].z, B.z + c.S(139) - c.S(140), 1e-2);
    EXPECT_NEAR(q.CrawlerTrackCorners[3].z, B.z - (c.S(139) - c.S(140)), 1e-2);
    // The crawler outline runs over the end rollers.
    EXPECT_NEAR(q.CrawlerPage.X[2] - q.CrawlerPage.X[1], c.S(2) + 2 * c.S(3), 1e-2);
}

TEST(Model128Kinematics, TwoRunsAndAnEarlierType126CraneGiveIdenticalTables) {
    Crane128 fresh, after;
    for (Crane128* c : {&fresh, &after}) {
        c->lift.FixedJibLength = 50;
        c->lift.FixedJibOffset = 15;
    }
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    test::Crane126 other;
    other.lift.FixedJibLength = 40;
    other.ctx.Model = &after.model;
    ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
    EXPECT_EQ(0,
              std::memcmp(&fresh.model.Lattice, &after.model.Lattice, sizeof fresh.model.Lattice));
    EXPECT_EQ(
        0, std::memcmp(&fresh.model.Matrices, &after.model.Matrices, sizeof fresh.model.Matrices));
    EXPECT_EQ(fresh.pose.LoadRadius, after.pose.LoadRadius);
    EXPECT_EQ(fresh.pose.TipHeight, after.pose.TipHeight);
}

} // namespace
} // namespace veltrano
