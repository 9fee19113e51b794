// The type-128 set-up: its clamps and overrides, boom-angle limits, the mast's
// lean, the jib backstay anchor, the boxes and rollers, the refusal of a
// dimension list that ends early and the warnings for a crane drawn as given.
#include "models/crane128_fixture.h"

#include "geometry/angles.h"

#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane128;

// Unlike a plan check in x and y, this one covers z too, so left and right points cannot be
// swapped unnoticed. w must be exactly 1.
void ExpectNear(const Point4& p, double x, double y, double z, double tol = 1e-4) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
    EXPECT_EQ(p.w, 1.0f);
}

TEST(Model128Setup, OutlineWidthAndConfigurationOverridesGoIntoTheVectorBeforeScaling) {
    struct Case {
        float d36, e, n, want36, want4, want16;
    };
    // Zero for the extension or the backstay length means no override, leaving the sample's 6 and
    // 10 ft in entries 4 and 16. An outline width below 0.5 is raised to 0.5, and 0.7 passes
    // unchanged.
    const Case cases[] = {{0.2f, 0, 0, 0.5f, 6.0f, 10.0f},
                          {0.7f, 0, 0, 0.7f, 6.0f, 10.0f},
                          {0.5f, 7.5f, 12.0f, 0.5f, 7.5f, 12.0f}};
    for (const Case& k : cases) {
        Crane128 c;
        c.dims[36] = k.d36;
        c.lift.CrawlerExtension = k.e;
        c.lift.JibBackstayLength = k.n;
        ASSERT_TRUE(BuildModel128(c.ctx));
        EXPECT_EQ(c.D(36), k.want36);
        EXPECT_EQ(c.D(4), k.want4);
        EXPECT_EQ(c.D(16), k.want16);
        // The sample scale is 1/52, so a foot is 52 drawing units. The overridden 7.5 ft must come
        // out as 390, which needs the override in place before the entries are scaled.
        EXPECT_NEAR(c.S(4), k.want4 * 52.0, 1e-3);
        EXPECT_NEAR(c.pts().UpperNoseTopLeft.y, (c.D(11) + c.D(63)) * 52.0, 1e-3);
    }
}

TEST(Model128Setup, BoomAngleHeldToEntry164WithAJibAnd35Without) {
    struct Case {
        float jib, angle, wantMin, wantMax, wantAngle;
        bool free;
    };
    // Sample: least 30, greatest 82, greatest with a jib 78.
    const Case cases[] = {{0, 85, 30, 82, 82, false},  {40, 85, 30, 78, 78, false},
                          {40, 80, 30, 78, 78, false}, {0, 80, 30, 82, 80, false},
                          {0, 20, 30, 82, 30, false},  {40, 85, 7, 9, 85, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.jib << " " << k.angle << " " << k.free);
        Crane128 c;
        c.lift.FixedJibLength = k.jib;
        c.lift.FixedJibOffset = 10;
        c.pose.BoomAngle = k.angle;
        c.lift.BoomAngleSnapOff = k.free;
        // These odd limits stand in for values left in the lift state. A normal run replaces them
        // with the crane's own, while BoomAngleSnapOff leaves both them and the 85 degree angle
        // alone, even though 85 lies outside 7 to 9.
        c.lift.BoomAngleMin = 7;
        c.lift.BoomAngleMax = 9;
        ASSERT_TRUE(BuildModel128(c.ctx));
        EXPECT_EQ(c.lift.BoomAngleMin, k.wantMin);
        EXPECT_EQ(c.lift.BoomAngleMax, k.wantMax);
        EXPECT_EQ(c.pose.BoomAngle, k.wantAngle);
        // Without a jib the offset is cleared.
        EXPECT_EQ(c.lift.FixedJibOffset, k.jib == 0 ? 0.0f : 10.0f);
    }
}

TEST(Model128Setup, ADimensionListWithoutEntry164IsRefusedAndNothingIsWritten) {
    // 163 is one entry short of the last one the set-up requires. With the jib fitted, entry 164
    // is the greatest boom angle, so a list ending earlier has no limit to offer.
    for (int entries : {163, 156, 120}) {
        SCOPED_TRACE(entries);
        Crane128 c(entries);
        c.lift.FixedJibLength = 40;
        // The old limit is below the current angle of 70. If the refused run had still held the
        // angle to the limits, it would have come out as 55.
        c.lift.BoomAngleMax = 55; // another crane's limit
        c.pose.BoomAngle = 70;
        const Status s = PoseModel128(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("type 128"), std::string::npos);
        EXPECT_NE(s.error().description.find("entries 1 to 164"), std::string::npos);
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(c.lift.BoomAngleMax, 55.0f);
        EXPECT_EQ(c.pose.BoomAngle, 70.0f);
        EXPECT_EQ(c.pose.TipHeight, 0.0f);
        EXPECT_EQ(c.pose.LoadRadius, 0.0f);
    }
    // A complete list is still refused when an entry is not a number, and the message names the
    // entry so the user can find it in the dimension list.
    Crane128 nan;
    nan.dims[159] = std::nanf("");
    const Status s = BuildModel128(nan.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("entry 159"), std::string::npos);
}

TEST(Model128Setup, VariantRoundsHalvesToEven) {
    // 330.5 is the telling case: rounding halves up would give 331, the variant with its own boom
    // hoist frame, while halves to even give 330. 331.5 goes to 332 under either rule.
    for (auto [raw, want] : {std::pair{331.5f, 332}, {330.5f, 330}, {331.4f, 331}}) {
        Crane128 c;
        c.dims[68] = raw;
        ASSERT_TRUE(BuildModel128(c.ctx));
        EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, want);
    }
}

TEST(Model128Setup, BoomHoistFramePointsByVariant) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        SCOPED_TRACE(variant);
        Crane128 c;
        c.dims[68] = variant;
        ASSERT_TRUE(BuildModel128(c.ctx));
        const auto& q = c.pts();
        const double x = c.S(14), y = c.S(15), w = c.S(46);
        // Variant 331 sets the two blocks one beyond the other on the centreline, the outer at
        // 1.05 times the inner. Other variants set them side by side at the same x and y, 0.75 of
        // entry 46 to each side.
        if (variant == 331) {
            ExpectNear(q.BoomHoistBlockLeft, 1.05 * x, 1.05 * y, 0, 1e-3);
            ExpectNear(q.BoomHoistBlockRight, x, y, 0, 1e-3);
        } else {
            ExpectNear(q.BoomHoistBlockLeft, x, y, 0.75 * w, 1e-3);
            ExpectNear(q.BoomHoistBlockRight, x, y, -0.75 * w, 1e-3);
        }
        ExpectNear(q.MastTopLeft, 1.05 * x, 1.05 * y, w, 1e-3);
        // Variant 332 alone of the three moves the rear anchor up to entries 48 plus 49 and halves
        // its spread. Its x stays at entry 12 behind the slewing centre.
        const double rearY = variant == 332 ? c.S(48) + c.S(49) : c.S(8);
        ExpectNear(q.BoomHoistAnchorLeft, -c.S(12), rearY, variant == 332 ? 0.5 * w : w, 1e-3);
    }
}

TEST(Model128Setup, JibBackstayAnchorFollowsTheJibLength) {
    struct Case {
        float boom, jib, d83;
        double wantFeet; // along the boom from its foot pin
    };
    // Sample: foot section 3 ft, head section 3 ft.
    const Case cases[] = {
        {100, 30, 0, 70}, // 0.25 x 100 < 30: at 100 - 30
        {100, 99, 0, 3},  // 1 ft would be inside the foot section
        {100, 20, 0, 75}, // 0.25 x 100 >= 20: three quarters
        {10, 2, 0, 7},    // a quarter of 10 ft is short of the head section
        {100, 30, 1, 3},  // entry 83: at the chords' butt
        {100, 0, 0, 100}, // no jib: at the boom tip, on the axis
    };
    // The order of the rules matters. Entry 83 wins over the length rule, the limits of the foot
    // and head sections come after it, and 10/2 shows the upper one: three quarters is 7.5 ft,
    // held to 10 - 3 = 7.
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.boom << " " << k.jib << " " << k.d83);
        Crane128 c;
        c.lift.BoomLength = k.boom;
        c.lift.FixedJibLength = k.jib;
        c.dims[83] = k.d83;
        ASSERT_TRUE(BuildModel128(c.ctx));
        ExpectNear(c.pts().JibBackstayAnchorCentre, k.wantFeet * 52.0, k.jib ? c.S(18) : 0.0, 0,
                   2e-3);
        ExpectNear(c.pts().JibBackstayAnchorLeft, k.wantFeet * 52.0, k.jib ? c.S(18) : 0.0, c.S(19),
                   2e-3);
    }
}

TEST(Model128Setup, JibStrutFrameAndTipEndStandWhereTheirEntriesSay) {
    Crane128 c;
    c.lift.FixedJibLength = 40;
    ASSERT_TRUE(BuildModel128(c.ctx));
    const auto& q = c.pts();
    // The strut top lies behind the jib's origin, hence the negative x. The frame extends entry
    // 160 to either side of it, so its front face falls at -S(86) and its rear face at -S(86) - 2
    // x S(160).
    const double tx = -c.S(86) - c.S(160), ty = c.S(16);
    ExpectNear(q.JibStrutTopLeft, tx, ty, c.S(161), 1e-3);
    ExpectNear(q.JibStrutTopRight, tx, ty, -c.S(161), 1e-3);
    const double base = c.S(162) + c.S(69), shoulder = ty - c.S(163);
    ExpectNear(q.JibStrutBox[0], tx - c.S(160), base, c.S(161), 1e-3);
    ExpectNear(q.JibStrutBox[2], tx + c.S(160), base, -c.S(161), 1e-3);
    ExpectNear(q.JibStrutBox[5], tx + c.S(160), shoulder, c.S(161), 1e-3);
    ExpectNear(q.JibStrutBox[7], tx - c.S(160), shoulder, -c.S(161), 1e-3);
    const double jt = 40 * 52.0;
    ExpectNear(q.JibTipEnd[0], jt, -c.S(100), c.S(67), 1e-2);
    ExpectNear(q.JibTipEnd[3], jt, c.S(100), -c.S(67), 1e-2);
    // The strut stands on the boom head above the sheave axle.
    const double lb = 120 * 52.0;
    ExpectNear(q.JibStrutFootPinLeft, lb, c.S(69) - c.S(78), c.S(161), 1e-2);
    // Without a jib the strut top drops to the jib axis and the chords to
    // the origin.
    Crane128 none;
    ASSERT_TRUE(BuildModel128(none.ctx));
    EXPECT_EQ(none.pts().JibStrutTopCentre.y, 0.0f);
    ExpectNear(none.pts().BoomTipChain[JibChordTopLeftHead], 0, 0, 0);
}

TEST(Model128Setup, MastLeansBackUntilItsHeadStandsAboveEntry104) {
    for (float mast : {40.0f, 25.0f, 60.0f}) {
        SCOPED_TRACE(mast);
        Crane128 c;
        // The mast length of this type is entry 120. TowerLength is set to a different value to
        // show that it is neither used nor overwritten.
        c.dims[120] = mast;
        c.lift.TowerLength = 77.0f; // the configuration's value is not the mast
        ASSERT_TRUE(BuildModel128(c.ctx));
        EXPECT_EQ(c.lift.TowerLength, 77.0f);
        EXPECT_EQ(c.model.LatticeScalars.MastLength, mast);
        // Reach from the mast foot to the head: 3.5 - 2 + 18 = 19.5 ft. A 25 ft mast then rises by
        // the root of 625 - 380.25, about 15.6 ft, above its foot.
        const double d = c.D(6) - c.D(115) + c.D(104);
        const Point4& head = c.pts().RearFramePins[0];
        EXPECT_NEAR(head.x / 52.0, -c.D(104), 1e-3);
        EXPECT_NEAR(head.y / 52.0, c.D(7) + std::sqrt(mast * mast - d * d), 1e-3);
        EXPECT_NEAR(head.z / 52.0, c.D(116), 1e-4);
        const Point4& foot = c.pts().RearFramePins[2];
        EXPECT_NEAR(foot.x / 52.0, c.D(6) - c.D(115), 1e-4);
        EXPECT_FALSE(c.model.LatticeScalars.MastUpright);
        EXPECT_TRUE(Crane128Warnings(c.model).empty());
    }
}

TEST(Model128Setup, AMastTooShortForItsReachStandsUprightAndIsWarned) {
    Crane128 c;
    c.dims[120] = 15.0f; // reach 3.5 - 2 + 18 = 19.5 ft
    ASSERT_TRUE(BuildModel128(c.ctx));
    // 15 ft cannot span the 19.5 ft reach, so the angle is set to 0 and the head stands directly
    // over the foot at the full mast length. Exactly one warning carries both figures.
    EXPECT_TRUE(c.model.LatticeScalars.MastUpright);
    EXPECT_EQ(c.model.LatticeScalars.MastAngle, 0.0f);
    const Point4& head = c.pts().RearFramePins[0];
    EXPECT_NEAR(head.x / 52.0, c.D(6) - c.D(115), 1e-4);
    EXPECT_NEAR(head.y / 52.0, c.D(7) + 15.0, 1e-3);
    const auto warnings = Crane128Warnings(c.model);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("15 ft"), std::string::npos);
    EXPECT_NE(warnings[0].find("19.5 ft"), std::string::npos);
    EXPECT_NE(warnings[0].find("upright"), std::string::npos);
}

TEST(Model128Setup, RollersSitOnTheRingsMeanRadiusOneRollerRadiusAboveIt) {
    for (float angle : {30.0f, 0.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        Crane128 c;
        c.dims[158] = angle;
        ASSERT_TRUE(BuildModel128(c.ctx));
        // Entries 124 and 125 are the ring's outer and inner diameters, and this is the mean of
        // the two radii. Diameters of 13 and 11 ft, for instance, give 2/4 + 11/2 = 6, midway
        // between 6.5 and 5.5.
        const double r = ((c.D(124) - c.D(125)) / 4 + c.D(125) / 2) * 52.0;
        const double h = (c.D(123) + c.D(126) + c.D(159) / 2) * 52.0;
        const double a = angle * kPi / 180.0;
        const auto& R = c.pts().Rollers;
        // The rollers go round the ring from the front quarter at negative z. At 0 degrees they
        // meet in pairs on the x axis and at 90 degrees on the z axis, the two ends of the angle's
        // useful range.
        ExpectNear(R[0], r * std::cos(a), h, -r * std::sin(a), 1e-2);
        ExpectNear(R[1], r * std::cos(a), h, r * std::sin(a), 1e-2);
        ExpectNear(R[2], -r * std::cos(a), h, r * std::sin(a), 1e-2);
        ExpectNear(R[3], -r * std::cos(a), h, -r * std::sin(a), 1e-2);
        EXPECT_EQ(c.model.LatticeScalars.RollerRadius, c.D(159) / 2);
    }
}

TEST(Model128Setup, HouseTrimMovesOneSideInByItsSign) {
    for (float trim : {0.0f, 2.0f, -2.0f}) {
        SCOPED_TRACE(trim);
        Crane128 c;
        // At scale 1 the points are in feet, so the trim of 2 can be compared exactly without a
        // factor of 52.
        c.ctx.DrawingScale = 1.0;
        c.dims[82] = trim;
        ASSERT_TRUE(BuildModel128(c.ctx));
        const auto& up = c.pts().UpperWorksChain;
        const float half = c.D(27) / 2;
        // A positive trim brings in the left side and a negative one the right, by its size; the
        // opposite side keeps the full half width. Both the front and the rear corner move, so the
        // side stays parallel to the centreline.
        EXPECT_EQ(up[TailBoxFrontLowLeft].z, trim > 0 ? half - 2 : half);
        EXPECT_EQ(up[TailBoxRearHighLeft].z, trim > 0 ? half - 2 : half);
        EXPECT_EQ(up[TailBoxFrontHighRight].z, trim < 0 ? -half + 2 : -half);
        // The house's rear face is the rear box's front face.
        EXPECT_EQ(up[TailBoxFrontLowLeft].x, c.pts().RearBox[1].x);
    }
}

TEST(Model128Setup, CraneDrawnAsGivenIsWarnedNotRefused) {
    Crane128 c;
    c.dims[159] = 0.0f;
    // With the inner diameter at 14 the mean radius is still finite, (13 - 14)/4 + 14/2 = 6.75, so
    // the rollers can be placed and the crane drawn. The warnings come in a fixed order, roller
    // first.
    c.dims[125] = 14.0f; // ring inner diameter above the outer 13 ft
    ASSERT_TRUE(PoseModel128(c.ctx));
    const auto warnings = Crane128Warnings(c.model);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("roller diameter"), std::string::npos);
    EXPECT_NE(warnings[1].find("ring's inner diameter"), std::string::npos);
    for (const Point4& p : c.pts().RollersPage) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST(Model128Setup, RunningTwiceGivesTheSameModel) {
    Crane128 c;
    c.lift.FixedJibLength = 50;
    c.lift.FixedJibOffset = 15;
    c.pose.BoomAngle = 85; // held to 78 on the first run
    ASSERT_TRUE(BuildModel128(c.ctx));
    // The second run starts from what the first left behind: an angle already held to 78 and a
    // vector with the overrides already in it. Comparing the vector and whole tables byte for byte
    // catches any value that is scaled or adjusted twice.
    const CraneModelState first = c.model;
    const std::vector<float> dims = c.dims;
    ASSERT_TRUE(BuildModel128(c.ctx));
    EXPECT_EQ(dims, c.dims);
    EXPECT_EQ(0, std::memcmp(&first.Lattice, &c.model.Lattice, sizeof first.Lattice));
    EXPECT_EQ(0, std::memcmp(&first.Matrices, &c.model.Matrices, sizeof first.Matrices));
    EXPECT_EQ(c.pose.BoomAngle, 78.0f);
}

} // namespace
} // namespace veltrano
