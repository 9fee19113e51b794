// The lift values of the type-221 crane against hand calculations from its
// dimension entries, the telescoping of its sections, its outrigger pads by
// hand, the faults mended in the set-up and the inputs it refuses.
#include "models/crane126_fixture.h"
#include "models/crane221_fixture.h"
#include "models/tele_lift_values.h"

#include "charts/outrigger_overlay.h"
#include "geometry/angles.h"

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::Crane221;

using LiftRow = test::FixedJibLiftRow;

// clang-format off
const LiftRow kRows[] = {
    // name                               carr swing angle boom  percents                  jib off  A     T  hook off mat   hookH
    {"retracted, block hook",             0,   180,  60,   36,   {0, 0, 0, 0, 0, 0},       0,  0,   0,    0, -1,  0,  0,    10},
    {"ball adds the sheave radius",       0,   180,  60,   36,   {0, 0, 0, 0, 0, 0},       0,  0,   0,    0, 0,   0,  0,    10},
    {"full boom, low angle, turned",      35,  150,  20,   144,  {100, 100, 100, 100, 0, 0}, 0, 0,  0,    0, -1,  0,  0,    10},
    {"half out, steep",                   270, 45,   78,   90,   {100, 100, 0, 0, 0, 0},   0,  0,   0,    0, 0,   0,  0,    10},
    {"adapter distance moves the head",   0,   180,  45,   117,  {100, 100, 100, 0, 0, 0}, 0,  0,   2.5f, 0, -1,  0,  0,    10},
    {"transition without a jib: nothing", 0,   180,  45,   117,  {100, 100, 100, 0, 0, 0}, 0,  0,   2.5f, 4, -1,  0,  0,    10},
    {"offset without a jib: no turn",     0,   180,  45,   117,  {100, 100, 100, 0, 0, 0}, 0,  30,  0,    0, -1,  0,  0,    10},
    {"matting raises tip and hook",       0,   180,  50,   76.5f, {100, 50, 0, 0, 0, 0},   0,  0,   0,    0, -1,  0,  1.5f, 10},
    {"hook above the head is capped",     0,   180,  50,   76.5f, {100, 50, 0, 0, 0, 0},   0,  0,   0,    0, -1,  0,  0,    500},
    {"lift off main boom, no jib: none",  0,   180,  50,   76.5f, {100, 50, 0, 0, 0, 0},   0,  0,   0,    0, -1,  1,  0,    10},
    {"jib 33 at 0, block",                0,   180,  60,   117,  {100, 100, 100, 0, 0, 0}, 33, 0,   1,    3, -1,  0,  0,    10},
    {"jib 33 at 20, ball",                20,  200,  55,   117,  {100, 100, 100, 0, 0, 0}, 33, 20,  1,    3, 0,   0,  0,    10},
    {"jib 56 at 20, capped",              0,   180,  70,   144,  {100, 100, 100, 100, 0, 0}, 56, 20, 1,   3, -1,  0,  0.75f, 500},
    {"short jib at equality",             0,   180,  60,   90,   {100, 100, 0, 0, 0, 0},   8,  0,   1,    3, -1,  0,  0,    10},
    {"lift off main boom with a jib",     0,   180,  60,   117,  {100, 100, 100, 0, 0, 0}, 33, 20,  1,    3, -1,  1,  0,    10},
    {"lift off main boom, ball",          0,   180,  60,   117,  {100, 100, 100, 0, 0, 0}, 33, 20,  1,    3, 0,   1,  0.5f, 10},
};
// clang-format on

TEST(Model221Lift, LiftValuesMatchHandCalculations) {
    for (const LiftRow& r : kRows) {
        SCOPED_TRACE(r.name);
        // Each row gets a crane of its own, so nothing an earlier row left in the lift, the pose
        // or the model carries over into this one.
        Crane221 c;
        test::ApplyFixedJibLift(c, r);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        // The hand calculation is called after the pose, so it is handed the crane as the pose
        // left it, with whatever the set-up wrote into its dimension vector.
        test::ExpectLiftValues(c, test::FixedJibHandCalculation(c, r), 2e-3);
        EXPECT_TRUE(c.model.HasCarrier);
    }
}

TEST(Model221Lift, NoJibRadiusAndTipFollowTheBoomHeadFormula) {
    Crane221 c;
    test::ExpectBoomHeadFormulaWithoutJib(c, 90);
}

TEST(Model221Lift, LiftOffMainBoomWithoutAJibIgnoresStaleBoomHeadSheaves) {
    // The two cranes differ in the off-main-boom flag and in the sheave points planted in one of
    // them. With no jib rigged neither may matter, so their results have to agree.
    Crane221 off, on;
    off.lift.LiftOffMainBoom = 1;
    // Another configuration's boom-head sheaves left in the shared record.
    off.model.Sheaves.BoomHeadSheavePoints.Model.fill(Point4{-9000, 4000, 500, 1});
    // Model and page points are both planted, far from where the head of this boom can be, so a
    // read of either array would move the radius or the hook height.
    off.model.Sheaves.BoomHeadSheavePoints.Page.fill(Point4{-9000, 4000, 500, 1});
    ASSERT_TRUE(ComputeCraneGeometry(off.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(on.ctx));
    // Exact equality is meant here: the flag without a jib has to lead to the same arithmetic, not
    // merely to a close result.
    EXPECT_EQ(off.pose.LoadRadius, on.pose.LoadRadius);
    EXPECT_EQ(off.pose.MaxHookHeight, on.pose.MaxHookHeight);
}

TEST(Model221Lift, ResultsDoNotDependOnTheViewOriginOrScaleAndPosingTwiceChangesNothing) {
    Crane221 a, b;
    for (Crane221* c : {&a, &b}) {
        c->lift.FixedJibLength = 56;
        c->lift.FixedJibOffset = 20;
        c->lift.Configuration.A = 1;
        c->lift.Configuration.T = 3;
        c->lift.BoomLength = 144;
        // By the rows above the boom is 36 ft retracted and gains 27 ft for each section fully
        // out, so four sections at 100 % give 36 + 4 * 27 = 144, the boom length set above.
        // Percents that add up to more than the boom length would be trimmed by the set-up.
        c->lift.SectionPercents = {100, 100, 100, 100, 0, 0};
        c->pose.CarrierAngle = 30;
        c->pose.SwingAngle = 120;
        // A hook height of 500 ft lies above the boom and jib heads, so the cap on the hook height
        // is exercised as well.
        c->lift.HookHeight = 500;
    }
    test::ExpectSameLiftAtAnotherOriginAndScale(a, b, 2e-3);

    // These are copies by value, because the second pose writes into the same model and pose.
    const CraneModelState first = a.model;
    const CranePose firstPose = a.pose;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    // A set-up that scaled values already scaled, or added to points left from the last pose,
    // would drift on the second run. Exact comparison shows even a small drift.
    EXPECT_EQ(a.model.ScaledDimensions, first.ScaledDimensions);
    EXPECT_EQ(a.model.Points.HookBlockBoxPagePoints, first.Points.HookBlockBoxPagePoints);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(a.model.OutriggerRecords[k].BeamEndPage, first.OutriggerRecords[k].BeamEndPage);
    EXPECT_EQ(a.pose.LoadRadius, firstPose.LoadRadius);
}

TEST(Model221Setup, TheSetUpAloneLeavesTheHookBlockBoxPagePointsAlone) {
    Crane221 c;
    ASSERT_TRUE(PoseModel221(c.ctx));
    ASSERT_TRUE(c.model.HookBlockBoxShown);
    // Taken by value, since a reference would follow any change the set-up made and the comparison
    // below could not fail.
    const auto page = c.model.Points.HookBlockBoxPagePoints;
    // The lift view's value-adjust tool runs the set-up by itself.
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_EQ(c.model.Points.HookBlockBoxPagePoints, page);
    // Model and page coordinates of this corner differ, so the check above would notice a set-up
    // that wrote its model points into the page array.
    EXPECT_NE(c.model.Points.HookBlockBoxModelPoints[0], page[0]);
}

TEST(Model221Setup, DefaultsAndConfigurationValuesGoIntoTheDimensionVector) {
    Crane221 c;
    // Three entries are given values the set-up replaces: 0.2 in entry 35 is raised to 0.5, 0 in
    // entry 139 becomes 1, and 0 in entry 156 becomes 0.6 of entry 132.
    c.dims[35] = 0.2f;
    c.dims[139] = 0;
    c.dims[156] = 0;
    c.lift.JibBackstayLength = 7.5f;
    c.lift.Configuration.B = 6;
    c.lift.Configuration.C = 7;
    c.lift.Configuration.D = 8;
    c.lift.Configuration.E = 9;
    // One angle of the four is given, so the test sees both cases: entry 52 takes the 45, while
    // entry 42 keeps its 90.
    c.lift.Configuration.c = 45;
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_EQ(c.D(35), 0.5f);
    EXPECT_EQ(c.D(139), 1.0f);
    // Compared on the scaled side, where both entries have been divided by the drawing scale.
    EXPECT_FLOAT_EQ(c.S(156), c.S(132) * 0.6f);
    EXPECT_EQ(c.D(157), 7.5f);
    // The outriggers' entries lie in blocks of ten from 40, 50, 60 and 70. The extension is the
    // third entry after each start (43, 53, 63, 73) and the beam angle the second (42, 52 and so
    // on).
    EXPECT_EQ(c.D(43), 6);
    EXPECT_EQ(c.D(53), 7);
    EXPECT_EQ(c.D(63), 8);
    EXPECT_EQ(c.D(73), 9);
    EXPECT_EQ(c.D(42), 90); // an angle not given keeps the file's
    EXPECT_EQ(c.D(52), 45);
    // A section set-back of -1 is the crane's own and stays.
    Crane221 d;
    // The default of 1 stands in for 0, not for everything at or below 0. A test for "not
    // positive" in the set-up would turn this -1 into 1.
    d.dims[139] = -1;
    ASSERT_TRUE(BuildModel221(d.ctx));
    EXPECT_EQ(d.D(139), -1);
}

TEST(Model221Setup, BoomAngleIsHeldToItsLimitsUnlessFree) {
    Crane221 c;
    c.pose.BoomAngle = 85;
    ASSERT_TRUE(BuildModel221(c.ctx));
    // The held angle is written back into the pose, so whoever reads the pose after the set-up
    // sees 80 and not the 85 asked for.
    EXPECT_EQ(c.pose.BoomAngle, 80);
    c.pose.BoomAngle = -5;
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_EQ(c.pose.BoomAngle, 0);
    // With the snap off, the limits given in the lift count. 88 lies above the usual 80 but within
    // -10 to 90, so it has to stay.
    c.lift.BoomAngleSnapOff = true;
    c.lift.BoomAngleMin = -10;
    c.lift.BoomAngleMax = 90;
    c.pose.BoomAngle = 88;
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_EQ(c.pose.BoomAngle, 88);
    // The set-up must not put its own limits over the ones given while the snap is off.
    EXPECT_EQ(c.lift.BoomAngleMin, -10);
}

// Retracted 40 ft, four sections of 30 ft, sections 1 and 2 fully out.
TEST(Model221Setup, SectionsAreTrimmedUntilTheyFitInsideTheBoom) {
    struct Case {
        float boom;
        std::array<float, 4> expected;
    };
    // Both sections fully out need 40 + 30 + 30 = 100 ft. A boom of 100 holds them as they are. A
    // boom of 95 does not, and both come back to 27 ft, 90 % of their length, for 94 ft in all. An
    // exact fit would be 27.5 each, so the trim stops at the first step that fits.
    const Case cases[] = {{95, {27, 27, 0, 0}}, {100, {30, 30, 0, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.boom);
        Crane221 c;
        c.dims[125] = 40;
        for (int n = 126; n <= 129; ++n)
            c.dims[static_cast<std::size_t>(n)] = 30;
        c.lift.SectionPercents = {100, 100, 0, 0, 0, 0};
        c.lift.BoomLength = k.boom;
        ASSERT_TRUE(BuildModel221(c.ctx));
        const auto& ext = c.model.Telescoping.CurrentSectionExtensions;
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(ext[s], k.expected[s]) << "section " << s + 1;
        // Section 2 reaches the boom length; nothing lies beyond the boom.
        const double ds = c.ctx.DrawingScale;
        // For the 95 ft boom the extensions add up to 94, yet the end of section 2 is expected at
        // 95: the outermost section out is drawn to the boom length. Section 1 ends at its own
        // sum, 40 + 27 = 67.
        EXPECT_NEAR(c.pts().TeleSectionPoints(2).Model[2].x * ds, k.boom, 1e-3);
        EXPECT_NEAR(c.pts().TeleSectionPoints(1).Model[2].x * ds, 40 + k.expected[0], 1e-3);
    }
}

TEST(Model221Setup, ShortJibAtEqualityPutsTheHeadFrameOnTheAdapterEnd) {
    Crane221 c;
    c.lift.Configuration.T = 3;
    c.lift.Configuration.A = 1;
    // Entry 154 cancels out, so the jib sits on the limit whatever the file gives there: T + 2 = 5
    // and J - D154 = 5.
    c.lift.FixedJibLength = 3 + 2 + c.D(154); // T + 2 = J - D154
    ASSERT_TRUE(BuildModel221(c.ctx));
    const auto& head = c.pts().JibHeadPoints.Model;
    const auto& mid = c.pts().JibMidPoints.Model;
    const double ds = c.ctx.DrawingScale;
    // At equality the jib still counts as short. The head frame then meets the start of the middle
    // part, which leaves out the transition T.
    EXPECT_FLOAT_EQ(head[1].x, mid[0].x);
    EXPECT_FLOAT_EQ(mid[0].x, static_cast<float>(c.S(153) + 1 / ds)); // only A beyond the foot
    c.lift.FixedJibLength += 0.5f;
    // Half a foot more makes J - D154 5.5 against 5, and the transition counts again: A + T = 1 +
    // 3 = 4 ft beyond entry 153 instead of 1.
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_FLOAT_EQ(c.pts().JibMidPoints.Model[0].x, static_cast<float>(c.S(153) + 4 / ds));
}

TEST(Model221Setup, GuyingArmsBackstayAndHeadFrameFromTheirEntries) {
    Crane221 c;
    c.lift.FixedJibLength = 33;
    ASSERT_TRUE(BuildModel221(c.ctx));
    // This refers to the points in the model, so the checks after the later set-ups read the new
    // values through it.
    const auto& gy = c.pts().BoomGuyingPoints.Model;
    EXPECT_FLOAT_EQ(gy[0].x, c.S(80));
    EXPECT_FLOAT_EQ(gy[0].y, c.S(79)); // no spread: the arms stand upright
    EXPECT_FLOAT_EQ(gy[2].y, 0.9f * c.S(79));
    EXPECT_FLOAT_EQ(gy[4].y, c.S(111));
    EXPECT_FLOAT_EQ(gy[5].z, -c.S(112));
    const auto& bs = c.pts().JibBackstayPoints.Model;
    // Entry 157 is where the set-up puts the backstay length given in the lift, so a longer
    // backstay raises this point.
    EXPECT_FLOAT_EQ(bs[0].y, -c.S(131) - c.S(155) + c.S(157));
    EXPECT_FLOAT_EQ(bs[1].z, -c.S(152));
    EXPECT_TRUE(c.model.HookBlockBoxShown);
    // A 0 in entry 135 means there is no hook block box to show, and the flag has to go back to
    // false on a crane that showed one before.
    c.dims[135] = 0;
    ASSERT_TRUE(BuildModel221(c.ctx));
    EXPECT_FALSE(c.model.HookBlockBoxShown);
    // Spread arms lean out by half the spread each.
    c.dims[148] = 30;
    ASSERT_TRUE(BuildModel221(c.ctx));
    // A spread of 30 degrees leans each arm by 15: its height falls to cos 15 = 0.966 of entry 79,
    // and its head moves sideways by sin 15 = 0.259 of it, counted from entry 112.
    EXPECT_NEAR(gy[0].y, c.S(79) * std::cos(15 * kPi / 180), 1e-4);
    EXPECT_NEAR(gy[0].z, c.S(112) + c.S(79) * std::sin(15 * kPi / 180), 1e-4);
}

// ---- outrigger pads by hand

// Pad k (0 front left .. 3 rear right) of the carrier at carrier angle a with
// beam reach L (ft) and beam angle b (deg), on the page.
Point4 PadByHand(const Crane221& c, int k, float reach, float beamAngle) {
    // Each outrigger has a block of ten entries, so k = 2 reads from 60 on: 61 and 64 for the
    // place along the carrier, 65 and 66 for the height.
    const int n = 40 + 10 * k;
    const bool front = k < 2, left = k % 2 == 0;
    const double along = c.D(n + 1) - c.D(n + 4) / 2.0;
    // The front lies towards negative x in the carrier's own frame, and the left side towards
    // negative z.
    const double rootX = front ? -along : along;
    const double a = beamAngle * kPi / 180.0;
    // At 90 degrees the cosine is 0 and the beam runs straight out sideways. A smaller angle turns
    // it towards its own end of the carrier: a 13 ft beam at 30 degrees reaches 11.26 ft along and
    // 6.5 ft sideways.
    const double x = front ? rootX - reach * std::cos(a) : rootX + reach * std::cos(a);
    const double z = left ? -reach * std::sin(a) : reach * std::sin(a);
    const double y = c.D(n + 5) + c.D(n + 6);
    const double t = c.pose.CarrierAngle * kPi / 180.0;
    // The cosine is taken negative, so a carrier angle of 0 is a half turn: x and z both change
    // sign, and the front pads land at positive x. The signs of all four terms below belong
    // together.
    const double cc = -std::cos(t), s = std::sin(t);
    const double wx = cc * x + s * z + c.pose.CranePositionX;
    const double wz = -s * x + cc * z + c.pose.CranePositionZ;
    // The crane's position is added in feet before the division by the drawing scale. Page z runs
    // against the crane's z, hence the minus in the last coordinate.
    const double ds = c.ctx.DrawingScale;
    const PageOrigin& o = c.ctx.Origin;
    return Point4{static_cast<float>(o.x + wx / ds), static_cast<float>(o.y + y / ds),
                  static_cast<float>(o.z - wz / ds), 1.0f};
}

TEST(Model221Pads, PadsByHandForPartialExtensionAndBeamAngles) {
    struct Case {
        const char* name;
        float carrier;
        std::array<float, 4> ext;   // B, C, D, E (0: the file's 13 ft)
        std::array<float, 4> angle; // b, c, d, e (0: the file's 90)
    };
    const Case cases[] = {
        {"fully out", 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"half out", 0, {6.5f, 6.5f, 6.5f, 6.5f}, {0, 0, 0, 0}},
        {"mixed, turned", 35, {13, 6.5f, 4, 13}, {0, 0, 0, 0}},
        {"beam angles", 90, {0, 0, 0, 0}, {45, 60, 75, 30}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane221 c;
        c.pose.CarrierAngle = k.carrier;
        // A position off the origin, with different x and z, shows up a swapped or missing offset.
        c.pose.CranePositionX = -12;
        c.pose.CranePositionZ = 7;
        c.lift.Configuration.B = k.ext[0];
        c.lift.Configuration.C = k.ext[1];
        c.lift.Configuration.D = k.ext[2];
        c.lift.Configuration.E = k.ext[3];
        c.lift.Configuration.b = k.angle[0];
        c.lift.Configuration.c = k.angle[1];
        c.lift.Configuration.d = k.angle[2];
        c.lift.Configuration.e = k.angle[3];
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        for (int p = 0; p < 4; ++p) {
            // The extensions are judged as a group by their sum, which serves because no case
            // mixes a given extension with a 0. The angles below are judged one by one, as the
            // set-up keeps the file's angle for each one not given.
            const float reach = k.ext[0] + k.ext[1] + k.ext[2] + k.ext[3] > 0
                                    ? k.ext[static_cast<std::size_t>(p)]
                                    : 13.0f;
            const float angle = k.angle[static_cast<std::size_t>(p)] != 0
                                    ? k.angle[static_cast<std::size_t>(p)]
                                    : 90;
            const Point4 e = PadByHand(c, p, reach, angle);
            const Point4& got = c.model.OutriggerRecords[static_cast<std::size_t>(p)].BeamEndPage;
            SCOPED_TRACE(p);
            EXPECT_NEAR(got.x, e.x, 2e-2);
            EXPECT_NEAR(got.y, e.y, 2e-2);
            EXPECT_NEAR(got.z, e.z, 2e-2);
        }
    }
}

TEST(Model221Pads, OnTyresTheBeamsAreBuiltRetractedWhetherOrNotTheCraneIsDrawn) {
    // The working area is recognised by words within the text, whatever their case.
    for (const char* area : {"On Tires 360", "PICK and carry", "TIRES"}) {
        SCOPED_TRACE(area);
        Crane221 c;
        c.lift.WorkingArea = area;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_TRUE(c.model.OutriggersRetracted);
        const double ds = c.ctx.DrawingScale;
        for (const OutriggerRecord& r : c.model.OutriggerRecords) {
            // A retracted beam keeps a length of 0.2 ft between its start and its end.
            EXPECT_NEAR(std::fabs(r.BeamEndModel.z - r.BeamStartModel.z) * ds, 0.2, 1e-4);
            // The float is lifted 2 ft, still below the carrier's underside.
            EXPECT_NEAR((r.BeamStartPage.y - c.ctx.Origin.y) * ds, 2.0, 1e-3);
        }
    }
    Crane221 out;
    out.lift.WorkingArea = "360 Deg Outriggers 100% Out";
    ASSERT_TRUE(ComputeCraneGeometry(out.ctx));
    EXPECT_FALSE(out.model.OutriggersRetracted);
    // The 13 ft are measured from the carrier's centre line, as in the calculation by hand, not
    // from the beam's start.
    EXPECT_NEAR(std::fabs(out.model.OutriggerRecords[0].BeamEndModel.z) * out.ctx.DrawingScale, 13,
                1e-3);
}

TEST(Model221Pads, ACraneOfType126PosedNextHasNoPads) {
    // This test poses in the shared model, which outlives it. It is cleared first in case
    // something was left there, and again at the end for the tests that follow.
    ResetCraneModelState();
    Crane221 carrier;
    carrier.ctx.Model = &craneModel();
    ASSERT_TRUE(ComputeCraneGeometry(carrier.ctx));
    ASSERT_TRUE(OutriggerPadPoints(craneModel()).has_value());
    // The pad list is not in the order of the records: record 0 comes back as pad 1.
    EXPECT_EQ((*OutriggerPadPoints(craneModel()))[1], craneModel().OutriggerRecords[0].BeamEndPage);
    test::Crane126 crawler;
    // The crawler is posed into the same state, with the carrier crane's records still in it, so
    // its pose has to withdraw the pads itself.
    crawler.ctx.Model = &craneModel();
    ASSERT_TRUE(ComputeCraneGeometry(crawler.ctx));
    EXPECT_FALSE(craneModel().HasCarrier);
    EXPECT_FALSE(OutriggerPadPoints(craneModel()).has_value());
    ResetCraneModelState();
}

// The load tables load their right-hand pads at a swing of 90 degrees: those
// are the pads under the boom, whatever way the carrier faces.
TEST(Model221Pads, TheRightHandPadsAreTheOnesUnderTheBoomAtSwing90) {
    for (float carrier : {0.0f, 35.0f, 200.0f, -90.0f}) {
        SCOPED_TRACE(carrier);
        // An ASSERT that fails leaves the test at once and skips the reset at the end, so each
        // round begins with its own.
        ResetCraneModelState();
        Crane221 c;
        c.ctx.Model = &craneModel();
        c.pose.CarrierAngle = carrier;
        // The swing stays at 90 while the carrier angle changes. The expected order holds in every
        // round because the swing is reckoned from the carrier.
        c.pose.SwingAngle = 90;
        // A low boom carries the head far out to the side, cos 10 = 0.98 of the boom's length, so
        // the near and far pads are clearly apart.
        c.pose.BoomAngle = 10;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const auto pads = OutriggerPadPoints(craneModel());
        ASSERT_TRUE(pads.has_value());
        const Point4 hook = craneModel().Sheaves.HeadSheavePoints.Page[1];
        auto far = [&](std::size_t k) {
            // The distance is taken in plan, from x and z, so the height of the head does not
            // enter.
            return std::hypot((*pads)[k].x - hook.x, (*pads)[k].z - hook.z);
        };
        EXPECT_LT(far(1), far(0)); // front right nearer than front left
        EXPECT_LT(far(3), far(2)); // rear right nearer than rear left
    }
    ResetCraneModelState();
}

TEST(Model221Carrier, FrameBandAndCarrierLevelOnThePage) {
    Crane221 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Point4& C = c.pts().CranePositionPoints.Page[0];
    EXPECT_FLOAT_EQ(c.model.CarrierLevelHeight, C.y + c.S(4));
    // The first two corners have entries of their own, while the last two share entry 31.
    const int band[4] = {33, 34, 31, 31};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(c.model.CarrierFrameOutlinePoints[k].x, C.x - c.S(band[k]));
}

TEST(Model221Setup, RefusesBadInputWithAMessageAndPosesNothing) {
    struct Case {
        const char* name;
        void (*spoil)(Crane221&);
        const char* says;
    };
    const Case cases[] = {
        {"scale 0", [](Crane221& c) { c.ctx.DrawingScale = 0; }, "drawing scale"},
        {"scale NaN",
         [](Crane221& c) { c.ctx.DrawingScale = std::numeric_limits<double>::quiet_NaN(); },
         "drawing scale"},
        {"count above the entries present", [](Crane221& c) { c.dims[0] = 170; }, "holds 160"},
        {"150 entries",
         [](Crane221& c) {
             // Entry 0 holds the count, so 150 entries need a vector of 151 values.
             c.dims.resize(151);
             c.dims[0] = 150;
         },
         "entry 150"},
        {"entry not a number",
         [](Crane221& c) { c.dims[43] = std::numeric_limits<float>::quiet_NaN(); }, "entry 43"},
        {"boom below the retracted length", [](Crane221& c) { c.lift.BoomLength = 30; },
         "entry 125"},
        {"negative jib", [](Crane221& c) { c.lift.FixedJibLength = -5; }, "negative"},
        {"negative extension", [](Crane221& c) { c.lift.Configuration.C = -2; }, "(C)"},
        {"negative extension among others",
         [](Crane221& c) {
             // The sum is still 12, so a check of the sum alone would let the -1 through. The
             // message has to name E, not B.
             c.lift.Configuration.B = 13;
             c.lift.Configuration.E = -1;
         },
         "(E)"},
        {"beam angle above 90", [](Crane221& c) { c.lift.Configuration.d = 95; }, "(d)"},
        {"beam angle below 0", [](Crane221& c) { c.lift.Configuration.b = -10; }, "(b)"},
        {"backstay not a number",
         [](Crane221& c) { c.lift.JibBackstayLength = std::numeric_limits<float>::infinity(); },
         "(N)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane221 c;
        // A good pose comes first, so there is a real radius that the refused pose has to leave
        // standing.
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float radius = c.pose.LoadRadius;
        const std::vector<float> before = c.dims;
        k.spoil(c);
        test::ExpectPoseRefused(c, ComputeCraneGeometry, k.says, "type 221", radius);
    }
}

} // namespace
} // namespace veltrano
