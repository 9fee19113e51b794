// The tower crane's base and mast set-up: base anchors, strut tops and pads,
// the four base arms, the mast and its two railed platforms.
#include "models/tower300_fixture.h"

#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

const TowerPointSet& ModelPoints(const test::Tower300& t) {
    return t.tower().Model;
}

float Units(const test::Tower300& t, float feet) {
    return static_cast<float>(feet / t.ctx.DrawingScale);
}

TEST(TowerModel300Base, PlatformLevelsCountDownFromTheMastTop) {
    struct Case {
        const char* name;
        int entry;
        float value, mast, wantFeet;
    };
    const Case cases[] = {
        {"platform 1 ten feet below a 100 ft mast top", 50, -10, 100, 90},
        {"platform 1 at the mast reference", 50, 0, 100, 0},
        {"platform 1 twelve feet up", 50, 12, 100, 12},
        {"platform 2 ten feet below a 120 ft mast top", 56, -10, 120, 110},
        {"platform 2 at the mast reference", 56, 0, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        test::Tower300 t;
        t.D(c.entry) = c.value;
        t.lift.BoomLength = c.mast;
        ASSERT_TRUE(t.Pose());
        const auto& ring =
            c.entry == 50 ? ModelPoints(t).MastPlatform1 : ModelPoints(t).MastPlatform2;
        EXPECT_NEAR(ring[1].x, Units(t, c.wantFeet), 0.01);
        EXPECT_NEAR(ring[16].x, Units(t, c.wantFeet), 0.01);
        EXPECT_NEAR(ring[17].x - ring[1].x,
                    t.model.ScaledDimensions[static_cast<std::size_t>(c.entry + 1)], 0.01);
        EXPECT_NEAR(t.model.ScaledDimensions[static_cast<std::size_t>(c.entry)],
                    Units(t, c.wantFeet), 0.01);
        // The mast box reaches from below the reference to the mast top.
        EXPECT_NEAR(ModelPoints(t).MastCorner[5].x, Units(t, c.mast), 0.01);
        EXPECT_NEAR(ModelPoints(t).MastCorner[1].x, -t.model.ScaledDimensions[8], 0.01);
        // A second set-up finds the same level: nothing accumulates.
        ASSERT_TRUE(t.Pose());
        EXPECT_NEAR(ring[1].x, Units(t, c.wantFeet), 0.01);
    }
}

TEST(TowerModel300Base, PlatformOutlinesFollowTheirWidths) {
    test::TestEnv env;
    test::Tower300 t;
    for (int k = 52; k <= 55; ++k)
        t.D(k) = 0;
    t.D(58) = t.D(60) = t.D(61) = 0;
    t.D(59) = 2.0f;
    ASSERT_TRUE(t.Pose());
    const float hy = t.model.ScaledDimensions[65], hz = t.model.ScaledDimensions[66];
    const auto& p1 = ModelPoints(t).MastPlatform1;
    // No widths: the outline is the mast's cross-section.
    for (int corner : {1, 4, 7, 10}) {
        SCOPED_TRACE(corner);
        EXPECT_NEAR(std::fabs(p1[static_cast<std::size_t>(corner)].y), hy, 1e-3);
        EXPECT_NEAR(std::fabs(p1[static_cast<std::size_t>(corner)].z), hz, 1e-3);
    }
    EXPECT_FLOAT_EQ(p1[1].y, p1[16].y);
    EXPECT_FLOAT_EQ(p1[1].z, p1[13].z);
    // One width: only that side stands out, points 5 and 6 beyond the -y face.
    const auto& p2 = ModelPoints(t).MastPlatform2;
    const float w = Units(t, 2.0f);
    EXPECT_NEAR(p2[5].y, -hy - w, 1e-2);
    EXPECT_NEAR(p2[6].y, -hy - w, 1e-2);
    EXPECT_NEAR(p2[5].z, -hz, 1e-3);
    EXPECT_NEAR(p2[6].z, hz, 1e-3);
    EXPECT_NEAR(p2[1].y, hy, 1e-3);
    EXPECT_NEAR(p2[10].z, hz, 1e-3);
    // The rail ring lies straight above the floor ring.
    for (std::size_t i = 1; i <= 16; ++i) {
        EXPECT_FLOAT_EQ(p2[i + 16].y, p2[i].y);
        EXPECT_FLOAT_EQ(p2[i + 16].z, p2[i].z);
    }
}

TEST(TowerModel300Base, BaseAnchorsStrutTopsAndPads) {
    test::TestEnv env;
    test::Tower300 t;
    ASSERT_TRUE(t.Pose());
    const auto& s = t.model.ScaledDimensions;
    const auto& p = ModelPoints(t);
    // Corner order: 1 (-x, -z), 2 (+x, -z), 3 (+x, +z), 4 (-x, +z).
    const float sx[5] = {0, -1, 1, 1, -1}, sz[5] = {0, -1, -1, 1, 1};
    const float H = ((s[7] + s[10]) + s[14]) - s[8];
    for (std::size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(p.BaseAnchorPoint[n].x, sx[n] * s[11] / 2);
        EXPECT_FLOAT_EQ(p.BaseAnchorPoint[n].y, s[13]);
        EXPECT_FLOAT_EQ(p.BaseAnchorPoint[n].z, sz[n] * s[12] / 2);
        EXPECT_FLOAT_EQ(p.BaseMastCorner[n].x, sx[n] * s[65]);
        EXPECT_FLOAT_EQ(p.BaseMastCorner[n].z, sz[n] * s[66]);
        EXPECT_FLOAT_EQ(p.BaseStrutTop[n].y, H);
        EXPECT_FLOAT_EQ(p.SupportPadCentre[n].y, s[15] / 2);
        EXPECT_FLOAT_EQ(p.SupportPadCentre[n].x, p.BaseAnchorPoint[n].x);
        EXPECT_EQ(p.BaseStrutTop[n].w, 1.0f);
    }

    // Anchors and pads on the axis when the base has no spread; pads at the
    // base height when they have no height.
    test::Tower300 axis;
    axis.D(11) = axis.D(12) = axis.D(15) = 0;
    ASSERT_TRUE(axis.Pose());
    for (std::size_t n = 1; n <= 4; ++n) {
        EXPECT_FLOAT_EQ(ModelPoints(axis).BaseAnchorPoint[n].x, 0.0f);
        EXPECT_FLOAT_EQ(ModelPoints(axis).BaseAnchorPoint[n].z, 0.0f);
        EXPECT_FLOAT_EQ(ModelPoints(axis).SupportPadCentre[n].y, 0.0f);
    }

    // The strut tops hang on S(7) and S(8) only through their difference.
    test::Tower300 moved;
    moved.D(7) += 3.0f;
    moved.D(8) += 3.0f;
    ASSERT_TRUE(moved.Pose());
    for (std::size_t n = 1; n <= 4; ++n)
        EXPECT_NEAR(ModelPoints(moved).BaseStrutTop[n].y, p.BaseStrutTop[n].y, 0.01);
}

TEST(TowerModel300Base, BaseArmsPointAlongTheFourAxes) {
    test::TestEnv env;
    test::Tower300 t;
    for (int k : {24, 25, 27, 28})
        t.D(k) = 0;
    ASSERT_TRUE(t.Pose());
    const auto& s = t.model.ScaledDimensions;
    const auto& lo = ModelPoints(t).TowerBaseArmLower;
    const auto& hi = ModelPoints(t).TowerBaseArmUpper;
    // No chamfers: each arm is a plain rectangle.
    for (int arm = 1; arm <= 4; ++arm) {
        SCOPED_TRACE(arm);
        auto at = [&](int i) { return static_cast<std::size_t>(8 * (arm - 1) + i); };
        for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}}) {
            EXPECT_NEAR(lo[at(a)].x, lo[at(b)].x, 1e-3);
            EXPECT_NEAR(lo[at(a)].z, lo[at(b)].z, 1e-3);
        }
        for (int i = 1; i <= 8; ++i) {
            EXPECT_FLOAT_EQ(lo[at(i)].y, s[20]);
            EXPECT_FLOAT_EQ(hi[at(i)].y, s[20] + s[21]);
            EXPECT_FLOAT_EQ(hi[at(i)].x, lo[at(i)].x);
            EXPECT_FLOAT_EQ(hi[at(i)].z, lo[at(i)].z);
        }
    }
    const float tip = s[23] - s[22];
    EXPECT_FLOAT_EQ(lo[1].x, tip);   // arm 1 along +X
    EXPECT_FLOAT_EQ(lo[9].x, -tip);  // arm 2 along -X
    EXPECT_FLOAT_EQ(lo[17].z, tip);  // arm 3 along +Z
    EXPECT_FLOAT_EQ(lo[25].z, -tip); // arm 4 along -Z
    EXPECT_FLOAT_EQ(lo[4].x, -s[22]);
    EXPECT_FLOAT_EQ(lo[1].z, -s[26]);
    EXPECT_FLOAT_EQ(lo[5].z, s[26]);
}

TEST(TowerModel300Base, TwoSetUpsGiveTheSamePoints) {
    test::TestEnv env;
    test::Tower300 t;
    t.D(50) = -8.0f;
    t.D(56) = -20.0f;
    ASSERT_TRUE(t.Pose());
    const TowerPointSet first = ModelPoints(t);
    const TowerPointSet firstPage = t.tower().Page;
    ASSERT_TRUE(t.Pose());
    const TowerPointSet& again = ModelPoints(t);
    for (std::size_t i = 1; i <= 32; ++i) {
        EXPECT_EQ(again.MastPlatform1[i].x, first.MastPlatform1[i].x);
        EXPECT_EQ(again.MastPlatform2[i].x, first.MastPlatform2[i].x);
        EXPECT_EQ(again.TowerBaseArmUpper[i].z, first.TowerBaseArmUpper[i].z);
        EXPECT_EQ(t.tower().Page.MastPlatform1[i].y, firstPage.MastPlatform1[i].y);
        EXPECT_EQ(t.tower().Page.TowerBaseArmLower[i].x, firstPage.TowerBaseArmLower[i].x);
    }
    // Posed, the mast stands upright above its foot.
    const auto& pg = t.tower().Page;
    EXPECT_NEAR(pg.MastCorner[1].x, pg.MastCorner[5].x, 1e-2);
    EXPECT_NEAR(pg.MastCorner[1].z, pg.MastCorner[5].z, 1e-2);
    EXPECT_NEAR(std::fabs(pg.MastCorner[5].y - pg.MastCorner[1].y),
                Units(t, t.lift.BoomLength) + t.model.ScaledDimensions[8], 0.05);
}

} // namespace
} // namespace veltrano
