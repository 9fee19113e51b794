// The type-131 kinematics against lift values worked out by hand from the
// sample crane's dimensions: through the boom foot pin, the luffing jib's
// foot pin (D86 beyond the boom length, D87 + D78 below the boom axis) and the
// luffing jib turned down by the luffing-jib angle to its tip sheaves (D96 to
// D99) or the fixed jib's tip; the frames of the pose; and what a crane file
// too short for the type, or another crane posed before, does to the result.
#include "models/crane131_fixture.h"

#include "geometry/angles.h"
#include "models/crane130_fixture.h"
#include "models/lattice_frame_checks.h"
#include "models/lattice_page_points.h"
#include "models/luffing_jib_by_hand.h"

#include <cmath>
#include <initializer_list>

namespace veltrano {
namespace {

using test::Crane131;

constexpr double kDeg = kPi / 180.0;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, luffingJib, luffing, fixedJib, fixedOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t valueX;
    float variant = 0;
};

void Rig(Crane131& c, const PoseRow& r, double matting) {
    test::RigLuffingPose(c, r, matting);
    c.dims[68] = r.variant;
}

const PoseRow kRows[] = {
    {"luffing jib 140 at 30, block", 0, 180, 80, 160, 140, 30, 0, 0, -1, 0},
    {"luffing jib 140 at 30, ball", 0, 180, 80, 160, 140, 30, 0, 0, 0, 0},
    {"luffing jib 100 at 70, ball, swung", 25, 100, 85, 120, 100, 70, 0, 0, 0, 0},
    {"luffing jib 180 at 10, block, carrier 90", 90, 0, 75, 200, 180, 10, 0, 0, -1, 0},
    {"boom 89 held to 87", 0, 180, 89, 160, 140, 40, 0, 0, -1, 0},
    {"boom 20 held to 40", 0, 180, 20, 120, 100, 20, 0, 0, 0, 0},
    {"fixed jib 30, block", 0, 180, 80, 160, 140, 30, 30, 0, -1, 0},
    {"fixed jib 30 at 10, ball", 37, 211, 75, 160, 140, 40, 30, 10, 0, 0},
    {"X 1: off the main boom, block", 0, 180, 80, 160, 140, 30, 0, 0, -1, 1},
    {"X 1: off the main boom, ball", 45, 45, 70, 140, 100, 50, 0, 0, 0, 1},
    {"X 2 counts as off the main boom, as the hook is drawn", 0, 180, 80, 160, 140, 30, 0, 0, -1,
     2},
    {"X 2, ball, fixed jib", 0, 180, 80, 160, 140, 30, 30, 0, 0, 2},
    {"X 1 without any jib: the boom head", 0, 180, 70, 160, 0, 30, 0, 0, -1, 1},
    {"no luffing jib, ball: the boom head's sheaves", 10, 180, 60, 120, 0, 0, 0, 0, 0, 0},
    {"variant 331 moves no hook", 0, 180, 80, 160, 140, 30, 0, 0, 0, 0, 331},
    {"variant 332, fixed jib, block", 0, 180, 80, 160, 140, 30, 30, 0, -1, 0, 332},
    {"heading -180", -90, -90, 80, 160, 140, 30, 0, 0, 0, 0},
};

TEST(Model131Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        Rig(c, r, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        test::ExpectLuffingPoseByHand(c, r, matting);
    }
}

TEST(Model131Kinematics, HookHeightIsHeldToFiveHookUnitsBelowTheTopInWholeFeet) {
    // The cap for the default pose, then hook heights above, at and below it.
    Crane131 probe;
    probe.lift.HookHeight = 0;
    ASSERT_TRUE(ComputeCraneGeometry(probe.ctx));
    const float cap = probe.pose.MaxHookHeight - 5 * probe.D(1);
    struct Row {
        const char* name;
        float hook, expected;
    } rows[] = {{"above the cap: cut to it, whole feet", cap + 3, std::trunc(cap)},
                {"at the cap: kept", cap, cap},
                {"below the cap: kept", cap - 40, cap - 40}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.lift.HookHeight = r.hook;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_FLOAT_EQ(c.lift.HookHeight, r.expected);
    }
}

TEST(Model131Kinematics, BallOffTheBoomHeadHangsOneSecondSheaveRadiusOut) {
    test::ExpectBallOffTheBoomHeadHangsOneSecondSheaveRadiusOut<Crane131>(2.5f);
}

TEST(Model131Kinematics, FramesTurnAsTheCarrierSwingBoomAndJibsSay) {
    test::ExpectFramesTurnAsTheCarrierSwingAndBoomSay<Crane131>();
    // The luffing jib at its foot pin, turned down by its angle; the fixed
    // jib at the luffing jib's tip, turned by minus its offset, and not
    // turned at all without a fixed jib, whatever offset is left.
    struct Jib {
        float fixedJib, offset, cosF, sinF;
    };
    for (Jib j : {Jib{30, 10, static_cast<float>(std::cos(10 * kDeg)),
                      static_cast<float>(-std::sin(10 * kDeg))},
                  Jib{0, 10, 1, 0}}) {
        SCOPED_TRACE(j.fixedJib);
        Crane131 c;
        c.lift.FixedJibLength = j.fixedJib;
        c.lift.FixedJibOffset = j.offset;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const double ds = c.ctx.DrawingScale;
        const Matrix4& tip = c.model.Matrices.BoomTipMatrix();
        EXPECT_NEAR(tip(0, 0), std::cos(30 * kDeg), 1e-6);
        EXPECT_NEAR(tip(1, 0), -std::sin(30 * kDeg), 1e-6);
        EXPECT_NEAR(tip(0, 3), (160 + c.D(86)) / ds, 1e-3);
        EXPECT_NEAR(tip(1, 3), -(c.D(87) + c.D(78)) / ds, 1e-3);
        const Matrix4& f = c.model.Matrices.LuffingHeadJibMatrix();
        EXPECT_NEAR(f(0, 0), j.cosF, 1e-6);
        EXPECT_NEAR(f(1, 0), j.sinF, 1e-6);
        EXPECT_NEAR(f(0, 3), 140 / ds, 1e-3);
        EXPECT_EQ(c.lift.FixedJibOffset, j.fixedJib > 0 ? j.offset : 0.0f);
    }
}

TEST(Model131Kinematics, ChainAndRecordOfOnePointMeetOnThePage) {
    // The luffing jib's foot pin centre, carried as a chain point, lies midway
    // between its two ends, moved as records, whatever the pose; so do the
    // luffing jib's tip, the rear frame's top and the boom-head frame's apexes.
    Crane131 c;
    c.pose.CarrierAngle = 17;
    c.pose.SwingAngle = 243;
    c.pose.CranePositionX = 31;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const LatticeCranePoints& q = c.pts();
    auto midway = [](const auto& table, std::size_t s, const Point4& a, const Point4& b) {
        EXPECT_NEAR(table.X[s], (a.x + b.x) / 2, 5e-3);
        EXPECT_NEAR(table.Y[s], (a.y + b.y) / 2, 5e-3);
        EXPECT_NEAR(table.Z[s], (a.z + b.z) / 2, 5e-3);
    };
    midway(q.BoomPage, kBoom131JibFootCentre, q.LuffingJibFootPage[0], q.LuffingJibFootPage[1]);
    midway(q.BoomPage, kBoom131HeadFrameTopCentre, q.BoomHeadFrameTopPage[0],
           q.BoomHeadFrameTopPage[1]);
    midway(q.BoomTipPage, kLuffing131TipAxis, q.JibTipLeftPage, q.JibTipRightPage);
    midway(q.BoomTipPage, kLuffing131BackstayAnchorCentre, q.JibBackstayAnchorLeftPage,
           q.JibBackstayAnchorRightPage);
    midway(q.UpperWorksPage, kUpper131RearFrameTopCentre, q.RearFramePinPage[0],
           q.RearFramePinPage[1]);
    midway(q.UpperWorksPage, kUpper131BoomFootCentre, q.BoomFootPinLeftPage,
           q.BoomFootPinRightPage);
    // Without a fixed jib, its tip, strut and foot pins all stand at the
    // luffing jib's tip pins.
    EXPECT_NEAR(q.LuffingHeadJibPage.Y[kFixedJib131TipAxis], q.BoomTipPage.Y[kLuffing131TipAxis],
                5e-3);
    EXPECT_NEAR(q.LuffingHeadJibFootPinLeftPage.x, q.JibTipLeftPage.x, 5e-3);
    EXPECT_NEAR(q.LuffingHeadJibFootPinRightPage.z, q.JibTipRightPage.z, 5e-3);
}

TEST(Model131Kinematics, MastFollowsTheBoomUnlessTheVariantHoldsItOnTheUpperWorks) {
    for (float variant : {0.0f, 330.0f, 331.0f, 332.0f}) {
        SCOPED_TRACE(variant);
        Crane131 c;
        c.dims[68] = variant;
        c.pose.BoomAngle = 40;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const Point4 top40 = c.pts().MastTopLeftPage;
        const Point4 rope1 = c.pts().BoomHoistBlockLeftPage;
        const Point4 rope2 = c.pts().BoomHoistBlockRightPage;
        c.pose.BoomAngle = 70;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool held = variant == 331.0f;
        EXPECT_EQ(c.pts().MastTopLeftPage.y == top40.y, held);
        EXPECT_EQ(c.pts().BoomHoistBlockLeftPage.y == rope1.y, held);
        EXPECT_NE(c.pts().BoomHoistBlockRightPage.y, rope2.y); // on the boom always
    }
}

TEST(Model131Kinematics, ShortCraneFilesAreRefusedNamingTheMissingEntries) {
    // 150 entries end before the drum and slew wheels; 158 before the slew
    // wheels' size; 162 before the head frames' drop. None poses with what a
    // crane posed before left.
    for (int entries : {60, 150, 158, 162}) {
        SCOPED_TRACE(entries);
        test::Crane130 other;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        Crane131 c(entries);
        c.model = other.model;
        c.pose.LoadRadius = -1;
        c.pose.TipHeight = -1;
        c.pose.MaxHookHeight = -1;
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s);
        const std::string& text = s.error().description;
        EXPECT_NE(text.find("type 131"), std::string::npos) << text;
        EXPECT_NE(text.find("ends at entry " + std::to_string(entries)), std::string::npos) << text;
        const std::string missing =
            entries == 162 ? "entry 163 is missing"
                           : "entries " + std::to_string(entries + 1) + " to 163 are missing";
        EXPECT_NE(text.find(missing), std::string::npos) << text;
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(c.pose.LoadRadius, -1);
        EXPECT_EQ(c.pose.TipHeight, -1);
        EXPECT_EQ(c.pose.MaxHookHeight, -1);
    }
    // A count that promises more entries than the file holds.
    Crane131 cut(140);
    cut.dims[0] = 163;
    EXPECT_FALSE(ComputeCraneGeometry(cut.ctx));
}

TEST(Model131Kinematics, AnyFiniteLuffingJibAngleOrNoLuffingJibPosesWithoutNaN) {
    struct Row {
        const char* name;
        float luffingJib, luffing, fixedJib;
    } rows[] = {{"no luffing jib", 0, 30, 0},
                {"no luffing jib, a fixed jib", 0, 30, 30},
                {"angle 1e6 degrees", 140, 1e6f, 0},
                {"angle -3e38 degrees", 140, -3e38f, 30},
                {"angle 0", 140, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane131 c;
        c.lift.LuffingJibLength = r.luffingJib;
        c.lift.LuffingOffset = r.luffing;
        c.lift.FixedJibLength = r.fixedJib;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_TRUE(std::isfinite(c.pose.LoadRadius));
        EXPECT_TRUE(std::isfinite(c.pose.TipHeight));
        EXPECT_TRUE(std::isfinite(c.pose.MaxHookHeight));
        EXPECT_TRUE(std::isfinite(c.lift.HookHeight));
        const LatticeCranePoints& q = c.pts();
        for (const Point4& p : {q.JibTipLeftPage, q.LuffingHeadJibTipPinLeftPage,
                                c.model.Sheaves.HeadSheavePoints.Page[1]})
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    // Without a luffing jib (or a fixed jib) the tip sheaves are the boom
    // head's.
    Crane131 c;
    c.lift.LuffingJibLength = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.Sheaves.HeadSheavePoints.Page[1].x,
              c.model.Sheaves.BoomHeadSheavePoints.Page[1].x);
    EXPECT_EQ(c.model.Sheaves.HeadSheavePoints.Page[1].y,
              c.model.Sheaves.BoomHeadSheavePoints.Page[1].y);
    // An angle that is not a number is refused.
    Crane131 nan;
    nan.lift.LuffingOffset = std::nanf("");
    const Status s = ComputeCraneGeometry(nan.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("luffing jib angle"), std::string::npos);
}

// Every page point and page table entry a type-131 pose writes, in one list.
std::vector<float> PagePointsOf131(const CraneModelState& m) {
    test::PagePointList out;
    out.AddLuffingCrawlerPoints(m);
    const LatticeCranePoints& q = m.Lattice;
    for (const Point4* p :
         {&q.JibStrutFootPinLeftPage, &q.JibStrutFootPinRightPage, &q.DrumCentrePage})
        out.Add(*p);
    out.AddAll(q.SideBoxesPage);
    out.AddAll(q.RearBoxPage);
    out.AddAll(q.CornerBoxPage);
    out.AddAll(q.ChamferedBoxPage);
    out.AddAll(q.DrumFramesPage);
    out.AddAll(q.RollersPage);
    out.AddAll(q.CrawlerTrackCorners);
    // The table slots of the type's own (the others keep what the last
    // writer left, and no reader of this type looks at them).
    out.AddSlots(q.UpperWorksPage, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    out.AddSlots(q.BoomPage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13});
    out.AddSlots(q.BoomTipPage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    out.AddSlots(q.LuffingHeadJibPage, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    const LatticeModelScalars& k = m.LatticeScalars;
    out.values.insert(out.values.end(),
                      {k.CarBodyOuterRadius, k.CarBodyHeight, k.CarBodyInnerRadius,
                       k.RingOuterRadius, k.RingThickness, k.RingInnerRadius, k.DrumRadius,
                       k.DrumHalfWidth, k.RollerAngle, k.RollerRadius, k.RollerHalfWidth,
                       k.MastAngle, k.MastLength});
    return out.values;
}

TEST(Model131Kinematics, PosingAnotherTypeFirstChangesNothing) {
    for (float fixedJib : {0.0f, 30.0f}) {
        SCOPED_TRACE(fixedJib);
        Crane131 alone;
        alone.lift.FixedJibLength = fixedJib;
        ASSERT_TRUE(ComputeCraneGeometry(alone.ctx));
        test::Crane130 other;
        other.lift.FixedJibLength = 40;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        Crane131 after;
        after.lift.FixedJibLength = fixedJib;
        after.model = other.model;
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        EXPECT_EQ(after.pose.LoadRadius, alone.pose.LoadRadius);
        EXPECT_EQ(after.pose.TipHeight, alone.pose.TipHeight);
        EXPECT_EQ(after.pose.MaxHookHeight, alone.pose.MaxHookHeight);
        EXPECT_EQ(PagePointsOf131(alone.model), PagePointsOf131(after.model));
    }
}

TEST(Model131Kinematics, PosingTwiceGivesTheSameResult) {
    Crane131 c;
    c.lift.FixedJibLength = 30;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const std::vector<float> once = PagePointsOf131(c.model);
    const std::vector<float> dims = c.dims;
    ASSERT_TRUE(PoseModel131(c.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(PagePointsOf131(c.model), once);
    EXPECT_EQ(c.dims, dims);
}

} // namespace
} // namespace veltrano
