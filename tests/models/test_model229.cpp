// The lift values of the type-229 crane against hand calculations from its
// dimension entries at several luffing angles, what a luffing change moves,
// the strut, the short jib, the faults mended in the set-up and the inputs it
// refuses.
#include "models/crane229_fixture.h"
#include "models/tele_lift_values.h"

#include "geometry/angles.h"

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::Crane229;

struct LiftRow {
    const char* name;
    float boomAngle, boomLength, luffingJib, luffing;
    std::int16_t hookBlock, liftOffMainBoom;
    float matting, hookHeight;
};

using Expected = test::ExpectedLift;

// By hand, with the boom along world x: a point of the jib (along and above
// its axis) turned by minus the luffing angle about the pivot, which lies
// entry 162 beyond the boom tip and entry 133 below the boom axis; then
// raised by the boom angle about the foot pin (D84 forward, D83 up).
Expected HandCalculation(const Crane229& c, const LiftRow& r) {
    const double b = r.boomAngle * kPi / 180.0;
    auto world = [&](double along, double above, double& x, double& y) {
        x = c.D(84) + along * std::cos(b) - above * std::sin(b);
        y = c.D(83) + along * std::sin(b) + above * std::cos(b);
    };
    const bool jib = r.luffingJib > 0;
    const double j = jib ? -r.luffing * kPi / 180.0 : 0.0;
    auto onJib = [&](double x, double y, double& wx, double& wy) {
        world(r.boomLength + c.D(162) + x * std::cos(j) - y * std::sin(j),
              -c.D(133) + x * std::sin(j) + y * std::cos(j), wx, wy);
    };
    double hx, hy, tx, ty, radiusExtra;
    if (jib && r.liftOffMainBoom != 1) {
        onJib(r.luffingJib - c.D(175) / 2.0, -c.D(177), hx, hy);
        radiusExtra = c.D(175);
    } else {
        // The main-boom head's sheave 2: entries 133 and 155 below the axis.
        world(r.boomLength, -c.D(133) - c.D(155), hx, hy);
        radiusExtra = c.D(132);
    }
    if (jib)
        onJib(r.luffingJib, -c.D(166), tx, ty);
    else
        world(r.boomLength, -c.D(133) - c.D(155), tx, ty);
    const bool block = r.hookBlock == -1;
    Expected e;
    e.radius = std::fabs(hx) + (block ? 0.0 : radiusExtra);
    e.tip = ty + r.matting;
    e.maxHook = hy + r.matting - (block ? 2.0 : 1.0) * c.D(160);
    const double cap = e.maxHook - 5.0 * c.D(160);
    e.hook = static_cast<float>(cap) < r.hookHeight ? std::trunc(cap) : r.hookHeight;
    return e;
}

void Apply(Crane229& c, const LiftRow& r) {
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
    c.lift.LuffingJibLength = r.luffingJib;
    c.lift.LuffingOffset = r.luffing;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.MattingThickness = r.matting;
    c.lift.HookHeight = r.hookHeight;
}

const LiftRow kRows[] = {
    {"luffing 0, block", 70, 120, 52, 0, -1, 0, 0, 10},
    {"luffing 30, block", 70, 120, 52, 30, -1, 0, 0, 10},
    {"luffing 60, block", 70, 120, 52, 60, -1, 0, 0, 10},
    {"luffing 0, ball", 80, 100, 72, 0, 0, 0, 0, 10},
    {"luffing 30, ball, matting", 80, 100, 72, 30, 0, 0, 1.5f, 10},
    {"luffing 60, ball, capped", 60, 120, 72, 60, 0, 0, 0, 500},
    {"lift off main boom, block", 70, 120, 52, 30, -1, 1, 0, 10},
    {"lift off main boom, ball, capped", 70, 120, 52, 60, 0, 1, 0.75f, 500},
    {"no luffing jib, block", 60, 90, 0, 30, -1, 0, 0, 10},
    {"no luffing jib, ball", 60, 90, 0, 45, 0, 0, 0, 10},
    {"no luffing jib, lift off main boom", 60, 90, 0, 45, -1, 1, 0, 10},
};

TEST(Model229Lift, LiftValuesMatchHandCalculations) {
    for (const LiftRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane229 c;
        Apply(c, r);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        test::ExpectLiftValues(c, HandCalculation(c, r), 3e-3);
    }
}

// The hook is measured at the sheave it hangs from: with the sheave below the
// jib's underside (entry 177 above entry 166) the hook's top lies below the
// sheave by the hook allowance, never above it.
TEST(Model229Lift, TheHookStaysBelowItsSheave) {
    Crane229 c;
    ASSERT_GT(c.D(177), c.D(166));
    c.lift.HookBlock = -1;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const auto& sh = c.model.Sheaves.HeadSheavePoints.Page[1];
    const double sheave = (sh.y - c.ctx.Origin.y) * c.ctx.DrawingScale;
    EXPECT_NEAR(c.pose.MaxHookHeight, sheave - 2 * c.D(160), 2e-3);
    EXPECT_LT(c.pose.MaxHookHeight, c.pose.TipHeight);
}

TEST(Model229Lift, ALuffingChangeMovesTheJibAndNotTheAdapter) {
    Crane229 a, b;
    a.lift.LuffingOffset = 10;
    b.lift.LuffingOffset = 50;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    const auto& p = a.pts();
    const auto& q = b.pts();
    auto moved = [](const auto& x, const auto& y) {
        for (std::size_t k = 0; k < x.size(); ++k)
            if (x[k].x != y[k].x || x[k].y != y[k].y) return true;
        return false;
    };
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NE(p.JibHeadPoints.Page[k].x, q.JibHeadPoints.Page[k].x) << k;
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NE(p.JibFootPoints.Page[k].y, q.JibFootPoints.Page[k].y) << k;
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_NE(p.JibStrutPoints.Page[k].x, q.JibStrutPoints.Page[k].x) << k;
    EXPECT_TRUE(
        moved(a.model.Sheaves.HeadSheavePoints.Page, b.model.Sheaves.HeadSheavePoints.Page));
    EXPECT_TRUE(moved(p.StrutForeLinePoints.Page, q.StrutForeLinePoints.Page));

    EXPECT_EQ(p.JibMidPoints.Page, q.JibMidPoints.Page);
    EXPECT_EQ(p.AdapterFootPoints.Page, q.AdapterFootPoints.Page);
    EXPECT_EQ(p.StrutFootLinePoints.Page, q.StrutFootLinePoints.Page);
    EXPECT_EQ(p.StrutBackLinePoints.Page, q.StrutBackLinePoints.Page);
    EXPECT_EQ(p.BoomTipPoints.Page, q.BoomTipPoints.Page);
    EXPECT_EQ(a.model.Sheaves.BoomHeadSheavePoints.Page, b.model.Sheaves.BoomHeadSheavePoints.Page);
    EXPECT_GT(b.pose.LoadRadius, a.pose.LoadRadius);
    EXPECT_LT(b.pose.TipHeight, a.pose.TipHeight);
}

TEST(Model229Setup, AStrutAtNinetyDegreesStandsSquareToTheJib) {
    Crane229 c;
    c.dims[172] = 90;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Matrix4& s = c.model.Matrices.JibStrutMatrix();
    for (int col = 0; col < 4; ++col) {
        EXPECT_FLOAT_EQ(s(0, col), col == 1 ? 1.0f : 0.0f) << col;
        EXPECT_FLOAT_EQ(s(1, col), col == 0 ? 1.0f : 0.0f) << col;
    }
    // The strut's tip lies square to the jib axis above the pivot, and the
    // adapter's upper corners stand straight over its pivot corners.
    const auto& g = c.pts();
    const Point4 pivot =
        TransformToPage(c.model.Matrices.JibFrame(), Point4{0, 0, 0, 1}, c.ctx.Origin);
    const Point4 along =
        TransformToPage(c.model.Matrices.JibFrame(), Point4{10, 0, 0, 1}, c.ctx.Origin);
    const Point4& tip = g.JibStrutPoints.Page[0];
    const double ax = tip.x - pivot.x, ay = tip.y - pivot.y;
    const double bx = along.x - pivot.x, by = along.y - pivot.y;
    const double cosine = (ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by);
    EXPECT_NEAR(cosine, 0.0, 1e-5);
    EXPECT_NEAR(std::hypot(ax, ay), c.S(165), 1e-2);
    EXPECT_FLOAT_EQ(g.JibMidPoints.Model[0].x, c.S(162));
    EXPECT_FLOAT_EQ(g.JibMidPoints.Model[1].x, c.S(162));
}

TEST(Model229Setup, ScaledCopyCarriesTheWorkingValuesAndTheVectorStays) {
    Crane229 c;
    c.dims[162] = 0;
    c.lift.Configuration.A = 4.5f;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float u = 52.0f;
    EXPECT_FLOAT_EQ(c.S(162), 4.5f * u);
    EXPECT_FLOAT_EQ(c.S(167), 2 * c.D(167) * u);
    EXPECT_FLOAT_EQ(c.S(169), c.D(169) * u / 2);
    EXPECT_EQ(c.D(162), 0.0f);
    EXPECT_FLOAT_EQ(c.model.Matrices.JibMatrix()(0, 3), 4.5f * u);
    const auto& g = c.pts();
    EXPECT_FLOAT_EQ(g.JibMidPoints.Model[2].x, 4.5f * u);
    EXPECT_FLOAT_EQ(g.JibFootPoints.Model[0].x, 4.5f * u + c.S(169));

    // A second pose gives the same model.
    const CraneModelState first = c.model;
    const CranePose pose = c.pose;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.ScaledDimensions, first.ScaledDimensions);
    EXPECT_EQ(g.JibHeadPoints.Model, first.Telescopic.JibHeadPoints.Model);
    EXPECT_EQ(g.JibStrutPoints.Page, first.Telescopic.JibStrutPoints.Page);
    EXPECT_EQ(c.pose.LoadRadius, pose.LoadRadius);
    EXPECT_EQ(c.pose.TipHeight, pose.TipHeight);
}

// The head frame of a jib no longer than its head frame takes the adapter's
// end frame of the same run, whatever another crane left in those slots.
TEST(Model229Setup, ShortJibHeadFrameTakesThisRunsAdapterFrame) {
    Crane229 c;
    // A scale that keeps the arithmetic exact: entry 170 is 4 ft, 16 units.
    c.ctx.DrawingScale = 0.25;
    ASSERT_EQ(c.D(170), 4.0f);
    // h = LJL / DS - S(170): one drawing unit counts as short, two do not.
    for (const float jib : {4.25f, 4.5f}) {
        SCOPED_TRACE(jib);
        c.lift.LuffingJibLength = jib;
        c.pts().JibMidPoints.Model.fill(Point4{-7777, 0, 0, 1}); // another crane's
        ASSERT_TRUE(BuildModel229(c.ctx));
        const auto& g = c.pts();
        const bool shortJib = jib == 4.25f;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NE(g.JibMidPoints.Model[k].x, -7777.0f);
            if (shortJib)
                EXPECT_EQ(g.JibHeadPoints.Model[k + 1].x, g.JibMidPoints.Model[k].x) << k;
            else
                EXPECT_EQ(g.JibHeadPoints.Model[k + 1].x, 2.0f) << k;
        }
        EXPECT_EQ(g.StrutForeLinePoints.Model[0].x, g.JibHeadPoints.Model[2].x);
    }
}

// Without a luffing jib the crane lifts off its main-boom head: the jib does
// not turn, the radius does not follow a luffing angle left set, and the
// boom-head sheaves are this crane's even when another crane left its own.
TEST(Model229Lift, WithoutALuffingJibTheMainBoomHeadRules) {
    Crane229 a, b;
    for (Crane229* c : {&a, &b}) {
        c->lift.LuffingJibLength = 0;
        c->lift.HookBlock = -1;
    }
    a.lift.LuffingOffset = 0;
    b.lift.LuffingOffset = 45;
    b.model.BoomHeadSheaves = {9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_NEAR(a.pose.LoadRadius, b.pose.LoadRadius, 1e-4);
    EXPECT_NEAR(a.pose.TipHeight, b.pose.TipHeight, 1e-4);
    const double bAngle = 70 * kPi / 180.0, drop = a.D(133) + a.D(155);
    EXPECT_NEAR(a.pose.LoadRadius, a.D(84) + 80 * std::cos(bAngle) + drop * std::sin(bAngle), 3e-3);
    const auto& hoist = b.model.Sheaves.HeadSheavePoints.Page[1];
    const auto& boomHead = b.model.Sheaves.BoomHeadSheavePoints.Page[1];
    EXPECT_NEAR(hoist.x, boomHead.x, 1e-2);
    EXPECT_NEAR(hoist.y, boomHead.y, 1e-2);
    EXPECT_FLOAT_EQ(b.model.BoomHeadSheaves.Across2, b.D(133));
    EXPECT_FLOAT_EQ(b.model.Matrices.JibMatrix()(0, 1), 0.0f);
}

TEST(Model229Setup, TheLuffingAngleIsHeldToTheConfigurationsRange) {
    struct Case {
        float P, Q, asked, held;
    };
    const Case cases[] = {{10, 60, 75, 60}, {10, 60, 5, 10}, {10, 60, 30, 30}, {0, 0, 75, 75}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        Crane229 c;
        c.lift.Configuration.P = k.P;
        c.lift.Configuration.Q = k.Q;
        c.lift.LuffingOffset = k.asked;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        EXPECT_EQ(c.lift.LuffingOffset, k.held);
    }
}

TEST(Model229Setup, AdapterFootFollowsSectionThreeWhenSectionFourIsIn) {
    Crane229 c;
    c.lift.BoomLength = 80; // sections 1 and 2 out, 3 and 4 in
    c.lift.SectionPercents = {100, 100, 0, 0, 0, 0};
    c.dims[139] = 0; // no set-back: section 4 ends where section 3 does
    ASSERT_TRUE(BuildModel229(c.ctx));
    const auto& g = c.pts();
    ASSERT_EQ(g.TeleSectionPoints(4).Model[0].x, g.TeleSectionPoints(3).Model[0].x);
    EXPECT_EQ(g.AdapterFootPoints.Model[0].x, g.TeleSectionPoints(3).Model[2].x);
    EXPECT_EQ(g.AdapterFootPoints.Model[1].z, g.TeleSectionPoints(3).Model[3].z);
    c.lift.BoomLength = 120;
    c.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
    ASSERT_TRUE(BuildModel229(c.ctx));
    EXPECT_EQ(g.AdapterFootPoints.Model[0].x, g.TeleSectionPoints(4).Model[2].x);
    EXPECT_FLOAT_EQ(g.AdapterFootPoints.Model[0].y, -(c.D(133) + c.D(155)) * 52.0f);
}

TEST(Model229Setup, RefusesWhatItCannotPose) {
    struct Case {
        const char* name;
        void (*spoil)(Crane229&);
        const char* says;
    };
    const Case cases[] = {
        {"a luffing jib without its head-sheave entries",
         [](Crane229& c) {
             c.dims.resize(175);
             c.dims[0] = 174;
         },
         "entries 168 and 175 to 177"},
        {"a list that ends before the strut's entries",
         [](Crane229& c) {
             c.dims.resize(171);
             c.dims[0] = 170;
             c.lift.LuffingJibLength = 0;
         },
         "entries 1 to 174"},
        {"a fixed jib", [](Crane229& c) { c.lift.FixedJibLength = 20; }, "no fixed jib"},
        {"a negative luffing jib", [](Crane229& c) { c.lift.LuffingJibLength = -5; }, "negative"},
        {"a luffing angle that is not a number",
         [](Crane229& c) { c.lift.LuffingOffset = std::numeric_limits<float>::quiet_NaN(); },
         "luffing-jib angle is not a number"},
        {"a sheave entry that is not a number",
         [](Crane229& c) { c.dims[177] = std::numeric_limits<float>::infinity(); }, "entry 177"},
        {"a strut entry that is not a number",
         [](Crane229& c) { c.dims[172] = std::numeric_limits<float>::quiet_NaN(); }, "entry 172"},
        {"a drawing scale of 0", [](Crane229& c) { c.ctx.DrawingScale = 0; }, "drawing scale"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane229 c;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float radius = c.pose.LoadRadius;
        k.spoil(c);
        test::ExpectPoseRefused(c, ComputeCraneGeometry, k.says, "type 229", radius);
    }
}

TEST(Model229Lift, ResultsDoNotDependOnTheViewOriginOrScale) {
    Crane229 a, b;
    for (Crane229* c : {&a, &b}) {
        c->lift.BoomLength = 100;
        c->lift.SectionPercents = {100, 100, 100, 0, 0, 0};
        c->pose.CarrierAngle = 30;
        c->pose.SwingAngle = 120;
        c->lift.LuffingOffset = 40;
    }
    test::ExpectSameLiftAtAnotherOriginAndScale(a, b, 3e-3);
}

} // namespace
} // namespace veltrano
