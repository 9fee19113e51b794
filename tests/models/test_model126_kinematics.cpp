/*
 * Checks the posed 126 crane against figures worked out independently of the code under test. A
 * table of rigs is put on a fixture crane, posed, and compared with trigonometry done straight
 * from the dimension vector; further tests compare page points with the crane's own frames, origin
 * and scale. Results come back through the crane's context: radius and heights in its pose, points
 * in its model, and a capped hook height in its lift values. A crane must therefore be rigged
 * before it is posed, and anything kept from one pose must be copied before the next.
 */
#include "models/crane126_fixture.h"

#include "geometry/angles.h"
#include "scene/hoist_point.h"

#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane126;

// One pose row of the table and the lift values it rigs.
struct PoseRow {
    const char* name;
    // Angles are in degrees and lengths in feet. A jibLength of 0 means no jib, and jibOffset then
    // has no effect on the hand calculation.
    float carrier, swing, boomAngle, boomLength, jibLength, jibOffset;
    std::int16_t hookBlock; // -1 block, 0 ball
    // 1 hangs the hook from the boom head, but only while a jib is fitted; without one the boom
    // head is the tip anyway.
    std::int16_t liftOffMainBoom;
    // Anything above 0 adds the pedestal height to the hook top.
    std::int16_t baseKind;
    float hookHeight;
};

// All three are in feet. The tip height is taken at the jib tip when there is a jib, even if the
// hook hangs from the boom head.
struct HandResult {
    double radius, tipHeight, hookTop;
};

// The lift values worked out by hand from the dimension vector in feet, in
// the vertical plane of the boom: along-boom and across-boom offsets of the
// hoist sheave from the boom foot pin, turned by the boom angle.
HandResult ByHand(const Crane126& c, const PoseRow& r, double pedestal, double matting) {
    // The angle as the set-up held it to the crane's limits.
    const double b = c.pose.BoomAngle * kPi / 180.0;
    const double j = r.jibOffset * kPi / 180.0;
    // Horizontal distance from the centre of rotation: the foot pin lies D6 out, and an offset
    // across the boom pulls the point back as the boom rises. At 60 degrees with a 160 ft boom
    // this is D6 + 0.5 * (160 + D74) - 0.866 * (D75 - D78).
    auto reach = [&](double along, double across) {
        return c.D(6) + std::cos(b) * along - std::sin(b) * across;
    };
    // The matching height, starting from the foot pin at D7. At 0 degrees only the across offset
    // changes it.
    auto rise = [&](double along, double across) {
        return c.D(7) + std::sin(b) * along + std::cos(b) * across;
    };
    // Second head sheave at the boom head: D74 along and D75 across from the
    // boom tip point, which lies D78 below the boom axis.
    const double headAlong = r.boomLength + c.D(74), headAcross = c.D(75) - c.D(78);
    double tipAlong = headAlong, tipAcross = headAcross;
    if (r.jibLength != 0) {
        // The jib hangs from its foot pin D69 + D78 below the boom axis and
        // dips by the jib offset; both tip sheaves sit at its tip.
        tipAlong = r.boomLength + r.jibLength * std::cos(j);
        // Negative because the jib foot lies below the boom axis and the offset angle turns the
        // jib further down.
        tipAcross = -(c.D(69) + c.D(78)) - r.jibLength * std::sin(j);
    }
    // Both conditions are needed; the row with no jib but liftOffMainBoom set must give the
    // ordinary tip sheave.
    const bool offBoom = r.liftOffMainBoom == 1 && r.jibLength != 0;
    const double hAlong = offBoom ? headAlong : tipAlong,
                 hAcross = offBoom ? headAcross : tipAcross;
    HandResult h;
    const double sheaveReach = reach(hAlong, hAcross);
    // A ball hangs one sheave radius (D71) further out along the boom.
    h.radius = std::fabs(IsBlockHook(r.hookBlock) ? sheaveReach : sheaveReach + c.D(71));
    // Matting raises the tip, while the pedestal is not part of this figure.
    h.tipHeight = rise(tipAlong, tipAcross) + matting;
    // The hook cannot reach the sheave: two hook units (D1) are kept free for a block and one for
    // a ball. The pedestal counts here only for a base kind above 0.
    h.hookTop = rise(hAlong, hAcross) - (IsBlockHook(r.hookBlock) ? 2 : 1) * c.D(1) +
                (r.baseKind > 0 ? pedestal : 0) + matting;
    return h;
}

// Writes every rigged value, including the zeros, so that nothing of the fixture's own set-up
// shows through in a row. It does not pose the crane.
void Rig(Crane126& c, const PoseRow& r, double pedestal, double matting) {
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.FixedJibLength = r.jibLength;
    c.lift.FixedJibOffset = r.jibOffset;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.BaseKind = r.baseKind;
    // Set for rows with base kind 0 as well, which proves that the pedestal is then left out of
    // the hook top.
    c.lift.PedestalHeight = static_cast<float>(pedestal);
    c.lift.MattingThickness = static_cast<float>(matting);
    c.lift.HookHeight = r.hookHeight;
}

// The rows cover each hook kind with and without a jib, lifting off the boom, raised bases, and
// headings outside 0 to 360 once carrier and swing are added, such as 37 + 211 = 248 and 200 + 170
// = 370.
const PoseRow kRows[] = {
    {"boom 60 deg, 160 ft, block, at rest", 0, 180, 60, 160, 0, 0, -1, 0, 0, 0},
    {"boom 30 deg, ball", 0, 180, 30, 160, 0, 0, 0, 0, 0, 0},
    {"boom 75 deg, 240 ft, swung 90", 0, 90, 75, 240, 0, 0, -1, 0, 0, 0},
    {"boom 45 deg, 100 ft, carrier 37 swing 211", 37, 211, 45, 100, 0, 0, 0, 0, 0, 0},
    {"boom 10 deg, 80 ft, carrier -120", -120, 15, 10, 80, 0, 0, -1, 0, 0, 0},
    {"boom 82 deg (limit), 300 ft", 200, 170, 82, 300, 0, 0, -1, 0, 0, 0},
    {"jib 40 ft at 15 deg, block", 0, 180, 65, 180, 40, 15, -1, 0, 0, 0},
    {"jib 60 ft at 30 deg, ball, carrier 90", 90, 0, 70, 200, 60, 30, 0, 0, 0, 0},
    {"jib 30 ft at 0 deg, off main boom, block", 45, 45, 55, 150, 30, 0, -1, 1, 0, 0},
    {"jib 50 ft at 10 deg, off main boom, ball", -30, 250, 60, 160, 50, 10, 0, 1, 0, 0},
    {"no jib, off main boom", 10, 180, 50, 120, 0, 0, -1, 1, 0, 0},
    {"pedestal base", 0, 180, 60, 160, 0, 0, -1, 0, 1, 0},
    {"tower base, ball", 0, 180, 40, 160, 0, 0, 0, 0, 2, 0},
    {"boom at 0 deg", 0, 180, 0, 60, 0, 0, -1, 0, 0, 0},
};

TEST(Model126Kinematics, LoadRadiusTipHeightAndHookTopMatchHandCalculation) {
    const double pedestal = 12.0, matting = 0.75;
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane126 c;
        Rig(c, r, pedestal, matting);
        // The crane stands away from the origin so that a radius measured from the site origin
        // instead of the crane's base would fail.
        c.pose.CranePositionX = -15;
        c.pose.CranePositionZ = 22;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        // Has to follow the pose, since it reads the boom angle back from the crane after the
        // set-up may have limited it.
        const HandResult h = ByHand(c, r, pedestal, matting);
        EXPECT_NEAR(c.pose.LoadRadius, h.radius, 2e-3);
        EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 2e-3);
        EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 2e-3);
        // The hoist point lies along the boom's plan direction on the page.
        const double theta = (r.carrier + r.swing) * kPi / 180.0;
        // Picks the point the hook hangs from: a sheave for a block, a line point for a ball, each
        // at the boom head or at the tip.
        const Point4& hook = r.hookBlock == -1 ? (r.liftOffMainBoom == 1 && r.jibLength != 0
                                                      ? c.model.Sheaves.BoomHeadSheavePoints.Page[1]
                                                      : c.model.Sheaves.HeadSheavePoints.Page[1])
                                               : (r.liftOffMainBoom == 1 && r.jibLength != 0
                                                      ? c.model.Sheaves.BoomHeadLinePoint
                                                      : c.model.Sheaves.HeadLinePoint);
        const Point4& base = c.pts().BasePositionPage;
        const double dx = (hook.x - base.x) * c.ctx.DrawingScale;
        // The sign turns page z back into world z, and the scale turns page units into feet. For
        // the row with carrier 37 and swing 211 the expected offsets are about -0.375 and -0.927
        // times the radius.
        const double dz = -(hook.z - base.z) * c.ctx.DrawingScale;
        EXPECT_NEAR(dx, h.radius * std::cos(theta), 3e-3);
        EXPECT_NEAR(dz, h.radius * std::sin(theta), 3e-3);
    }
}

TEST(Model126Kinematics, ResultsDoNotDependOnTheViewOriginOrScale) {
    for (const PoseRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane126 a, b;
        Rig(a, r, 8, 0.5);
        Rig(b, r, 8, 0.5);
        // Only the view differs between the two cranes. Radius and heights are in feet, so the
        // large origin offsets and the new scale must cancel out within rounding.
        b.ctx.Origin = PageOrigin{-1234.5f, 777.0f, 9000.0f};
        b.ctx.DrawingScale = 0.37;
        ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
        EXPECT_NEAR(a.pose.LoadRadius, b.pose.LoadRadius, 2e-3);
        EXPECT_NEAR(a.pose.TipHeight, b.pose.TipHeight, 2e-3);
        EXPECT_NEAR(a.pose.MaxHookHeight, b.pose.MaxHookHeight, 2e-3);
    }
}

TEST(Model126Kinematics, MovingTheViewShiftsEveryPagePointAlike) {
    Crane126 a, b;
    b.ctx.Origin = PageOrigin{a.ctx.Origin.x + 100, a.ctx.Origin.y - 50, a.ctx.Origin.z + 7};
    ASSERT_TRUE(PoseModel126(a.ctx));
    ASSERT_TRUE(PoseModel126(b.ctx));
    // The shift is the same for points from the sheaves, the base, the crawlers, the upper works
    // and the boom, so a table that left out the page origin would show here.
    auto shifted = [](const Point4& p, const Point4& q) {
        EXPECT_NEAR(q.x - p.x, 100, 1e-2);
        EXPECT_NEAR(q.y - p.y, -50, 1e-2);
        EXPECT_NEAR(q.z - p.z, 7, 1e-2);
    };
    shifted(a.model.Sheaves.HeadSheavePoints.Page[1], b.model.Sheaves.HeadSheavePoints.Page[1]);
    shifted(a.pts().BasePositionPage, b.pts().BasePositionPage);
    shifted(a.pts().CrawlerBoxThreeA, b.pts().CrawlerBoxThreeA);
    shifted(a.pts().UpperPrismAPage[3], b.pts().UpperPrismAPage[3]);
    EXPECT_NEAR(b.pts().BoomPage.X[BoomChordTopLeftHead] - a.pts().BoomPage.X[BoomChordTopLeftHead],
                100, 1e-2);
}

TEST(Model126Kinematics, HeadingsPointTheBoomWhereTheFramesSay) {
    struct Case {
        float carrier, swing;
        double wantX, wantZ; // unit direction of the boom in world x, z
    };
    // Carrier and swing add up: 360 points the boom along +x, 180 along -x and 90 along +z. The
    // last two cases reach 90 by different splits.
    const Case cases[] = {{180, 180, 1, 0}, {0, 180, -1, 0}, {0, 90, 0, 1}, {45, 45, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Crane126 c;
        c.pose.CarrierAngle = k.carrier;
        c.pose.SwingAngle = k.swing;
        c.lift.HookBlock = -1; // radius to the sheave itself
        ASSERT_TRUE(PoseModel126(c.ctx));
        const Point4& t = c.model.Sheaves.HeadSheavePoints.Page[1];
        const Point4& b = c.pts().BasePositionPage;
        // The radius is in feet, and dividing by the scale gives page units to compare with the
        // points.
        const double r = c.pose.LoadRadius / c.ctx.DrawingScale;
        EXPECT_NEAR(t.x - b.x, r * k.wantX, 0.05);
        EXPECT_NEAR(b.z - t.z, r * k.wantZ, 0.05); // page z runs opposite to world z
    }
}

TEST(Model126Kinematics, PageTablesAgreeWithTheComposedFrames) {
    Crane126 c;
    c.pose.CarrierAngle = 33;
    c.pose.SwingAngle = 71;
    c.pose.CranePositionX = 12;
    c.pose.CranePositionY = 1.5f;
    c.pose.CranePositionZ = -8;
    c.lift.FixedJibLength = 45;
    c.lift.FixedJibOffset = 20;
    ASSERT_TRUE(PoseModel126(c.ctx));
    const auto& q = c.pts();
    const CraneMatrices& mx = c.model.Matrices;
    // Sends a chain point through its frame by hand and expects the page table to hold the same
    // point in the same slot.
    auto check = [&](const auto& table, std::size_t slot, const Matrix4& frame, const Point4& p) {
        SCOPED_TRACE(slot);
        const Point4 want = TransformToPage(frame, p, c.ctx.Origin);
        EXPECT_NEAR(table.X[slot], want.x, 0.05);
        EXPECT_NEAR(table.Y[slot], want.y, 0.05);
        EXPECT_NEAR(table.Z[slot], want.z, 0.05);
    };
    // Slots are counted from 1 here, and only the listed ones are compared.
    for (std::size_t s : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14})
        check(q.UpperWorksPage, s, mx.UpperWorksFrame(), q.UpperWorksChain[s]);
    for (std::size_t s : {1, 2, 3, 4, 5, 6, 7, 8, 11})
        check(q.BoomPage, s, mx.BoomFrame(), q.BoomChain[s]);
    // The tip chain is checked with a 45 ft jib dipped by 20 degrees, so its frame differs from
    // the boom's.
    for (std::size_t s = 1; s <= 8; ++s)
        check(q.BoomTipPage, s, mx.BoomTipFrame(), q.BoomTipChain[s]);
    // Every page point carries w = 1.
    for (const Point4* p : std::initializer_list<const Point4*>{
             &c.model.Sheaves.HeadSheavePoints.Page[1], &q.MastTopLeftPage, &q.JibTipRightTopPage,
             &q.UpperPrismBPage[5], &c.model.Sheaves.BoomHeadSheavePoints.Page[0],
             &q.CrawlerBoxFourB})
        EXPECT_EQ(p->w, 1.0f);
    // Jib-head face corners all hold the jib tips.
    EXPECT_EQ(q.JibTipLeftTopPage, q.JibTipLeftPage);
    // Compared exactly, not within a tolerance, because the corner must hold the very same point
    // as the tip.
    EXPECT_EQ(q.JibTipRightBottomPage, q.JibTipRightPage);
}

TEST(Model126Kinematics, WithoutAJibTheTipChainSitsAtTheBoomTipFrameOrigin) {
    Crane126 c;
    ASSERT_TRUE(PoseModel126(c.ctx));
    const Point4 origin =
        TransformToPage(c.model.Matrices.BoomTipFrame(), Point4{0, 0, 0, 1}, c.ctx.Origin);
    // With no jib length the chain has no extent, so all eight slots must fall on one point.
    for (std::size_t s = 1; s <= 8; ++s) {
        EXPECT_NEAR(c.pts().BoomTipPage.X[s], origin.x, 0.02);
        EXPECT_NEAR(c.pts().BoomTipPage.Y[s], origin.y, 0.02);
    }
}

TEST(Model126Kinematics, CrawlerTablesAndPlanBoxes) {
    Crane126 c;
    // At scale 1 page units equal feet, so the D values can be used in the expectations unscaled.
    c.ctx.DrawingScale = 1.0;
    // Gives entries 54 to 61 the values 4 to 11, all different, so that a mixed-up entry changes
    // the result.
    for (int n = 54; n <= 61; ++n)
        c.dims[static_cast<std::size_t>(n)] = static_cast<float>(n - 50);
    c.pose.CranePositionX = 10;
    c.pose.CranePositionZ = 3;
    c.pose.CarrierAngle = 70; // the outline is not turned by the heading
    ASSERT_TRUE(PoseModel126(c.ctx));
    const auto& q = c.pts();
    auto D = [&](int n) { return c.D(n); };
    const PageOrigin o = c.ctx.Origin;
    // The crane's position moves the page x up by 10 but the page z down by 3, because page z runs
    // the other way.
    const float x0 = o.x + 10, z0 = o.z - 3;
    EXPECT_FLOAT_EQ(q.CrawlerPage.X[0], x0);
    // The outline spans D2 in x, centred D13 from the crane's position, so slots 1 and 2 are its
    // two edges.
    EXPECT_FLOAT_EQ(q.CrawlerPage.X[1], x0 + D(13) - D(2) / 2);
    EXPECT_FLOAT_EQ(q.CrawlerPage.X[2], x0 + D(13) + D(2) / 2);
    EXPECT_FLOAT_EQ(q.CrawlerPage.Y[3], o.y + 2 * D(3));
    EXPECT_FLOAT_EQ(q.CrawlerPage.Z[1], z0 - D(4));
    EXPECT_FLOAT_EQ(q.CrawlerPage.Z[2], z0 - D(4) - D(5));
    EXPECT_FLOAT_EQ(q.CrawlerPage.Z[4], z0 + D(4) + D(5));
    EXPECT_FLOAT_EQ(q.CrawlerBoxOneA.x, x0 + 4);      // S54
    EXPECT_FLOAT_EQ(q.CrawlerBoxOneA.z, z0 + 6);      // S56
    EXPECT_FLOAT_EQ(q.CrawlerBoxOneB.x, x0 - 5);      // S55
    // With S60 = 10 and S58 = 8 this edge lies 2 below x0.
    EXPECT_FLOAT_EQ(q.CrawlerBoxTwoA.x, x0 - 10 + 8); // -S60 + S58
    EXPECT_FLOAT_EQ(q.CrawlerBoxTwoB.z, z0 + D(4));
    // 11 - 8 - 9 puts this edge 6 below x0, while box four's edge below leaves out S59 and lies 3
    // above it.
    EXPECT_FLOAT_EQ(q.CrawlerBoxThreeA.x, x0 + 11 - 8 - 9); // S61 - S58 - S59
    EXPECT_FLOAT_EQ(q.CrawlerBoxThreeB.z, z0 + 7);          // S57
    EXPECT_FLOAT_EQ(q.CrawlerBoxFourB.x, x0 + 11 - 8);
    EXPECT_EQ(q.CrawlerBoxFourA.y, q.BasePositionPage.y);
}

TEST(Model126Kinematics, Variant331KeepsTheMastTopOnTheUpperWorks) {
    Crane126 c;
    // Entry 68 selects the variant, and it has to be set before the pose that reads it.
    c.dims[68] = 331;
    ASSERT_TRUE(PoseModel126(c.ctx));
    // Copies, since the second pose writes over the same points.
    const auto mast = c.pts().MastTopLeftPage, blockL = c.pts().BoomHoistBlockLeftPage,
               blockR = c.pts().BoomHoistBlockRightPage;
    c.pose.BoomAngle = 30;
    ASSERT_TRUE(PoseModel126(c.ctx));
    EXPECT_EQ(c.pts().MastTopLeftPage, mast);
    EXPECT_EQ(c.pts().BoomHoistBlockLeftPage, blockL);
    // The right block must move. That shows the second pose really was computed and the two
    // equalities above are not just old values.
    EXPECT_FALSE(c.pts().BoomHoistBlockRightPage == blockR);
}

// Lifting off the main boom with no jib fitted hangs the hook from the tip
// sheave; the boom-head sheave records, which only a jib set-up writes, may
// hold another crane's points and must not give the radius.
TEST(Model126Kinematics, LiftOffMainBoomWithoutJibIgnoresStaleBoomHeadSheaves) {
    Crane126 clean, stale;
    for (Crane126* c : {&clean, &stale}) {
        c->lift.LiftOffMainBoom = 1;
        c->lift.HookBlock = -1;
    }
    // Points far from any real sheave position, put in both records, so that using either one
    // would throw the radius off by a wide margin.
    stale.model.Sheaves.BoomHeadSheavePoints.Model[1] = Point4{-90000, 40000, 5000, 1};
    stale.model.Sheaves.BoomHeadSheavePoints.Model[0] = Point4{-90000, 40000, 5000, 1};
    ASSERT_TRUE(PoseModel126(clean.ctx));
    ASSERT_TRUE(PoseModel126(stale.ctx));
    // Exact equality is meant: the stale records must have no influence at all, not merely a small
    // one.
    EXPECT_EQ(stale.pose.LoadRadius, clean.pose.LoadRadius);
    EXPECT_EQ(stale.pose.MaxHookHeight, clean.pose.MaxHookHeight);
    // Rig is not called, so the 160 ft in this row has to agree with the fixture's own boom
    // length. The angle in the row is not used, as ByHand reads it from the crane.
    PoseRow r{"", 0, 180, 60, 160, 0, 0, -1, 1, 0, 0};
    EXPECT_NEAR(stale.pose.LoadRadius, ByHand(stale, r, 0, 0).radius, 2e-3);
}

// One reading of the hook kind: whatever value a file left in it, the radius
// is measured to the point the hoist line of the drawn hook hangs from.
TEST(Model126Kinematics, TheRadiusIsMeasuredToTheHookThatIsDrawn) {
    struct Case {
        std::int16_t hookBlock;
        bool block;
    };
    // Only 0 is a ball; every other value tried here counts as a block.
    const Case cases[] = {{-1, true}, {0, false}, {1, true}, {2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hookBlock);
        EXPECT_EQ(IsBlockHook(k.hookBlock), k.block);
        for (float swing : {180.0f, 35.0f}) {
            Crane126 c;
            c.pose.SwingAngle = swing;
            c.lift.HookBlock = k.hookBlock;
            ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
            // Comes after the pose because the hoist points depend on where the sheaves ended up.
            SelectHoistPoint(c.ctx, false);
            const Point4& line = c.model.HoistLinePoint;
            const Point4& base = c.pts().BasePositionPage;
            const double ds = c.ctx.DrawingScale;
            // A plan distance: the height difference is left out on purpose, since the radius is
            // horizontal.
            const double radius = std::hypot((line.x - base.x) * ds, (line.z - base.z) * ds);
            EXPECT_NEAR(c.pose.LoadRadius, radius, 2e-3);
            // The ball's line leaves one sheave radius further out.
            const Point4& sheave = c.model.HoistPoint;
            // For a block the line drops straight from the sheave, so x and z match exactly; for a
            // ball at least one must differ.
            EXPECT_EQ(line.x == sheave.x && line.z == sheave.z, k.block);
        }
    }
}

TEST(Model126Kinematics, HookHeightIsCappedFiveHookUnitsBelowTheTopTruncatingTowardZero) {
    // Hook unit 1 ft at scale 1; the top of the range set through the
    // matting so that top - 5 units is exactly the wanted cap.
    struct Case {
        double cap;
        float given, want;
    };
    // 130 is above the cap of 123.7 and becomes 123; 123.5 is below it and keeps its fraction; 0
    // is above -3.7 and becomes -3, where rounding down would give -4.
    const Case cases[] = {{123.7, 130, 123}, {123.7, 123.5f, 123.5f}, {-3.7, 0, -3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.cap << " / " << k.given);
        Crane126 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[1] = 1.0f;
        ASSERT_TRUE(PoseModel126(c.ctx));
        // A first pose finds the top, and the matting then raises it foot for foot. For the cap of
        // 123.7 the top must come to 128.7, and for -3.7 to 1.3.
        const double topWithoutMatting = c.pose.MaxHookHeight;
        c.lift.MattingThickness = static_cast<float>(k.cap + 5.0 - topWithoutMatting);
        c.lift.HookHeight = k.given;
        ASSERT_TRUE(PoseModel126(c.ctx));
        EXPECT_NEAR(c.pose.MaxHookHeight - 5.0, k.cap, 1e-4);
        // The pose writes the capped value back into the lift data, so this field is both input
        // and result.
        EXPECT_EQ(c.lift.HookHeight, k.want);
    }
}

TEST(Model126Kinematics, JobsiteRotationTurnsThePositionOnlyWhileItRuns) {
    Crane126 c;
    c.pose.CranePositionX = 10;
    c.pose.CranePositionZ = 0;
    c.pose.CarrierAngle = 20;
    // Turning by 90 takes the position (10, 0) to (0, -10) and the heading from 20 to -70 degrees.
    c.ctx.JobsiteRotation = 90;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    // Posed at X = 0, Z = -10 with the heading less 90.
    EXPECT_NEAR(c.pts().BasePosition.x, 0.0, 1e-3);
    EXPECT_NEAR(c.pts().BasePosition.z * c.ctx.DrawingScale, -10.0, 1e-4);
    EXPECT_NEAR(c.model.Matrices.CarrierMatrix()(0, 0), -std::cos(-70 * kPi / 180), 1e-6);
    // The rotated values may exist only during the computation. If they stayed in the pose, a
    // second call would turn the crane again.
    EXPECT_EQ(c.pose.CranePositionX, 10.0f);
    EXPECT_EQ(c.pose.CranePositionZ, 0.0f);
    EXPECT_EQ(c.pose.CarrierAngle, 20.0f);
}

TEST(Model126Kinematics, UnknownTypeIsNotPosed) {
    Crane126 c;
    c.ctx.CraneTypeCode = 113;
    // A marker value: a refused crane must leave the earlier results as they were.
    c.pose.LoadRadius = 42;
    const Status s = ComputeCraneGeometry(c.ctx);
    ASSERT_FALSE(s);
    // The message has to name the type code, so that the caller can tell which crane was refused.
    EXPECT_NE(s.error().description.find("113"), std::string::npos);
    EXPECT_EQ(c.pose.LoadRadius, 42.0f);
    EXPECT_FALSE(c.model.GeometryValid);
}

TEST(Model126Kinematics, ScaleOfZeroSpreadsNoNaN) {
    Crane126 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    // A good pose comes first, so there are finite results that the failing call could spoil.
    const float tip = c.pose.TipHeight;
    c.ctx.DrawingScale = 0.0;
    // The zero scale must be refused before it is divided by; the tip height and the page points
    // then still hold the earlier pose.
    ASSERT_FALSE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.pose.TipHeight, tip);
    EXPECT_TRUE(std::isfinite(c.model.Sheaves.HeadSheavePoints.Page[1].x));
    EXPECT_TRUE(std::isfinite(c.pts().BoomPage.Y[BoomChordTopLeftHead]));
}

} // namespace
} // namespace veltrano
