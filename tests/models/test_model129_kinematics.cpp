// The type-129 kinematics against lift values worked out by hand from the
// sample crane's dimensions: through the boom foot pin, the luffing jib's
// foot pin (D86 beyond the boom length, D87 + D78 below the boom axis) and the
// luffing jib turned down by the luffing-jib angle to its tip sheaves (D96 to
// D99) or the top jib's tip; and the struts' page points.
#include "models/crane129_fixture.h"

#include "geometry/angles.h"
#include "models/crane128_fixture.h"
#include "models/luffing_jib_by_hand.h"
#include "parts/part_pen.h"
#include "scene/hoist_point.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace veltrano {
namespace {

using test::Crane129;

constexpr double kDeg = kPi / 180.0;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, luffingJib, luffing, fixedJib, fixedOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t valueX;
    float entry101 = 0, entry103 = 0;
};

// A point in the boom's plane, along and across the boom axis from the boom
// foot pin.
struct Plane {
    double along, across;
};

void Rig(Crane129& c, const PoseRow& r, double matting) {
    test::RigLuffingPose(c, r, matting);
    c.dims[101] = r.entry101;
    c.dims[103] = r.entry103;
}

const PoseRow kRows[] = {
    {"luffing jib 80 at 30, block", 0, 180, 80, 140, 80, 30, 0, 0, -1, 0},
    {"luffing jib 80 at 30, ball", 0, 180, 80, 140, 80, 30, 0, 0, 0, 0},
    {"luffing jib 60 at 70, ball, swung", 25, 100, 85, 120, 60, 70, 0, 0, 0, 0},
    {"luffing jib 100 at 10, block, carrier 90", 90, 0, 65, 200, 100, 10, 0, 0, -1, 0},
    {"luffing jib at 0", -30, 250, 75, 160, 80, 0, 0, 0, 0, 0},
    {"boom 88 held to 87", 0, 180, 88, 140, 80, 40, 0, 0, -1, 0},
    {"boom 20 held to 30", 0, 180, 20, 80, 60, 20, 0, 0, 0, 0},
    {"top jib 20, block", 0, 180, 80, 140, 80, 30, 20, 0, -1, 0},
    {"top jib 20 at 10, ball", 37, 211, 75, 160, 80, 40, 20, 10, 0, 0},
    {"X 1: off the main boom, block", 0, 180, 80, 140, 80, 30, 0, 0, -1, 1},
    {"X 1: off the main boom, ball", 45, 45, 70, 120, 60, 50, 0, 0, 0, 1},
    {"X 2 counts as off the main boom", 0, 180, 80, 140, 80, 30, 0, 0, -1, 2},
    {"X 2, ball, top jib", 0, 180, 80, 140, 80, 30, 20, 0, 0, 2},
    {"X 1 without any jib: the boom head", 0, 180, 70, 140, 0, 30, 0, 0, -1, 1},
    {"no jib at all, ball", 10, 180, 60, 100, 0, 0, 0, 0, 0, 0},
    {"struts lean (101)", 0, 180, 80, 140, 80, 30, 0, 0, -1, 0, 8, 0},
    {"luffing strut on the pivot (103)", 0, 180, 80, 140, 80, 30, 0, 0, 0, 0, 0, 1},
    {"101 and 103, top jib", 0, 180, 80, 140, 80, 30, 20, 0, -1, 0, 8, 1},
    {"heading -180", -90, -90, 80, 140, 80, 30, 0, 0, 0, 0},
};

TEST(Model129Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (int entries : {114, 113}) {
        for (const PoseRow& r : kRows) {
            SCOPED_TRACE(std::string(r.name) + ", entries " + std::to_string(entries));
            Crane129 c(entries);
            Rig(c, r, matting);
            c.pose.CranePositionX = -15;
            c.pose.CranePositionZ = 22;
            ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
            const test::LuffingHandResult h = test::LuffingJibByHand(c, r, matting);
            EXPECT_NEAR(c.pose.LoadRadius, h.radius, 3e-3);
            EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 3e-3);
            EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 3e-3);
            EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
            // The hook is drawn where the radius was measured, along the
            // boom's plan heading.
            SelectHoistPoint(c.ctx, false);
            const Point4& hook = r.hookBlock == -1 ? c.model.HoistPoint : c.model.HoistLinePoint;
            const Point4& base = c.pts().BasePositionPage;
            const double theta = (r.carrier + r.swing) * kDeg;
            const double dx = (hook.x - base.x) * c.ctx.DrawingScale;
            const double dz = -(hook.z - base.z) * c.ctx.DrawingScale;
            EXPECT_NEAR(dx, h.radius * std::cos(theta), 4e-3);
            EXPECT_NEAR(dz, h.radius * std::sin(theta), 4e-3);
        }
    }
}

// The boom's plane on the page at carrier 0, swing 180, the crane at the site
// origin: reach and rise from the slewing centre, feet.
Plane Seen(const Crane129& c, const Point4& p) {
    return {(c.ctx.Origin.x - p.x) * c.ctx.DrawingScale,
            (p.y - c.ctx.Origin.y) * c.ctx.DrawingScale};
}

Plane OnBoom(const Crane129& c, Plane p) {
    const double b = c.pose.BoomAngle * kDeg;
    return {c.D(6) + std::cos(b) * p.along - std::sin(b) * p.across,
            c.D(7) + std::sin(b) * p.along + std::cos(b) * p.across};
}

// Turned down by the luffing-jib angle from a pivot on the boom's plane.
Plane Turned(const Crane129& c, Plane pivot, double along, double across) {
    const double lo = c.lift.LuffingOffset * kDeg;
    return {pivot.along + along * std::cos(lo) + across * std::sin(lo),
            pivot.across - along * std::sin(lo) + across * std::cos(lo)};
}

TEST(Model129Kinematics, StrutTopsStandWhereEntries101And103PutThem) {
    struct Row {
        float e101, e103;
    };
    for (Row r : {Row{0, 0}, Row{8, 0}, Row{0, 1}, Row{8, 1}}) {
        SCOPED_TRACE(std::to_string(r.e101) + " / " + std::to_string(r.e103));
        Crane129 c;
        c.dims[101] = r.e101;
        c.dims[103] = r.e103;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const double BL = c.lift.BoomLength;
        const Plane footPin{BL + c.D(86), -(c.D(87) + c.D(78))};
        const Plane pivot{BL, 0};
        const Plane luffPivot = r.e103 != 0 ? pivot : footPin;
        const double lean = (90.0 - r.e101) * kDeg;
        const double luffAlong = r.e101 != 0 ? c.D(84) * std::cos(lean) : 0.0;
        const double luffAcross = r.e101 != 0 ? c.D(84) * std::sin(lean) : c.D(84);
        const Plane luffTop = OnBoom(c, Turned(c, luffPivot, luffAlong, luffAcross));
        const Plane luffFoot = OnBoom(c, luffPivot);
        Plane boomTop;
        if (r.e101 != 0) {
            const double a = (90.0 - r.e101 + c.D(102)) * kDeg;
            boomTop = OnBoom(c, Turned(c, pivot, c.D(85) * std::cos(a), c.D(85) * std::sin(a)));
        } else {
            boomTop = OnBoom(c, {BL + c.D(86) + c.D(102), c.D(85)});
        }
        const LatticeCranePoints& q = c.pts();
        auto expectAt = [&](const Point4& p, Plane want, double z) {
            const Plane got = Seen(c, p);
            EXPECT_NEAR(got.along, want.along, 3e-3);
            EXPECT_NEAR(got.across, want.across, 3e-3);
            // Carrier 0 and swing 180 turn the model's +z to the page's +z.
            EXPECT_NEAR((p.z - c.ctx.Origin.z) * c.ctx.DrawingScale, z, 3e-3);
        };
        expectAt(q.LuffingJibFootTopPage[0], luffTop, c.D(105));
        expectAt(q.LuffingJibFootPage[1], luffFoot, -c.D(105));
        expectAt(q.BoomHeadFrameTopPage[0], boomTop, c.D(110));
        expectAt(q.BoomHeadFrameFootPage[1], OnBoom(c, footPin), -c.D(110));
        const double h = c.D(90) - (c.D(90) - c.D(93)) * 0.333;
        expectAt(q.JibFootLeftPage, OnBoom(c, footPin), h);
    }
}

// A leaning strut stands on this pose's pivot frame, whatever an earlier
// crane left in that slot.
TEST(Model129Kinematics, ALeaningStrutNeverReadsAnotherCranesFrame) {
    Crane129 fresh, after;
    for (Crane129* c : {&fresh, &after})
        c->dims[101] = 8;
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    for (float& v : after.model.Matrices.LuffingHeadFrame().m)
        v = 1234.0f;
    ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
    EXPECT_EQ(0, std::memcmp(&fresh.pts().BoomHeadFrameTopPage, &after.pts().BoomHeadFrameTopPage,
                             sizeof fresh.pts().BoomHeadFrameTopPage));
}

// Exactly 114 entries lace the struts: their rings are written and widen the
// struts to entries 105 and 110; 113 and 115 entries keep the shorter layout,
// whose rings are never written and whose struts take the luffing jib's half
// width.
TEST(Model129Kinematics, OnlyTheExtendedLayoutWritesTheStrutRings) {
    for (int entries : {113, 114, 115}) {
        SCOPED_TRACE(entries);
        Crane129 c(entries);
        const Point4 marker{-7, -7, -7, -7};
        c.pts().BoomHeadFrameBoxPage.fill(marker);
        c.pts().LuffingJibFootBoxPage.fill(marker);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool extended = entries == 114;
        EXPECT_EQ(c.pts().BoomHeadFrameBoxPage[3].w == -7.0f, !extended);
        EXPECT_EQ(c.pts().LuffingJibFootBoxPage[5].w == -7.0f, !extended);
        const double z = (c.pts().LuffingJibFootTopPage[0].z - c.ctx.Origin.z) * c.ctx.DrawingScale;
        const double zBoom =
            (c.pts().BoomHeadFrameTopPage[0].z - c.ctx.Origin.z) * c.ctx.DrawingScale;
        EXPECT_NEAR(z, extended ? c.D(105) : c.D(90), 1e-3);
        EXPECT_NEAR(zBoom, extended ? c.D(110) : c.D(90), 1e-3);
        if (extended) {
            // Upper ring of the luffing strut: S107 below its top, S104 either
            // side of its axis.
            const Plane top = Seen(c, c.pts().LuffingJibFootTopPage[0]);
            const Plane ring = Seen(c, c.pts().LuffingJibFootBoxPage[3]);
            const Plane want =
                OnBoom(c, Turned(c, {c.lift.BoomLength + c.D(86), -(c.D(87) + c.D(78))}, c.D(104),
                                 c.D(84) - c.D(107)));
            EXPECT_NEAR(ring.along, want.along, 3e-3);
            EXPECT_NEAR(ring.across, want.across, 3e-3);
            EXPECT_GT(top.across, ring.across);
        }
    }
}

// A short dimension list is refused, naming what is missing, and leaves the
// earlier pose's results where they were.
TEST(Model129Kinematics, AShortDimensionListIsRefusedAndNothingIsWritten) {
    for (int entries : {102, 100, 60}) {
        SCOPED_TRACE(entries);
        Crane129 good;
        ASSERT_TRUE(ComputeCraneGeometry(good.ctx));
        Crane129 c(entries);
        c.ctx.Model = &good.model;
        c.pose.LoadRadius = 321.0f;
        c.pose.TipHeight = 123.0f;
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("entries 1 to 103"), std::string::npos)
            << s.error().description;
        EXPECT_FALSE(good.model.GeometryValid);
        EXPECT_EQ(c.pose.LoadRadius, 321.0f);
        EXPECT_EQ(c.pose.TipHeight, 123.0f);
    }
}

// Any finite luffing-jib angle poses with every point a number; one that is
// not a number is refused.
TEST(Model129Kinematics, AnyFiniteLuffingAnglePosesWithoutNotANumber) {
    for (float luffing : {-400.0f, -5.0f, 0.0f, 95.0f, 179.9f, 1.0e4f}) {
        SCOPED_TRACE(luffing);
        Crane129 c;
        c.lift.LuffingOffset = luffing;
        c.lift.FixedJibLength = 20;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_TRUE(std::isfinite(c.pose.LoadRadius));
        EXPECT_TRUE(std::isfinite(c.pose.TipHeight));
        const auto* f = reinterpret_cast<const float*>(&c.pts());
        for (std::size_t i = 0; i < sizeof(LatticeCranePoints) / sizeof(float); ++i)
            ASSERT_TRUE(std::isfinite(f[i])) << i;
    }
    Crane129 c;
    c.lift.LuffingOffset = std::numeric_limits<float>::quiet_NaN();
    const Status s = ComputeCraneGeometry(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("luffing jib angle"), std::string::npos);
}

TEST(Model129Kinematics, StagedChainsMeetTheComposedFrames) {
    Crane129 c;
    c.lift.FixedJibLength = 20;
    c.lift.FixedJibOffset = 10;
    c.pose.CarrierAngle = 25;
    c.pose.SwingAngle = 100;
    c.ctx.Origin = PageOrigin{300, 200, 4000};
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const LatticeCranePoints& q = c.pts();
    const CraneMatrices& mx = c.model.Matrices;
    auto expectSame = [](const Point4& a, const Point4& b) {
        EXPECT_NEAR(a.x, b.x, 2e-2);
        EXPECT_NEAR(a.y, b.y, 2e-2);
        EXPECT_NEAR(a.z, b.z, 2e-2);
    };
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const auto i = static_cast<std::size_t>(s);
        expectSame(
            TablePoint(q.LuffingHeadJibPage, s),
            TransformToPage(mx.LuffingHeadJibFrame(), q.LuffingHeadJibChain[i], c.ctx.Origin));
        expectSame(TablePoint(q.BoomTipPage, s),
                   TransformToPage(mx.BoomTipFrame(), q.BoomTipChain[i], c.ctx.Origin));
        expectSame(TablePoint(q.BoomPage, s),
                   TransformToPage(mx.BoomFrame(), q.BoomChain[i], c.ctx.Origin));
    }
    expectSame(TablePoint(q.BoomPage, BoomHoistBlockCentre),
               TransformToPage(mx.BoomFrame(), q.BoomChain[BoomHoistBlockCentre], c.ctx.Origin));
    expectSame(TablePoint(q.UpperWorksPage, CounterweightRearFaceHighLeft),
               TransformToPage(mx.UpperWorksFrame(),
                               q.UpperWorksChain[CounterweightRearFaceHighLeft], c.ctx.Origin));
    // Without a top jib its corners all sit on the luffing jib's head.
    Crane129 bare;
    ASSERT_TRUE(ComputeCraneGeometry(bare.ctx));
    const Point4 head = TransformToPage(
        bare.model.Matrices.BoomTipFrame(),
        Point4{static_cast<float>(80.0 / bare.ctx.DrawingScale), 0, 0, 1}, bare.ctx.Origin);
    for (int s = 1; s <= 8; ++s)
        expectSame(TablePoint(bare.pts().LuffingHeadJibPage, s), head);
}

TEST(Model129Kinematics, TwoRunsAndAnEarlierType128CraneGiveIdenticalTables) {
    Crane129 fresh, after;
    for (Crane129* c : {&fresh, &after}) {
        c->lift.FixedJibLength = 20;
        c->lift.FixedJibOffset = 10;
        c->dims[101] = 8;
    }
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    test::Crane128 other;
    other.lift.FixedJibLength = 40;
    other.ctx.Model = &after.model;
    ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
    EXPECT_EQ(fresh.pose.LoadRadius, after.pose.LoadRadius);
    EXPECT_EQ(fresh.pose.TipHeight, after.pose.TipHeight);
    EXPECT_EQ(fresh.pose.MaxHookHeight, after.pose.MaxHookHeight);
    const LatticeCranePoints &a = fresh.pts(), &b = after.pts();
    EXPECT_EQ(0, std::memcmp(&a.BoomTipPage, &b.BoomTipPage, sizeof a.BoomTipPage));
    EXPECT_EQ(
        0, std::memcmp(&a.LuffingHeadJibPage, &b.LuffingHeadJibPage, sizeof a.LuffingHeadJibPage));
    EXPECT_EQ(0, std::memcmp(&a.BoomHeadFrameTopPage, &b.BoomHeadFrameTopPage,
                             sizeof a.BoomHeadFrameTopPage));
    EXPECT_EQ(0,
              std::memcmp(&fresh.model.Sheaves, &after.model.Sheaves, sizeof fresh.model.Sheaves));
}

} // namespace
} // namespace veltrano
