// The lift values of the type-223 crane against hand calculations from its
// dimension entries with the head section, the fixed jib on the jib head, the
// strut mountings, the lift off the main boom and both hook kinds; the
// strut's matrix and parent frame, the head section's points, the pendant's
// cap, the main-boom rule, and the inputs the set-up refuses.
#include "models/crane223_fixture.h"
#include "models/tele_lift_values.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/frames223.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::Crane223;

struct LiftRow {
    const char* name;
    float boomAngle, boomLength, luffingJib, luffing;
    float f, g, J, F;
    float mounting; // entry 161
    std::int16_t hookBlock, liftOffMainBoom;
    float matting, hookHeight;
};

using Expected = test::ExpectedLift;

// A part's frame in the plane of the boom: its origin and axis direction;
// a child hinged `along` its axis and lowered by `angle` degrees.
struct Frame2 {
    double x = 0, y = 0, c = 1, s = 0;
    Frame2 Hinged(double along, double angle) const {
        const double a = -angle * kPi / 180.0;
        return {x + along * c, y + along * s, c * std::cos(a) - s * std::sin(a),
                s * std::cos(a) + c * std::sin(a)};
    }
    void At(double px, double py, double& wx, double& wy) const {
        wx = x + px * c - py * s;
        wy = y + px * s + py * c;
    }
};

// By hand, with the boom along world x: the boom raised by its angle about
// the foot pin (D84 forward, D83 up); the jib pivot D162 beyond the boom tip
// and D133 below the boom axis, the jib lowered by the luffing angle; the head
// section hinged g along the jib and lowered by f; the fixed jib hinged at the
// jib's head (the head section's end) and lowered by F.
Expected HandCalculation(const Crane223& c, const LiftRow& r) {
    const double b = r.boomAngle * kPi / 180.0;
    const Frame2 boom{c.D(84), c.D(83), std::cos(b), std::sin(b)};
    const Frame2 tip = boom.Hinged(r.boomLength, 0);
    double px, py;
    tip.At(c.D(162), -c.D(133), px, py);
    const bool jib = r.luffingJib > 0;
    const Frame2 jibF = Frame2{px, py, tip.c, tip.s}.Hinged(0, jib ? r.luffing : 0);
    const Frame2 headF = r.f != 0 ? jibF.Hinged(r.g, r.f) : jibF;
    const double headLength = r.f != 0 ? r.luffingJib - r.g : r.luffingJib;
    const Frame2 fixedF = headF.Hinged(headLength, r.F);
    double hx, hy, tx, ty, extra;
    if (jib && r.liftOffMainBoom != 1) {
        const Frame2& sheaveF = r.J != 0 ? fixedF : headF;
        const double x = (r.J != 0 ? r.J : headLength) - c.D(175) / 2.0;
        sheaveF.At(x, -c.D(177), hx, hy);
        extra = c.D(175);
    } else {
        tip.At(0, -c.D(133), hx, hy); // the main-boom head's sheave 2
        // Its own radius as the working head's; lifted off the main boom the
        // first foot sheave's offset, when that is the larger.
        extra = jib ? std::max(c.D(130), c.D(132)) : c.D(132);
    }
    if (!jib)
        tip.At(0, -c.D(133), tx, ty);
    else if (r.J != 0)
        fixedF.At(r.J, c.D(171) - c.D(166), tx, ty);
    else
        jibF.At(r.luffingJib, c.D(171) - c.D(166), tx, ty);
    const bool block = r.hookBlock == -1;
    Expected e;
    e.radius = std::fabs(hx) + (block ? 0.0 : extra);
    e.tip = ty + r.matting;
    e.maxHook = hy + r.matting - (block ? 2.0 : 1.0) * c.D(160);
    const double cap = e.maxHook - 5.0 * c.D(160);
    e.hook = static_cast<float>(cap) < r.hookHeight ? std::trunc(cap) : r.hookHeight;
    return e;
}

void Apply(Crane223& c, const LiftRow& r) {
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
    c.lift.LuffingJibLength = r.luffingJib;
    c.lift.LuffingOffset = r.luffing;
    c.lift.Configuration.f = r.f;
    c.lift.Configuration.g = r.g;
    c.lift.Configuration.J = r.J;
    c.lift.Configuration.F = r.F;
    c.dims[161] = r.mounting;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.MattingThickness = r.matting;
    c.lift.HookHeight = r.hookHeight;
}

// name, boom angle, boom, luffing jib, luffing angle, f, g, J, F, entry 161,
// hook kind, lift off main boom, matting, hook height.
const LiftRow kRows[] = {
    {"straight jib, block", 70, 150, 100, 20, 0, 0, 0, 0, 0, -1, 0, 0, 10},
    {"straight jib, ball, matting", 80, 150, 60, 40, 0, 0, 0, 0, 0, 0, 0, 1.5f, 10},
    {"head section, block", 70, 150, 100, 20, 15, 85, 0, 0, 0, -1, 0, 0, 10},
    {"head section, ball", 60, 122, 100, 10, -5, 70, 0, 0, 0, 0, 0, 0, 10},
    {"fixed jib, block", 70, 136, 60, 30, 0, 0, 20, 10, 0, -1, 0, 0, 10},
    {"fixed jib at 0, ball", 80, 150, 60, 0, 0, 0, 20, 0, 0, 0, 0, 0, 10},
    {"head section and fixed jib, block", 70, 150, 100, 20, 15, 85, 20, 10, 0, -1, 0, 0, 10},
    {"head section and fixed jib, ball, capped", 80, 150, 100, 50, 15, 85, 20, 30, 0, 0, 0, 0.75f,
     900},
    {"strut on the boom head", 70, 150, 100, 20, 0, 0, 0, 0, 1, -1, 0, 0, 10},
    {"strut on the offset pivot", 70, 150, 100, 20, 15, 85, 0, 0, 2, 0, 0, 0, 10},
    {"strut on the jib pivot (1.5)", 70, 150, 60, 20, 0, 0, 20, 10, 1.5f, -1, 0, 0, 10},
    {"off main boom, straight, block", 70, 150, 100, 20, 0, 0, 0, 0, 0, -1, 1, 0, 10},
    {"off main boom, straight, ball", 70, 150, 100, 20, 0, 0, 0, 0, 1, 0, 1, 0, 10},
    {"off main boom, head section", 70, 150, 100, 20, 15, 85, 0, 0, 2, -1, 1, 0, 10},
    {"off main boom, fixed jib, ball", 70, 150, 60, 20, 0, 0, 20, 10, 0, 0, 1, 0, 10},
    {"off main boom, both, capped", 70, 150, 100, 20, 15, 85, 20, 10, 0, -1, 1, 0, 900},
    {"main boom chart, block", 60, 94, 0, 30, 0, 0, 0, 0, 0, -1, 0, 0, 10},
    {"main boom chart, ball", 60, 94, 0, 45, 0, 0, 0, 0, 2, 0, 0, 0, 10},
    {"main boom chart, lift off main boom", 60, 94, 0, 45, 0, 0, 0, 0, 1, -1, 1, 0, 10},
};

TEST(Model223Lift, LiftValuesMatchHandCalculations) {
    for (const LiftRow& r : kRows) {
        SCOPED_TRACE(r.name);
        Crane223 c;
        Apply(c, r);
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        test::ExpectLiftValues(c, HandCalculation(c, r), 3e-3);
    }
}

// The fixed jib on the jib head reaches beyond it: at an offset of 0 the
// hook hangs the fixed jib's length further out, never at the luffing jib's
// own head.
TEST(Model223Lift, AFixedJibOnTheJibHeadAddsItsLength) {
    Crane223 plain, fixed;
    plain.pose.BoomAngle = fixed.pose.BoomAngle = 80.0f;
    plain.lift.LuffingOffset = fixed.lift.LuffingOffset = 80.0f; // the jib level
    plain.lift.HookBlock = fixed.lift.HookBlock = -1;
    fixed.lift.Configuration.J = 20.0f;
    ASSERT_TRUE(ComputeCraneGeometry(plain.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(fixed.ctx));
    EXPECT_NEAR(fixed.pose.LoadRadius - plain.pose.LoadRadius, 20.0, 2e-3);
    EXPECT_NEAR(fixed.pose.TipHeight, plain.pose.TipHeight, 2e-3);
}

TEST(Model223Lift, AMainBoomRadiusDoesNotFollowALuffingAngleLeftSet) {
    Crane223 a, b;
    for (Crane223* c : {&a, &b}) {
        c->lift.LuffingJibLength = 0.0f;
        c->lift.HookBlock = 0;
    }
    a.lift.LuffingOffset = 0.0f;
    b.lift.LuffingOffset = 45.0f;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_EQ(a.pose.LoadRadius, b.pose.LoadRadius);
    EXPECT_EQ(a.pose.TipHeight, b.pose.TipHeight);
    // The hook hangs from this crane's own boom-head sheave, whatever another
    // crane left in the sheave records.
    const auto& head = a.model.Sheaves.HeadSheavePoints.Page[1];
    const auto& boomHead = a.model.Sheaves.BoomHeadSheavePoints.Page[1];
    EXPECT_NEAR(head.x, boomHead.x, 1e-3);
    EXPECT_NEAR(head.y, boomHead.y, 1e-3);
}

TEST(Model223Setup, AStrutAtNinetyDegreesHasTheSwappedAxes) {
    Crane223 c;
    c.dims[172] = 90;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const Matrix4& s = c.model.Matrices.JibBaseMatrix();
    for (int col = 0; col < 4; ++col) {
        EXPECT_FLOAT_EQ(s(0, col), col == 1 ? 1.0f : 0.0f) << col;
        EXPECT_FLOAT_EQ(s(1, col), col == 0 ? 1.0f : 0.0f) << col;
    }
    // sin v = 0: the adapter's upper ends stand over the pivot.
    EXPECT_FLOAT_EQ(c.pts().JibMidPoints.Model[0].x, c.S(162));
}

// The strut's parent frame by entry 161, compared exactly: 1 the boom tip,
// 2 the offset pivot, anything else the jib pivot.
TEST(Model223Setup, TheStrutStandsOnTheFrameEntry161Names) {
    struct Case {
        float mounting;
        const char* parent;
    };
    for (const Case& k :
         {Case{1, "tip"}, Case{2, "offset"}, Case{0, "jib"}, Case{1.5f, "jib"}, Case{3, "jib"}}) {
        SCOPED_TRACE(k.mounting);
        Crane223 c;
        c.dims[161] = k.mounting;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        CraneMatrices& mx = c.model.Matrices;
        const Matrix4& parent = std::string(k.parent) == "tip"      ? mx.BoomTipFrame()
                                : std::string(k.parent) == "offset" ? OffsetPivotFrame(mx)
                                                                    : mx.JibFrame();
        const Matrix4 frame = MultiplyMatrices(parent, mx.JibBaseMatrix());
        const Point4 want = TransformToPage(frame, c.pts().JibStrutPoints.Model[0], c.ctx.Origin);
        const Point4& got = c.pts().JibStrutPoints.Page[0];
        EXPECT_FLOAT_EQ(got.x, want.x);
        EXPECT_FLOAT_EQ(got.y, want.y);
        // The offset pivot's rise: entry 131 on the boom head or the offset
        // pivot, 133 otherwise.
        const bool onHead = k.mounting == 1 || k.mounting == 2;
        EXPECT_FLOAT_EQ(OffsetPivotMatrix(mx)(1, 3), onHead ? c.S(131) : c.S(133));
    }
}

TEST(Model223Setup, TheHeadSectionStartsAtGAndKeepsItsModelPoints) {
    Crane223 c;
    c.lift.LuffingJibLength = 100.0f;
    c.lift.Configuration.f = 15.0f;
    c.lift.Configuration.g = 85.0f;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float g = 85.0f / static_cast<float>(c.ctx.DrawingScale);
    const auto& g5 = c.pts().JibHeadPoints.Model;
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_NEAR(g5[k].x, g, 1e-2) << k;
    const float d = static_cast<float>(100.0 / c.ctx.DrawingScale) - c.S(170) - g;
    const auto& sec = JibHeadSectionPoints(c.pts());
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(sec.Model[2 * k].x, 0.0f);
        EXPECT_NEAR(sec.Model[2 * k + 1].x, d, 1e-2);
    }
    // The page points are apart from the model points, so a second pose
    // without the set-up in between cannot move them twice.
    const auto model = sec.Model;
    const auto page = sec.Page;
    ASSERT_TRUE(PoseModel223(c.ctx));
    EXPECT_EQ(sec.Model, model);
    EXPECT_EQ(sec.Page, page);
    // The pendant meets the jib no farther out than the section's start.
    EXPECT_NEAR(c.pts().StrutForeLinePoints.Model[0].x, g, 1e-2);
}

TEST(Model223Setup, TheJibPivotTakesTheAdapterDistanceInTheScaledCopyOnly) {
    Crane223 c;
    c.dims[162] = 0;
    c.lift.Configuration.A = 5.5f;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_FLOAT_EQ(c.S(162), 5.5f * 52.0f);
    EXPECT_EQ(c.D(162), 0.0f);
    EXPECT_FLOAT_EQ(c.model.Matrices.JibMatrix()(0, 3), 5.5f * 52.0f);
    // A second pose gives the same model.
    const CraneModelState first = c.model;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(c.model.ScaledDimensions, first.ScaledDimensions);
    EXPECT_EQ(c.pts().JibStrutPoints.Page, first.Telescopic.JibStrutPoints.Page);
}

// The pendant is held within 160.77 ft of the pivot for the configurations
// of the settings list only, the names compared in any letter case.
TEST(Model223Setup, ThePendantCapFollowsTheSettingsList) {
    const std::vector<std::string> none, listed = {"tc130l.CFG"}, other = {"TC90.cfg"};
    struct Case {
        const std::vector<std::string>* files;
        float f;
        bool capped;
    };
    for (const Case& k : {Case{&none, 0, false}, Case{&other, 0, false}, Case{&listed, 0, true},
                          Case{&listed, 10, false}}) {
        Crane223 c;
        c.ctx.CappedPendantFiles = k.files;
        c.lift.LuffingJibLength = 200.0f;
        c.lift.Configuration.f = k.f;
        c.lift.Configuration.g = 190.0f;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const double feet = c.pts().StrutForeLinePoints.Model[0].x * c.ctx.DrawingScale;
        const double want = k.f != 0 ? 190.0 : k.capped ? 160.77 : 200.0 - c.D(170);
        EXPECT_NEAR(feet, want, 1e-3) << k.capped << " " << k.f;
    }
}

TEST(Model223Setup, BadInputIsRefusedNamingItAndLeavesTheModel) {
    struct Case {
        const char* name;
        void (*apply)(Crane223&);
        const char* says;
    };
    const Case cases[] = {
        {"161 entries", [](Crane223& c) { c.dims.resize(162), c.dims[0] = 161; }, "177"},
        {"head section at g = 0",
         [](Crane223& c) { c.lift.Configuration.f = 10, c.lift.Configuration.g = 0; }, "(g)"},
        {"head section beyond the jib",
         [](Crane223& c) { c.lift.Configuration.f = 10, c.lift.Configuration.g = 61; }, "(g)"},
        {"g not a number",
         [](Crane223& c) { c.lift.Configuration.g = std::numeric_limits<float>::quiet_NaN(); },
         "(g)"},
        {"fixed jib without a luffing jib",
         [](Crane223& c) { c.lift.LuffingJibLength = 0, c.lift.Configuration.J = 20; }, "(J)"},
        {"negative fixed jib", [](Crane223& c) { c.lift.Configuration.J = -5; }, "(J)"},
        {"a chart's fixed jib other than J", [](Crane223& c) { c.lift.FixedJibLength = 30; },
         "(J)"},
        {"negative luffing jib", [](Crane223& c) { c.lift.LuffingJibLength = -1; },
         "luffing-jib length"},
        {"negative outrigger", [](Crane223& c) { c.lift.Configuration.C = -1; }, "(C)"},
        {"entry 172 not a number",
         [](Crane223& c) { c.dims[172] = std::numeric_limits<float>::infinity(); }, "172"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane223 c;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const float radius = c.pose.LoadRadius;
        const auto strut = c.pts().JibStrutPoints.Page;
        k.apply(c);
        test::ExpectPoseRefused(c, ComputeCraneGeometry, k.says, "type 223", radius);
        EXPECT_EQ(c.pts().JibStrutPoints.Page, strut);
    }
}

TEST(Model223Lift, ResultsDoNotDependOnTheViewOriginScaleOrCranePosition) {
    Crane223 a, b;
    b.ctx.Origin = PageOrigin{300.0f, 120.0f, -40.0f};
    b.ctx.DrawingScale = 0.25;
    b.pose.CranePositionY = 12.0f;
    for (Crane223* c : {&a, &b}) {
        c->lift.Configuration.f = 15;
        c->lift.Configuration.g = 45;
        c->lift.Configuration.J = 20;
    }
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_NEAR(a.pose.LoadRadius, b.pose.LoadRadius, 2e-3);
    EXPECT_NEAR(a.pose.TipHeight, b.pose.TipHeight, 2e-3);
    EXPECT_NEAR(a.pose.MaxHookHeight, b.pose.MaxHookHeight, 2e-3);
}

} // namespace
} // namespace veltrano
