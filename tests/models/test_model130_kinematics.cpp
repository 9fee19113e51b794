// The type-130 kinematics against lift values worked out by hand from the
// sample crane's dimensions: through the boom foot pin, the luffing jib's
// foot pin (D86 beyond the boom length, D87 + D78 below the boom axis) and the
// luffing jib turned down by the luffing-jib angle to its tip sheaves (D96 to
// D99) or the fixed jib's tip; the frames of the pose; and what a crane file
// too short for the type, or another crane posed before, does to the result.
#include "models/crane130_fixture.h"

#include "geometry/angles.h"
#include "models/crane127_fixture.h"
#include "models/lattice_frame_checks.h"
#include "models/lattice_page_points.h"
#include "models/luffing_jib_by_hand.h"

#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane130;

constexpr double kDeg = kPi / 180.0;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, luffingJib, luffing, fixedJib, fixedOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t valueX;
    float W = 0, Y = 0, secondVariant = 226;
};

void Rig(Crane130& c, const PoseRow& r, double matting) {
    test::RigLuffingPose(c, r, matting);
    c.lift.CounterweightRadiusW = r.W;
    c.lift.CounterweightRadiusY = r.Y;
    c.dims[128] = r.secondVariant;
}

const PoseRow kRows[] = {
    {"luffing jib 180 at 30, block", 0, 180, 80, 220, 180, 30, 0, 0, -1, 0},
    {"luffing jib 180 at 30, ball", 0, 180, 80, 220, 180, 30, 0, 0, 0, 0},
    {"luffing jib 140 at 70, ball, swung", 25, 100, 85, 180, 140, 70, 0, 0, 0, 0},
    {"luffing jib 220 at 10, block, carrier 90", 90, 0, 75, 260, 220, 10, 0, 0, -1, 0},
    {"boom 89 held to 88", 0, 180, 89, 220, 180, 40, 0, 0, -1, 0},
    {"boom 20 held to 35", 0, 180, 20, 140, 140, 20, 0, 0, 0, 0},
    {"fixed jib 40, block", 0, 180, 80, 220, 180, 30, 40, 0, -1, 0},
    {"fixed jib 40 at 10, ball", 37, 211, 75, 220, 180, 40, 40, 10, 0, 0},
    {"X 1: off the main boom, block", 0, 180, 80, 220, 180, 30, 0, 0, -1, 1},
    {"X 1: off the main boom, ball", 45, 45, 70, 180, 140, 50, 0, 0, 0, 1},
    {"X 2 counts as off the main boom, as the hook is drawn", 0, 180, 80, 220, 180, 30, 0, 0, -1,
     2},
    {"X 2, ball, fixed jib", 0, 180, 80, 220, 180, 30, 40, 0, 0, 2},
    {"X 1 without any jib: the boom head", 0, 180, 70, 220, 0, 30, 0, 0, -1, 1},
    {"no jib at all, ball", 10, 180, 60, 140, 0, 0, 0, 0, 0, 0},
    {"W 75 moves the counterweight, not the hook", 0, 180, 80, 220, 180, 30, 0, 0, 0, 0, 75},
    {"Y 80 and a tray", 0, 180, 80, 220, 180, 30, 0, 0, -1, 0, 0, 80, 225},
    {"heading -180", -90, -90, 80, 220, 180, 30, 0, 0, 0, 0},
};

TEST(Model130Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (int entries : {189, 175, 129}) {
        for (const PoseRow& r : kRows) {
            SCOPED_TRACE(std::string(r.name) + ", entries " + std::to_string(entries));
            Crane130 c(entries);
            Rig(c, r, matting);
            c.pose.CranePositionX = -15;
            c.pose.CranePositionZ = 22;
            ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
            test::ExpectLuffingPoseByHand(c, r, matting);
        }
    }
}

TEST(Model130Kinematics, BallOnTheBoomHeadHangsOneSecondSheaveRadiusOut) {
    test::ExpectBallOffTheBoomHeadHangsOneSecondSheaveRadiusOut<Crane130>(2.0f);
}

TEST(Model130Kinematics, FramesTurnAsTheCarrierAndSwingSay) {
    test::ExpectFramesTurnAsTheCarrierSwingAndBoomSay<Crane130>();
}

TEST(Model130Kinematics, ChainAndRecordOfOnePointMeetOnThePage) {
    // The luffing jib's foot pin centre, carried as a chain point, lies midway
    // between its two ends, moved as records, whatever the pose.
    Crane130 c;
    c.pose.CarrierAngle = 17;
    c.pose.SwingAngle = 243;
    c.pose.CranePositionX = 31;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const LatticeCranePoints& q = c.pts();
    const std::size_t s = kBoom130JibFootCentre;
    EXPECT_NEAR(q.BoomPage.X[s], (q.JibFootLeftPage.x + q.JibFootRightPage.x) / 2, 5e-3);
    EXPECT_NEAR(q.BoomPage.Y[s], (q.JibFootLeftPage.y + q.JibFootRightPage.y) / 2, 5e-3);
    EXPECT_NEAR(q.BoomPage.Z[s], (q.JibFootLeftPage.z + q.JibFootRightPage.z) / 2, 5e-3);
    // The luffing jib's tip on its axis, both ways (page units of some
    // thousands: a few float steps apart at most).
    EXPECT_NEAR(q.BoomTipPage.Y[kLuffing130TipAxis], (q.JibTipLeftPage.y + q.JibTipRightPage.y) / 2,
                5e-3);
    // The mast head centre between its pins.
    EXPECT_NEAR(q.UpperWorksPage.X[kUpper130MastHeadCentre],
                (q.RearFramePinPage[0].x + q.RearFramePinPage[1].x) / 2, 5e-3);
    EXPECT_NEAR(q.UpperWorksPage.Z[kUpper130MastHeadCentre],
                (q.RearFramePinPage[0].z + q.RearFramePinPage[1].z) / 2, 5e-3);
}

TEST(Model130Kinematics, SuspensionFollowsTheBoomUnlessTheVariantHoldsItOnTheUpperWorks) {
    for (float variant : {0.0f, 331.0f, 332.0f, 333.0f}) {
        SCOPED_TRACE(variant);
        Crane130 c;
        c.dims[68] = variant;
        c.pose.BoomAngle = 60;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const Point4 outer60 = c.pts().MastTopLeftPage;
        const Point4 inner60 = c.pts().BoomHoistBlockRightPage;
        c.pose.BoomAngle = 80;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool held = variant == 331.0f || variant == 333.0f;
        EXPECT_EQ(c.pts().MastTopLeftPage.y == outer60.y, held);
        EXPECT_EQ(c.pts().BoomHoistBlockRightPage.y == inner60.y, held);
    }
}

TEST(Model130Kinematics, ShortCraneFilesAreRefusedAndLeaveNothingOfAnotherCrane) {
    // 118 entries lack the strut, wheel and carrier entries; 60 the whole
    // luffing jib. Neither poses with what a crane posed before left.
    for (int entries : {60, 118, 128}) {
        SCOPED_TRACE(entries);
        test::Crane127 other;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        Crane130 c(entries);
        c.model = other.model;
        c.pose.LoadRadius = -1;
        c.pose.TipHeight = -1;
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("ends at entry " + std::to_string(entries)),
                  std::string::npos)
            << s.error().description;
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(c.pose.LoadRadius, -1);
        EXPECT_EQ(c.pose.TipHeight, -1);
    }
    // A count that promises more entries than the file holds.
    Crane130 cut(140);
    cut.dims[0] = 175;
    EXPECT_FALSE(ComputeCraneGeometry(cut.ctx));
}

// Every page point and page table entry a type-130 pose writes, in one list.
std::vector<float> PagePointsOf130(const CraneModelState& m) {
    test::PagePointList out;
    out.AddLuffingCrawlerPoints(m);
    const LatticeCranePoints& q = m.Lattice;
    out.AddAll(q.BackstayPage);
    out.AddAll(q.CounterweightBoxPage);
    out.AddAll(q.CounterweightHangersPage);
    out.AddAll(q.CounterweightCarrierPage);
    out.AddAll(q.CounterweightTopBoxPage);
    out.AddAll(q.BoomHeadFrameFootPage);
    out.AddAll(q.CounterweightLinkPage);
    out.AddTable(q.UpperWorksPage);
    out.AddTable(q.BoomPage);
    out.AddTable(q.BoomTipPage);
    out.AddTable(q.LuffingHeadJibPage);
    return out.values;
}

TEST(Model130Kinematics, PosingAnotherTypeFirstChangesNothing) {
    Crane130 fresh;
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    for (int entries : {189, 129}) {
        SCOPED_TRACE(entries);
        Crane130 alone(entries);
        ASSERT_TRUE(ComputeCraneGeometry(alone.ctx));
        test::Crane127 other;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        Crane130 after(entries);
        after.model = other.model;
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        EXPECT_EQ(after.pose.LoadRadius, alone.pose.LoadRadius);
        EXPECT_EQ(after.pose.TipHeight, alone.pose.TipHeight);
        EXPECT_EQ(after.pose.MaxHookHeight, alone.pose.MaxHookHeight);
        EXPECT_EQ(PagePointsOf130(alone.model), PagePointsOf130(after.model));
        // The older layout has no side panels: none is written, so none is
        // drawn or measured, whatever the other crane left.
        EXPECT_EQ(after.model.Points.SidePanelsWritten, alone.model.Points.SidePanelsWritten);
        EXPECT_EQ(alone.model.Points.SidePanelsWritten != 0, entries == 189);
        if (alone.model.Points.SidePanelsWritten != 0) {
            EXPECT_EQ(std::memcmp(alone.model.Points.SidePanelPagePoints.data(),
                                  after.model.Points.SidePanelPagePoints.data(),
                                  sizeof alone.model.Points.SidePanelPagePoints),
                      0);
        }
    }
}

TEST(Model130Kinematics, SidePanelsMoveOnceHoweverOftenTheCraneIsPosed) {
    Crane130 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto once = c.model.Points.SidePanelPagePoints;
    ASSERT_TRUE(PoseModel130(c.ctx));
    ASSERT_TRUE(PoseModel130(c.ctx));
    EXPECT_EQ(std::memcmp(once.data(), c.model.Points.SidePanelPagePoints.data(), sizeof once), 0);
}

} // namespace
} // namespace veltrano
