// The type-136 model against lift values worked out by hand from the sample
// truck crane's dimensions, the set-up's own cases, the carrier and its
// outrigger values, and the inputs it refuses.
#include "models/crane136_fixture.h"

#include "charts/outrigger_overlay.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "models/crane126_fixture.h"
#include "parts/part_pen.h"
#include "scene/hoist_point.h"
#include "scene/hoist_rules.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace veltrano {
namespace {

using test::Crane136;

struct PoseRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength, jibLength, jibOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    std::int16_t liftOffMainBoom;
    float variant = 0;
    bool cornerValues = false; // outriggers half out in the configuration
};

struct HandResult {
    double radius, tipHeight, hookTop;
};

// In the boom's vertical plane from the boom foot pin (D6 ahead of and D7
// above the slewing centre), the boom at angle b. Without a jib the tip
// sheave two stands D74 along and D75 - D78 across from the boom tip:
//   R = D6 + (BL + D74) cos b - (D75 - D78) sin b,
//   TipHeight = D7 + (BL + D74) sin b + (D75 - D78) cos b.
// A jib J at offset o hangs from the jib foot D69 + D78 below the boom tip,
// its tip sheave at the jib tip:
//   R = D6 + BL cos b + J cos(b - o) + (D69 + D78) sin b.
// Off the main boom (a jib fitted and X set) the main head's sheave two
// carries the load, as the no-jib tip. A ball hangs one D71 further out.
HandResult ByHand(const Crane136& c, const PoseRow& r, double matting) {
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
    h.radius = r.hookBlock == -1 ? sheaveR : sheaveR + c.D(71);
    h.tipHeight = tipH + matting;
    h.hookTop = sheaveH - (r.hookBlock == -1 ? 2 : 1) * c.D(1) + matting;
    return h;
}

void Rig(Crane136& c, const PoseRow& r, double matting) {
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
    if (r.cornerValues) {
        ConfigurationValues& v = c.lift.Configuration;
        v.B = v.C = v.D = v.E = 7.0f;
        v.b = v.c = v.d = v.e = 80.0f;
    }
}

const PoseRow kRows[] = {
    {"no jib, block, at rest", 0, 180, 60, 120, 0, 0, -1, 0},
    {"no jib, ball, boom 30", 0, 180, 30, 120, 0, 0, 0, 0},
    {"swung 90, boom 75, 240 ft", 0, 90, 75, 240, 0, 0, -1, 0},
    {"carrier 37, swing 211, ball", 37, 211, 45, 80, 0, 0, 0, 0},
    {"boom 10 held to 25", -120, 15, 10, 60, 0, 0, -1, 0},
    {"boom 85 held to 80", 200, 170, 85, 160, 0, 0, -1, 0},
    {"carrier 170 + swing 30", 170, 30, 50, 100, 0, 0, -1, 0},
    {"jib 30 at 5, block", 0, 180, 65, 140, 30, 5, -1, 0},
    {"jib 60 at 15, ball, carrier 90", 90, 0, 70, 160, 60, 15, 0, 0},
    {"jib 40 at 0, X 1, block", 45, 45, 55, 120, 40, 0, -1, 1},
    {"jib 50 at 15, X 1, ball", -30, 250, 60, 150, 50, 15, 0, 1},
    {"jib 40 at 5, X 2 counts as set", 0, 180, 60, 120, 40, 5, -1, 2},
    {"no jib, X 1 asked: the boom tip", 10, 180, 50, 100, 0, 0, -1, 1},
    {"no jib, X 2 asked, ball", 10, 180, 50, 100, 0, 0, 0, 2},
    {"variant 331, jib", 0, 180, 60, 120, 40, 5, -1, 0, 331},
    {"variant 332, ball", 0, 180, 60, 120, 0, 0, 0, 0, 332},
    {"outrigger values in the code", 30, 100, 60, 120, 0, 0, -1, 0, 0, true},
    {"outrigger values, jib, ball", -60, 20, 70, 150, 40, 5, 0, 0, 0, true},
};

TEST(Model136Kinematics, LoadRadiusTipHeightHookTopAndCapMatchHandCalculation) {
    const double matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane136 c;
        Rig(c, r, matting);
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const HandResult h = ByHand(c, r, matting);
        EXPECT_NEAR(c.pose.LoadRadius, h.radius, 2e-3);
        EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 2e-3);
        EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 2e-3);
        EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
        // The hoist point the drawer uses is the one the radius was measured
        // to, along the boom's plan heading.
        SelectHoistPoint(c.ctx, false);
        const Point4& hook = r.hookBlock == -1 ? c.model.HoistPoint : c.model.HoistLinePoint;
        const Point4& base = c.pts().BasePositionPage;
        const double theta = (r.carrier + r.swing) * kPi / 180.0;
        EXPECT_NEAR((hook.x - base.x) * c.ctx.DrawingScale, h.radius * std::cos(theta), 3e-3);
        EXPECT_NEAR(-(hook.z - base.z) * c.ctx.DrawingScale, h.radius * std::sin(theta), 3e-3);
    }
}

// The set-up's own cases: the outline width raised to 0.5, the boom angle
// held to the limits (the greatest winning when they cross), the variant
// rounded halves to even.
TEST(Model136Setup, OutlineWidthBoomLimitsAndVariantRounding) {
    struct Case {
        float entry36, least, greatest, angle, variant;
        float wantEntry36, wantAngle;
        std::int16_t wantVariant;
    };
    const Case cases[] = {
        {0.3f, 10, 80, 5, 331.5f, 0.5f, 10, 332},
        {0.5f, 10, 80, 85, 331.6f, 0.5f, 80, 332},
        {0.7f, 10, 80, 45, 332.5f, 0.7f, 45, 332},
        {0.5f, 70, 60, 65, 0, 0.5f, 60, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.entry36 << " " << k.angle << " " << k.variant);
        Crane136 c;
        c.dims[36] = k.entry36;
        c.dims[34] = k.least;
        c.dims[35] = k.greatest;
        c.dims[68] = k.variant;
        c.pose.BoomAngle = k.angle;
        ASSERT_TRUE(BuildModel136(c.ctx));
        EXPECT_EQ(c.D(36), k.wantEntry36);
        EXPECT_FLOAT_EQ(c.S(36), static_cast<float>(k.wantEntry36 / c.ctx.DrawingScale));
        EXPECT_EQ(c.pose.BoomAngle, k.wantAngle);
        EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, k.wantVariant);
        ASSERT_TRUE(BuildModel136(c.ctx)); // a second run changes nothing
        EXPECT_EQ(c.D(36), k.wantEntry36);
        EXPECT_EQ(c.pose.BoomAngle, k.wantAngle);
    }
}

// The jib backstay anchor along the boom (butt 10 ft, head 15 or 30 ft).
TEST(Model136Setup, JibBackstayAnchorFollowsTheJibLength) {
    struct Case {
        float boom, jib, entry21, entry83, wantFeet;
    };
    const Case cases[] = {{100, 40, 15, 0, 60}, {100, 95, 15, 0, 10}, {100, 30, 15, 0, 70},
                          {100, 20, 15, 0, 75}, {100, 20, 30, 0, 70}, {100, 40, 15, 1, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.boom << "/" << k.jib << " head " << k.entry21);
        Crane136 c;
        c.dims[20] = 10;
        c.dims[21] = k.entry21;
        c.dims[83] = k.entry83;
        c.lift.BoomLength = k.boom;
        c.lift.FixedJibLength = k.jib;
        ASSERT_TRUE(BuildModel136(c.ctx));
        EXPECT_NEAR(c.pts().JibBackstayAnchorCentre.x * c.ctx.DrawingScale, k.wantFeet, 1e-4);
    }
}

TEST(Model136Kinematics, CranePositionOnThePageAndTheHookCeiling) {
    Crane136 c;
    c.ctx.DrawingScale = 0.5;
    c.ctx.Origin = PageOrigin{4000, 0, 3000};
    c.pose.CranePositionX = 10;
    c.pose.CranePositionZ = 20;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_FLOAT_EQ(c.pts().BasePositionPage.x, 4020);
    EXPECT_FLOAT_EQ(c.pts().BasePositionPage.z, 2960);
    // A ceiling of 92.5 ft: 95 comes down to 92, 92.5 and 80 stay.
    struct Case {
        float asked, kept;
    };
    for (const Case& k : {Case{95, 92}, Case{92.5f, 92.5f}, Case{80, 80}}) {
        float hook = k.asked;
        HoldHookHeightToCap(HookHeightCap(100.0f, 1.5f, 1.0), hook);
        EXPECT_EQ(hook, k.kept);
    }
}

// The same crane at another page origin and scale, and after a type-126
// crane posed on the same model state, gives the same lift values; two runs
// give identical tables.
TEST(Model136Kinematics, IndependentOfOriginScaleAndAnEarlierCrawler) {
    for (bool jib : {false, true}) {
        SCOPED_TRACE(jib);
        Crane136 fresh, moved, after;
        for (Crane136* c : {&fresh, &moved, &after}) {
            c->lift.FixedJibLength = jib ? 50.0f : 0.0f;
            c->lift.FixedJibOffset = 15;
            c->pose.CarrierAngle = 20;
            c->pose.SwingAngle = 130;
        }
        moved.ctx.DrawingScale = 0.2;
        moved.ctx.Origin = PageOrigin{1234, 567, 8900};
        ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(moved.ctx));
        EXPECT_NEAR(moved.pose.LoadRadius, fresh.pose.LoadRadius, 2e-3);
        EXPECT_NEAR(moved.pose.TipHeight, fresh.pose.TipHeight, 2e-3);
        EXPECT_NEAR(moved.pose.MaxHookHeight, fresh.pose.MaxHookHeight, 2e-3);

        test::Crane126 other;
        other.lift.FixedJibLength = 40;
        other.lift.LiftOffMainBoom = 1;
        other.ctx.Model = &after.model;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(after.ctx));
        EXPECT_EQ(
            0, std::memcmp(&fresh.model.Lattice, &after.model.Lattice, sizeof fresh.model.Lattice));
        EXPECT_EQ(
            0, std::memcmp(&fresh.model.Sheaves, &after.model.Sheaves, sizeof fresh.model.Sheaves));
        EXPECT_EQ(fresh.pose.LoadRadius, after.pose.LoadRadius);
        EXPECT_EQ(fresh.pose.TipHeight, after.pose.TipHeight);
    }
}

// Without a jib the jib tips and the main head's sheaves are this crane's
// boom-tip point, not what another crane left there; off the main boom the
// load then hangs from the boom tip.
TEST(Model136Kinematics, WithoutAJibTheJibTipsAndMainHeadSheavesLieAtTheBoomTip) {
    Crane136 c;
    c.lift.FixedJibLength = 60; // a jib first, then none
    c.lift.FixedJibOffset = 15;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    c.lift.FixedJibLength = 0;
    c.lift.LiftOffMainBoom = 1;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Point4 tip =
        TransformToPage(c.model.Matrices.BoomTipFrame(), Point4{0, 0, 0, 1}, c.ctx.Origin);
    const LatticeCranePoints& q = c.pts();
    for (const Point4* p : std::initializer_list<const Point4*>{
             &q.JibTipLeftPage, &q.JibTipRightPage, &q.JibTipLeftTopPage, &q.JibTipRightBottomPage,
             &c.model.Sheaves.BoomHeadSheavePoints.Page[0],
             &c.model.Sheaves.BoomHeadSheavePoints.Page[1]}) {
        EXPECT_NEAR(p->x, tip.x, 1e-2);
        EXPECT_NEAR(p->y, tip.y, 1e-2);
        EXPECT_NEAR(p->z, tip.z, 1e-2);
    }
    for (int slot = JibChordTopLeftHead; slot <= JibChordBottomRightButt; ++slot)
        EXPECT_NEAR(TablePoint(q.BoomTipPage, slot).y, tip.y, 1e-2);
    PoseRow row{"", 0, 180, 60, 120, 0, 0, -1, 1};
    EXPECT_NEAR(c.pose.LoadRadius, ByHand(c, row, 0).radius, 2e-3);
}

// A luffing-jib length left set is no part of this type: the sheaves stay at
// the boom head, as without it.
TEST(Model136Kinematics, ALuffingJibLengthLeftSetIsIgnored) {
    Crane136 plain, leftover;
    leftover.lift.LuffingJibLength = 80;
    for (std::size_t n = 94; n <= 99; ++n)
        leftover.dims[n] = 9;
    plain.lift.LiftOffMainBoom = leftover.lift.LiftOffMainBoom = 1;
    ASSERT_TRUE(ComputeCraneGeometry(plain.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(leftover.ctx));
    EXPECT_EQ(plain.pose.LoadRadius, leftover.pose.LoadRadius);
    EXPECT_EQ(plain.pose.TipHeight, leftover.pose.TipHeight);
    EXPECT_EQ(
        0, std::memcmp(&plain.model.Sheaves, &leftover.model.Sheaves, sizeof plain.model.Sheaves));
}

// The configuration's outrigger values set the pads; a configuration without
// them stands on the crane file's own, whatever came before.
TEST(Model136Carrier, OutriggerValuesOfTheCodeAndTheFilesOwnAfterThem) {
    Crane136 c, file;
    ASSERT_TRUE(ComputeCraneGeometry(file.ctx));
    ConfigurationValues& v = c.lift.Configuration;
    v.B = v.C = v.D = v.E = 7.0f;
    v.c = 45.0f; // the front right beam swung to 45 degrees, the others as filed
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& rec = c.model.OutriggerRecords;
    const double ds = c.ctx.DrawingScale;
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The extension is the pad's reach from the carrier's centre line.
        const double reach = std::fabs(rec[k].BeamEndModel.z) * ds;
        EXPECT_NEAR(reach, k == 1 ? 7.0 * std::sin(kPi / 4) : 7.0, 1e-4);
    }
    v = ConfigurationValues{};
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rec[k].BeamEndModel.x, file.model.OutriggerRecords[k].BeamEndModel.x);
        EXPECT_EQ(rec[k].BeamEndModel.z, file.model.OutriggerRecords[k].BeamEndModel.z);
    }
    EXPECT_EQ(c.dims, file.dims); // the file's entries were never overwritten
}

// A negative extension or a beam angle outside 0 to 180 keeps the file's
// entry, and the warning names the letter.
TEST(Model136Carrier, UnusableOutriggerValuesKeepTheFilesEntryAndAreNamed) {
    Crane136 c, file;
    ASSERT_TRUE(ComputeCraneGeometry(file.ctx));
    ConfigurationValues& v = c.lift.Configuration;
    v.B = -3;
    v.C = v.D = v.E = 14;
    v.b = 190;
    v.c = 90;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.OutriggerRecords[0].BeamEndModel.z,
              file.model.OutriggerRecords[0].BeamEndModel.z);
    const std::string warning = Crane136CornerValueWarning(c.lift);
    EXPECT_NE(warning.find("extension B"), std::string::npos) << warning;
    EXPECT_NE(warning.find("angle b"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("extension C"), std::string::npos) << warning;
    EXPECT_TRUE(Crane136CornerValueWarning(file.lift).empty());
}

// The carrier marks: the body's underside and the frame's band about the
// crane centre; equal entries 131, 133 and 134 leave no frame.
TEST(Model136Carrier, CarrierMarksAndAFrameOfNoLength) {
    Crane136 c;
    c.pose.CranePositionX = 12;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Point4& B = c.pts().BasePositionPage;
    EXPECT_NEAR(c.model.CarrierLevelHeight, B.y + c.S(104), 1e-3);
    const float band[4] = {c.S(133), c.S(134), c.S(131), c.S(131)};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(c.model.CarrierFrameOutlinePoints[k].x, B.x - band[k], 1e-3);
    c.dims[133] = c.dims[134] = c.dims[131];
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& f = c.model.CarrierFrameOutlinePoints;
    EXPECT_TRUE(f[0].x == f[1].x && f[1].x == f[2].x && f[2].x == f[3].x);
}

// The pads the outrigger window and the plan overlay print loads beside come
// only from a carrier crane's own pose.
TEST(Model136Carrier, PadsOnlyAfterACarrierPose) {
    test::Crane126 crawler;
    Crane136 truck;
    CraneModelState& shared = craneModel();
    truck.ctx.Model = &shared;
    crawler.ctx.Model = &shared;
    ASSERT_TRUE(ComputeCraneGeometry(truck.ctx));
    EXPECT_TRUE(OutriggerPadPoints(craneModel()).has_value());
    ASSERT_TRUE(ComputeCraneGeometry(crawler.ctx));
    EXPECT_FALSE(OutriggerPadPoints(craneModel()).has_value());
    ResetCraneModelState();
}

} // namespace
} // namespace veltrano
