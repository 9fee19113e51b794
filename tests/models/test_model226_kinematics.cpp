// The lift values of the type-226 crane against hand calculations from its
// dimension entries, the telescoping of its sections, the short-jib boundary,
// the faults mended in the set-up and the inputs it refuses.
#include "models/crane226_fixture.h"
#include "models/tele_lift_values.h"

#include "geometry/angles.h"
#include "geometry/telescoping.h"

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::Crane226;

using LiftRow = test::FixedJibLiftRow;

// In each row the boom length agrees with the section percentages: 38 ft retracted plus 18 ft for
// a section fully out, so {100, 100, 100, 50} goes with 38 + 3.5 * 18 = 101. A new row should keep
// this, or the sections may be trimmed to fit. A hook height of 10 stays as asked, while 500 lies
// above the head and brings the cap into play.
const LiftRow kRows[] = {
    {"retracted, block hook", 0, 180, 60, 38, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, -1, 0, 0, 10},
    {"ball adds the sheave radius", 0, 180, 60, 38, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 10},
    {"full boom, low angle, turned",
     35,
     150,
     20,
     110,
     {100, 100, 100, 100, 0, 0},
     0,
     0,
     0,
     0,
     -1,
     0,
     0,
     10},
    {"half out, steep", 270, 45, 78, 74, {100, 100, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 10},
    {"adapter distance moves the head",
     0,
     180,
     45,
     92,
     {100, 100, 100, 0, 0, 0},
     0,
     0,
     2.5f,
     0,
     -1,
     0,
     0,
     10},
    {"transition without a jib changes nothing",
     0,
     180,
     45,
     92,
     {100, 100, 100, 0, 0, 0},
     0,
     0,
     2.5f,
     4,
     -1,
     0,
     0,
     10},
    {"matting raises tip and hook",
     0,
     180,
     50,
     65,
     {100, 50, 0, 0, 0, 0},
     0,
     0,
     0,
     0,
     -1,
     0,
     1.5f,
     10},
    {"hook above the head is capped",
     0,
     180,
     50,
     65,
     {100, 50, 0, 0, 0, 0},
     0,
     0,
     0,
     0,
     -1,
     0,
     0,
     500},
    {"ball hook capped", 10, 180, 70, 101, {100, 100, 100, 50, 0, 0}, 0, 0, 0, 0, 0, 0, 0.5f, 500},
    {"lift off main boom without a jib",
     0,
     180,
     60,
     74,
     {100, 100, 0, 0, 0, 0},
     0,
     0,
     0,
     0,
     -1,
     1,
     0,
     10},
    {"jib, no offset", 0, 180, 70, 110, {100, 100, 100, 100, 0, 0}, 30, 0, 1, 3, -1, 0, 0, 10},
    {"jib, 20 deg offset, ball",
     90,
     180,
     65,
     110,
     {100, 100, 100, 100, 0, 0},
     50,
     20,
     1,
     3,
     0,
     0,
     0,
     10},
    {"jib, lift off main boom, block",
     0,
     180,
     65,
     101,
     {100, 100, 100, 50, 0, 0},
     30,
     20,
     1,
     3,
     -1,
     1,
     0,
     10},
    {"jib, lift off main boom, ball, capped",
     0,
     180,
     65,
     101,
     {100, 100, 100, 50, 0, 0},
     30,
     20,
     1,
     3,
     0,
     1,
     0.75f,
     500},
};

TEST(Model226Lift, LiftValuesMatchHandCalculations) {
    for (const LiftRow& r : kRows) {
        SCOPED_TRACE(r.name);
        // A new crane for each row keeps a capped hook height or a changed dimension entry from
        // reaching the next row.
        Crane226 c;
        test::ApplyFixedJibLift(c, r);
        // An ASSERT leaves the whole test, so one refused row also skips the rows after it.
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        test::ExpectLiftValues(c, test::FixedJibHandCalculation(c, r), 2e-3);
    }
}

TEST(Model226Lift, NoJibRadiusAndTipFollowTheBoomHeadFormula) {
    Crane226 c;
    test::ExpectBoomHeadFormulaWithoutJib(c, 74);
}

// The two cranes differ only in the offset. The comparisons are exact because an offset that plays
// no part leaves the same arithmetic in both runs; even a tiny turn of the head would show.
TEST(Model226Lift, AJibOffsetLeftSetWithoutAJibDoesNotMoveTheHead) {
    Crane226 a, b;
    a.lift.FixedJibOffset = 0;
    b.lift.FixedJibOffset = 30;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_EQ(a.pose.LoadRadius, b.pose.LoadRadius);
    EXPECT_EQ(a.pose.TipHeight, b.pose.TipHeight);
    EXPECT_EQ(a.model.Sheaves.HeadSheavePoints.Page[1], b.model.Sheaves.HeadSheavePoints.Page[1]);
}

TEST(Model226Lift, LiftOffMainBoomWithoutAJibIgnoresStaleBoomHeadSheaves) {
    Crane226 off, on;
    // Only this crane lifts off the main boom; the other keeps the fixture's setting and gives the
    // values to match.
    off.lift.LiftOffMainBoom = 1;
    // Another crane's boom-head sheaves left in the shared record.
    off.model.Sheaves.BoomHeadSheavePoints.Model.fill(Point4{-9000, 4000, 500, 1});
    ASSERT_TRUE(ComputeCraneGeometry(off.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(on.ctx));
    EXPECT_EQ(off.pose.LoadRadius, on.pose.LoadRadius);
    EXPECT_EQ(off.pose.MaxHookHeight, on.pose.MaxHookHeight);
}

TEST(Model226Lift, ResultsDoNotDependOnTheViewOriginOrScale) {
    Crane226 a, b;
    // Both cranes get the same input here, so a difference can come only from the origin and
    // scale, which the helper at the end varies.
    for (Crane226* c : {&a, &b}) {
        c->lift.FixedJibLength = 30;
        c->lift.FixedJibOffset = 20;
        c->lift.Configuration.A = 1;
        c->lift.Configuration.T = 3;
        c->lift.BoomLength = 110;
        c->lift.SectionPercents = {100, 100, 100, 100, 0, 0};
        // Carrier and swing angles away from zero make the check cover a turned crane as well.
        c->pose.CarrierAngle = 30;
        c->pose.SwingAngle = 120;
    }
    // A tolerance is needed here, unlike in the exact comparisons above, because another origin
    // and scale round differently in float.
    test::ExpectSameLiftAtAnotherOriginAndScale(a, b, 2e-3);
}

TEST(Model226Lift, PosingTwiceChangesNothing) {
    Crane226 c;
    c.lift.FixedJibLength = 50;
    c.lift.FixedJibOffset = 20;
    c.lift.CrawlerExtension = 4.5f;
    // This height is above the head, so the first pose has to lower it. The second pose then
    // starts from the lowered value and must leave it alone.
    c.lift.HookHeight = 500;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    // These have to be copies: the second pose writes into the same model and pose, and a
    // reference would compare the new values with themselves.
    const CraneModelState first = c.model;
    const CranePose firstPose = c.pose;
    // Read after the first pose, so this is the height already capped and not the 500 set above.
    const float hook = c.lift.HookHeight;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.ScaledDimensions, first.ScaledDimensions);
    EXPECT_EQ(c.model.Sheaves.HeadSheavePoints.Page[1], first.Sheaves.HeadSheavePoints.Page[1]);
    for (std::size_t s = 0; s < 5; ++s)
        EXPECT_EQ(c.model.Telescopic.SectionBoxes[s].Page, first.Telescopic.SectionBoxes[s].Page);
    EXPECT_EQ(c.model.Telescopic.CabPoints.Page, first.Telescopic.CabPoints.Page);
    EXPECT_EQ(c.pose.LoadRadius, firstPose.LoadRadius);
    EXPECT_EQ(c.pose.MaxHookHeight, firstPose.MaxHookHeight);
    EXPECT_EQ(c.lift.HookHeight, hook);
    // The extension replaces entry 4. If it were added to the entry instead, the value would grow
    // with each pose.
    EXPECT_EQ(c.D(4), 4.5f);
}

// Retracted 40 ft, four sections of 20 ft, half of sections 1 and 2 out.
struct Telescoping : ::testing::Test {
    Crane226 c;
    void SetUp() override {
        // An index into dims is the entry number itself, since element 0 holds the count of
        // entries.
        c.dims[125] = 40;
        for (int k = 126; k <= 129; ++k)
            c.dims[static_cast<std::size_t>(k)] = 20;
        c.lift.SectionPercents = {50, 50, 0, 0, 0, 0};
    }
    // Gives the x of corner 2 of a section's box in the model frame, in drawing units. It means
    // something only after BuildModel226 has run; index 0 is the base section, whose tip lies at
    // the retracted length.
    float TipX(int section) {
        return c.pts().SectionBoxes[static_cast<std::size_t>(section)].Model[2].x;
    }
};

TEST_F(Telescoping, SectionsThatFitAreNotTrimmed) {
    // The room is 60 - 40 = 20 ft and the sections ask for 10 + 10, so an exact fit must pass
    // untrimmed.
    c.lift.BoomLength = 60;
    ASSERT_TRUE(BuildModel226(c.ctx));
    const auto& C = c.model.Telescoping.CurrentSectionExtensions;
    EXPECT_EQ(C, (std::array<float, 6>{10, 10, 0, 0, 0, 0}));
    // Drawing units per foot at the fixture's scale; a length in feet times this gives the model
    // coordinate.
    const float u = 52.0f;
    EXPECT_NEAR(TipX(0), 40 * u, 1e-2);
    EXPECT_NEAR(TipX(1), 50 * u, 1e-2);
    // Sections 3 and 4 are in, so their tips coincide with that of section 2 at 40 + 10 + 10 = 60
    // ft.
    for (int s = 2; s <= 4; ++s)
        EXPECT_NEAR(TipX(s), 60 * u, 1e-2);
}

TEST_F(Telescoping, SectionsThatDoNotFitAreTrimmedInTurn) {
    c.lift.BoomLength = 58;
    ASSERT_TRUE(BuildModel226(c.ctx));
    const auto& C = c.model.Telescoping.CurrentSectionExtensions;
    // The room is 18 ft for 20 ft of extension. Taking 1 ft from each section in turn gives 9 + 9
    // = 18, which does not yet end the trimming; the next foot comes off section 1, and 8 + 9 = 17
    // does.
    EXPECT_EQ(C, (std::array<float, 6>{8, 9, 0, 0, 0, 0}));
    EXPECT_NEAR(TipX(1), 48 * 52.0f, 1e-2);
    // The trimmed extensions reach only 40 + 8 + 9 = 57 ft, yet the tip of section 2 must stand at
    // the full boom length of 58 ft.
    EXPECT_NEAR(TipX(2), 58 * 52.0f, 1e-2);
}

// The expected values fix the trimming rule: 1 ft at a time from section 1 onwards, passing over
// sections already at zero, until the sum is below the room and not merely equal to it. With four
// sections of 20 ft and 30 ft of room, 8, 8, 8, 8 becomes 7, 7, 8, 8 = 30 and then 7, 7, 7, 8 =
// 29. A sum that fits at the start is left as it is.
TEST(TelescopeSections, TrimsUntilTheSectionsFitInsideTheBoom) {
    struct Case {
        const char* name;
        float boomLength;
        std::array<std::int16_t, 6> percents;
        int sections;
        std::array<float, 6> want;
    };
    // Retracted 40, four or six sections of 20 ft.
    const Case cases[] = {
        {"fits", 60, {50, 50, 0, 0, 0, 0}, 4, {10, 10, 0, 0, 0, 0}},
        {"one trim pass and a half", 58, {50, 50, 0, 0, 0, 0}, 4, {8, 9, 0, 0, 0, 0}},
        {"more than 20 ft too long", 45, {100, 100, 0, 0, 0, 0}, 4, {2, 2, 0, 0, 0, 0}},
        {"above 100 percent held to the full extension",
         100,
         {150, 0, 0, 0, 0, 0},
         4,
         {20, 0, 0, 0, 0, 0}},
        {"retracted boom", 40, {100, 100, 100, 100, 0, 0}, 4, {0, 0, 0, 0, 0, 0}},
        {"six sections", 70, {100, 100, 100, 100, 100, 100}, 6, {4, 5, 5, 5, 5, 5}},
        {"four of six", 70, {100, 100, 100, 100, 100, 100}, 4, {7, 7, 7, 8, 0, 0}},
        // Sections of different lengths run out in different passes, and the
        // trimming goes on with the ones still out.
        {"sections running out in turn", 50, {100, 25, 60, 100, 0, 0}, 4, {4, 0, 0, 5, 0, 0}},
        {"fractional shares", 47, {33, 100, 7, 100, 100, 55}, 6, {0, 2, 0, 2, 2, 0}},
        {"one foot of room for six", 41, {100, 100, 100, 100, 100, 100}, 6, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TelescopingState s;
        s.RetractedBoomLength = 40;
        s.SectionExtensions.fill(20);
        TelescopeSections(k.boomLength, k.percents, k.sections, s);
        EXPECT_EQ(s.CurrentSectionExtensions, k.want);
        double sum = 0;
        for (float v : s.CurrentSectionExtensions)
            sum += v;
        // Equality is allowed because the case that fits fills its 20 ft of room exactly.
        EXPECT_LE(sum, k.boomLength - 40.0 + 1e-6);
    }
}

TEST(Model226Jib, ShortJibBoundary) {
    // Entry 154 is 3 ft and T 3 ft: a jib of 8 ft is short, one of 9 ft not.
    for (const float jib : {8.0f, 9.0f}) {
        SCOPED_TRACE(jib);
        Crane226 c;
        c.lift.FixedJibLength = jib;
        c.lift.Configuration.A = 1;
        c.lift.Configuration.T = 3;
        ASSERT_TRUE(BuildModel226(c.ctx));
        const auto& g = c.pts();
        const float u = 52.0f;
        // Comparing floats with == holds here because jib is one of the two literals of the loop,
        // not a computed value.
        const bool shortJib = jib == 8.0f;
        for (std::size_t k = 0; k < 4; ++k) {
            // A is 1 ft, and that is the whole distance on a short jib; on the longer one a
            // further 3 ft comes in, giving 4 ft.
            EXPECT_NEAR(g.JibMidPoints.Model[k].x - g.JibFootPoints.Model[k].x,
                        (shortJib ? 1.0f : 4.0f) * u, 1e-3);
        }
        if (shortJib) {
            // The head points of a short jib must meet the mid points, but their y values differ
            // by the shift in the jib matrix, so it is taken off before comparing.
            const float uShift = c.model.Matrices.JibMatrix()(1, 3);
            EXPECT_NEAR(g.JibHeadPoints.Model[1].x, g.JibMidPoints.Model[0].x, 1e-3);
            EXPECT_NEAR(g.JibHeadPoints.Model[1].y, g.JibMidPoints.Model[0].y - uShift, 1e-3);
        } else {
            // For the 9 ft jib this is 9 - 3 - 3 = 3 ft, or 156 drawing units; the 8 ft jib would
            // have only 2 ft left.
            EXPECT_NEAR(g.JibHeadPoints.Model[1].x, (jib - 3 - c.D(154)) * u, 1e-3);
            EXPECT_NEAR(g.JibHeadPoints.Model[4].y, 0, 1e-6);
        }
    }
}

TEST(Model226Setup, ClearsTheBuiltInCrawlerOptionAndWritesTheHookAllowance) {
    Crane226 c;
    c.model.BuiltInPartOption = 1.0f; // left by a lattice crane
    // An arbitrary value that the build has to overwrite, so a hook allowance left untouched fails
    // the last check.
    c.model.HookAllowance = 99;
    ASSERT_TRUE(BuildModel226(c.ctx));
    EXPECT_EQ(c.model.BuiltInPartOption, 0.0f);
    EXPECT_FLOAT_EQ(c.model.HookAllowance, c.D(160) * 52.0f);
}

TEST(Model226Setup, OutlineWidthAndCrawlerExtensionGoIntoTheVector) {
    Crane226 c;
    // The build must change this entry in the vector itself, from 0.2 to 0.5.
    c.dims[35] = 0.2f;
    c.lift.CrawlerExtension = 3;
    ASSERT_TRUE(BuildModel226(c.ctx));
    EXPECT_EQ(c.D(35), 0.5f);
    EXPECT_EQ(c.D(4), 3.0f);
    EXPECT_FLOAT_EQ(c.model.LatticeScalars.CrawlerInnerOffset, 3 * 52.0f);
}

TEST(Model226Setup, BoomAngleIsHeldToItsLimitsUnlessFree) {
    struct Case {
        float least, greatest, angle;
        bool free;
        float want;
    };
    // The third case has its limits crossed, 50 above 40, and expects 40: the greatest angle wins
    // over the least. In the last case the free setting lets 5 degrees stand below the limit of
    // 10.
    const Case cases[] = {{10, 80, 5, false, 10},
                          {10, 80, 85, false, 80},
                          {50, 40, 45, false, 40},
                          {10, 80, 5, true, 5}};
    for (const Case& k : cases) {
        Crane226 c;
        c.dims[158] = k.least;
        c.dims[159] = k.greatest;
        c.pose.BoomAngle = k.angle;
        c.lift.BoomAngleSnapOff = k.free;
        ASSERT_TRUE(BuildModel226(c.ctx));
        EXPECT_EQ(c.pose.BoomAngle, k.want);
    }
}

TEST(Model226Setup, RefusesBadInputWithAMessageAndPosesNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(Crane226&);
        const char* says;
    };
    const Case cases[] = {
        {"scale 0", [](Crane226& c) { c.ctx.DrawingScale = 0; }, "drawing scale"},
        {"scale NaN",
         [](Crane226& c) { c.ctx.DrawingScale = std::numeric_limits<double>::quiet_NaN(); },
         "drawing scale"},
        {"count above the entries present", [](Crane226& c) { c.dims[0] = 170; }, "holds 160"},
        {"150 entries",
         [](Crane226& c) {
             // 151 elements hold the count and entries 1 to 150, so the count in element 0 has to
             // be set to match; otherwise the refusal would be about the count.
             c.dims.resize(151);
             c.dims[0] = 150;
         },
         "entry 150"},
        {"entry not a number",
         [](Crane226& c) { c.dims[133] = std::numeric_limits<float>::quiet_NaN(); }, "entry 133"},
        {"boom below the retracted length", [](Crane226& c) { c.lift.BoomLength = 30; },
         "entry 125"},
        {"negative jib", [](Crane226& c) { c.lift.FixedJibLength = -5; }, "negative"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane226 c;
        // A good pose comes first so that there is a known load radius, which the refused pose
        // must leave unchanged.
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float radius = c.pose.LoadRadius;
        k.spoil(c);
        test::ExpectPoseRefused(c, ComputeCraneGeometry, k.says, "type 226", radius);
    }
}

} // namespace
} // namespace veltrano
