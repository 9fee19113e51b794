/*
 * Checks how BuildModel126 turns a table of dimensions in feet, plus the lift and pose values,
 * into scaled model points, matrices and scalars for one crane. A test makes a fresh Crane126,
 * changes a few inputs, runs the build through c.ctx and reads back the same fixture: D(n) gives
 * entry n in feet, S(n) the entry divided by the drawing scale. The build also writes into its
 * inputs, so several tests look at c.dims, c.lift and c.pose afterwards. The last test goes
 * through PoseModel126 and checks that a refused crane leaves earlier results untouched.
 */
#include "models/crane126_fixture.h"

#include "geometry/angles.h"

#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane126;
using test::ExpectPoint;

// Slot 0 of the dimension vector holds the entry count, so entry n sits at index n and a full
// table has 84 elements. Dropping the last element and setting slot 0 to 82 keeps the two in
// agreement, so the refusal comes from the missing entry 83 and not from a count mismatch. The
// message must name both the last entry found and the range needed.
TEST(Model126Setup, ReadsExactlyEntriesOneTo83) {
    EXPECT_EQ(kModel126DimensionEntries.size(), 83u);
    EXPECT_EQ(kModel126DimensionEntries.front(), 1);
    EXPECT_EQ(kModel126DimensionEntries.back(), 83);
    Crane126 c;
    EXPECT_TRUE(BuildModel126(c.ctx));
    c.dims.pop_back();
    c.dims[0] = 82.0f;
    const Status s = BuildModel126(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("ends at entry 82"), std::string::npos);
    EXPECT_NE(s.error().description.find("1 to 83"), std::string::npos);
}

// The floor is written back to the dimension vector, not just to the scaled copy, so later readers
// of either see the same width. At the fixture's 52 units per foot, 0.3 becomes 0.5 in c.dims and
// 26 in the scaled value.
TEST(Model126Setup, OutlineWidthIsRaisedToHalfAFootInTheVectorItself) {
    struct Case {
        float given, want;
    };
    for (const Case& k : {Case{0.3f, 0.5f}, Case{0.5f, 0.5f}, Case{1.25f, 1.25f}}) {
        SCOPED_TRACE(k.given);
        Crane126 c;
        c.dims[36] = k.given;
        ASSERT_TRUE(BuildModel126(c.ctx));
        EXPECT_EQ(c.dims[36], k.want);
        EXPECT_FLOAT_EQ(c.S(36), static_cast<float>(k.want / c.ctx.DrawingScale));
    }
}

TEST(Model126Setup, CrawlerExtensionAndBackstayOverrideTheirEntries) {
    Crane126 c;
    // Taken before the first build, because a non-zero CrawlerExtension overwrites entry 4 and the
    // file's value is then gone from the vector.
    const float fromFile = c.D(4);
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.dims[4], fromFile); // E = 0 leaves the file's value
    c.lift.CrawlerExtension = 3.5f;
    c.lift.JibBackstayLength = 12.0f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.dims[4], 3.5f);
    // The override has to be in place before scaling: 3.5 ft times 52 gives 182, so a build that
    // scaled first would still show the file's value here.
    EXPECT_FLOAT_EQ(c.model.LatticeScalars.CrawlerInnerOffset, static_cast<float>(3.5 * 52.0));
    EXPECT_EQ(c.dims[16], 12.0f);
    // N = 0 afterwards leaves the value an earlier run stored.
    c.lift.JibBackstayLength = 0.0f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.dims[16], 12.0f);
}

TEST(Model126Setup, BoomAngleIsHeldToTheCraneLimitsUnlessSnapIsOff) {
    struct Case {
        float lo, hi, angle;
        bool snapOff;
        float want;
    };
    // The angle is raised to the lower limit first and then cut to the upper one. In the crossed
    // row 50 goes up to 80 and then down to 30; the opposite order would end at 80.
    const Case cases[] = {{30, 80, 85, false, 80},
                          {30, 80, 10, false, 30},
                          {30, 80, 55, false, 55},
                          {30, 80, 89, true, 89},
                          {80, 30, 50, false, 30}}; // crossed limits end at the greatest
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.lo << ".." << k.hi << " angle " << k.angle);
        Crane126 c;
        c.dims[34] = k.lo;
        c.dims[35] = k.hi;
        c.pose.BoomAngle = k.angle;
        c.lift.BoomAngleSnapOff = k.snapOff;
        // -1 marks the recorded limits as unwritten. With snapping on, the build replaces them
        // with entries 34 and 35, in the crossed row too; with it off, they must still be -1.
        c.lift.BoomAngleMin = -1;
        c.lift.BoomAngleMax = -1;
        ASSERT_TRUE(BuildModel126(c.ctx));
        EXPECT_EQ(c.pose.BoomAngle, k.want);
        EXPECT_EQ(c.lift.BoomAngleMin, k.snapOff ? -1.0f : k.lo);
        EXPECT_EQ(c.lift.BoomAngleMax, k.snapOff ? -1.0f : k.hi);
    }
}

TEST(Model126Setup, NoJibClearsTheJibOffsetAndLeavesTheTipUntilted) {
    Crane126 c;
    c.lift.FixedJibOffset = 15.0f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.lift.FixedJibOffset, 0.0f);
    const Matrix4& t = c.model.Matrices.BoomTipMatrix();
    // A cosine of 1 and a sine of 0 show that the 15 degrees were cleared before the tip matrix
    // was built. The translation is the boom length, 160 ft or 8320 units, along the boom and
    // entry 78 below its axis.
    EXPECT_FLOAT_EQ(t(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(t(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(t(0, 3), static_cast<float>(160.0 * 52.0));
    EXPECT_FLOAT_EQ(t(1, 3), -c.S(78));
}

TEST(Model126Setup, WithoutAJibTheTipSheavesSitAtTheBoomHeadAndJibPointsCollapse) {
    Crane126 c;
    // Leftovers of another crane in the jib-only records stay as they were.
    c.pts().JibTipLeft = Point4{7, 7, 7, 1};
    c.model.Sheaves.BoomHeadSheavePoints.Model[1] = Point4{9, 9, 9, 1};
    for (auto& p : c.pts().BoomTipChain)
        p = Point4{5, 5, 5, 1};
    ASSERT_TRUE(BuildModel126(c.ctx));
    const auto& q = c.pts();
    const float u = 52.0f;
    ExpectPoint(c.model.Sheaves.HeadSheavePoints.Model[0], c.D(72) * u, c.D(73) * u, 0, 1e-3f);
    ExpectPoint(c.model.Sheaves.HeadSheavePoints.Model[1], c.D(74) * u, c.D(75) * u, 0, 1e-3f);
    ExpectPoint(q.JibStrutTopLeft, 0, 0, c.S(24));
    ExpectPoint(q.JibFootLeft, 0, 0, c.S(24));
    ExpectPoint(q.JibTipCentre, 0, 0, 0);
    // Walks the enumerators as consecutive indices, so the jib chord slots must stay contiguous,
    // with JibChordTopLeftHead first and JibChordBottomRightButt last.
    for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
        ExpectPoint(q.BoomTipChain[static_cast<std::size_t>(s)], 0, 0, 0);
    EXPECT_EQ(q.JibTipLeft, (Point4{7, 7, 7, 1}));
    EXPECT_EQ(c.model.Sheaves.BoomHeadSheavePoints.Model[1], (Point4{9, 9, 9, 1}));
    ExpectPoint(q.JibBackstayAnchorCentre, 160.0f * u, 0, 0, 1e-2f);
}

TEST(Model126Setup, WithAJibBothTipSheavesSitAtTheJibTipAndTheTipDropsByThePinDrop) {
    Crane126 c;
    c.lift.FixedJibLength = 40.0f;
    c.lift.FixedJibOffset = 15.0f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    const auto& q = c.pts();
    const float u = 52.0f;
    ExpectPoint(c.model.Sheaves.HeadSheavePoints.Model[0], 40 * u, 0, 0, 1e-2f);
    ExpectPoint(c.model.Sheaves.HeadSheavePoints.Model[1], 40 * u, 0, 0, 1e-2f);
    EXPECT_FLOAT_EQ(c.model.Matrices.BoomTipMatrix()(1, 3), -(c.S(69) + c.S(78)));
    // The sine in row 0, column 1 is positive here, while the boom matrix has a negative one in
    // that place for a raised angle. A positive jib offset therefore tips the jib downwards from
    // the boom line.
    EXPECT_NEAR(c.model.Matrices.BoomTipMatrix()(0, 1), std::sin(15.0 * kPi / 180.0), 1e-6);
    // This sheave is given in boom coordinates, not tip coordinates: the 160 ft boom length is
    // added along x, and the tip's drop by entry 78 is taken off y.
    ExpectPoint(c.model.Sheaves.BoomHeadSheavePoints.Model[1], (160 + c.D(74)) * u,
                c.D(75) * u - c.S(78), 0, 1e-2f);
    ExpectPoint(q.JibTipLeft, 40 * u, 0, c.S(67), 1e-2f);
    ExpectPoint(q.JibStrutTopRight, 0, c.S(16), -c.S(24));
    ExpectPoint(q.BoomTipChain[JibChordBottomLeftHead], 40 * u - c.S(26), -c.S(22), c.S(24), 1e-2f);
}

TEST(Model126Setup, JibBackstayAnchorFollowsTheJibLengthRules) {
    struct Case {
        float BL, FJL, D83, wantX;
    };
    // A jib longer than a quarter of the boom puts the anchor at boom minus jib, 200 - 60 = 140; a
    // shorter one puts it at three quarters of the boom, 200 * 0.75 = 150. With 199.5 ft of jib
    // the remaining 0.5 is raised to entry 20, here 1. Setting entry 83 to 1 moves the first row's
    // anchor from 140 to 1.
    const Case cases[] = {{200, 60, 0, 140}, {200, 30, 0, 150},   {40, 30, 0, 10},
                          {200, 60, 1, 1},   {200, 199.5f, 0, 1}, {20, 2, 0, 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "BL " << k.BL << " FJL " << k.FJL);
        Crane126 c;
        c.ctx.DrawingScale = 1.0;
        // Entries 20 and 21 bound the anchor at the two ends of the boom. At 1 ft each they leave
        // the other rules visible in most rows.
        c.dims[20] = 1.0f;
        c.dims[21] = 1.0f;
        c.dims[83] = k.D83;
        c.lift.BoomLength = k.BL;
        c.lift.FixedJibLength = k.FJL;
        ASSERT_TRUE(BuildModel126(c.ctx));
        ExpectPoint(c.pts().JibBackstayAnchorCentre, k.wantX, c.S(18), 0);
        ExpectPoint(c.pts().JibBackstayAnchorLeft, k.wantX, c.S(18), c.S(19));
    }
    // A jib more than a quarter of the boom, with the anchor beyond the chord end.
    Crane126 c;
    c.ctx.DrawingScale = 1.0;
    c.dims[20] = 1.0f;
    c.dims[21] = 30.0f;
    c.lift.BoomLength = 100;
    c.lift.FixedJibLength = 26;
    ASSERT_TRUE(BuildModel126(c.ctx));
    // Boom minus jib would give 74, but the chord ends at 100 - 30 = 70, so the anchor is held
    // there.
    EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorCentre.x, 70.0f);
}

TEST(Model126Setup, ModelVariantsMoveTheMastAndBoomHoistPoints) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        SCOPED_TRACE(variant);
        Crane126 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[68] = variant;
        ASSERT_TRUE(BuildModel126(c.ctx));
        const auto& q = c.pts();
        EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, static_cast<int>(variant));
        const float bx = c.D(14), by = c.D(15);
        // Variant 331 puts both block points on the centreline, with the left one 5 percent
        // further out, in line with the mast top. The other two variants keep them level and
        // spread them sideways by 0.75 of entry 46.
        if (variant == 331.0f) {
            ExpectPoint(q.BoomHoistBlockLeft, 1.05f * bx, 1.05f * by, 0);
            ExpectPoint(q.BoomHoistBlockRight, bx, by, 0);
        } else {
            ExpectPoint(q.BoomHoistBlockLeft, bx, by, 0.75f * c.D(46));
            ExpectPoint(q.BoomHoistBlockRight, bx, by, -0.75f * c.D(46));
        }
        if (variant == 332.0f) {
            ExpectPoint(q.BoomHoistAnchorLeft, -c.D(12), c.D(48) + c.D(49), 0.5f * c.D(46));
        } else {
            ExpectPoint(q.BoomHoistAnchorLeft, -c.D(12), c.D(8), c.D(46));
        }
        // The mast top is the same for the three variants; only the block and anchor points move.
        ExpectPoint(q.MastTopRight, 1.05f * bx, 1.05f * by, -c.D(46));
    }
}

TEST(Model126Setup, VariantIsRoundedHalvesToEven) {
    Crane126 c;
    // A scaled entry 68 would read 663 at this scale, so a result of 332 also shows that the
    // variant comes from the unscaled value.
    c.ctx.DrawingScale = 0.5;
    c.dims[68] = 331.5f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, 332);
    // This half tells the rounding rules apart: 330.5 goes to the even 330, where rounding halves
    // up would give 331.
    c.dims[68] = 330.5f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, 330);
}

TEST(Model126Setup, TailBoxInsetNarrowsOnlyTheSideItsSignNames) {
    struct Case {
        float d82, zL, zR;
    };
    // The half width is 5.5. A positive entry 82 takes its size off the left side, 5.5 - 2 = 3.5,
    // and a negative one off the right side, -5.5 + 2 = -3.5.
    for (const Case& k : {Case{0, 5.5f, -5.5f}, Case{2, 3.5f, -5.5f}, Case{-2, 5.5f, -3.5f}}) {
        SCOPED_TRACE(k.d82);
        Crane126 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[82] = k.d82;
        ASSERT_TRUE(BuildModel126(c.ctx));
        const auto& u = c.pts().UpperWorksChain;
        const float front = -(c.D(29) - c.D(30));
        ExpectPoint(u[TailBoxFrontLowLeft], front, c.D(28), k.zL);
        ExpectPoint(u[TailBoxFrontHighRight], front, c.D(28) + c.D(32), k.zR);
        ExpectPoint(u[TailBoxRearLowRight], -c.D(47), c.D(28), k.zR);
        ExpectPoint(u[TailBoxRearHighLeft], -c.D(47), c.D(28) + c.D(32), k.zL);
    }
    Crane126 c;
    c.ctx.DrawingScale = 1.0;
    // A non-zero entry 80 gives the front face's distance behind the origin directly, in place of
    // entry 29 less entry 30.
    c.dims[80] = 12.0f;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(c.pts().UpperWorksChain[TailBoxFrontLowLeft].x, -12.0f);
}

TEST(Model126Setup, UpperWorksPointsAndMatrices) {
    Crane126 c;
    // At scale 1 a model unit is a foot, so points and scalars can be compared with unscaled
    // entries.
    c.ctx.DrawingScale = 1.0;
    c.pose.CranePositionX = 10;
    c.pose.CranePositionY = 2;
    c.pose.CranePositionZ = -4;
    c.pose.BoomAngle = 60;
    ASSERT_TRUE(BuildModel126(c.ctx));
    const auto& q = c.pts();
    auto D = [&](int n) { return c.D(n); };
    ExpectPoint(q.BoomFootPinLeft, D(6), D(7), D(65));
    ExpectPoint(q.MastFootRight, D(6) - D(76), D(7) + D(77), -D(46));
    ExpectPoint(q.UpperNoseTopLeft, D(33), D(11) + D(63), D(9));
    ExpectPoint(q.UpperNoseBaseRight, D(33) - D(64), D(11), -D(9));
    ExpectPoint(q.UpperWorksChain[UpperBoxFrontLowLeft], D(33) - D(62), D(8), D(9));
    ExpectPoint(q.UpperWorksChain[UpperBoxRearLowRight], -D(10), D(8), -D(9));
    ExpectPoint(q.UpperWorksChain[CounterweightRearFaceHighLeft], -D(29), D(48) + D(49),
                D(31) - D(52));
    ExpectPoint(q.UpperWorksChain[CounterweightFrontFaceHighRight], -(D(29) - D(30)), D(48) + D(49),
                -D(31) + D(50));
    ExpectPoint(q.CounterweightSideFrontLowRight, -(D(29) - D(30)) - D(51), D(48), -D(31));
    ExpectPoint(q.CounterweightSideRearHighRight, -D(29) + D(53), D(48) + D(49), -D(31));
    ExpectPoint(q.UpperPrismA[UpperPrismFrontMid], D(39), D(45), -D(41) - D(42));
    ExpectPoint(q.UpperPrismB[UpperPrismRearLow], -D(37), D(43) + D(79), -D(41));
    ExpectPoint(q.UpperPrismB[UpperPrismFrontHigh], D(40), D(44), -D(41));
    ExpectPoint(q.BasePosition, 10, 2, -4);
    ExpectPoint(q.BoomHeadJibPinRight, 160, -D(69) - D(78), -D(24));
    ExpectPoint(q.BoomHeadTopLeft, 160, D(69) - D(78), D(66));
    ExpectPoint(q.BoomChain[BoomChordBottomLeftHead], 160 - D(21), -D(17), D(19));
    ExpectPoint(q.BoomChain[BoomChordTopRightButt], D(20), D(18), -D(19));
    const Matrix4& b = c.model.Matrices.BoomMatrix();
    EXPECT_NEAR(b(0, 0), 0.5, 1e-6);
    EXPECT_NEAR(b(0, 1), -std::sqrt(3.0) / 2, 1e-6);
    EXPECT_EQ(b(0, 3), D(6));
    EXPECT_EQ(b(1, 3), D(7));
    const Matrix4& k = c.model.Matrices.CarrierMatrix();
    EXPECT_NEAR(k(0, 0), -1.0, 1e-6); // carrier angle 0 faces world -X
    EXPECT_EQ(k(0, 3), 10.0f);
    EXPECT_EQ(k(1, 3), 2.0f);
    EXPECT_EQ(k(2, 3), -4.0f);
    const LatticeModelScalars& s = c.model.LatticeScalars;
    EXPECT_EQ(s.HookUnit, D(1));
    EXPECT_EQ(s.CrawlerLength, D(2));
    EXPECT_EQ(s.CrawlerTrackWidth, D(5));
    EXPECT_EQ(c.model.BuiltInPartOption, D(81));
}

// The first run stores its overrides in the inputs, such as 4 in entry 4, and the second run
// starts from them. Replacing a value survives that; adding to it would not. The points are copied
// before the second run, since c.pts() refers to the live model.
TEST(Model126Setup, RunsTwiceToTheSameResult) {
    Crane126 c;
    c.lift.FixedJibLength = 50;
    c.lift.FixedJibOffset = 10;
    c.lift.CrawlerExtension = 4;
    ASSERT_TRUE(BuildModel126(c.ctx));
    const LatticeCranePoints first = c.pts();
    const std::vector<float> firstScaled = c.model.ScaledDimensions;
    ASSERT_TRUE(BuildModel126(c.ctx));
    EXPECT_EQ(0, std::memcmp(&first, &c.pts(), sizeof first));
    EXPECT_EQ(firstScaled, c.model.ScaledDimensions);
}

// A crane that cannot be posed reports why and leaves no half-built model.
TEST(Model126Setup, RefusesBadScaleShortOrBrokenDimensionsWithoutWritingAnything) {
    struct Case {
        const char* name;
        void (*spoil)(Crane126&);
        const char* message;
    };
    // Each row breaks one input and names a piece of the expected message. NaN needs its own row
    // because a plain "scale <= 0" test is false for it. A luffing jib raises the needed range
    // from 83 entries to 99, so the ordinary table becomes too short.
    const Case cases[] = {
        {"zero scale", [](Crane126& c) { c.ctx.DrawingScale = 0.0; }, "drawing scale"},
        {"negative scale", [](Crane126& c) { c.ctx.DrawingScale = -1.0; }, "drawing scale"},
        {"NaN scale", [](Crane126& c) { c.ctx.DrawingScale = std::nan(""); }, "drawing scale"},
        {"short vector",
         [](Crane126& c) {
             // 61 elements are slot 0 plus entries 1 to 60, and the count is set to match. The
             // 70-element row leaves the count alone, and the message must still report 69, the
             // last entry really present.
             c.dims.resize(61);
             c.dims[0] = 60;
         },
         "ends at entry 60"},
        {"count beyond the entries", [](Crane126& c) { c.dims.resize(70); }, "ends at entry 69"},
        {"empty file", [](Crane126& c) { c.dims = {0.0f}; }, "ends at entry 0"},
        {"NaN entry", [](Crane126& c) { c.dims[29] = std::nanf(""); }, "entry 29"},
        {"infinite boom", [](Crane126& c) { c.lift.BoomLength = INFINITY; }, "boom length"},
        {"luffing sheaves missing", [](Crane126& c) { c.lift.LuffingJibLength = 50; }, "1 to 99"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane126 c;
        // A good pose first fills the points and radius, so that a later partial write would show
        // up against them.
        ASSERT_TRUE(PoseModel126(c.ctx));
        const LatticeCranePoints before = c.pts();
        const float radius = c.pose.LoadRadius;
        const float d36 = c.dims.size() > 36 ? c.dims[36] : 0;
        k.spoil(c);
        // Set after the good pose because clamping writes to the pose; finding 85 unchanged shows
        // that the refusal came before that step.
        c.pose.BoomAngle = 85;
        const Status s = PoseModel126(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find(k.message), std::string::npos)
            << s.error().description;
        // The old points stay in memory after a refusal, so this flag is what tells a reader not
        // to use them.
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(0, std::memcmp(&before, &c.pts(), sizeof before));
        EXPECT_EQ(c.pose.LoadRadius, radius);
        EXPECT_EQ(c.pose.BoomAngle, 85.0f);
        // Some rows shrink the vector, one to a single element, so the size is checked again
        // before entry 36 is read.
        if (c.dims.size() > 36) {
            EXPECT_EQ(c.dims[36], d36);
        }
    }
}

} // namespace
} // namespace veltrano
