// The type-141 model against lift values worked out by hand from the sample
// crane's dimensions (through the boom foot pin, the luffing jib's foot pin
// D86 beyond the boom length and D87 + D78 below the boom axis, the luffing
// jib turned down by its angle to its tip sheaves D96 to D99 or the fixed
// jib's tip), and what the set-up makes of the configuration: the chord point
// of the fixed jib's stays, the superlift radii, the mast's lean, the ties by
// variant, the sling variant, the carrier's level, short crane files and
// another crane posed first.
#include "models/crane141_fixture.h"
#include "models/lattice_page_points.h"

#include "geometry/angles.h"
#include "models/crane130_fixture.h"
#include "models/crane139_fixture.h"
#include "models/luffing_jib_by_hand.h"
#include "scene/hoist_point.h"

#include <cmath>

namespace veltrano {
namespace {

using test::Crane141;

constexpr double kDeg = kPi / 180.0;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, luffingJib, luffing, fixedJib, fixedOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t valueX;
    float W = 0, Y = 0;
};

void Rig(Crane141& c, const PoseRow& r, double matting) {
    test::RigLuffingPose(c, r, matting);
    c.lift.CounterweightRadiusW = r.W;
    c.lift.CounterweightRadiusY = r.Y;
}

const PoseRow kRows[] = {
    {"luffing jib 160 at 30, block", 0, 180, 80, 200, 160, 30, 0, 0, -1, 0},
    {"luffing jib 160 at 30, ball", 0, 180, 80, 200, 160, 30, 0, 0, 0, 0},
    {"luffing jib 120 at 60, ball, swung", 25, 100, 85, 170, 120, 60, 0, 0, 0, 0},
    {"luffing jib 200 at 10, block, carrier 90", 90, 0, 75, 260, 200, 10, 0, 0, -1, 0},
    {"boom 89 held to 88", 0, 180, 89, 200, 160, 40, 0, 0, -1, 0},
    {"boom 20 held to 35", 0, 180, 20, 140, 120, 20, 0, 0, 0, 0},
    {"fixed jib 40, block", 0, 180, 80, 200, 160, 30, 40, 0, -1, 0},
    {"fixed jib 40 at 10, ball", 37, 211, 75, 200, 160, 40, 40, 10, 0, 0},
    {"X 1: off the main boom, block", 0, 180, 80, 200, 160, 30, 0, 0, -1, 1},
    {"X 1: off the main boom, ball, on sheave A's larger value", 45, 45, 70, 170, 120, 50, 0, 0, 0,
     1},
    {"X 2 counts as off the main boom, as the hook is drawn", 0, 180, 80, 200, 160, 30, 0, 0, -1,
     2},
    {"X 2, ball, fixed jib", 0, 180, 80, 200, 160, 30, 40, 0, 0, 2},
    {"main boom only with a luffing angle left set, block", 0, 180, 70, 200, 0, 30, 0, 0, -1, 0},
    {"main boom only with a luffing angle left set, ball", 10, 180, 60, 140, 0, 45, 0, 0, 0, 0},
    {"main boom only, X 1", 0, 180, 70, 200, 0, 0, 0, 0, -1, 1},
    {"superlift at W 75 moves the tray, not the hook", 0, 180, 80, 200, 160, 30, 0, 0, 0, 0, 75},
    {"superlift tray at Y 80", 0, 180, 80, 200, 160, 30, 0, 0, -1, 0, 0, 80},
    {"heading -180", -90, -90, 80, 200, 160, 30, 0, 0, 0, 0},
};

TEST(Model141Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane141 c;
        Rig(c, r, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        test::ExpectLuffingPoseByHand(c, r, matting);
    }
}

TEST(Model141Kinematics, BallOffTheMainBoomHangsOneRadiusOfSheaveBOut) {
    // Sheave A of 1 ft and sheave B of 2.5 ft: the ball's line leaves sheave
    // B 2.5 ft beyond its centre, so the ball's radius is the larger by 2.5.
    Crane141 c;
    c.dims[70] = 1.0f;
    c.dims[71] = 2.5f;
    c.lift.LiftOffMainBoom = 1;
    c.lift.HookBlock = -1;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float block = c.pose.LoadRadius;
    c.lift.HookBlock = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.pose.LoadRadius - block, 2.5, 1e-3);
}

TEST(Model141Kinematics, FramesChainTheFixedJibOnTheLuffingJibOnTheBoom) {
    Crane141 c;
    c.pose.CarrierAngle = 17;
    c.pose.SwingAngle = 243;
    c.pose.CranePositionX = 31;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 10;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    CraneMatrices& mx = c.model.Matrices;
    // The luffing jib turns 30 degrees down from the boom line, the fixed jib
    // 10 further.
    EXPECT_NEAR(mx.BoomTipMatrix()(0, 0), std::cos(30 * kDeg), 1e-5);
    EXPECT_NEAR(mx.BoomTipMatrix()(0, 1), std::sin(30 * kDeg), 1e-5);
    EXPECT_NEAR(mx.LuffingHeadJibMatrix()(0, 3), 160 * 52, 1e-2);
    EXPECT_NEAR(mx.LuffingHeadJibMatrix()(1, 0), -std::sin(10 * kDeg), 1e-5);
    const LatticeCranePoints& q = c.pts();
    // Chain and record of one point meet on the page: the luffing jib's tip
    // on its axis, the foot pin centre, the mast head centre.
    EXPECT_NEAR(q.BoomTipPage.Y[kLuffing141TipAxis], (q.JibTipLeftPage.y + q.JibTipRightPage.y) / 2,
                5e-3);
    EXPECT_NEAR(q.BoomPage.X[kBoom141JibFootCentre],
                (q.JibFootLeftPage.x + q.JibFootRightPage.x) / 2, 5e-3);
    EXPECT_NEAR(q.UpperWorksPage.X[kUpper141MastHeadCentre],
                (q.RearFramePinPage[0].x + q.RearFramePinPage[1].x) / 2, 5e-3);
    EXPECT_NEAR(q.LuffingHeadJibPage.Y[kFixedJib141TipAxis],
                (q.LuffingHeadJibTipPinLeftPage.y + q.LuffingHeadJibTipPinRightPage.y) / 2, 5e-3);
}

TEST(Model141Kinematics, MainBoomAloneTurnsNothingByAStaleLuffingAngle) {
    // With no luffing jib rigged the angle left from another configuration
    // does not turn anything: the jib tips lie on the boom line at the foot
    // pin whatever the angle, and the hook hangs at the boom head's sheave.
    Crane141 a, b;
    for (Crane141* c : {&a, &b}) {
        c->lift.LuffingJibLength = 0;
        c->lift.LuffingOffset = c == &a ? 0.0f : 45.0f;
    }
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_EQ(a.pose.LoadRadius, b.pose.LoadRadius);
    EXPECT_EQ(a.pose.MaxHookHeight, b.pose.MaxHookHeight);
    EXPECT_EQ(a.model.Sheaves.HeadSheavePoints.Page[1].y,
              b.model.Sheaves.HeadSheavePoints.Page[1].y);
    EXPECT_EQ(b.model.Sheaves.HeadSheavePoints.Page[1].x,
              b.model.Sheaves.BoomHeadSheavePoints.Page[1].x);
    EXPECT_EQ(a.pts().JibTipLeftPage.y, b.pts().JibTipLeftPage.y);
}

TEST(Model141Setup, ChordPointOfTheFixedJibsStays) {
    struct Row {
        const char* name;
        float luffingJib, fixedJib, headSection, chord;
    };
    // Drawing scale 1, foot section 5, head section 6 (or 30).
    const Row rows[] = {
        {"fixed jib 30 of 100: its length back from the tip", 100, 30, 6, 70},
        {"fixed jib 98 of 100: held to the foot section", 100, 98, 6, 5},
        {"fixed jib 20 of 100: three quarters", 100, 20, 6, 75},
        {"fixed jib 25 of 100: the quarter counts as short", 100, 25, 6, 75},
        {"fixed jib 20 with a long head section", 100, 20, 30, 70},
        {"no luffing jib, fixed jib 30: held to the foot section", 0, 30, 6, 5},
        {"no fixed jib: at the head section", 100, 0, 6, 94},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane141 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[91] = 5;
        c.dims[92] = r.headSection;
        c.lift.LuffingJibLength = r.luffingJib;
        c.lift.FixedJibLength = r.fixedJib;
        ASSERT_TRUE(BuildModel141(c.ctx));
        EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorLeft.x, r.chord);
        EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorRight.x, r.chord);
        EXPECT_FLOAT_EQ(c.pts().JibBackstayAnchorLeft.z, c.D(90));
    }
}

TEST(Model141Setup, ConfigurationValuesTakeEffectForTheirConfigurationOnly) {
    Crane141 c;
    const float file104 = c.D(104);
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float fileMastX = c.pts().RearFramePins[0].x;
    // W moves the mast head over the new radius, and the tray with it.
    c.lift.CounterweightRadiusW = 70;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.S(104) * c.ctx.DrawingScale, 70, 1e-4);
    EXPECT_NEAR(c.pts().RearFramePins[0].x * c.ctx.DrawingScale, -70, 1e-3);
    EXPECT_NEAR(c.model.LatticeScalars.CounterweightRadius * c.ctx.DrawingScale, 70, 1e-4);
    EXPECT_EQ(c.D(104), file104);
    // W at or below 0 keeps the file's radius: the next configuration
    // stands where the file says.
    for (float w : {0.0f, -5.0f}) {
        c.lift.CounterweightRadiusW = w;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_EQ(c.pts().RearFramePins[0].x, fileMastX) << w;
    }
    EXPECT_NEAR(fileMastX * c.ctx.DrawingScale, -file104, 1e-3);
    // The outrigger extension B likewise.
    const float fileBeam = c.model.OutriggerRecords[0].BeamEndModel.z;
    c.lift.Configuration.B = c.lift.Configuration.C = c.lift.Configuration.D =
        c.lift.Configuration.E = 10;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NE(c.model.OutriggerRecords[0].BeamEndModel.z, fileBeam);
    c.lift.Configuration.B = c.lift.Configuration.C = c.lift.Configuration.D =
        c.lift.Configuration.E = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.OutriggerRecords[0].BeamEndModel.z, fileBeam);
}

TEST(Model141Setup, SuperliftRadiusIsYOnlyAboveOneFoot) {
    struct Row {
        float entry105, Y;
        bool atY;
    };
    for (Row r : {Row{1.0f, 0, false}, Row{1.01f, 0, true}, Row{0, 80, true}, Row{0, -3, false}}) {
        SCOPED_TRACE(std::to_string(r.entry105) + " / Y " + std::to_string(r.Y));
        Crane141 c;
        c.dims[105] = r.entry105;
        c.lift.CounterweightRadiusY = r.Y;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float R = c.model.LatticeScalars.CounterweightRadius;
        EXPECT_EQ(R, r.atY ? c.S(105) : c.S(104));
        // The tray stands about the superlift radius; the mast head stays
        // over entry 104.
        EXPECT_NEAR(c.pts().CounterweightHangers[0].x, -R, 1e-4);
        EXPECT_NEAR(c.pts().RearFramePins[0].x, -c.S(104), 1e-3);
    }
}

TEST(Model141Setup, OutlineWidthIsRaisedInTheFileAndNoSuperliftOrBackFrameStillPoses) {
    Crane141 c;
    c.dims[36] = 0;
    c.dims[113] = 0;
    c.dims[119] = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.D(36), 0.5f);
    EXPECT_FLOAT_EQ(c.S(36), static_cast<float>(0.5 / c.ctx.DrawingScale));
    EXPECT_FALSE(c.model.LatticeScalars.BackstayFitted);
    EXPECT_TRUE(c.model.GeometryValid);
}

TEST(Model141Setup, MastTooShortOrJustLongEnoughIsTold) {
    Crane141 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(Crane141Warning(c.model, c.lift), "");
    // h: the rise from the mast foot to the point above the radius, in feet.
    const double h = c.D(104) - c.D(115) + c.D(6);
    c.lift.TowerLength = static_cast<float>(h - 10);
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_TRUE(c.model.LatticeScalars.MastUpright);
    EXPECT_NE(Crane141Warning(c.model, c.lift).find("upright"), std::string::npos);
    c.lift.TowerLength = static_cast<float>(h);
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.model.LatticeScalars.MastAngle, kPi / 2, 1e-5);
    EXPECT_NE(Crane141Warning(c.model, c.lift).find("lies level"), std::string::npos);
}

TEST(Model141Setup, TiesAndAFrameHeadsStayWithTheUpperWorksForVariants331And333) {
    for (float variant : {0.0f, 331.0f, 332.0f, 333.0f}) {
        SCOPED_TRACE(variant);
        Crane141 c;
        c.dims[68] = variant;
        c.pose.BoomAngle = 60;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const LatticeCranePoints before = c.pts();
        c.pose.BoomAngle = 80;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const bool held = variant == 331.0f || variant == 333.0f;
        for (auto page :
             {&LatticeCranePoints::MastTopLeftPage, &LatticeCranePoints::MastTopRightPage,
              &LatticeCranePoints::BoomHoistBlockLeftPage,
              &LatticeCranePoints::BoomHoistBlockRightPage})
            EXPECT_EQ((c.pts().*page).y == (before.*page).y, held);
        // Variant 331 puts the tie pair on the middle plane, the first 5 %
        // further out.
        if (variant == 331.0f) {
            EXPECT_EQ(c.pts().BoomHoistBlockLeft.z, 0.0f);
            EXPECT_FLOAT_EQ(c.pts().BoomHoistBlockLeft.x, 1.05f * c.S(14));
        }
        // Variant 332 takes the rear ties to the tail box's top.
        EXPECT_FLOAT_EQ(c.pts().BoomHoistAnchorLeft.y,
                        variant == 332.0f ? c.S(48) + c.S(49) : c.S(8));
    }
}

TEST(Model141Setup, SlingVariantCollapsesTheWeightBoxOntoTheTray) {
    // A pose with the tray on wheels first, then the sling variant: the
    // weight box the clearance test reads is not the earlier one.
    Crane141 wheels;
    ASSERT_TRUE(ComputeCraneGeometry(wheels.ctx));
    Crane141 slings(kModel141LastEntry, 225);
    slings.model = wheels.model;
    ASSERT_TRUE(ComputeCraneGeometry(slings.ctx));
    const LatticeCranePoints& q = slings.pts();
    const float R = slings.model.LatticeScalars.CounterweightRadius;
    for (const Point4& p : q.CounterweightTopBox) {
        EXPECT_FLOAT_EQ(p.x, -R);
        EXPECT_FLOAT_EQ(p.y, slings.S(112) + slings.S(114));
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }
    // The slings' corners lie the sling drop below the beam, at the tray's
    // full half width.
    EXPECT_FLOAT_EQ(q.CounterweightCarrier[0].y, slings.S(122) - slings.S(123));
    EXPECT_FLOAT_EQ(q.CounterweightCarrier[0].z, -slings.S(113));
}

TEST(Model141Setup, CarrierLevelIsTheBodyUndersideNotTheSuperliftRadius) {
    Crane141 c;
    c.lift.WorkingArea = "On Tires 360 Deg";
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_FLOAT_EQ(c.model.CarrierLevelHeight, c.pts().BasePositionPage.y + c.S(204));
    EXPECT_TRUE(c.model.OutriggersRetracted);
    // A retracted float is lifted, never above the carrier body.
    for (const OutriggerRecord& r : c.model.OutriggerRecords)
        EXPECT_LE(r.BeamStartPage.y, c.model.CarrierLevelHeight);
}

TEST(Model141Setup, ShortCraneFilesAndNonNumbersAreRefusedAndKeepTheLastPose) {
    for (int entries : {129, 247, 277}) {
        SCOPED_TRACE(entries);
        test::Crane130 other;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        Crane141 c(entries);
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
    for (float bad : {NAN, INFINITY}) {
        Crane141 c;
        c.lift.LuffingOffset = bad;
        EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
        Crane141 d;
        d.lift.TipOffset = bad;
        EXPECT_FALSE(ComputeCraneGeometry(d.ctx));
    }
}

TEST(Model141Kinematics, AnyFiniteLuffingAngleAndTipOffsetPoseWithoutNaN) {
    for (float angle : {-720.0f, -90.0f, 0.0f, 89.0f, 400.0f, 1e6f})
        for (float tipOffset : {-50.0f, 0.0f, 12.5f}) {
            SCOPED_TRACE(std::to_string(angle) + " / " + std::to_string(tipOffset));
            Crane141 c;
            c.lift.LuffingOffset = angle;
            c.lift.TipOffset = tipOffset;
            c.lift.FixedJibLength = 40;
            ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
            EXPECT_TRUE(std::isfinite(c.pose.LoadRadius));
            EXPECT_TRUE(std::isfinite(c.pose.TipHeight));
            EXPECT_TRUE(std::isfinite(c.pose.MaxHookHeight));
            EXPECT_TRUE(std::isfinite(c.pts().LuffingHeadJibTipPinLeftPage.y));
        }
}

// The page points and page tables a type-141 pose writes, in one list: those
// of the luffing-jib cranes, the mast's back frame and the superlift, the
// chain tables, the records of other lattice types this crane clears and the
// carrier's.
std::vector<float> PagePointsOf141(const CraneModelState& m) {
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
    out.Add(q.BoomHeadJibPinLeftPage);
    out.Add(q.JibStrutFootPinLeftPage);
    out.AddAll(q.JibStrutBoxPage);
    out.AddAll(q.RearSideBoxesPage);
    for (const OutriggerRecord& r : m.OutriggerRecords) {
        out.Add(r.BeamStartPage);
        out.Add(r.BeamEndPage);
    }
    out.AddAll(m.CarrierFrameOutlinePoints);
    out.values.push_back(m.CarrierLevelHeight);
    return out.values;
}

TEST(Model141Kinematics, PosingAnotherTypeFirstChangesNothing) {
    Crane141 alone;
    ASSERT_TRUE(ComputeCraneGeometry(alone.ctx));
    for (int type : {130, 139}) {
        SCOPED_TRACE(type);
        Crane141 after;
        if (type == 130) {
            test::Crane130 other;
            other.lift.FixedJibLength = 40;
            ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
            after.model = other.model;
        } else {
            test::Crane139 other;
            ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
            after.model = other.model;
        }
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        EXPECT_EQ(after.pose.LoadRadius, alone.pose.LoadRadius);
        EXPECT_EQ(after.pose.TipHeight, alone.pose.TipHeight);
        EXPECT_EQ(after.pose.MaxHookHeight, alone.pose.MaxHookHeight);
        EXPECT_EQ(PagePointsOf141(alone.model), PagePointsOf141(after.model));
        EXPECT_EQ(after.model.Points.SidePanelsWritten, 0);
    }
}

TEST(Model141Kinematics, SampleChartsPoseAtTheirRatedRadii) {
    // Every luffing-jib row of the sample crane's charts is rated at the
    // radius the pose gives its boom and luffing-jib angles, a foot beyond
    // the block for the ball's line.
    const sample::SampleCrane crane = sample::SuperliftTruck141();
    int rows = 0;
    for (const sample::SampleChart& chart : crane.Charts)
        for (const ChartRow& row : chart.Chart.Rows) {
            if (row.BoomAngle == 0 || rows > 60) continue;
            SCOPED_TRACE(chart.FileName);
            Crane141 c;
            c.lift.BoomLength = row.BoomLength;
            c.lift.LuffingJibLength = row.JibLength;
            c.lift.LuffingOffset = row.JibOffset;
            c.lift.FixedJibLength = chart.FileName.find("_FIX") != std::string::npos ? 40.0f : 0.0f;
            c.pose.BoomAngle = row.BoomAngle;
            ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
            EXPECT_LE(c.pose.LoadRadius, row.Radius);
            EXPECT_GE(c.pose.LoadRadius, row.Radius - 2.0f);
            ++rows;
        }
    EXPECT_GT(rows, 60);
}

} // namespace
} // namespace veltrano
