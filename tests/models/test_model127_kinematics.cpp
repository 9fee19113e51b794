#include "models/crane127_fixture.h"

#include "geometry/angles.h"
#include "geometry/side_panels.h"
#include "models/crane126_fixture.h"
#include "scene/hoist_point.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane127;

// One pose row of the table and the crane and lift values it rigs.
struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, jibLength, jibOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t liftOffMainBoom;
    int entries = 189; // 189 and 175: extended layout; others older
    float variant = 0, subVariant = 226, W = 0, Y = 0;
    std::int16_t baseKind = 0;
};

struct HandResult {
    double radius, tipHeight, hookTop;
};

// The lift values worked out by hand from the dimension vector in feet, in
// the vertical plane of the boom: along-boom and across-boom offsets of the
// hoist sheave from the boom foot pin, turned by the boom angle. Without a
// jib, for a block hook: D6 + (BL + D74) cos b + (D78 - D75) sin b.
HandResult ByHand(const Crane127& c, const PoseRow& r, double pedestal, double matting) {
    const double b = c.pose.BoomAngle * kPi / 180.0; // as held to the limits
    const double o = r.jibOffset * kPi / 180.0;
    auto reach = [&](double along, double across) {
        return c.D(6) + std::cos(b) * along - std::sin(b) * across;
    };
    auto rise = [&](double along, double across) {
        return c.D(7) + std::sin(b) * along + std::cos(b) * across;
    };
    const bool extended = r.entries == 175 || r.entries == 189;
    // Second boom-head sheave: D74 along and D75 across from the boom tip
    // point, which lies D78 below the boom axis; its radius D71.
    const double headAlong = r.boomLength + c.D(74), headAcross = c.D(75) - c.D(78);
    double tipAlong = headAlong, tipAcross = headAcross, tipRadius = c.D(71);
    if (r.jibLength != 0) {
        // The jib hangs from its foot D69 + D78 below the boom axis and dips
        // by its offset. Its tip sheave: at the tip in the older layout,
        // D135 along and D136 across it (radius D132) in the extended one.
        const double a = r.jibLength + (extended ? c.D(135) : 0.0);
        const double e = extended ? c.D(136) : 0.0;
        tipAlong = r.boomLength + a * std::cos(o) + e * std::sin(o);
        tipAcross = -(c.D(69) + c.D(78)) - a * std::sin(o) + e * std::cos(o);
        tipRadius = extended ? c.D(132) : c.D(71);
    }
    const bool offBoom = r.liftOffMainBoom != 0 && r.jibLength > 0;
    const double hAlong = offBoom ? headAlong : tipAlong;
    const double hAcross = offBoom ? headAcross : tipAcross;
    // Off the main boom a ball's line hangs the first head sheave's value
    // (D70) beyond the second sheave, never less than that sheave's radius.
    const double sheaveRadius = offBoom ? std::max(c.D(70), c.D(71)) : tipRadius;
    HandResult h;
    const double sheaveReach = reach(hAlong, hAcross);
    h.radius = std::fabs(r.hookBlock == -1 ? sheaveReach : sheaveReach + sheaveRadius);
    h.tipHeight = rise(tipAlong, tipAcross) + matting;
    h.hookTop = rise(hAlong, hAcross) - (r.hookBlock == -1 ? 2 : 1) * c.D(1) +
                (r.baseKind > 0 ? pedestal : 0) + matting;
    return h;
}

void Rig(Crane127& c, const PoseRow& r, double pedestal, double matting) {
    c.dims[68] = r.variant;
    c.dims[128] = r.subVariant;
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.FixedJibLength = r.jibLength;
    c.lift.FixedJibOffset = r.jibOffset;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.CounterweightRadiusW = r.W;
    c.lift.CounterweightRadiusY = r.Y;
    c.lift.BaseKind = r.baseKind;
    c.lift.PedestalHeight = static_cast<float>(pedestal);
    c.lift.MattingThickness = static_cast<float>(matting);
    c.lift.HookHeight = 1000.0f; // above every cap: cut to it
}

const PoseRow kRows[] = {
    {"no jib, block, at rest", 0, 180, 60, 160, 0, 0, -1, 0},
    {"no jib, ball, boom 30", 0, 180, 30, 160, 0, 0, 0, 0},
    {"swung 90, boom 75, 240 ft", 0, 90, 75, 240, 0, 0, -1, 0},
    {"carrier 37, swing 211, ball", 37, 211, 45, 100, 0, 0, 0, 0},
    {"boom 10 held to 30, carrier -120", -120, 15, 10, 80, 0, 0, -1, 0},
    {"boom 88 held to 84, 320 ft", 200, 170, 88, 320, 0, 0, -1, 0},
    {"fold sector: carrier 0, swing 0", 0, 0, 50, 140, 0, 0, 0, 0},
    {"fold sector: carrier 90, swing 90", 90, 90, 50, 140, 0, 0, -1, 0},
    {"fold sector: carrier 270, swing 45", 270, 45, 50, 140, 0, 0, 0, 0},
    {"fold sector: carrier -45, swing -100", -45, -100, 50, 140, 0, 0, -1, 0},
    {"jib 40 at 10, block, 189 entries", 0, 180, 65, 180, 40, 10, -1, 0},
    {"jib 80 at 20, ball, carrier 90", 90, 0, 70, 200, 80, 20, 0, 0},
    {"jib 40 at 10, block, 175 entries", 0, 180, 65, 180, 40, 10, -1, 0, 175},
    {"jib 60 at 30, ball, older layout", 30, 200, 72, 220, 60, 30, 0, 0, 166},
    {"jib 40 at 0, off main boom, block", 45, 45, 55, 150, 40, 0, -1, 1},
    {"jib 80 at 20, off main boom, ball", -30, 250, 60, 160, 80, 20, 0, 1},
    {"jib 60, off main boom, ball, older", 0, 180, 60, 160, 60, 10, 0, 1, 166},
    {"no jib, off main boom asked", 10, 180, 50, 120, 0, 0, -1, 1},
    {"no jib, off main boom asked, ball", 10, 180, 50, 120, 0, 0, 0, 1},
    {"counterweight radius W 50", 0, 180, 60, 160, 0, 0, -1, 0, 189, 0, 226, 50},
    {"counterweight on the wagon at Y 55", 0, 180, 60, 160, 0, 0, 0, 0, 189, 0, 226, 0, 55},
    {"variant 331", 0, 180, 60, 160, 40, 10, -1, 0, 189, 331},
    {"variant 332", 0, 180, 60, 160, 0, 0, 0, 0, 189, 332},
    {"variant 333", 0, 180, 60, 160, 0, 0, -1, 0, 189, 333},
    {"sub-variant 225 (tray)", 0, 180, 60, 160, 0, 0, -1, 0, 189, 0, 225},
    {"sub-variant 400", 0, 180, 60, 160, 0, 0, 0, 0, 189, 0, 400},
    {"older layout, no jib", 0, 180, 60, 160, 0, 0, -1, 0, 166},
    {"pedestal base", 0, 180, 60, 160, 0, 0, -1, 0, 189, 0, 226, 0, 0, 1},
};

TEST(Model127Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double pedestal = 12.0, matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane127 c(r.entries);
        Rig(c, r, pedestal, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const HandResult h = ByHand(c, r, pedestal, matting);
        EXPECT_NEAR(c.pose.LoadRadius, h.radius, 2e-3);
        EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 2e-3);
        EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 2e-3);
        // The hook is held five hook units below the top, cut to whole feet.
        EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
        // The hoist point the drawers use is the one the radius was measured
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

// Lift values in feet do not depend on where the view puts the crane or how
// large it draws it; page points move by the view offsets only.
TEST(Model127Kinematics, ResultsDoNotDependOnViewOriginOrScale) {
    Crane127 a;
    a.lift.FixedJibLength = 40;
    a.lift.FixedJibOffset = 10;
    a.pose.SwingAngle = 140;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    const struct {
        const char* name;
        PageOrigin origin;
        double scale;
    } views[] = {{"moved", {500, -300, 2000}, 1.0 / 52.0},
                 {"larger", {0, 0, 0}, 1.0 / 20.0},
                 {"smaller", {3000, 100, 40}, 1.0 / 90.0}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        Crane127 b;
        b.lift.FixedJibLength = 40;
        b.lift.FixedJibOffset = 10;
        b.pose.SwingAngle = 140;
        b.ctx.Origin = v.origin;
        b.ctx.DrawingScale = v.scale;
        ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
        EXPECT_NEAR(b.pose.LoadRadius, a.pose.LoadRadius, 1e-3);
        EXPECT_NEAR(b.pose.TipHeight, a.pose.TipHeight, 1e-3);
        EXPECT_NEAR(b.pose.MaxHookHeight, a.pose.MaxHookHeight, 1e-3);
        EXPECT_EQ(b.lift.HookHeight, a.lift.HookHeight);
        if (v.scale == a.ctx.DrawingScale) {
            const PageOrigin& A = a.ctx.Origin;
            const double mx = v.origin.x - A.x, my = v.origin.y - A.y, mz = v.origin.z - A.z;
            const Point4 &p = b.pts().RearFramePinPage[0], &q = a.pts().RearFramePinPage[0];
            EXPECT_NEAR(p.x - q.x, mx, 1e-2);
            EXPECT_NEAR(p.y - q.y, my, 1e-2);
            EXPECT_NEAR(p.z - q.z, mz, 1e-2);
            EXPECT_NEAR(b.pts().BoomPage.X[1] - a.pts().BoomPage.X[1], mx, 1e-2);
            EXPECT_NEAR(b.pts().CrawlerPage.Z[4] - a.pts().CrawlerPage.Z[4], mz, 1e-2);
        }
    }
}

TEST(Model127Kinematics, TwoRunsAndAnEarlierType126CraneGiveIdenticalTables) {
    Crane127 a;
    a.lift.FixedJibLength = 80;
    a.lift.FixedJibOffset = 20;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    const CraneModelState first = a.model;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    EXPECT_EQ(0, std::memcmp(&first.Lattice, &a.model.Lattice, sizeof first.Lattice));
    EXPECT_EQ(0, std::memcmp(&first.Points, &a.model.Points, sizeof first.Points));

    for (int entries : {189, 175, 166}) {
        SCOPED_TRACE(entries);
        for (std::int16_t sub : {226, 225}) {
            Crane127 fresh(entries), after(entries);
            fresh.dims[128] = after.dims[128] = sub;
            ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
            // The same model state, posed first for a type-126 crane.
            test::Crane126 other;
            other.lift.FixedJibLength = 40;
            other.ctx.Model = &after.model;
            ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
            after.model.Points.SidePanelPoints.fill(Point4{9, 9, 9, 9});
            after.model.Points.SidePanelPagePoints.fill(Point4{9, 9, 9, 9});
            after.model.Lattice.CounterweightTopBox.fill(Point4{9, 9, 9, 9});
            after.model.Lattice.JibStrutBoxPage.fill(Point4{9, 9, 9, 9});
            ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
            EXPECT_EQ(0, std::memcmp(&fresh.model.Lattice, &after.model.Lattice,
                                     sizeof fresh.model.Lattice));
            EXPECT_EQ(0, std::memcmp(&fresh.model.Matrices, &after.model.Matrices,
                                     sizeof fresh.model.Matrices));
            EXPECT_EQ(fresh.model.Points.SidePanelsWritten, after.model.Points.SidePanelsWritten);
            for (int i = 0; i < 16; ++i) {
                if (!HasSidePanel(fresh.model.Points.SidePanelsWritten, i / 4 + 1)) continue;
                const auto& p = fresh.model.Points.SidePanelPagePoints[static_cast<std::size_t>(i)];
                const auto& q = after.model.Points.SidePanelPagePoints[static_cast<std::size_t>(i)];
                EXPECT_EQ(0, std::memcmp(&p, &q, sizeof p)) << i;
            }
            EXPECT_EQ(fresh.pose.LoadRadius, after.pose.LoadRadius);
            EXPECT_EQ(fresh.pose.MaxHookHeight, after.pose.MaxHookHeight);
        }
    }
}

TEST(Model127Kinematics, ATypeWithoutSidePanelsPosedAfterItKeepsNone) {
    Crane127 a;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_NE(0, a.model.Points.SidePanelsWritten);
    test::Crane126 other;
    other.ctx.Model = &a.model;
    ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
    EXPECT_EQ(0, a.model.Points.SidePanelsWritten);
}

TEST(Model127Kinematics, XFrameOfVariants331And333StaysOnTheUpperWorks) {
    for (float variant : {0.0f, 331.0f, 332.0f, 333.0f}) {
        SCOPED_TRACE(variant);
        Crane127 c;
        c.dims[68] = variant;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const Point4 low = c.pts().MastTopLeftPage, block = c.pts().BoomHoistBlockRightPage;
        c.pose.BoomAngle = 75;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool fixed = variant == 331.0f || variant == 333.0f;
        EXPECT_EQ(low.x == c.pts().MastTopLeftPage.x && low.y == c.pts().MastTopLeftPage.y, fixed);
        EXPECT_EQ(block.y == c.pts().BoomHoistBlockRightPage.y, fixed);
    }
}

TEST(Model127Kinematics, JibTipPairsAndSlotListsFollowThePose) {
    Crane127 c;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 10;
    c.pose.CarrierAngle = 25;
    c.pose.SwingAngle = 100;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    LatticeCranePoints& q = c.pts();
    EXPECT_EQ(0, std::memcmp(&q.JibTipLeftBottomPage, &q.JibTipLeftPage, sizeof(Point4)));
    EXPECT_EQ(0, std::memcmp(&q.JibTipRightTopPage, &q.JibTipRightPage, sizeof(Point4)));
    // A chain slot and a record point at the same model place meet on the
    // page: the boom chord butt at the foot end and the house corner.
    const Matrix4& boom = c.model.Matrices.BoomFrame();
    const Point4 chord = TransformToPage(boom, q.BoomChain[BoomChordTopLeftButt], c.ctx.Origin);
    EXPECT_NEAR(q.BoomPage.X[BoomChordTopLeftButt], chord.x, 1e-2);
    EXPECT_NEAR(q.BoomPage.Y[BoomChordTopLeftButt], chord.y, 1e-2);
    EXPECT_NEAR(q.BoomPage.Z[BoomChordTopLeftButt], chord.z, 1e-2);
    // The crawler outline stays on the world axes about the crane position.
    const float X0 = q.CrawlerPage.X[0];
    EXPECT_NEAR(q.CrawlerPage.X[2] - q.CrawlerPage.X[1], c.S(2) + 2 * c.S(3), 1e-2);
    EXPECT_NEAR(q.CrawlerPage.X[1], X0 + c.S(13) - c.S(2) / 2 - c.S(3), 1e-2);
    EXPECT_NEAR(q.CrawlerPage.Z[4] - q.CrawlerPage.Z[0], c.S(4) + c.S(5), 1e-2);
    EXPECT_NEAR(q.CrawlerPage.Y[3] - q.CrawlerPage.Y[0], 2 * c.S(3), 1e-2);
}

} // namespace
} // namespace veltrano
