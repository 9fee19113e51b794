// The rigged-load builder against hand calculations: the hitches without
// spreader bars, the three spreader-bar arrangements, the bodies, and the
// descriptions it refuses. Then the program-wide build on the job site and
// the point table's helpers.
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigged/rigged_load_builder.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrano;

namespace {

struct P3 {
    double x, y, z;
};

bool Near(const Point4& a, P3 b, double tol = 1e-4) {
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}

// A line part joins these two points (either way round).
::testing::AssertionResult Joins(const RiggedLoadPart& part, P3 a, P3 b) {
    if (part.TypeCode < 6 || part.TypeCode > 9)
        return ::testing::AssertionFailure() << "type " << part.TypeCode << " is no line";
    const RiggedLoadSegment s = SegmentOfLinePart(part);
    if ((Near(s.a, a) && Near(s.b, b)) || (Near(s.a, b) && Near(s.b, a)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "joins (" << s.a.x << ", " << s.a.y << ", " << s.a.z << ") and (" << s.b.x << ", "
           << s.b.y << ", " << s.b.z << ")";
}

::testing::AssertionResult IsBox(const RiggedLoadPart& part, std::int16_t type, P3 lo, P3 hi) {
    if (part.TypeCode != type)
        return ::testing::AssertionFailure() << "type " << part.TypeCode << ", not " << type;
    const Point4 a{part.X1, part.Y1, part.Z1, 0}, b{part.X2, part.Y2, part.Z2, 0};
    if (Near(a, lo) && Near(b, hi)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") to ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

RiggedLoadDescription Box(std::vector<std::string> dims, std::int16_t hitch,
                          std::vector<std::string> hitchDims, std::int16_t type = 1) {
    RiggedLoadDescription d;
    d.RiggedLoadType = type;
    d.RiggedLoadDimensions = std::move(dims);
    d.HitchType = hitch;
    d.HitchDims = std::move(hitchDims);
    return d;
}

RiggedLoadBuild Built(const RiggedLoadDescription& d) {
    auto r = ComputeRiggedLoad(d);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().description);
    return r.ok() ? *r : RiggedLoadBuild{};
}

SpreaderBar Bar(float height, float topDist, float botDist, float sling, float type = 1) {
    SpreaderBar b;
    b.BarType = type;
    b.Height = height;
    b.Width = 0.5f;
    b.Length = 12;
    b.TopDist = topDist;
    b.BotDist = botDist;
    b.SlingLength = sling;
    return b;
}

} // namespace

// ---- rigs without spreader bars

TEST(RiggedLoadBuilder, FourLegsToABox) {
    // 10 long, 4 high, 6 wide; side inset 1, depth 8, end inset 2.
    const auto b = Built(Box({"10' 0''", "4' 0''", "6' 0''"}, 11, {"1' 0''", "8' 0''", "2' 0''"}));
    ASSERT_EQ(b.Parts.size(), 5u);
    EXPECT_FLOAT_EQ(b.LoadHeight, 12.0f);
    EXPECT_FLOAT_EQ(b.LoadTopDepth, 8.0f);
    const P3 hookEnd{0, -0.25, 0};
    EXPECT_TRUE(Joins(b.Parts[0], {-3, -7.75, -2}, hookEnd));
    EXPECT_TRUE(Joins(b.Parts[1], {-3, -7.75, 2}, hookEnd));
    EXPECT_TRUE(Joins(b.Parts[2], {3, -7.75, -2}, hookEnd));
    EXPECT_TRUE(Joins(b.Parts[3], {3, -7.75, 2}, hookEnd));
    EXPECT_TRUE(IsBox(b.Parts[4], 1, {-5, -12, -3}, {5, -8, 3}));
    EXPECT_TRUE(b.Parts[4].LoadBody);
    EXPECT_EQ(b.Parts[4].Red, 150);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(b.Parts[static_cast<std::size_t>(k)].LoadBody);
        EXPECT_EQ(b.Parts[static_cast<std::size_t>(k)].Red, 0);
    }
    const P3 picks[4] = {{-3, -8, -2}, {-3, -8, 2}, {3, -8, -2}, {3, -8, 2}};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(Near(b.Points.PickPoints[k], picks[k])) << k;
    EXPECT_FLOAT_EQ(RiggedLoadHeightOf(b.Points, false), 4.0f);
    EXPECT_FLOAT_EQ(RiggedLoadLengthOf(b.Points, false, false, false), 10.0f);
    EXPECT_FLOAT_EQ(RiggedLoadWidthOf(b.Points, false, false, false), 6.0f);
}

TEST(RiggedLoadBuilder, TwoTiltedBasketsWithGatheringPoints) {
    // 20 long, 4 high, 6 wide; end inset 2, depth 10, gather height 3.
    const auto b = Built(Box({"20' 0''", "4' 0''", "6' 0''"}, 3, {"2' 0''", "10' 0''", "3' 0''"}));
    ASSERT_EQ(b.Parts.size(), 13u);
    const double s1 = 8.0 * 4 / 14, s2 = 4.0;
    EXPECT_NEAR(s1, 2.2857, 1e-4);
    // The gathering point lies on the line from the hook to the basket's
    // bottom corner (-8, -14).
    const P3 gather{-8 + s2, -7, 0};
    EXPECT_NEAR(gather.x, -8.0 * 7 / 14, 1e-9);
    EXPECT_TRUE(Joins(b.Parts[0], gather, {0, -0.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[1], {-8 + s1, -9.75, 3.25}, gather));
    EXPECT_TRUE(Joins(b.Parts[2], {-8 + s1, -9.75, -3.25}, gather));
    EXPECT_TRUE(Joins(b.Parts[3], {-8, -14, 3.25}, {-8 + s1, -10, 3.25}));
    EXPECT_TRUE(Joins(b.Parts[5], {-8, -14.25, -3.25}, {-8, -14.25, 3.25}));
    EXPECT_TRUE(Joins(b.Parts[6], {8 - s2, -7, 0}, {0, -0.25, 0}));
    EXPECT_TRUE(IsBox(b.Parts[12], 1, {-10, -14, -3}, {10, -10, 3}));
    EXPECT_FLOAT_EQ(b.LoadHeight, 14.0f);
}

TEST(RiggedLoadBuilder, OtherHitches) {
    const std::vector<std::string> box{"10' 0''", "4' 0''", "6' 0''"};
    // One leg to the middle of the top.
    auto b = Built(Box(box, 8, {"0' 0''", "8' 0''"}));
    ASSERT_EQ(b.Parts.size(), 2u);
    EXPECT_TRUE(Joins(b.Parts[0], {0, -7.75, 0}, {0, -0.25, 0}));
    // Three legs on a circle of 2: the second at Z = 2, the others at Z = -1.
    b = Built(Box(box, 10, {"2' 0''", "8' 0''"}));
    ASSERT_EQ(b.Parts.size(), 4u);
    const double a = 2 * std::cos(30 * 3.141592654 / 180);
    EXPECT_TRUE(Joins(b.Parts[0], {-a, -7.75, -1}, {0, -0.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[1], {0, -7.75, 2}, {0, -0.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[2], {a, -7.75, -1}, {0, -0.25, 0}));
    // Two legs from the ends of the top to a gathering point 3 above it.
    b = Built(Box(box, 13, {"0' 0''", "8' 0''", "3' 0''"}));
    ASSERT_EQ(b.Parts.size(), 4u);
    EXPECT_TRUE(Joins(b.Parts[0], {0, -5, 0}, {0, -0.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[1], {-5, -8, 0}, {0, -5.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[2], {0, -5.25, 0}, {5, -8, 0}));
    // No rig: the body's top at the hook point.
    b = Built(Box(box, 5, {}));
    ASSERT_EQ(b.Parts.size(), 1u);
    EXPECT_FLOAT_EQ(b.LoadHeight, 4.0f);
    // Four legs on an upright cylinder of 10: the inscribed square.
    b = Built(Box({"10' 0''", "4' 0''"}, 11, {"0' 0''", "8' 0''", "0' 0''"}, 6));
    const double half = 10 * std::cos(45 * 3.141592654 / 180) / 2;
    EXPECT_TRUE(Near(b.Points.PickPoints[0], {-half, -8, -half}));
    EXPECT_TRUE(IsBox(b.Parts[4], 3, {-5, -12, -5}, {5, -8, 5}));
    EXPECT_TRUE(b.RiggedLoadRound);
}

TEST(RiggedLoadBuilder, CustomPickPoints) {
    const std::vector<std::string> box{"10' 0''", "4' 0''", "6' 0''"};
    // Depth 8, datum (1, 1), no step offset, picks at (1, 1) and (7, 3)
    // from the datum's corner.
    std::vector<std::string> nine{"8' 0''", "1' 0''", "1' 0''", "0' 0''", "0' 0''",
                                  "1' 0''", "1' 0''", "7' 0''", "3' 0''"};
    auto b = Built(Box(box, 14, nine));
    ASSERT_EQ(b.Parts.size(), 3u);
    EXPECT_TRUE(Joins(b.Parts[0], {-3, -7.75, -1}, {0, -0.25, 0}));
    EXPECT_TRUE(Joins(b.Parts[1], {3, -7.75, 1}, {0, -0.25, 0}));
    EXPECT_TRUE(Near(b.Points.PickPoints[1], {3, -8, 1}));
    EXPECT_FALSE(b.RiggedLoadStepped);
    EXPECT_FLOAT_EQ(b.LoadHeight, 12.0f);

    auto thirteen = nine;
    for (const char* v : {"1' 0''", "5' 0''", "9' 0''", "5' 0''"})
        thirteen.push_back(v);
    b = Built(Box(box, 14, thirteen));
    ASSERT_EQ(b.Parts.size(), 5u);
    EXPECT_TRUE(Joins(b.Parts[2], {0, -0.25, 0}, {-3, -7.75, 3}));
    EXPECT_TRUE(Joins(b.Parts[3], {0, -0.25, 0}, {5, -7.75, 3}));

    // An offset box: the load box lies where the body is drawn.
    b = Built(Box({"10' 0''", "4' 0''", "6' 0''", "2' 0''", "0' 0''", "1' 0''"}, 14, nine, 16));
    EXPECT_TRUE(IsBox(b.Parts.back(), 1, {-7, -12, -4}, {3, -8, 2}));
    EXPECT_TRUE(Near(b.Points.LoadBoxBottom[0], {-7, -12, -4}));
    EXPECT_TRUE(Near(b.Points.LoadBoxTop[3], {3, -8, 2}));
    EXPECT_TRUE(Near(b.Points.PickPoints[0], {-5, -8, -2}));
}

TEST(RiggedLoadBuilder, SteppedBodies) {
    // 10 long, 4 high, 6 wide; a step 3 long and 1 high (the slab), on
    // side 1 and then the other; hung on two custom points.
    std::vector<std::string> hitch{"8' 0''", "0' 0''", "0' 0''", "0' 0''", "0' 0''",
                                   "1' 0''", "3' 0''", "9' 0''", "3' 0''"};
    for (const char* side : {"1", "2"}) {
        SCOPED_TRACE(side);
        const auto b =
            Built(Box({"10' 0''", "4' 0''", "6' 0''", "3' 0''", "1' 0''", side}, 14, hitch, 15));
        ASSERT_EQ(b.Parts.size(), 4u);
        const bool one = std::string(side) == "1";
        // The slab, then the block on it.
        EXPECT_TRUE(IsBox(b.Parts[2], 1, {-5, -12, -3}, {5, -11, 3}));
        EXPECT_TRUE(IsBox(b.Parts[3], 1, {one ? -2.0 : -5.0, -11, -3}, {one ? 5.0 : 2.0, -8, 3}));
        EXPECT_TRUE(b.RiggedLoadStepped);
        // The whole body is measured, both blocks together.
        EXPECT_FLOAT_EQ(RiggedLoadHeightOf(b.Points, true), 4.0f);
        EXPECT_FLOAT_EQ(RiggedLoadLengthOf(b.Points, true, false, false), 10.0f);
        EXPECT_FLOAT_EQ(RiggedLoadWidthOf(b.Points, true, false, false), 6.0f);
        // Side 1: the first point on the slab; else the second.
        EXPECT_FLOAT_EQ(b.Points.PickPoints[0].y, one ? -11.0f : -8.0f);
        EXPECT_FLOAT_EQ(b.Points.PickPoints[1].y, one ? -8.0f : -11.0f);
    }
}

TEST(RiggedLoadBuilder, Bodies) {
    const std::vector<std::string> leg{"0' 0''", "6' 0''"};
    // A capped cylinder: the disc on top is dark and not in the load colour.
    auto b = Built(Box({"4' 0''", "8' 0''", "2' 0''"}, 8, leg, 7));
    ASSERT_EQ(b.Parts.size(), 3u);
    EXPECT_TRUE(IsBox(b.Parts[1], 3, {-2, -14, -2}, {2, -6, 2}));
    EXPECT_TRUE(IsBox(b.Parts[2], 3, {-1, -6, -1}, {1, -5.875, 1}));
    EXPECT_FALSE(b.Parts[2].LoadBody);
    EXPECT_EQ(b.Parts[2].Red, 50);
    EXPECT_TRUE(b.RiggedLoadRound);
    // Bundles: the rows of 1, 13, 14 items.
    for (auto [items, rows] : {std::pair{"1", 1}, {"13", 4}, {"14", 5}, {"25", 6}}) {
        b = Built(Box({"20' 0''", "1' 0''", items}, 8, leg, 12));
        EXPECT_FLOAT_EQ(b.Body.Height, static_cast<float>(rows)) << items;
        EXPECT_TRUE(
            IsBox(b.Parts.back(), 2, {-10, -6.0 - rows, -rows / 2.0}, {10, -6, rows / 2.0}));
    }
    // An I section: top slab, bottom slab, web.
    b = Built(Box({"10' 0''", "2' 0''", "1' 0''", "0' 3''", "0' 6''"}, 8, leg, 8));
    ASSERT_EQ(b.Parts.size(), 4u);
    EXPECT_TRUE(IsBox(b.Parts[1], 1, {-5, -6.25, -0.5}, {5, -6, 0.5}));
    EXPECT_TRUE(IsBox(b.Parts[2], 1, {-5, -8, -0.5}, {5, -7.75, 0.5}));
    EXPECT_TRUE(IsBox(b.Parts[3], 1, {-5, -7.75, -0.25}, {5, -6.25, 0.25}));
    // A lying cylinder.
    b = Built(Box({"10' 0''", "3' 0''"}, 8, leg, 4));
    EXPECT_TRUE(IsBox(b.Parts.back(), 2, {-5, -9, -1.5}, {5, -6, 1.5}));
    EXPECT_FALSE(b.RiggedLoadRound);
    // An offset box on a plain hitch lies where it is drawn too.
    b = Built(Box({"10' 0''", "4' 0''", "6' 0''", "2' 0''"}, 8, leg, 16));
    EXPECT_TRUE(IsBox(b.Parts.back(), 1, {-7, -10, -3}, {3, -6, 3}));
    EXPECT_TRUE(Near(b.Points.LoadBoxBottom[0], {-7, -10, -3}));
}

// ---- spreader-bar rigs

TEST(RiggedLoadBuilder, OneBar) {
    for (bool straight : {false, true}) {
        SCOPED_TRACE(straight);
        RiggedLoadDescription d = Box({"10' 0''", "2' 0''", "4' 0''"}, 0, {});
        d.Spreaders.NumSpreaderBars = 1;
        d.Spreaders.NumSpreaderBarLevels = 1;
        d.Spreaders.SlingsPerBottomSpreaderBar = 1;
        d.Spreaders.SpreaderBarAlignment = 1;
        d.Spreaders.SpreaderBarLowerSlingLength = 5;
        d.Spreaders.SpreaderBars = {Bar(1, 6, 4, 5)};
        d.KeepLowerSlingsStraight = straight;
        const auto b = Built(d);
        ASSERT_EQ(b.Parts.size(), 6u);
        EXPECT_TRUE(Joins(b.Parts[0], {-3, -4, 0}, {0, 0, 0}));
        EXPECT_TRUE(Joins(b.Parts[1], {0, 0, 0}, {3, -4, 0}));
        EXPECT_TRUE(IsBox(b.Parts[2], 1, {-6, -5, -0.25}, {6, -4, 0.25}));
        const double sl = straight ? 2.25 : 5.25, V = straight ? 5 : 4;
        EXPECT_TRUE(Joins(b.Parts[3], {-2.25, -5, 0}, {-sl, -5 - V, 0}));
        EXPECT_TRUE(Joins(b.Parts[4], {2.25, -5, 0}, {sl, -5 - V, 0}));
        EXPECT_FLOAT_EQ(b.LoadTopDepth, straight ? 10.0f : 9.0f);
        EXPECT_FLOAT_EQ(b.LoadHeight, straight ? 12.0f : 11.0f);
        EXPECT_TRUE(Near(b.Points.BarLowerPoints[1], {2.25, -5, 0}));
        EXPECT_TRUE(Near(b.Points.PickPoints[1], {sl, -5 - V, 0}));
        EXPECT_TRUE(Near(b.Points.BarBoxTop[3], {6, -4, 0.25}));
    }
}

TEST(RiggedLoadBuilder, OneBarWithFourLowerSlings) {
    RiggedLoadDescription d = Box({"10' 0''", "2' 0''", "4' 0''"}, 0, {});
    auto& s = d.Spreaders;
    s.NumSpreaderBars = 1;
    s.NumSpreaderBarLevels = 1;
    s.SlingsPerBottomSpreaderBar = 2;
    s.SpreaderBarAlignment = 1;
    s.SpreaderBarLowerSlingLength = 5;
    s.PickPointDistBetweenInnerPoints = 2.4f; // p = 1.2
    s.SpreaderBars = {Bar(1, 0, 4, 5, 0)};
    const auto b = Built(d);
    ASSERT_EQ(b.Parts.size(), 1u + 1 + 4 + 1);
    // One vertical upper sling, a round bar along X.
    EXPECT_TRUE(Joins(b.Parts[0], {0, -5, 0}, {0, 0, 0}));
    EXPECT_TRUE(IsBox(b.Parts[1], 2, {-6, -6, -0.25}, {6, -5, 0.25}));
    const double V = std::sqrt(25 - 9 - 1.44);
    EXPECT_TRUE(Joins(b.Parts[2], {-2.25, -6, 0}, {-5.25, -6 - V, -1.2}));
    EXPECT_TRUE(Joins(b.Parts[5], {2.25, -6, 0}, {5.25, -6 - V, 1.2}));
}

TEST(RiggedLoadBuilder, TwoParallelBars) {
    RiggedLoadDescription d = Box({"12' 0''", "2' 0''", "6' 0''"}, 0, {});
    auto& s = d.Spreaders;
    s.NumSpreaderBars = 2;
    s.NumSpreaderBarLevels = 1;
    s.SlingsPerBottomSpreaderBar = 1;
    s.SpreaderBarLowerSlingLength = 4;
    s.PickPointDistBetweenInnerPoints = 10;
    s.SpreaderBars = {Bar(1, 0, 2, 6)};
    const auto b = Built(d);
    // Two upper slings, two bars, four lower slings, the body.
    ASSERT_EQ(b.Parts.size(), 9u);
    const double U = std::sqrt(27.0), V = std::sqrt(8.0);
    EXPECT_TRUE(Joins(b.Parts[0], {-3, -U, 0}, {0, 0, 0}));
    EXPECT_TRUE(Joins(b.Parts[1], {0, 0, 0}, {3, -U, 0}));
    EXPECT_TRUE(IsBox(b.Parts[2], 1, {-3.25, -U - 1, -6}, {-2.75, -U, 6}));
    EXPECT_TRUE(IsBox(b.Parts[3], 1, {2.75, -U - 1, -6}, {3.25, -U, 6}));
    EXPECT_TRUE(Joins(b.Parts[4], {-3, -U - 1, -1.25}, {-5, -U - 1 - V, -3.25}));
    EXPECT_TRUE(Joins(b.Parts[7], {3, -U - 1, 1.25}, {5, -U - 1 - V, 3.25}));
    EXPECT_NEAR(b.LoadTopDepth, U + 1 + V, 1e-5);
    EXPECT_TRUE(Near(b.Points.PickPoints[6], {5, -U - 1 - V, 3.25}));
    // Every lower sling is as long as the set-up says.
    for (std::size_t k = 4; k < 8; ++k) {
        const auto seg = SegmentOfLinePart(b.Parts[k]);
        EXPECT_NEAR(std::hypot(seg.a.x - seg.b.x, seg.a.y - seg.b.y, seg.a.z - seg.b.z), 4.0, 1e-5);
    }
}

TEST(RiggedLoadBuilder, ATopBarOverTwoLowerBars) {
    RiggedLoadDescription d = Box({"12' 0''", "2' 0''", "6' 0''"}, 0, {});
    auto& s = d.Spreaders;
    s.NumSpreaderBars = 3;
    s.NumSpreaderBarLevels = 2;
    s.SpreaderBarLowerSlingLength = 4;
    s.PickPointDistBetweenInnerPoints = 4;         // pi 2
    s.PickPointDistBetweenInnerAndOuterPoints = 2; // po 4, m 3
    s.SpreaderBars = {Bar(1, 4, 6, 5), Bar(0.5f, 2, 2, 3)};
    const auto b = Built(d);
    // Two upper, the top bar, four middle, two lower bars, eight lower, body.
    ASSERT_EQ(b.Parts.size(), 2u + 1 + 4 + 2 + 8 + 1);
    const double U1 = std::sqrt(25 - 4.0), Y1 = -U1 - 1;
    const double U2 = std::sqrt(9 - 0.0 - 1.0), Ym = Y1 - U2, Y2 = Ym - 0.5;
    const double V = std::sqrt(16 - 4.0 - 1.0);
    EXPECT_TRUE(Joins(b.Parts[3], {-3, Y1, 0}, {-3, Ym, -1}));
    EXPECT_TRUE(IsBox(b.Parts[7], 1, {-3.25, Y2, -6}, {-2.75, Ym, 6}));
    EXPECT_TRUE(Joins(b.Parts[9], {-3, Y2, -1.25}, {-4, Y2 - V, -3.25}));
    EXPECT_TRUE(Joins(b.Parts[13], {-3, Y2, -1.25}, {-2, Y2 - V, -3.25}));
    EXPECT_NEAR(b.LoadTopDepth, U1 + 1 + U2 + 0.5 + V, 1e-5);
    EXPECT_TRUE(Near(b.Points.PickPoints[0], {2, Y2 - V, -3.25}));
    EXPECT_TRUE(Near(b.Points.TopBarLowerPoints[1], {3, Y1, 0}));
}

// ---- refusals

struct Refused {
    const char* what;
    RiggedLoadDescription d;
    const char* message;
};

TEST(RiggedLoadBuilder, RefusesWhatItCannotBuild) {
    test::TestEnv env; // lengths in feet
    const std::vector<std::string> box{"10' 0''", "4' 0''", "6' 0''"};
    const std::vector<std::string> leg{"0' 0''", "8' 0''"};
    auto bars = [&](std::int16_t n, std::vector<SpreaderBar> records, float lower = 5) {
        RiggedLoadDescription d = Box(box, 0, {});
        d.Spreaders.NumSpreaderBars = n;
        d.Spreaders.NumSpreaderBarLevels = static_cast<std::int32_t>(records.size());
        d.Spreaders.SlingsPerBottomSpreaderBar = 1;
        d.Spreaders.SpreaderBarLowerSlingLength = lower;
        d.Spreaders.PickPointDistBetweenInnerPoints = 4;
        d.Spreaders.SpreaderBars = std::move(records);
        return d;
    };
    RiggedLoadDescription innerAndOuter = bars(2, {Bar(1, 0, 4, 6)});
    innerAndOuter.Spreaders.SlingsPerBottomSpreaderBar = 2;
    innerAndOuter.Spreaders.PickPointDistBetweenInnerAndOuterPoints = 3;
    const Refused cases[] = {
        {"a missing size", Box({"10' 0''", "4' 0''"}, 8, leg),
         "the load's width (item 3) is missing"},
        {"an unreadable size", Box({"10' 0''", "four", "6' 0''"}, 8, leg),
         "\"four\", is not a length"},
        {"a size of 0", Box({"10' 0''", "0' 0''", "6' 0''"}, 8, leg), "height must be above 0"},
        {"no depth", Box(box, 8, {"0' 0''"}), "depth below the hook (item 2) is missing"},
        {"a depth of 0", Box(box, 8, {"0' 0''", "0' 0''"}), "depth below the hook must be above 0"},
        {"a gather height at the depth", Box(box, 1, {"0' 0''", "8' 0''", "8' 0''"}),
         "gather height, 8 ft, is not below the hook depth of 8 ft"},
        {"a gather height above the depth", Box(box, 13, {"0' 0''", "8' 0''", "9' 0''"}),
         "is not below the hook depth"},
        {"an unknown load type", Box(box, 8, leg, 17), "load type 17 is not one"},
        {"an unknown hitch", Box(box, 15, leg), "hitch type 15 is not one"},
        {"26 items", Box({"20' 0''", "1' 0''", "26"}, 8, leg, 13), "1 to 25 items, not 26"},
        {"no item count", Box({"20' 0''", "1' 0''", "many"}, 8, leg, 13), "is not a whole number"},
        {"a missing pick",
         Box(box, 14,
             {"8' 0''", "0' 0''", "0' 0''", "0' 0''", "0' 0''", "1' 0''", "1' 0''", "2' 0''"}),
         "pick point 2 across the load (item 9) is missing"},
        {"four bars", bars(4, {Bar(1, 6, 4, 5)}), "names 4 spreader bars"},
        {"three bars without the second record", bars(3, {Bar(1, 6, 4, 5)}),
         "needs 2 bar records; the set-up holds 1"},
        {"one bar without a record", bars(1, {}), "one spreader bar needs 1 bar record;"},
        {"upper slings too short", bars(1, {Bar(1, 12, 4, 5)}),
         "upper slings of the spreader bar are too short for their run: slings of 5 ft cannot "
         "span 6 ft (short by 1 ft)"},
        {"lower slings too short", bars(1, {Bar(1, 6, 4, 5)}, 0.5f), "lower slings are too short"},
        {"no lower sling length", bars(1, {Bar(1, 6, 4, 5)}, 0),
         "lower slings must be longer than 0"},
        {"inner and outer slings at two levels", innerAndOuter,
         "inner and outer lower slings cannot meet one pick level"},
    };
    for (const auto& c : cases) {
        auto r = ComputeRiggedLoad(c.d);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.error().description.find(c.message), std::string::npos)
            << c.what << ": " << r.error().description;
        EXPECT_EQ(r.error().description.rfind("The rigged load cannot be built: ", 0), 0u);
    }
    // An empty description is no rigged load, and no problem.
    auto empty = ComputeRiggedLoad(Box({}, 8, leg));
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty->Built);
    // A missing offset counts as 0.
    auto offset = ComputeRiggedLoad(Box({"10' 0''", "4' 0''", "6' 0''", "2' 0''"}, 8, leg, 16));
    ASSERT_TRUE(offset.ok());
    EXPECT_FLOAT_EQ(offset->Body.OffsetZ, 0.0f);
}

// A refusal says its lengths in the units shown and its words in the
// interface language.
TEST(RiggedLoadBuilder, ARefusalSpeaksTheLanguageAndUnitsShown) {
    test::TestEnv env;
    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    SetNumberLocale({",", "."});
    texts().UILanguage = lang::German;
    RiggedLoadDescription d = Box({"10' 0''", "4' 0''", "6' 0''"}, 0, {});
    d.Spreaders.NumSpreaderBars = 1;
    d.Spreaders.NumSpreaderBarLevels = 1;
    d.Spreaders.SlingsPerBottomSpreaderBar = 1;
    d.Spreaders.SpreaderBarLowerSlingLength = 5;
    d.Spreaders.SpreaderBars = {Bar(1, 12, 4, 5)};
    auto r = ComputeRiggedLoad(d);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().description,
              "Die angeschlagene Last kann nicht aufgebaut werden: die oberen Anschlagseile der "
              "Traverse sind für ihre Strecke zu kurz: Anschlagseile von 1,52 m können 1,83 m "
              "nicht überspannen (es fehlen 0,3 m). Sie bleibt, wie sie war.");
    SetNumberLocale({});
}

// ---- the program's rigged load on the job site

class RiggedLoadOnSite : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = liftProject().Rigging;
        r.RiggedLoadType = 1;
        r.RiggedLoadDimensions = {"10' 0''", "4' 0''", "6' 0''"};
        r.NumSpreaderBars = 0;
        r.HitchType = 11;
        r.HitchDims = {"1' 0''", "8' 0''", "2' 0''"};
        SiteObject user;
        user.TypeCode = 1;
        user.X2 = 1;
        AddSiteObject(user);
    }
    std::vector<std::int16_t> Owners() const {
        std::vector<std::int16_t> owners;
        const auto& s = siteObjects();
        for (std::int32_t i = 1; i < s.NextSiteObject; ++i)
            owners.push_back(s.at(i).Role == kRiggedLoadPart ? s.at(i).OwnerCrane
                                                             : std::int16_t{-1});
        return owners;
    }
    test::TestEnv env;
};

TEST_F(RiggedLoadOnSite, ABuildReplacesTheCurrentCranesParts) {
    scene().CurrentCrane = 2;
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    scene().CurrentCrane = 1;
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    using V = std::vector<std::int16_t>;
    EXPECT_EQ(Owners(), (V{-1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(jobSpec().LoadHeight, 12.0f);
    EXPECT_FLOAT_EQ(GetRiggedLoadHeight(liftProject().Rigging), 4.0f);
    const SiteObject& body = siteObjects().at(11);
    EXPECT_EQ(body.UseCraneColor, 1);
    EXPECT_EQ(body.OutlineWidth, 1);
    EXPECT_EQ(siteObjects().at(7).UseCraneColor, 0);
    EXPECT_TRUE(HasRiggedLoadObjects(*riggedLoadSite()));
    // Crane 2's parts go in one pass; the rest keep their order.
    RemoveRiggedLoadObjects(*riggedLoadSite(), 2);
    EXPECT_EQ(Owners(), (V{-1, 1, 1, 1, 1, 1}));
    RemoveRiggedLoadObjects(*riggedLoadSite(), 0);
    EXPECT_EQ(Owners(), (V{-1}));
    EXPECT_FALSE(HasRiggedLoadObjects(*riggedLoadSite()));
}

TEST_F(RiggedLoadOnSite, ARefusedBuildLeavesTheLoadAsItWas) {
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    const auto parts = siteObjects().ObjectCount();
    const auto points = liftProject().Rigging.RiggedLoadPoints.PickPoints;
    jobSpec().LoadHeight = 12.0f;
    liftProject().Rigging.HitchDims[1] = "deep";
    Status s = BuildRiggedLoad(liftProject().Rigging, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("\"deep\""), std::string::npos);
    EXPECT_EQ(siteObjects().ObjectCount(), parts);
    EXPECT_FLOAT_EQ(liftProject().Rigging.RiggedLoadPoints.PickPoints[3].x, points[3].x);
    EXPECT_FLOAT_EQ(jobSpec().LoadHeight, 12.0f);
}

TEST_F(RiggedLoadOnSite, SizeEdits) {
    auto& r = liftProject().Rigging;
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    ASSERT_TRUE(SetRiggedLoadHeight(liftProject().Rigging, 5.99f));
    EXPECT_EQ(r.RiggedLoadDimensions[1], "6' 0''");
    EXPECT_FLOAT_EQ(GetRiggedLoadHeight(liftProject().Rigging), 6.0f);
    EXPECT_FLOAT_EQ(jobSpec().LoadHeight, 14.0f);
    r.LoadRotated90 = true;
    ASSERT_TRUE(SetRiggedLoadLength(liftProject().Rigging, 7.5f, false)); // turned: the width entry
    EXPECT_EQ(r.RiggedLoadDimensions[2], "7' 6''");
    EXPECT_FLOAT_EQ(GetRiggedLoadLength(liftProject().Rigging, false), 7.5f);
    EXPECT_FLOAT_EQ(GetRiggedLoadLength(liftProject().Rigging, true), 10.0f);
    // A size the rig cannot take changes nothing.
    const auto before = r.RiggedLoadDimensions;
    EXPECT_FALSE(SetRiggedLoadHeight(liftProject().Rigging, -1.0f));
    EXPECT_EQ(r.RiggedLoadDimensions, before);
    // So does one whose build is refused: the entry comes back.
    r.HitchDims[1] = "deep";
    EXPECT_FALSE(SetRiggedLoadHeight(liftProject().Rigging, 3.0f));
    EXPECT_EQ(r.RiggedLoadDimensions, before);
}

TEST(RiggedLoadDimensionEdits, EntriesByLoadType) {
    test::TestEnv env;
    auto& r = liftProject().Rigging;
    struct Case {
        std::int16_t type;
        std::vector<std::string> dims;
        int which;
        float feet;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {4, {"10' 0''", "2' 0''"}, riggedextent::Width, 3, {"10' 0''", "3' 0''"}},
        {4, {"10' 0''", "2' 0''"}, riggedextent::Height, 3, {"10' 0''", "3' 0''"}},
        {6, {"4' 0''", "8' 0''"}, riggedextent::Width, 5, {"5' 0''", "8' 0''"}},
        {13, {"20' 0''", "1' 6''", "7"}, riggedextent::Height, 3, {"20' 0''", "1' 0''", "7"}},
        {1,
         {"1' 0''", "1' 0''", "1' 0''"},
         riggedextent::Length,
         5.99f,
         {"6' 0''", "1' 0''", "1' 0''"}},
    };
    for (const auto& c : cases) {
        r.RiggedLoadType = c.type;
        r.RiggedLoadDimensions = c.dims;
        ASSERT_TRUE(SetRiggedLoadDimension(liftProject().Rigging, c.which, c.feet)) << c.type;
        EXPECT_EQ(r.RiggedLoadDimensions, c.want) << c.type;
    }
    r.RiggedLoadType = 1;
    r.RiggedLoadDimensions = {"1' 0''"};
    EXPECT_FALSE(SetRiggedLoadDimension(liftProject().Rigging, riggedextent::Width, 2));
    EXPECT_EQ(r.RiggedLoadDimensions, (std::vector<std::string>{"1' 0''"}));
    r.RiggedLoadType = 30;
    EXPECT_FALSE(SetRiggedLoadDimension(liftProject().Rigging, riggedextent::Length, 2));
}

// ---- the point table's helpers

TEST(RiggedLoadPoints, SizesFromTheLoadBox) {
    RiggedLoadPointSets p;
    SetRiggedLoadBoxPoints(p, -5, -12, -2, 5, -4, 2, riggedbox::Load);
    EXPECT_FLOAT_EQ(RiggedLoadHeightOf(p, false), 8.0f);
    EXPECT_FLOAT_EQ(RiggedLoadLengthOf(p, false, false, false), 10.0f);
    EXPECT_FLOAT_EQ(RiggedLoadWidthOf(p, false, false, false), 4.0f);
    EXPECT_FLOAT_EQ(RiggedLoadLengthOf(p, false, true, false), 4.0f);
    EXPECT_FLOAT_EQ(RiggedLoadWidthOf(p, false, true, false), 10.0f);
    EXPECT_FLOAT_EQ(RiggedLoadLengthOf(p, false, true, true), 10.0f);
    EXPECT_TRUE(Near(p.LoadBoxBottom[2], {-5, -12, 2}));
    EXPECT_TRUE(Near(p.LoadBoxTop[1], {5, -4, -2}));
    // Kinds without box sets change nothing.
    const auto before = p.LoadBoxTop;
    for (int kind : {0, 2, 4, 6, 9})
        SetRiggedLoadBoxPoints(p, 1, 1, 1, 2, 2, 2, kind);
    EXPECT_TRUE(Near(p.LoadBoxTop[3], {before[3].x, before[3].y, before[3].z}));
    // Clearing keeps w and the second block.
    p.PickPoints[2].w = 1;
    SetRiggedLoadBoxPoints(p, 0, 0, 0, 3, 3, 3, riggedbox::SecondBlock);
    ClearRiggedLoadPoints(p);
    EXPECT_FLOAT_EQ(p.LoadBoxTop[3].x, 0.0f);
    EXPECT_FLOAT_EQ(p.PickPoints[2].w, 1.0f);
    EXPECT_FLOAT_EQ(p.SecondBlockTop[3].x, 3.0f);
}

TEST(RiggedLoadPoints, ColourAndBundleHelpers) {
    const std::int32_t orange = 255 | (136 << 8);
    EXPECT_EQ(GetColorComponent(orange, 1), 255);
    EXPECT_EQ(GetColorComponent(orange, 2), 136);
    EXPECT_EQ(GetColorComponent(orange, 3), 0);
    EXPECT_EQ(GetColorComponent(orange, 4), 0);
    const std::pair<int, float> rows[] = {{0, 1},  {1, 1},  {2, 2},  {4, 2},  {5, 3},
                                          {8, 3},  {9, 4},  {13, 4}, {14, 5}, {23, 5},
                                          {24, 6}, {25, 6}, {26, 1}, {-3, 1}};
    for (auto [n, want] : rows)
        EXPECT_FLOAT_EQ(BundleItemsAcross(static_cast<std::int16_t>(n)), want) << n;
}

TEST(RiggedLoadPoints, AddingAPartToAnEmptySite) {
    test::TestEnv env;
    scene().CurrentCrane = 2;
    AddRiggedLoadPrimitive(*riggedLoadSite(), 1, 2, 3, 4, 5, 6, 10.5f, 11.5f, 200, 1, true);
    const auto& s = siteObjects();
    ASSERT_EQ(s.NextSiteObject, 2);
    const SiteObject& o = s.at(1);
    EXPECT_EQ(o.Role, kRiggedLoadPart);
    EXPECT_EQ(o.OwnerCrane, 2);
    EXPECT_EQ(o.Red, 10);
    EXPECT_EQ(o.Green, 12);
    EXPECT_EQ(o.Blue, 200);
    EXPECT_EQ(o.UseCraneColor, 1);
    EXPECT_FLOAT_EQ(o.Z2, 6.0f);
    EXPECT_EQ(s.at(2).TypeCode, 0); // a blank spare
}
