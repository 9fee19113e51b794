// The lift values of types 224 and 225 against hand calculations for every
// jib kind and for the main boom, the two types posing one state alike, the
// boom-head strut's placement by entry 190, the six sections' telescoping
// and head pins, and the inputs the set-up refuses.
#include "models/crane224_fixture.h"
#include "models/tele_lift_values.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/frames224.h"
#include "models/telescopic_carrier/tele_jib_points.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace veltrano {
namespace {

using test::Crane224;
using test::Crane225;
using test::CraneFixture;

// A part's frame in the plane of the boom: its origin and axis direction; a
// child placed (along, up) in it and lowered by `angle` degrees.
struct Frame2 {
    double x = 0, y = 0, c = 1, s = 0;
    Frame2 Child(double along, double up, double angle) const {
        const double a = -angle * kPi / 180.0;
        return {x + along * c - up * s, y + along * s + up * c, c * std::cos(a) - s * std::sin(a),
                s * std::cos(a) + c * std::sin(a)};
    }
    void At(double px, double py, double& wx, double& wy) const {
        wx = x + px * c - py * s;
        wy = y + px * s + py * c;
    }
};

struct KindRow {
    const char* name;
    std::int16_t type;
    float kind; // entry 147
    float fixedJib, fixedOffset, luffingJib, luffing;
    float A, K, T;
};

struct Expected {
    double radius, tip, maxHook;
};

// By hand from the entries, with the boom along world x: the boom raised
// about its foot pin (entries 84, 83); with a jib the boom-tip frame entry 155
// above the boom axis at the boom length, the jib's pivot the root offset Q
// beyond it and entry 155 less entry 163 above it, lowered by the fixed-jib
// offset (kinds 500-502) or the luffing angle (511, 512); the jib tip the reach
// R along the jib, the hoist sheave entry 167 back from it and its drop below
// the jib axis. Without a jib the hoist sheave is the boom head's second,
// entry 133 below the boom axis and entry 167 back from the boom tip.
Expected HandCalculation(const CraneFixture& c, const KindRow& r, double boomAngle,
                         double boomLength) {
    const double b = boomAngle * kPi / 180.0;
    const Frame2 boom{c.D(84), c.D(83), std::cos(b), std::sin(b)};
    const bool fixedKind = r.kind >= 500 && r.kind <= 502;
    const bool jib = r.fixedJib > 0 || r.luffingJib > 0;
    double sx, sy, tx, ty;
    if (!jib) {
        const Frame2 tip = boom.Child(boomLength, 0, 0);
        tip.At(-c.D(167), -c.D(133), sx, sy);
        tip.At(0, 0, tx, ty);
    } else {
        const double R = fixedKind ? r.fixedJib - r.T : r.luffingJib - r.K;
        const double Q = fixedKind ? r.T + r.A : (r.K != 0 ? r.K : r.A);
        double turn = fixedKind ? r.fixedOffset : r.luffing;
        if (!fixedKind && r.type == 224 && r.fixedOffset == 0) turn = 0;
        const Frame2 tip = boom.Child(boomLength, c.D(155), 0);
        const Frame2 jibF = tip.Child(Q, c.D(155) - c.D(163), turn);
        const double drop = fixedKind && r.type == 225 ? -c.D(150) : c.D(177);
        jibF.At(R - c.D(167), -drop, sx, sy);
        jibF.At(R, 0, tx, ty);
    }
    return {std::fabs(sx), ty, sy - 2.0 * c.D(160)};
}

// name, type, jib kind, fixed jib, its offset, luffing jib, luffing angle, A, K, T.
const KindRow kKindRows[] = {
    {"kind 500 on 224", 224, 500, 40, 20, 0, 0, 2, 0, 6},
    {"kind 501 on 224", 224, 501, 70, 0, 0, 0, 2, 0, 6},
    {"kind 502 on 224, a luffing angle left set", 224, 502, 40, 10, 0, 35, 2, 0, 6},
    {"kind 501 on 225: the fixed-jib sheaves", 225, 501, 40, 20, 0, 0, 2, 0, 6},
    {"kind 511 on 225 with a luffing adapter", 225, 511, 0, 0, 70, 10, 4, 3, 0},
    {"kind 512 on 225, K = 0: Q = A", 225, 512, 0, 0, 110, 30, 4, 0, 0},
    {"kind 512 on 224 under a fixed-jib offset of 0: not luffed", 224, 512, 0, 0, 70, 25, 4, 0, 0},
    {"kind 512 on 224 under a fixed-jib offset", 224, 512, 0, 5, 70, 25, 4, 0, 0},
    {"no jib on 224, angles left set", 224, 512, 0, 15, 0, 45, 4, 0, 0},
    {"no jib on 225, angles left set", 225, 512, 0, 15, 0, 45, 4, 0, 0},
};

void Apply(CraneFixture& c, const KindRow& r) {
    c.ctx.CraneTypeCode = r.type;
    c.dims[147] = r.kind;
    c.lift.FixedJibLength = r.fixedJib;
    c.lift.FixedJibOffset = r.fixedOffset;
    c.lift.LuffingJibLength = r.luffingJib;
    c.lift.LuffingOffset = r.luffing;
    c.lift.Configuration.A = r.A;
    c.lift.Configuration.K = r.K;
    c.lift.Configuration.T = r.T;
    c.lift.HookBlock = -1;
    c.lift.HookHeight = 0;
}

TEST(Model224Lift, LiftValuesMatchHandCalculationsForEveryJibKind) {
    for (const KindRow& r : kKindRows) {
        SCOPED_TRACE(r.name);
        Crane225 c;
        Apply(c, r);
        ASSERT_TRUE(PoseModel224_225(c.ctx, r.type)) << r.name;
        const Expected e = HandCalculation(c, r, c.pose.BoomAngle, c.lift.BoomLength);
        EXPECT_NEAR(c.pose.LoadRadius, e.radius, 0.01);
        EXPECT_NEAR(c.pose.TipHeight, e.tip, 0.01);
        // The hook is held below the sheave it hangs from.
        EXPECT_NEAR(c.pose.MaxHookHeight, e.maxHook, 0.01);
        EXPECT_EQ(TeleJibKind(c.ctx), static_cast<int>(r.kind));
        // The pose keeps the kind it was built with for its drawer and tests.
        EXPECT_EQ(c.ctx.Model->JibKindCode, static_cast<int>(r.kind));
    }
}

TEST(Model224Lift, KZeroWithAdapterFourPutsTheJibRootFourFeetOut) {
    Crane225 c;
    c.lift.Configuration.K = 0;
    c.lift.Configuration.A = 4;
    ASSERT_TRUE(PoseModel225(c.ctx));
    EXPECT_NEAR(c.model.Matrices.JibMatrix()(0, 3), 4.0 / c.ctx.DrawingScale, 1e-4);
}

// Where the hook hangs on the sample cranes, whose boom head's first foot
// sheave (entry 130, 1.7 ft) is larger than the second (entry 132, 1.3 ft),
// by hand: the boom raised about its foot pin (entries 84, 83). The main boom
// alone hangs the hook from the boom head's sheave 2, entry 133 below the
// boom axis and entry 167 back from the boom tip, a ball entry 132 further
// out; lifting off the main boom changes nothing then. With a jib, lifted off
// the main boom, the hook hangs from the second foot pin, entry 133 below the
// boom axis at the boom tip, a ball the first foot sheave's offset (entry
// 130) further out, never less than entry 132.
TEST(Model224Lift, HookOnTheMainBoomByHand) {
    struct Case {
        const char* name;
        std::int16_t type;
        bool jib;
        std::int16_t hookBlock, liftOff;
        float boomAngle;
    };
    const Case cases[] = {
        {"224 main boom, block", 224, false, -1, 0, 70},
        {"224 main boom, ball", 224, false, 0, 0, 45},
        {"224 main boom, ball, lift off asked", 224, false, 0, 1, 60},
        {"224 fixed jib, lift off, block", 224, true, -1, 1, 70},
        {"224 fixed jib, lift off, ball", 224, true, 0, 1, 55},
        {"225 main boom, ball", 225, false, 0, 0, 75},
        {"225 luffing jib, lift off, ball", 225, true, 0, 1, 75},
        {"225 luffing jib, lift off, block", 225, true, -1, 1, 65},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<CraneFixture> fixture;
        if (k.type == 224)
            fixture = std::make_unique<Crane224>();
        else
            fixture = std::make_unique<Crane225>();
        CraneFixture& c = *fixture;
        if (!k.jib) c.lift.FixedJibLength = c.lift.LuffingJibLength = 0;
        c.pose.BoomAngle = k.boomAngle;
        c.lift.HookBlock = k.hookBlock;
        c.lift.LiftOffMainBoom = k.liftOff;
        c.lift.MattingThickness = 0.5f;
        ASSERT_TRUE(PoseModel224_225(c.ctx, k.type));
        const double b = k.boomAngle * kPi / 180.0;
        const double BL = c.lift.BoomLength;
        auto reach = [&](double along, double up) {
            return c.D(84) + along * std::cos(b) - up * std::sin(b);
        };
        auto rise = [&](double along, double up) {
            return c.D(83) + along * std::sin(b) + up * std::cos(b);
        };
        const bool block = k.hookBlock == -1;
        double along = BL - c.D(167), ball = c.D(132);
        if (k.jib) { // lifted off the main boom
            along = BL;
            ball = std::max(c.D(130), c.D(132));
        }
        const double radius = reach(along, -c.D(133)) + (block ? 0.0 : ball);
        const double top = rise(along, -c.D(133)) - (block ? 2.0 : 1.0) * c.D(160) + 0.5;
        EXPECT_NEAR(c.pose.LoadRadius, radius, 0.01);
        EXPECT_NEAR(c.pose.MaxHookHeight, top, 0.01);
        // Without a jib the tip height is the boom tip's, on its axis.
        if (!k.jib) {
            EXPECT_NEAR(c.pose.TipHeight, rise(BL, 0), 0.01);
        }
    }
    // The sample's entries are the ones the rules tell apart.
    Crane224 sample;
    EXPECT_GT(sample.D(130), sample.D(132));
    EXPECT_GT(sample.D(167), 0.0f);
}

// The whole posed state of one crane: frames, every point group and the lift
// values.
struct Snapshot {
    CraneMatrices matrices;
    TelescopicCranePoints points;
    HoistSheavePoints sheaves;
    std::array<Point4, 16> headStrut;
    float radius, tip, maxHook;
};

Snapshot Take(const CraneFixture& c) {
    return {c.model.Matrices,    c.model.Telescopic,
            c.model.Sheaves,     c.model.Points.SidePanelPagePoints,
            c.pose.LoadRadius,   c.pose.TipHeight,
            c.pose.MaxHookHeight};
}

TEST(Model224Lift, TheTwoTypesPoseOneStateAlike) {
    struct Case {
        const char* name;
        float luffingJib, luffing, fixedOffset;
        bool whole; // the whole state, else the lift values and the sheaves
    };
    // The set-ups of the two types agree on the main boom and on a luffing
    // jib under a fixed-jib offset. Under a fixed-jib offset of 0 type 224
    // zeroes the luffing angle, which turns the boom-head strut, but the
    // main boom still lifts at the same radius.
    for (const Case& k : {Case{"main boom, a luffing angle left set", 0, 45, 5, true},
                          Case{"luffing jib", 110, 30, 5, true},
                          Case{"main boom under a fixed-jib offset of 0", 0, 45, 0, false}}) {
        SCOPED_TRACE(k.name);
        Snapshot s[2];
        for (int i = 0; i < 2; ++i) {
            Crane225 c;
            c.lift.LuffingJibLength = k.luffingJib;
            c.lift.LuffingOffset = k.luffing;
            c.lift.FixedJibOffset = k.fixedOffset;
            c.dims[186] = 14; // the boom-head strut posed
            const std::int16_t type = i == 0 ? kCraneType224 : kCraneType225;
            c.ctx.CraneTypeCode = type;
            ASSERT_TRUE(PoseModel224_225(c.ctx, type));
            s[i] = Take(c);
        }
        if (k.whole) {
            EXPECT_EQ(std::memcmp(&s[0].matrices, &s[1].matrices, sizeof(CraneMatrices)), 0);
            EXPECT_EQ(std::memcmp(&s[0].points, &s[1].points, sizeof(TelescopicCranePoints)), 0);
            EXPECT_EQ(std::memcmp(&s[0].headStrut, &s[1].headStrut, sizeof(s[0].headStrut)), 0);
        }
        EXPECT_EQ(std::memcmp(&s[0].sheaves, &s[1].sheaves, sizeof(HoistSheavePoints)), 0);
        EXPECT_EQ(s[0].radius, s[1].radius);
        EXPECT_EQ(s[0].tip, s[1].tip);
        EXPECT_EQ(s[0].maxHook, s[1].maxHook);
    }
}

TEST(Model224Setup, Entry190PlacesTheBoomHeadStrut) {
    struct Case {
        float mode;
        double angle; // of the strut's axis from the boom axis, degrees
        bool mirrored;
    };
    // Entry 187 is 150 degrees and the jib is luffed 20 degrees.
    for (const Case& k :
         {Case{2, 150, true}, Case{1, 130, false}, Case{0, 150, false}, Case{0.5, 140, false}}) {
        SCOPED_TRACE(k.mode);
        Crane225 c;
        c.dims[190] = k.mode;
        ASSERT_TRUE(PoseModel225(c.ctx));
        const Matrix4& h = HeadStrutMatrix(c.model.Matrices);
        const double a = k.angle * kPi / 180.0;
        EXPECT_NEAR(h(0, 0), std::cos(a), 1e-5);
        EXPECT_NEAR(h(1, 0), std::sin(a), 1e-5);
        const double det = h(0, 0) * h(1, 1) - h(0, 1) * h(1, 0);
        EXPECT_NEAR(det, k.mirrored ? -1.0 : 1.0, 1e-5);
        EXPECT_FLOAT_EQ(h(0, 3), c.S(188));
        EXPECT_FLOAT_EQ(h(1, 3), c.S(189));
    }
}

TEST(Model224Setup, ABoomHeadStrutOfLengthZeroIsNotPosed) {
    for (float length : {0.0f, -3.0f, 14.0f}) {
        SCOPED_TRACE(length);
        Crane225 c;
        c.dims[186] = length;
        const Point4 mark{-1, -2, -3, 1};
        for (Point4& p : HeadStrutPagePoints(c.model))
            p = mark;
        ASSERT_TRUE(PoseModel225(c.ctx));
        const Point4 tip = HeadStrutPagePoints(c.model)[0];
        EXPECT_EQ(tip.x == mark.x && tip.y == mark.y, length == 0.0f);
    }
}

TEST(Model224Setup, SixSectionsTooLongByHalfADozenFeetTakeSevenOff) {
    Crane224 c;
    // Six 30 ft sections out in full reach 6 ft past the boom: one pass takes
    // a foot off each, which leaves them level with the boom, so section 1
    // gives one more.
    c.lift.BoomLength = c.D(125) + 6 * 30.0f - 6.0f;
    ASSERT_TRUE(PoseModel224(c.ctx));
    const auto& ext = c.model.Telescoping.CurrentSectionExtensions;
    const std::array<float, 6> expected{28, 29, 29, 29, 29, 29};
    EXPECT_EQ(ext, expected);
    // The sixth section ends at the boom length.
    EXPECT_NEAR(c.pts().TeleSectionPoints(6).Model[2].x * c.ctx.DrawingScale, c.lift.BoomLength,
                1e-3);
}

TEST(Model224Setup, TheOuterHeadPinsLieOnTheLastSectionUpToFive) {
    struct Case {
        const char* name;
        float section5, section6;
        int expected;
    };
    for (const Case& k : {Case{"six sections", 30, 30, 5}, Case{"five sections", 30, 0, 5},
                          Case{"four sections", 0, 0, 4}}) {
        SCOPED_TRACE(k.name);
        Crane224 c;
        c.dims[135] = k.section5;
        c.dims[200] = k.section6;
        c.lift.BoomLength = c.D(125) + 4 * 30.0f + k.section5 + k.section6;
        ASSERT_TRUE(PoseModel224(c.ctx));
        const auto& top = c.pts().TeleSectionPoints(k.expected).Model;
        const auto& pins = c.pts().AdapterFootPoints.Model;
        EXPECT_EQ(pins[0].x, top[2].x);
        EXPECT_EQ(pins[0].z, top[2].z);
        EXPECT_EQ(pins[1].x, top[3].x);
        EXPECT_EQ(pins[1].z, top[3].z);
        EXPECT_FLOAT_EQ(pins[0].y, -c.D(133) / c.ctx.DrawingScale - c.S(155));
    }
}

TEST(Model224Setup, WithoutAJibTheHeadPinsUseThisCranesDrops) {
    Crane224 c;
    c.lift.FixedJibLength = 0;
    // What another crane's set-up left behind.
    c.model.BoomHeadSheaves.Across1 = 40.0f;
    c.model.BoomHeadSheaves.Across2 = 50.0f;
    ASSERT_TRUE(PoseModel224(c.ctx));
    const auto& pins = c.pts().AdapterFootFramePoints.Model;
    const float ds = static_cast<float>(c.ctx.DrawingScale);
    EXPECT_FLOAT_EQ(pins[0].y, -c.D(131) / ds - c.S(155));
    EXPECT_FLOAT_EQ(pins[2].y, -c.D(133) / ds - c.S(155));
    EXPECT_FLOAT_EQ(c.pts().AdapterFootPoints.Model[0].y, -c.D(133) / ds - c.S(155));
}

TEST(Model224Setup, TheHeavyDutyJibListIsMatchedInItsOwnLetterCase) {
    const std::vector<std::string> files = {"TC220HD.cfg"};
    for (const char* file : {"TC220HD.cfg", "tc220hd.cfg", "TC220.cfg"}) {
        SCOPED_TRACE(file);
        Crane224 c;
        c.lift.CraneFileName = file;
        c.ctx.HeavyDutyJibFiles = &files;
        ASSERT_TRUE(PoseModel224(c.ctx));
        const float ds = static_cast<float>(c.ctx.DrawingScale);
        const bool heavy = std::string(file) == "TC220HD.cfg";
        const auto& pins = c.pts().AdapterFootFramePoints.Model;
        EXPECT_FLOAT_EQ(pins[0].y, heavy ? -c.D(133) / ds : -c.D(131) / ds - c.S(155));
        EXPECT_FLOAT_EQ(pins[3].y, heavy ? -c.D(133) / ds : -c.D(133) / ds - c.S(155));
    }
}

TEST(Model224Setup, ACraneFileWithoutTheSixthSectionReadsItAsNone) {
    Crane224 c;
    c.dims.resize(197);
    c.dims[0] = 196;
    c.lift.BoomLength = c.D(125) + 5 * 30.0f;
    ASSERT_TRUE(PoseModel224(c.ctx));
    EXPECT_GE(c.model.ScaledDimensions.size(), 205u);
    EXPECT_EQ(c.S(200), 0.0f);
    EXPECT_EQ(c.model.Telescoping.SectionExtensions[5], 0.0f);
    // The scaled list keeps its storage from pose to pose.
    const float* storage = c.model.ScaledDimensions.data();
    ASSERT_TRUE(PoseModel224(c.ctx));
    EXPECT_EQ(c.model.ScaledDimensions.data(), storage);
}

TEST(Model224Setup, BadInputIsRefusedNamingItAndLeavesTheModel) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        void (*apply)(CraneFixture&);
        const char* says;
    };
    const Case cases[] = {
        {"a jib under kind 0", [](CraneFixture& c) { c.dims[147] = 0; }, "entry 147) is 0"},
        {"a jib under kind 503", [](CraneFixture& c) { c.dims[147] = 503; }, "is 503"},
        {"a jib under kind 511.5", [](CraneFixture& c) { c.dims[147] = 511.5f; }, "is 511.5"},
        {"a fixed jib under a luffing kind", [](CraneFixture& c) { c.dims[147] = 512; },
         "a luffing jib"},
        {"entry 190 not a number", [](CraneFixture& c) { c.dims[190] = nan; }, "entry 190"},
        {"a list ending at entry 195",
         [](CraneFixture& c) {
             c.dims.resize(196);
             c.dims[0] = 195;
         },
         "entries 1 to 196"},
        {"entry 201 not a number", [](CraneFixture& c) { c.dims[201] = nan; }, "entry 201"},
        {"a negative luffing jib", [](CraneFixture& c) { c.lift.LuffingJibLength = -5; },
         "negative"},
        {"K not a number", [](CraneFixture& c) { c.lift.Configuration.K = nan; }, "(K)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane224 c;
        ASSERT_TRUE(PoseModel224(c.ctx));
        const float radius = c.pose.LoadRadius;
        k.apply(c);
        test::ExpectPoseRefused(c, PoseModel224, k.says, "type 224", radius);
    }
    // A luffing jib under a fixed-jib kind, on the other type.
    Crane225 c;
    c.dims[147] = 500;
    const Status s = PoseModel225(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("a fixed jib"), std::string::npos)
        << s.error().description;
}

TEST(Model224Lift, ResultsDoNotDependOnTheViewOriginScaleOrCranePosition) {
    Crane225 a;
    ASSERT_TRUE(PoseModel225(a.ctx));
    Crane225 b;
    b.ctx.Origin = {4000, 300, 3270};
    b.ctx.DrawingScale = 1.0 / 20.0;
    b.pose.CranePositionY = 5;
    ASSERT_TRUE(PoseModel225(b.ctx));
    EXPECT_NEAR(a.pose.LoadRadius, b.pose.LoadRadius, 0.02);
    EXPECT_NEAR(a.pose.TipHeight, b.pose.TipHeight, 0.02);
    EXPECT_NEAR(a.pose.MaxHookHeight, b.pose.MaxHookHeight, 0.02);
}

} // namespace
} // namespace veltrano
