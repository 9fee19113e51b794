// The type-131 model set-up: the overrides it writes into the dimension
// vector, the boom-angle limits, the model variant, the rear frame's lean
// (and the warning when it cannot lean), the fixed jib's backstay position,
// the mast and anchors by variant, the rear body's trim, the slew wheels, the
// head frames and sheaves, and the refusals of unusable input.
#include "models/crane131_fixture.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {
namespace {

using test::Crane131;

void ExpectPoint(const Point4& p, double x, double y, double z, double tol = 1e-4) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
    EXPECT_EQ(p.w, 1.0f);
}

TEST(Model131Setup, OverridesGoIntoTheDimensionVectorBeforeScaling) {
    struct Row {
        const char* name;
        float d36, n, e;
        float want36, want16, want4;
    } rows[] = {
        {"thin outline raised, N and E stored", 0.2f, 12, 3, 0.5f, 12, 3},
        {"outline kept, N 0 and E negative leave the file's", 0.75f, 0, -2, 0.75f, 7, 8.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.dims[36] = r.d36;
        c.lift.JibBackstayLength = r.n;
        c.lift.CrawlerExtension = r.e;
        ASSERT_TRUE(BuildModel131(c.ctx));
        EXPECT_EQ(c.D(36), r.want36);
        EXPECT_EQ(c.D(16), r.want16);
        EXPECT_EQ(c.D(4), r.want4);
        EXPECT_FLOAT_EQ(c.S(36), static_cast<float>(r.want36 / c.ctx.DrawingScale));
        EXPECT_FLOAT_EQ(c.model.LatticeScalars.CrawlerInnerOffset,
                        static_cast<float>(r.want4 / c.ctx.DrawingScale));
    }
}

TEST(Model131Setup, BoomAngleHeldToTheFileUnlessTheSnapIsOff) {
    struct Row {
        const char* name;
        bool snapOff;
        float angle, want, wantMin, wantMax;
    } rows[] = {{"below the least", false, 20, 40, 40, 87},
                {"above the greatest", false, 89, 87, 40, 87},
                {"within", false, 60, 60, 40, 87},
                {"snap off keeps angle and limits", true, 20, 20, -1, 99}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.lift.BoomAngleSnapOff = r.snapOff;
        c.lift.BoomAngleMin = -1;
        c.lift.BoomAngleMax = 99;
        c.pose.BoomAngle = r.angle;
        ASSERT_TRUE(BuildModel131(c.ctx));
        EXPECT_EQ(c.pose.BoomAngle, r.want);
        EXPECT_EQ(c.lift.BoomAngleMin, r.wantMin);
        EXPECT_EQ(c.lift.BoomAngleMax, r.wantMax);
    }
}

TEST(Model131Setup, ModelVariantRoundsHalvesToEven) {
    for (auto [raw, want] : {std::pair{331.4f, 331}, {330.5f, 330}, {331.5f, 332}, {0.0f, 0}}) {
        SCOPED_TRACE(raw);
        Crane131 c;
        c.dims[68] = raw;
        ASSERT_TRUE(BuildModel131(c.ctx));
        EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, want);
    }
}

TEST(Model131Setup, RearFrameLeansBackOverItsTopAndKeepsTheTowerLengthAlone) {
    // Drawing scale 1: the frame's foot at x0 = D6 - D115, its top D104
    // behind the slewing centre when it can reach that far.
    struct Row {
        const char* name;
        float length, d104;
        bool upright;
    } rows[] = {{"sample frame", 48, 15.5f, false},
                {"top right above the foot", 20, -3, false},
                {"leaning toward the boom", 20, -8, false},
                {"too short to reach back: upright", 10, 15.5f, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[120] = r.length;
        c.dims[104] = r.d104;
        c.lift.TowerLength = 77; // the configuration's, shown and saved elsewhere
        ASSERT_TRUE(BuildModel131(c.ctx));
        EXPECT_EQ(c.lift.TowerLength, 77.0f);
        const LatticeModelScalars& k = c.model.LatticeScalars;
        EXPECT_EQ(k.MastLength, r.length);
        EXPECT_EQ(k.MastUpright, r.upright);
        const double x0 = c.D(6) - c.D(115), h = x0 + r.d104;
        const double a = r.upright ? 0.0 : std::asin(h / r.length);
        EXPECT_NEAR(k.MastAngle, a, 1e-6);
        const LatticeCranePoints& q = c.pts();
        const double topX = r.upright ? x0 : -r.d104;
        const double topY = c.D(7) + r.length * std::cos(a);
        ExpectPoint(q.UpperWorksChain[kUpper131RearFrameTopCentre], topX, topY, 0);
        ExpectPoint(q.RearFramePins[0], topX, topY, c.D(116));
        ExpectPoint(q.RearFramePins[3], x0, c.D(7), -c.D(116));
        // The upper section's boom-side corner, S110 short of the top and
        // S107 toward the boom.
        const double t = r.length - c.D(110), e = c.D(107);
        ExpectPoint(q.RearFrame[0], x0 - t * std::sin(a) + e * std::cos(a),
                    c.D(7) + t * std::cos(a) + e * std::sin(a), c.D(108));
        const auto warnings = Crane131Warnings(c.model);
        ASSERT_EQ(warnings.size(), r.upright ? 1u : 0u);
        if (r.upright) {
            EXPECT_EQ(warnings[0], "The rear frame of 10 ft is too short to lean back to its top "
                                   "18.5 ft behind its foot; it is drawn upright. Check dimension "
                                   "120.");
        }
    }
}

TEST(Model131Setup, FixedJibBackstaysEndWhereTheFixedJibSays) {
    // Drawing scale 1, luffing-jib foot piece 5 and head piece 10.
    struct Row {
        const char* name;
        float fixedJib, luffingJib, d92, want;
    } rows[] = {{"no fixed jib: the head end of the chords", 0, 100, 10, 90},
                {"a long fixed jib: its length short of the tip", 30, 100, 10, 70},
                {"longer still: held to the foot piece", 98, 100, 10, 5},
                {"a short fixed jib: three quarters along", 20, 100, 10, 75},
                {"short, a long head piece: its head end", 20, 100, 30, 70},
                {"no luffing jib: the foot piece", 20, 0, 10, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[91] = 5;
        c.dims[92] = r.d92;
        c.lift.FixedJibLength = r.fixedJib;
        c.lift.LuffingJibLength = r.luffingJib;
        ASSERT_TRUE(BuildModel131(c.ctx));
        const LatticeCranePoints& q = c.pts();
        ExpectPoint(q.BoomTipChain[kLuffing131BackstayAnchorCentre], r.want, c.D(89), 0);
        ExpectPoint(q.JibBackstayAnchorLeft, r.want, c.D(89), c.D(90));
        ExpectPoint(q.JibBackstayAnchorRight, r.want, c.D(89), -c.D(90));
    }
}

TEST(Model131Setup, JibPointsWithAndWithoutTheFixedJib) {
    struct Row {
        const char* name;
        float fixedJib;
    } rows[] = {{"no fixed jib: all at the luffing jib's tip", 0}, {"fixed jib 30", 30}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.ctx.DrawingScale = 2.0;
        c.lift.LuffingJibLength = 120;
        c.lift.FixedJibLength = r.fixedJib;
        ASSERT_TRUE(BuildModel131(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const bool fj = r.fixedJib > 0;
        const double L = r.fixedJib / 2.0;
        // Luffing jib: tip 60 along, head end S92 short of it.
        ExpectPoint(q.BoomTipChain[kLuffing131TipAxis], 60, 0, 0);
        ExpectPoint(q.JibTipLeft, 60, 0, c.S(93));
        ExpectPoint(q.JibTipEnd[2], 60, c.S(100), c.S(93));
        ExpectPoint(q.BoomTipChain[JibChordTopLeftHead], 60 - c.S(92), c.S(89), c.S(90));
        ExpectPoint(q.BoomTipChain[JibChordBottomRightButt], c.S(91), -c.S(88), -c.S(90));
        // Fixed jib in its frame at the luffing jib's tip.
        ExpectPoint(q.LuffingHeadJibChain[kFixedJib131TipAxis], L, 0, 0);
        ExpectPoint(q.LuffingHeadJibTipPinLeft, L, 0, fj ? c.S(67) : 0);
        ExpectPoint(q.LuffingHeadJibChain[JibChordTopLeftHead], fj ? L - c.S(26) : 0,
                    fj ? c.S(23) : 0, fj ? c.S(24) : 0);
        ExpectPoint(q.BoomTipChain[kLuffing131FixedJibStrutCentre], 0, fj ? c.S(16) : 0, 0);
        ExpectPoint(q.JibStrutTopRight, 0, fj ? c.S(16) : 0, fj ? -c.S(93) : 0);
        // Its foot pins are the luffing jib's tip pins.
        ExpectPoint(q.LuffingHeadJibFootPinLeft, 0, 0, c.S(93));
        // Tip sheaves: the luffing jib's own without a fixed jib, else the
        // fixed jib's tip on its axis.
        const Point4& s2 = c.model.Sheaves.HeadSheavePoints.Model[1];
        if (fj)
            ExpectPoint(s2, L, 0, 0);
        else
            ExpectPoint(s2, c.D(98) / 2.0, c.D(99) / 2.0, 0);
    }
}

TEST(Model131Setup, BoomHeadFramesAndLuffingJibFoot) {
    // Drawing scale 1: the frame at the luffing jib's foot with apexes 12 up,
    // 1.5 along, 2 across, the rectangle 3 below the apexes, the feet 4 up.
    Crane131 c;
    c.ctx.DrawingScale = 1.0;
    c.lift.BoomLength = 200;
    c.dims[84] = 12;
    c.dims[160] = 1.5f;
    c.dims[161] = 2;
    c.dims[163] = 3;
    c.dims[162] = 4 - c.D(69);
    c.dims[21] = 6;
    ASSERT_TRUE(BuildModel131(c.ctx));
    const LatticeCranePoints& q = c.pts();
    ExpectPoint(q.LuffingJibFootTop[0], 0, 12, 2);
    ExpectPoint(q.LuffingJibFootBox[1], 1.5, 9, 2);  // upper rectangle, tip side
    ExpectPoint(q.LuffingJibFootBox[4], -1.5, 4, 2); // leg foot, foot side
    ExpectPoint(q.LuffingJibFootBox[6], 1.5, 4, -2);
    // The same frame on the boom head, S85 over the boom axis at the tip.
    ExpectPoint(q.BoomChain[kBoom131HeadFrameTopCentre], 200, c.D(85), 0);
    ExpectPoint(q.BoomHeadFrameTop[1], 200, c.D(85), -2);
    ExpectPoint(q.BoomHeadFrameBox[3], 198.5, c.D(85) - 3, -2);
    ExpectPoint(q.BoomHeadFrameBox[5], 201.5, 4, 2);
    // Its legs end at the top of the boom head; the boom's chords end S21
    // short of the tip.
    ExpectPoint(q.JibStrutFootPinLeft, 200, c.D(69) - c.D(78), 2);
    ExpectPoint(q.BoomChain[kBoom131TipAxis], 200, 0, 0);
    ExpectPoint(q.BoomChain[BoomChordTopLeftHead], 194, c.D(18), c.D(19));
    // The luffing jib's foot pin D86 beyond the boom length, D87 + D78 below
    // the axis; its lattice foot a third of the way to the tip width.
    const double fx = 200 + c.D(86), fy = -(c.D(87) + c.D(78));
    ExpectPoint(q.BoomChain[kBoom131JibFootCentre], fx, fy, 0);
    ExpectPoint(q.LuffingJibFoot[0], fx, fy, 2);
    ExpectPoint(q.JibFootRight, fx, fy, -(c.D(90) - 0.333 * (c.D(90) - c.D(93))));
    // Boom-head sheave one, D72 along and D73 across less D78.
    ExpectPoint(c.model.Sheaves.BoomHeadSheavePoints.Model[0], 200 + c.D(72), c.D(73) - c.D(78), 0);
}

TEST(Model131Setup, MastAndAnchorsByVariant) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        SCOPED_TRACE(variant);
        Crane131 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[68] = variant;
        ASSERT_TRUE(BuildModel131(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const double mx = c.D(14), my = c.D(15), half = c.D(46);
        if (variant == 331.0f) {
            ExpectPoint(q.BoomHoistBlockLeft, 1.05 * mx, 1.05 * my, 0);
            ExpectPoint(q.BoomHoistBlockRight, mx, my, 0);
        } else {
            ExpectPoint(q.BoomHoistBlockLeft, mx, my, 0.75 * half);
            ExpectPoint(q.BoomHoistBlockRight, mx, my, -0.75 * half);
        }
        ExpectPoint(q.MastTopRight, 1.05 * mx, 1.05 * my, -half);
        ExpectPoint(q.MastFootLeft, c.D(6) - c.D(76), c.D(7) + c.D(77), half);
        if (variant == 332.0f)
            ExpectPoint(q.BoomHoistAnchorLeft, -c.D(12), c.D(48) + c.D(49), 0.5 * half);
        else
            ExpectPoint(q.BoomHoistAnchorLeft, -c.D(12), c.D(8), half);
    }
}

TEST(Model131Setup, RearBodyTrimmedOnTheSideTheSignOfEntry82Says) {
    struct Row {
        float d82;
        double z1, z2;
    } rows[] = {{0, 6, -6}, {1.5f, 4.5, -6}, {-1.5f, 6, -4.5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d82);
        Crane131 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[82] = r.d82;
        ASSERT_TRUE(BuildModel131(c.ctx));
        const auto& u = c.pts().UpperWorksChain;
        // It runs from D47 behind the axis back to the rear centre block.
        ExpectPoint(u[TailBoxFrontLowLeft], -(c.D(133) - c.D(137)), c.D(28), r.z1);
        ExpectPoint(u[TailBoxFrontHighRight], -(c.D(133) - c.D(137)), c.D(28) + c.D(32), r.z2);
        ExpectPoint(u[TailBoxRearHighLeft], -c.D(47), c.D(28) + c.D(32), r.z1);
    }
}

TEST(Model131Setup, SlewWheelsOnTheRingsMeanRadiusAtTheirAngle) {
    struct Row {
        float angle;
        double x1, z1, x2, z2;
    };
    // Ring diameters 15 and 11: the wheels stand on the circle of radius 6.5,
    // one wheel radius above the ring's top.
    for (Row r : {Row{0, 6.5, 0, 6.5, 0}, Row{90, 0, -6.5, 0, 6.5}}) {
        SCOPED_TRACE(r.angle);
        Crane131 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[158] = r.angle;
        ASSERT_TRUE(BuildModel131(c.ctx));
        const auto& w = c.pts().Rollers;
        const double h = c.D(123) + c.D(126) + c.D(159) / 2;
        ExpectPoint(w[0], r.x1, h, r.z1);
        ExpectPoint(w[1], r.x2, h, r.z2);
        ExpectPoint(w[2], -r.x2, h, r.z2);
        ExpectPoint(w[3], -r.x1, h, r.z1);
        const LatticeModelScalars& k = c.model.LatticeScalars;
        EXPECT_EQ(k.RollerAngle, r.angle);
        EXPECT_EQ(k.RollerRadius, c.D(159) / 2);
        EXPECT_EQ(k.RingOuterRadius, 7.5f);
        EXPECT_EQ(k.CarBodyHeight, c.D(123));
        EXPECT_EQ(k.DrumRadius, c.D(155));
        EXPECT_EQ(k.DrumHalfWidth, c.D(156));
    }
}

TEST(Model131Setup, UnusableInputIsRefusedWithAMessageAndLeavesNoModel) {
    struct Row {
        const char* name;
        void (*spoil)(Crane131&);
        const char* says;
    } rows[] = {
        {"drawing scale 0", [](Crane131& c) { c.ctx.DrawingScale = 0; }, "drawing scale"},
        {"an entry not a number", [](Crane131& c) { c.dims[121] = std::nanf(""); },
         "dimension entry 121"},
        {"a model variant out of range", [](Crane131& c) { c.dims[68] = 1e6f; }, "model variant"},
        {"a boom length not a number", [](Crane131& c) { c.lift.BoomLength = INFINITY; },
         "boom length"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        ASSERT_TRUE(PoseModel131(c.ctx));
        r.spoil(c);
        const Status s = BuildModel131(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find(r.says), std::string::npos) << s.error().description;
        EXPECT_FALSE(c.model.GeometryValid);
    }
}

} // namespace
} // namespace veltrano
