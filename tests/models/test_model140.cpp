// The type-140 model against lift values worked out by hand from the sample
// truck crane's dimensions, the mast and the wagon where the configuration
// puts them, the set-up's own cases, and the inputs it refuses.
#include "models/crane127_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane140_fixture.h"

#include "geometry/angles.h"
#include "scene/hoist_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::Crane140;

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

// In the boom's vertical plane from the boom foot pin (D6 ahead of and D7
// above the slewing centre), the boom at angle b. Without a jib the hoist
// sheave is the auxiliary head's, D74 along and D75 - D78 across from the
// boom tip:
//   R = D6 + (BL + D74) cos b - (D75 - D78) sin b,
//   TipHeight = D7 + (BL + D74) sin b + (D75 - D78) cos b.
// A jib J at offset o hangs from the jib foot D69 + D78 below the boom tip,
// its hoist sheave at the jib tip:
//   R = D6 + BL cos b + J cos(b - o) + (D69 + D78) sin b.
// Off the main boom (a jib fitted and X set) the auxiliary head carries the
// load, as without a jib. A ball hangs one D71 further out, off the main
// boom the first sheave's D70 when that is the larger.
HandResult ByHand(const Crane140& c, const PoseRow& r, double matting) {
    const double b = c.pose.BoomAngle * kPi / 180.0; // as held to the limits
    const double o = r.jibOffset * kPi / 180.0;
    const double BL = r.boomLength, J = r.jibLength;
    const double headR = c.D(6) + (BL + c.D(74)) * std::cos(b) - (c.D(75) - c.D(78)) * std::sin(b);
    const double headH = c.D(7) + (BL + c.D(74)) * std::sin(b) + (c.D(75) - c.D(78)) * std::cos(b);
    double tipR = headR, tipH = headH;
    if (J != 0) {
        tipR = c.D(6) + BL * std::cos(b) + J * std::cos(b - o) + (c.D(69) + c.D(78)) * std::sin(b);
        tipH = c.D(7) + BL * std::sin(b) + J * std::sin(b - o) - (c.D(69) + c.D(78)) * std::cos(b);
    }
    const bool offBoom = r.liftOffMainBoom != 0 && J > 0;
    const double sheaveR = offBoom ? headR : tipR, sheaveH = offBoom ? headH : tipH;
    HandResult h;
    const double ballOut = offBoom ? std::max(c.D(70), c.D(71)) : c.D(71);
    h.radius = r.hookBlock == -1 ? sheaveR : sheaveR + ballOut;
    h.tipHeight = tipH + matting;
    h.hookTop = sheaveH - (r.hookBlock == -1 ? 2 : 1) * c.D(1) + matting;
    return h;
}

void Rig(Crane140& c, const PoseRow& r, double matting) {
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
    {"no jib, block, at rest", 0, 180, 60, 200, 0, 0, -1, 0},
    {"no jib, ball, boom 35", 0, 180, 35, 120, 0, 0, 0, 0},
    {"swung 90, boom 75, 300 ft", 0, 90, 75, 300, 0, 0, -1, 0},
    {"carrier 37, swing 211, ball", 37, 211, 45, 80, 0, 0, 0, 0},
    {"boom 10 held to 30", -120, 15, 10, 100, 0, 0, -1, 0},
    {"boom 88 held to 82", 200, 170, 88, 160, 0, 0, -1, 0},
    {"jib 40 at 10, block", 0, 180, 65, 200, 40, 10, -1, 0},
    {"jib 80 at 20, ball, carrier 90", 90, 0, 70, 240, 80, 20, 0, 0},
    {"jib 40 at 10, X 1, block", 45, 45, 55, 180, 40, 10, -1, 1},
    {"jib 60 at 20, X 1, ball", -30, 250, 60, 220, 60, 20, 0, 1},
    {"jib 40 at 10, X 2 counts as set", 0, 180, 60, 200, 40, 10, -1, 2},
    {"no jib, X 1 asked: the boom head", 10, 180, 50, 160, 0, 0, -1, 1},
    {"no jib, X 2 asked, ball", 10, 180, 50, 160, 0, 0, 0, 2},
    {"variant 331, jib", 0, 180, 60, 200, 40, 10, -1, 0, 331},
    {"variant 333, ball", 30, 120, 60, 200, 0, 0, 0, 0, 333},
    {"variant 332, ball", 0, 180, 60, 200, 0, 0, 0, 0, 332},
};

TEST(Model140Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane140 c;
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

// A ball lifted off the main boom hangs where the auxiliary head's hook line
// leaves its sheave (entry 71), not its root sheave (entry 70): with 70
// smaller than 71 the other reading would rate the load closer in.
TEST(Model140Kinematics, BallOffTheMainBoomHangsAtTheSheaveTheLineLeaves) {
    Crane140 c;
    c.dims[70] = 0.5f;
    c.dims[71] = 2.5f;
    const PoseRow r{"", 0, 180, 60, 200, 40, 10, 0, 1};
    Rig(c, r, 0);
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.pose.LoadRadius, ByHand(c, r, 0).radius, 3e-3);
}

// The boom and inner link points stay with the upper works for variants 331
// and 333 when the boom is raised, and follow the boom otherwise; variant 332
// takes the rear link points up to the side boxes' top, half as far apart.
TEST(Model140Kinematics, LinkPointsByModelVariant) {
    struct Case {
        float variant;
        bool stayPut;
    };
    for (const Case& k : {Case{331, true}, Case{333, true}, Case{332, false}, Case{0, false}}) {
        SCOPED_TRACE(k.variant);
        Crane140 c;
        c.dims[68] = k.variant;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const auto& q = c.pts();
        const Point4 links[4] = {q.MastTopLeftPage, q.MastTopRightPage, q.BoomHoistBlockLeftPage,
                                 q.BoomHoistBlockRightPage};
        const Point4 boomTip{q.BoomPage.X[0], q.BoomPage.Y[0], q.BoomPage.Z[0], 1};
        c.pose.BoomAngle = 40;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_NE(q.BoomPage.Y[0], boomTip.y);
        const Point4 now[4] = {q.MastTopLeftPage, q.MastTopRightPage, q.BoomHoistBlockLeftPage,
                               q.BoomHoistBlockRightPage};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(now[i].y == links[i].y && now[i].x == links[i].x, k.stayPut) << i;
        }
        const float y = k.variant == 332 ? c.S(48) + c.S(49) : c.S(8);
        const float z = k.variant == 332 ? c.S(46) * 0.5f : c.S(46);
        EXPECT_FLOAT_EQ(q.BoomHoistAnchorLeft.y, y);
        EXPECT_FLOAT_EQ(q.BoomHoistAnchorLeft.z, z);
        EXPECT_FLOAT_EQ(q.BoomHoistAnchorRight.z, -z);
        EXPECT_FLOAT_EQ(q.BoomHoistAnchorLeft.x, -c.S(12));
    }
}

// The wagon is centred W behind the slewing centre (the configuration's W,
// or the file's entry 104), or Y behind it when Y is above 1; the mast leans
// so that its head stands over entry 104 (or W) whatever Y says. Values at or
// below 0 keep the file's radius, and a configuration without them poses the
// wagon at the file's radius again, not at the last one's.
TEST(Model140Setup, WagonStandsWhereTheConfigurationPutsIt) {
    struct Case {
        const char* name;
        float W, Y, entry105;
        float wantWagon, wantMastOver; // feet behind the slewing centre
    };
    const Case cases[] = {
        {"the file's radius", 0, 0, 0, 50, 50},
        {"W 40 into entry 104", 40, 0, 0, 40, 40},
        {"W below 0 keeps the file's", -5, 0, 0, 50, 50},
        {"Y 56 beyond the mast head", 50, 56, 0, 56, 50},
        {"Y exactly 1 uses entry 104", 45, 1, 0, 45, 45},
        {"Y 1.5 is a radius", 45, 1.5f, 0, 1.5f, 45},
        {"Y below 0 keeps the file's 105", 0, -3, 58, 58, 50},
        {"entry 105 of exactly 1", 0, 0, 1, 50, 50},
        {"entry 105 of 1.5", 0, 0, 1.5f, 1.5f, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane140 c;
        c.dims[105] = k.entry105;
        c.lift.TowerLength = 100;
        c.lift.CounterweightRadiusW = k.W;
        c.lift.CounterweightRadiusY = k.Y;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const double ds = c.ctx.DrawingScale;
        const auto& q = c.pts();
        const double centre = (q.CounterweightBox[0].x + q.CounterweightBox[2].x) / 2 * ds;
        EXPECT_NEAR(centre, -k.wantWagon, 1e-3);
        EXPECT_NEAR(q.CounterweightHangers[0].x * ds, -k.wantWagon, 1e-3);
        EXPECT_NEAR(q.RearFramePins[0].x * ds, -k.wantMastOver, 2e-3);
        EXPECT_EQ(q.RearFramePins[0].x, q.RearFramePins[1].x);
        // The crane file's entries are the file's again for the next one.
        EXPECT_EQ(c.D(104), 50);
        EXPECT_EQ(c.D(105), k.entry105);
        c.lift.CounterweightRadiusW = c.lift.CounterweightRadiusY = 0;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const double again = (q.CounterweightBox[0].x + q.CounterweightBox[2].x) / 2 * ds;
        EXPECT_NEAR(again, k.entry105 > 1 ? -k.entry105 : -50.0, 1e-3);
    }
}

// The wagon in site feet, where the capacity check's crane stands: Y behind
// the slewing centre along the upper works' heading at any carrier heading
// and swing.
TEST(Model140Kinematics, WagonOnTheSiteBehindTheSwungUpperWorks) {
    Crane140 c;
    c.lift.CounterweightRadiusW = 50;
    c.lift.CounterweightRadiusY = 56;
    c.pose.CarrierAngle = 30;
    c.pose.SwingAngle = 100;
    c.pose.CranePositionX = 12;
    c.pose.CranePositionZ = -8;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& q = c.pts();
    const auto& w = q.CounterweightBoxPage;
    const double ds = c.ctx.DrawingScale;
    const double dx = ((w[0].x + w[2].x) / 2 - q.BasePositionPage.x) * ds;
    const double dz = ((w[0].z + w[2].z) / 2 - q.BasePositionPage.z) * ds;
    EXPECT_NEAR(std::hypot(dx, dz), 56, 2e-3);
    // Opposite the boom: the boom tip lies the other way.
    const double bx = (q.BoomPage.X[0] - q.BasePositionPage.x) * ds;
    const double bz = (q.BoomPage.Z[0] - q.BasePositionPage.z) * ds;
    EXPECT_LT(dx * bx + dz * bz, 0);
}

// The mast leans back by arcsin(h / L), h the distance from its foot to the
// counterweight radius: a 100 ft tower over 30 ft leans about 0.3047 rad. A
// tower of no length, or shorter than that distance, stands upright and says
// so.
TEST(Model140Setup, MastLeansOverTheCounterweightOrStandsUprightWithAWarning) {
    struct Case {
        float tower, reach; // feet: entry 104 set so that h is `reach`
        double wantAngle;
        bool upright;
    };
    const Case cases[] = {{100, 30, std::asin(0.3), false},
                          {80, 50, std::asin(50.0 / 80.0), false},
                          {0, 30, 0, true},
                          {25, 30, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.tower << " over " << k.reach);
        Crane140 c;
        c.dims[104] = k.reach + c.D(115) - c.D(6);
        c.lift.TowerLength = k.tower;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const LatticeModelScalars& s = c.model.LatticeScalars;
        EXPECT_NEAR(s.MastAngle, k.wantAngle, 1e-5);
        EXPECT_EQ(s.MastUpright, k.upright);
        const std::string warning = Crane140Warning(c.model, c.lift);
        EXPECT_EQ(warning.empty(), !k.upright) << warning;
        const auto& q = c.pts();
        const double ds = c.ctx.DrawingScale;
        if (k.upright) {
            EXPECT_NE(warning.find("upright"), std::string::npos);
            EXPECT_NEAR(q.RearFramePins[0].x * ds, c.D(6) - c.D(115), 1e-3);
            EXPECT_NEAR(q.RearFramePins[0].y * ds, c.D(7) + k.tower, 1e-3);
        } else {
            // The head over the counterweight radius, a tower length from the
            // foot.
            EXPECT_NEAR(q.RearFramePins[0].x * ds, -c.D(104), 2e-3);
            const double fx = c.D(6) - c.D(115), fy = c.D(7);
            EXPECT_NEAR(std::hypot(q.RearFramePins[0].x * ds - fx, q.RearFramePins[0].y * ds - fy),
                        k.tower, 2e-3);
        }
    }
}

// The set-up's own cases: the outline width raised to 0.5 in the crane's
// dimensions; the jib backstay anchor held within the boom's lattice.
TEST(Model140Setup, OutlineWidthAndJibBackstayAnchor) {
    for (const auto& [entry36, want] : {std::pair{0.2f, 0.5f}, std::pair{0.5f, 0.5f}}) {
        Crane140 c;
        c.dims[36] = entry36;
        ASSERT_TRUE(BuildModel140(c.ctx));
        EXPECT_EQ(c.D(36), want);
        EXPECT_FLOAT_EQ(c.S(36), static_cast<float>(want / c.ctx.DrawingScale));
    }
    struct Case {
        float boom, jib, entry21, entry83, wantFeet;
    };
    const Case cases[] = {{200, 60, 3.5f, 0, 140},
                          {200, 50, 3.5f, 0, 150},
                          {200, 50, 60, 0, 140},
                          {200, 60, 3.5f, 1, 3.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.jib << " on " << k.boom << " head " << k.entry21);
        Crane140 c;
        c.dims[21] = k.entry21;
        c.dims[83] = k.entry83;
        c.lift.BoomLength = k.boom;
        c.lift.FixedJibLength = k.jib;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_NEAR(c.pts().JibBackstayAnchorLeft.x * c.ctx.DrawingScale, k.wantFeet, 1e-3);
        EXPECT_NEAR(c.pts().BoomPage.X[10], c.pts().JibBackstayAnchorLeftPage.x, 1e-2);
    }
}

// Outrigger 1's float straight out at 90 degrees and straight ahead at 0.
TEST(Model140Setup, OutriggerFloatByItsAngle) {
    for (float angle : {90.0f, 0.0f}) {
        SCOPED_TRACE(angle);
        Crane140 c;
        c.dims[242] = angle;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const OutriggerRecord& r = c.model.OutriggerRecords[0];
        const float start = -(c.S(241) - c.S(244) / 2);
        EXPECT_FLOAT_EQ(r.BeamStartModel.x, start);
        EXPECT_NEAR(r.BeamEndModel.x, angle == 90 ? start : start - c.S(243), 1e-4);
        EXPECT_NEAR(r.BeamEndModel.z, angle == 90 ? -c.S(243) : 0.0f, 1e-4);
        EXPECT_FLOAT_EQ(r.BeamEndModel.y, c.S(245) + c.S(246));
    }
}

// The wagon by sub-variant: on wheels inside its ends when the top box is no
// longer than the wagon, outside otherwise; hanging on straps with no top box
// of its own (collapsed onto the wagon's top, so no clearance test reads
// another crane's box); and the backstays from the mast head for 400.
TEST(Model140Setup, WagonWheelsStrapsAndBackstaysBySubVariant) {
    {
        Crane140 c;
        c.dims[125] = c.D(111);
        ASSERT_TRUE(BuildModel140(c.ctx));
        const double ds = c.ctx.DrawingScale;
        const auto& w = c.pts().CounterweightCarrier;
        const auto& box = c.pts().CounterweightBox;
        EXPECT_NEAR((w[0].x - box[0].x) * ds, c.D(124) - 1, 1e-3);
        EXPECT_NEAR((box[2].x - w[2].x) * ds, c.D(124) - 1, 1e-3);
        EXPECT_NEAR(w[1].y * ds, c.D(123), 1e-4);
        EXPECT_NEAR(w[1].z * ds, c.D(113) / 2, 1e-4);
        c.dims[125] = c.D(111) + 0.1f;
        ASSERT_TRUE(BuildModel140(c.ctx));
        EXPECT_NEAR((box[0].x - w[0].x) * ds, c.D(124), 1e-3);
        EXPECT_NEAR((w[2].x - box[2].x) * ds, c.D(124), 1e-3);
    }
    {
        Crane140 c(kModel140LastEntry, 226);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // a top box is left behind
        Crane140 straps(kModel140LastEntry, 225);
        straps.model = c.model;
        ASSERT_TRUE(ComputeCraneGeometry(straps.ctx));
        const auto& q = straps.pts();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(q.CounterweightCarrier[i].x, q.CounterweightBox[i].x) << i;
            EXPECT_FLOAT_EQ(q.CounterweightCarrier[i].y, straps.S(122) - straps.S(123)) << i;
            EXPECT_FLOAT_EQ(q.CounterweightTopBox[i].y, straps.S(112) + straps.S(114)) << i;
            EXPECT_FLOAT_EQ(q.CounterweightTopBox[i].x,
                            (q.CounterweightBox[0].x + q.CounterweightBox[2].x) / 2)
                << i;
            EXPECT_EQ(q.CounterweightTopBox[i].z, 0.0f) << i;
        }
        EXPECT_FLOAT_EQ(std::abs(q.CounterweightCarrier[1].z), straps.S(113));
    }
    for (std::int16_t sub : {226, 400}) {
        SCOPED_TRACE(sub);
        Crane140 c(kModel140LastEntry, sub);
        ASSERT_TRUE(BuildModel140(c.ctx));
        const auto& q = c.pts();
        const Point4& from = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        EXPECT_FLOAT_EQ(q.Backstay[0].x, from.x - c.S(118));
        EXPECT_FLOAT_EQ(q.Backstay[0].y, from.y - c.S(117));
        EXPECT_FLOAT_EQ(q.Backstay[0].z, c.S(119));
        EXPECT_TRUE(c.model.LatticeScalars.BackstayFitted);
    }
}

// The jib hoist point lies the tip offset below the jib tip; the rest of the
// jib does not move. A luffing-jib length is not this type's and changes
// nothing.
TEST(Model140Kinematics, TipOffsetAndALeftOverLuffingJib) {
    Crane140 c;
    c.lift.FixedJibLength = 60;
    c.lift.FixedJibOffset = 10;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const LatticeCranePoints before = c.pts();
    const float radius = c.pose.LoadRadius, tip = c.pose.TipHeight;
    c.lift.TipOffset = 3;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& q = c.pts();
    const double ds = c.ctx.DrawingScale;
    const double drop = std::hypot(q.BoomTipPage.X[9] - q.BoomTipPage.X[0],
                                   q.BoomTipPage.Y[9] - q.BoomTipPage.Y[0]) *
                        ds;
    EXPECT_NEAR(drop, 3, 1e-3);
    EXPECT_LT(q.BoomTipPage.Y[9], q.BoomTipPage.Y[0]);
    EXPECT_EQ(q.BoomTipPage.X[1], before.BoomTipPage.X[1]);
    EXPECT_EQ(q.JibTipLeftPage.y, before.JibTipLeftPage.y);
    c.lift.TipOffset = 0;
    c.lift.LuffingJibLength = 90;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.pose.LoadRadius, radius);
    EXPECT_EQ(c.pose.TipHeight, tip);
    c.lift.TipOffset = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx).ok());
}

// Without a fixed jib the jib's chords, tips and page slots lie at the boom
// head, so no clearance test reads another crane's jib.
TEST(Model140Kinematics, WithoutAJibTheJibLiesAtTheBoomHead) {
    Crane140 c;
    c.lift.FixedJibLength = 60;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    c.lift.FixedJibLength = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& q = c.pts();
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FLOAT_EQ(q.BoomTipPage.X[k], q.BoomTipPage.X[0]) << k;
        EXPECT_FLOAT_EQ(q.BoomTipPage.Y[k], q.BoomTipPage.Y[0]) << k;
    }
    EXPECT_FLOAT_EQ(q.JibTipLeftPage.x, q.BoomTipPage.X[0]);
    EXPECT_FLOAT_EQ(q.JibTipLeftPage.y, q.BoomTipPage.Y[0]);
    EXPECT_EQ(c.lift.FixedJibOffset, 0.0f);
}

// What a pose writes: the records the drawer, the clearance tests and the
// capacity check read.
struct Snapshot {
    float radius, tip, hookTop;
    LatticeCranePoints q;
    HoistSheavePoints sheaves;
    std::array<OutriggerRecord, 4> outriggers;
    std::array<Point4, 2> body;
    float level;
    std::array<Point4, 4> frameMarks;
};

Snapshot Take(const Crane140& c) {
    return {c.pose.LoadRadius,
            c.pose.TipHeight,
            c.pose.MaxHookHeight,
            c.model.Lattice,
            c.model.Sheaves,
            c.model.OutriggerRecords,
            c.model.CarrierBodyBox,
            c.model.CarrierLevelHeight,
            c.model.CarrierFrameOutlinePoints};
}

void ExpectSamePoints(const Point4& a, const Point4& b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

template <std::size_t N>
void ExpectSame(const std::array<Point4, N>& a, const std::array<Point4, N>& b, const char* what) {
    for (std::size_t i = 0; i < N; ++i)
        ExpectSamePoints(a[i], b[i], what);
}

// Posing a type-127 or a type-136 crane on the same model first changes
// nothing of what a type-140 pose gives.
TEST(Model140Kinematics, AnotherLatticeTypePosedFirstChangesNothing) {
    for (bool jib : {false, true}) {
        SCOPED_TRACE(jib);
        auto rig = [&](Crane140& c) {
            c.lift.FixedJibLength = jib ? 60.0f : 0.0f;
            c.lift.FixedJibOffset = 10;
            c.lift.HookBlock = 0;
            c.pose.SwingAngle = 150;
            c.lift.CounterweightRadiusW = 48;
        };
        Crane140 fresh;
        rig(fresh);
        ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
        const Snapshot want = Take(fresh);

        test::Crane127 other127;
        other127.lift.FixedJibLength = 80;
        ASSERT_TRUE(ComputeCraneGeometry(other127.ctx));
        test::Crane136 other136;
        other136.model = other127.model;
        other136.lift.FixedJibLength = 30;
        ASSERT_TRUE(ComputeCraneGeometry(other136.ctx));
        Crane140 used;
        used.model = other136.model;
        rig(used);
        ASSERT_TRUE(ComputeCraneGeometry(used.ctx));
        const Snapshot got = Take(used);

        EXPECT_EQ(got.radius, want.radius);
        EXPECT_EQ(got.tip, want.tip);
        EXPECT_EQ(got.hookTop, want.hookTop);
        const LatticeCranePoints& a = got.q;
        const LatticeCranePoints& b = want.q;
        ExpectSame(a.RearFramePage, b.RearFramePage, "mast");
        ExpectSame(a.RearFramePinPage, b.RearFramePinPage, "mast head and nodes");
        ExpectSame(a.CounterweightBoxPage, b.CounterweightBoxPage, "wagon");
        ExpectSame(a.CounterweightTopBoxPage, b.CounterweightTopBoxPage, "top box");
        ExpectSame(a.CounterweightCarrierPage, b.CounterweightCarrierPage, "wheels");
        ExpectSame(a.CounterweightHangersPage, b.CounterweightHangersPage, "hangers");
        ExpectSame(a.BackstayPage, b.BackstayPage, "backstays");
        ExpectSame(a.RearSideBoxesPage, b.RearSideBoxesPage, "side boxes");
        ExpectSame(a.JibStrutBoxPage, b.JibStrutBoxPage, "strut box");
        ExpectSame(a.CounterweightLinkPage, b.CounterweightLinkPage, "link");
        ExpectSame(a.UpperPrismAPage, b.UpperPrismAPage, "prism");
        for (const auto& [x, y, what] :
             {std::tuple{a.JibTipLeftPage, b.JibTipLeftPage, "jib tip"},
              std::tuple{a.JibStrutTopLeftPage, b.JibStrutTopLeftPage, "strut top"},
              std::tuple{a.JibFootLeftPage, b.JibFootLeftPage, "strut foot"},
              std::tuple{a.JibStrutFootPinLeftPage, b.JibStrutFootPinLeftPage, "strut pin"},
              std::tuple{a.MastTopLeftPage, b.MastTopLeftPage, "boom link"},
              std::tuple{a.BoomHoistBlockRightPage, b.BoomHoistBlockRightPage, "inner link"},
              std::tuple{a.BoomHoistAnchorLeftPage, b.BoomHoistAnchorLeftPage, "rear link"},
              std::tuple{a.BasePositionPage, b.BasePositionPage, "centre"},
              std::tuple{a.CrawlerBoxOneA, b.CrawlerBoxOneA, "crawler box"}})
            ExpectSamePoints(x, y, what);
        for (std::size_t k = 0; k < kUpperWorksChainSlots; ++k)
            if (k != 6 && k <= 14) {
                EXPECT_EQ(a.UpperWorksPage.X[k], b.UpperWorksPage.X[k]) << k;
            }
        for (std::size_t k = 0; k <= 11; ++k)
            EXPECT_EQ(a.BoomPage.Y[k], b.BoomPage.Y[k]) << k;
        for (std::size_t k = 0; k <= 9; ++k)
            EXPECT_EQ(a.BoomTipPage.Z[k], b.BoomTipPage.Z[k]) << k;
        for (std::size_t i = 0; i < 2; ++i) {
            ExpectSamePoints(got.sheaves.HeadSheavePoints.Page[i],
                             want.sheaves.HeadSheavePoints.Page[i], "hoist sheave");
            ExpectSamePoints(got.sheaves.BoomHeadSheavePoints.Page[i],
                             want.sheaves.BoomHeadSheavePoints.Page[i], "auxiliary head");
        }
        for (std::size_t k = 0; k < 4; ++k) {
            ExpectSamePoints(got.outriggers[k].BeamEndPage, want.outriggers[k].BeamEndPage,
                             "outrigger");
            ExpectSamePoints(got.frameMarks[k], want.frameMarks[k], "frame mark");
        }
        ExpectSame(got.body, want.body, "carrier body");
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(used.model.Points.SidePanelsWritten, 0);
        EXPECT_EQ(used.model.BuiltInPartOption, 0.0f);
    }
}

// A crane file without every entry to 278, a count beyond the entries that
// follow it, an entry or configuration value that is not a number: refused
// with a message, and the last good pose's values stay as they were.
TEST(Model140Setup, RefusesWhatItCannotPoseAndKeepsTheLastPose) {
    for (int entries : {276, 277, 240}) {
        SCOPED_TRACE(entries);
        Crane140 c;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float radius = c.pose.LoadRadius;
        const Point4 wagon = c.pts().CounterweightBoxPage[0];
        c.dims = test::SampleCrane140Dimensions(entries);
        c.pose.SwingAngle = 90;
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s.ok());
        EXPECT_NE(s.error().description.find("ends at entry " + std::to_string(entries)),
                  std::string::npos)
            << s.error().description;
        EXPECT_NE(s.error().description.find("1 to 278"), std::string::npos);
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(c.pose.LoadRadius, radius);
        EXPECT_EQ(c.pts().CounterweightBoxPage[0].x, wagon.x);
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(Crane140&, float);
        const char* says;
    };
    const Case cases[] = {
        {"entry 111", [](Crane140& c, float v) { c.dims[111] = v; }, "entry 111"},
        {"entry 261", [](Crane140& c, float v) { c.dims[261] = v; }, "entry 261"},
        {"W", [](Crane140& c, float v) { c.lift.CounterweightRadiusW = v; }, "radius W"},
        {"Y", [](Crane140& c, float v) { c.lift.CounterweightRadiusY = v; }, "radius Y"},
        {"tower", [](Crane140& c, float v) { c.lift.TowerLength = v; }, "tower length"},
        {"sub-variant", [](Crane140& c, float) { c.dims[128] = 1e9f; }, "entry 128"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane140 c;
        k.spoil(c, nan);
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s.ok());
        EXPECT_NE(s.error().description.find(k.says), std::string::npos) << s.error().description;
        EXPECT_FALSE(c.model.GeometryValid);
    }
}

} // namespace
} // namespace veltrano
