// The tower's side walkways, box parts and railed platforms as the set-up
// writes them in the slewing frame (x up from the mast top, y along the jib
// line with the counter-jib on +y, z across), worked out by hand from the
// sample tower's entries, and where they stand once posed.
#include "models/tower300_fixture.h"

#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

struct Feet {
    double x, y, z;
};

// A model point of the set-up in feet.
Feet F(const test::Tower300& t, const Point4& p) {
    const double s = t.ctx.DrawingScale;
    return {p.x * s, p.y * s, p.z * s};
}

void ExpectAt(const test::Tower300& t, const Point4& p, Feet want, const char* what) {
    const Feet got = F(t, p);
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
    EXPECT_EQ(p.w, 1.0f) << what;
}

const TowerPointSet& M(const test::Tower300& t) {
    return t.tower().Model;
}

TEST(TowerModel300Platforms, WalkwaysHangOnTheSlewingSectionsFaces) {
    test::TestEnv env;
    test::Tower300 t;
    // Floors at 0 + 9 ft; faces at z = -/+3.5; A 10 long, 3 wide, rail 3.5;
    // B made 8 long, 2 wide with a 4 ft rail to tell the two apart.
    t.D(115) = 8.0f;
    t.D(116) = 2.0f;
    t.D(117) = 4.0f;
    ASSERT_TRUE(t.Pose());
    const auto& p = M(t);
    ExpectAt(t, p.WalkwayACorner[1], {9, 5, -6.5}, "A 1");
    ExpectAt(t, p.WalkwayACorner[2], {9, -5, -6.5}, "A 2");
    ExpectAt(t, p.WalkwayACorner[3], {9, -5, -3.5}, "A 3");
    ExpectAt(t, p.WalkwayACorner[4], {9, 5, -3.5}, "A 4");
    ExpectAt(t, p.WalkwayBCorner[1], {9, 4, 3.5}, "B 1");
    ExpectAt(t, p.WalkwayBCorner[2], {9, -4, 3.5}, "B 2");
    ExpectAt(t, p.WalkwayBCorner[3], {9, -4, 5.5}, "B 3");
    ExpectAt(t, p.WalkwayBCorner[4], {9, 4, 5.5}, "B 4");
    for (std::size_t k = 1; k <= 4; ++k) {
        const Feet a = F(t, p.WalkwayACorner[k]), b = F(t, p.WalkwayBCorner[k]);
        ExpectAt(t, p.WalkwayARailTop[k], {a.x + 3.5, a.y, a.z}, "A rail");
        ExpectAt(t, p.WalkwayBRailTop[k], {b.x + 4, b.y, b.z}, "B rail");
    }
    // A width of 0 puts the outer edge on the face; a negative one is still
    // written (the drawers leave such a walkway out).
    t.D(111) = 0.0f;
    t.D(116) = -1.0f;
    ASSERT_TRUE(t.Pose());
    EXPECT_NEAR(F(t, p.WalkwayACorner[1]).z, -3.5, 1e-3);
    EXPECT_NEAR(F(t, p.WalkwayBCorner[4]).z, 2.5, 1e-3);
}

TEST(TowerModel300Platforms, BoxPartsAndTheirRidge) {
    struct Case {
        float flag;
        bool ridge;
    };
    for (const Case& k : {Case{1.0f, true}, Case{0.999f, false}, Case{2.0f, false},
                          Case{0.0f, false}, Case{-1.0f, false}}) {
        SCOPED_TRACE(k.flag);
        test::TestEnv env;
        test::Tower300 t;
        t.D(130) = k.flag;
        t.D(134) = 3.0f; // centre line at z 1.5
        ASSERT_TRUE(t.Pose());
        const auto& p = M(t);
        // Near end 3.5, 45 long, bottom 6, 3 high, 6 wide.
        ExpectAt(t, p.BoxPartBottom[1], {6, 48.5, -1.5}, "B1");
        ExpectAt(t, p.BoxPartBottom[2], {6, 3.5, -1.5}, "B2");
        ExpectAt(t, p.BoxPartBottom[3], {6, 3.5, 4.5}, "B3");
        ExpectAt(t, p.BoxPartBottom[4], {6, 48.5, 4.5}, "B4");
        const double zTop[5] = {0, -1.5, -1.5, 4.5, 4.5};
        const double yTop[5] = {0, 48.5, 3.5, 3.5, 48.5};
        for (std::size_t i = 1; i <= 4; ++i)
            ExpectAt(t, p.BoxPartTop[i], {9, yTop[i], k.ridge ? 1.5 : zTop[i]}, "T");
    }
    // Box part 2 of the sample is a ridge: near end 18, 8 long, bottom 9,
    // 4 high, 5 wide, on the centre line.
    test::TestEnv env;
    test::Tower300 t;
    ASSERT_TRUE(t.Pose());
    const auto& p = M(t);
    ExpectAt(t, p.BoxPartBottom[5], {9, 26, -2.5}, "B5");
    ExpectAt(t, p.BoxPartBottom[7], {9, 18, 2.5}, "B7");
    ExpectAt(t, p.BoxPartTop[5], {13, 26, 0}, "T5");
    ExpectAt(t, p.BoxPartTop[6], {13, 18, 0}, "T6");
    ExpectAt(t, p.BoxPartTop[7], {13, 18, 0}, "T7");
    ExpectAt(t, p.BoxPartTop[8], {13, 26, 0}, "T8");
}

TEST(TowerModel300Platforms, RailedPlatformsUndersideDeckAndRailTops) {
    test::TestEnv env;
    test::Tower300 t;
    // The same z in 134 and 164: the box part's centre line lies at half the
    // platform's.
    t.D(134) = -4.0f;
    t.D(164) = -4.0f;
    ASSERT_TRUE(t.Pose());
    const auto& p = M(t);
    EXPECT_NEAR(F(t, p.BoxPartBottom[1]).z + F(t, p.BoxPartBottom[3]).z, -4.0, 1e-3);
    EXPECT_NEAR(F(t, p.RailedPlatformBase[1]).z + F(t, p.RailedPlatformBase[3]).z, -8.0, 1e-3);
    // Platform 1: near end 3.5, underside 8.5, 17 long, deck 0.5 above, 2.5
    // wide, rails 3.5 above the deck.
    ExpectAt(t, p.RailedPlatformBase[1], {8.5, 20.5, -5.25}, "U1");
    ExpectAt(t, p.RailedPlatformBase[2], {8.5, 3.5, -5.25}, "U2");
    ExpectAt(t, p.RailedPlatformBase[3], {8.5, 3.5, -2.75}, "U3");
    ExpectAt(t, p.RailedPlatformBase[4], {8.5, 20.5, -2.75}, "U4");
    for (std::size_t i = 1; i <= 4; ++i) {
        const Feet u = F(t, p.RailedPlatformBase[i]);
        ExpectAt(t, p.RailedPlatformDeck[i], {9, u.y, u.z}, "P");
        ExpectAt(t, p.RailedPlatformRailTop[i], {12.5, u.y, u.z}, "R");
    }
    // Platform 4: near end 21.5, 16 long, on the +z side.
    ExpectAt(t, p.RailedPlatformBase[13], {8.5, 37.5, 3.0}, "U13");
    ExpectAt(t, p.RailedPlatformBase[15], {8.5, 21.5, 5.5}, "U15");
    ExpectAt(t, p.RailedPlatformRailTop[16], {12.5, 37.5, 5.5}, "R16");
}

TEST(TowerModel300Platforms, FlatAndBackwardPlatformsKeepTheirCornerOrder) {
    test::TestEnv env;
    test::Tower300 t;
    t.D(179) = 0.0f;   // platform 2 without rails
    t.D(186) = 0.0f;   // platform 3 without a deck box
    t.D(195) = -16.0f; // platform 4 runs back towards the mast
    t.D(197) = -2.5f;  // and its width is negative
    ASSERT_TRUE(t.Pose());
    const auto& p = M(t);
    for (std::size_t i = 5; i <= 8; ++i)
        EXPECT_EQ(p.RailedPlatformRailTop[i].x, p.RailedPlatformDeck[i].x) << i;
    for (std::size_t i = 9; i <= 12; ++i)
        EXPECT_EQ(p.RailedPlatformDeck[i].x, p.RailedPlatformBase[i].x) << i;
    // Corners 1 and 4 (the far end) now lie nearer the mast than 2 and 3,
    // and the -z corners on +z: not reordered.
    ExpectAt(t, p.RailedPlatformBase[13], {8.5, 5.5, 5.5}, "U13");
    ExpectAt(t, p.RailedPlatformBase[14], {8.5, 21.5, 5.5}, "U14");
    ExpectAt(t, p.RailedPlatformBase[15], {8.5, 21.5, 3.0}, "U15");
    ExpectAt(t, p.RailedPlatformBase[16], {8.5, 5.5, 3.0}, "U16");
    for (const auto* group :
         {&p.RailedPlatformBase, &p.RailedPlatformDeck, &p.RailedPlatformRailTop})
        for (std::size_t i = 1; i <= 16; ++i)
            EXPECT_TRUE(std::isfinite((*group)[i].x) && std::isfinite((*group)[i].y) &&
                        std::isfinite((*group)[i].z));
}

// A crane file whose dimension list stops early: what it lacks reads as 0
// (and is told once), so no point is left where an earlier crane put it.
TEST(TowerModel300Platforms, EntriesAShortListLacksReadAsNothing) {
    test::TestEnv env;
    {
        test::Tower300 t;
        ASSERT_TRUE(t.Pose()); // the full list first
        t.dims.resize(196);
        t.dims[0] = 195.0f;
        ASSERT_TRUE(t.Pose());
        EXPECT_EQ(t.tower().FirstMissingEntry, 196);
        const auto& p = M(t);
        // Platform 4 keeps its place, length and centre line but has no
        // width (197), deck box (196) or rails (199).
        for (std::size_t i = 13; i <= 16; ++i) {
            EXPECT_NEAR(F(t, p.RailedPlatformBase[i]).z, 4.25, 1e-3) << i;
            EXPECT_EQ(p.RailedPlatformDeck[i].x, p.RailedPlatformBase[i].x) << i;
            EXPECT_EQ(p.RailedPlatformRailTop[i].x, p.RailedPlatformBase[i].x) << i;
        }
        EXPECT_NEAR(F(t, p.RailedPlatformBase[13]).y, 37.5, 1e-3);
    }
    {
        test::Tower300 t;
        ASSERT_TRUE(t.Pose());
        t.dims.resize(130);
        t.dims[0] = 129.0f;
        ASSERT_TRUE(t.Pose());
        const auto& p = M(t);
        for (std::size_t i = 1; i <= 8; ++i) {
            ExpectAt(t, p.BoxPartBottom[i], {0, 0, 0}, "bottom");
            ExpectAt(t, p.BoxPartTop[i], {0, 0, 0}, "top");
        }
        for (std::size_t i = 1; i <= 16; ++i) {
            ExpectAt(t, p.RailedPlatformBase[i], {0, 0, 0}, "base");
            ExpectAt(t, p.RailedPlatformDeck[i], {0, 0, 0}, "deck");
            ExpectAt(t, p.RailedPlatformRailTop[i], {0, 0, 0}, "rail top");
        }
    }
    {
        // 116 entries: walkway B has no rail (117) and both floors lie on
        // the slewing section's underside (118).
        test::Tower300 t;
        t.dims.resize(117);
        t.dims[0] = 116.0f;
        ASSERT_TRUE(t.Pose());
        const auto& p = M(t);
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_EQ(p.WalkwayBRailTop[k].x, p.WalkwayBCorner[k].x) << k;
            EXPECT_NEAR(F(t, p.WalkwayBCorner[k]).x, 0.0, 1e-3) << k;
            EXPECT_NEAR(F(t, p.WalkwayARailTop[k]).x, 3.5, 1e-3) << k;
        }
        EXPECT_NEAR(F(t, p.WalkwayBCorner[3]).z, 6.5, 1e-3);
    }
}

// Posed, the parts turn with the jib about the mast axis and keep their
// heights above the slewing section's underside.
TEST(TowerModel300Platforms, PosedWithTheSlewingFrame) {
    test::TestEnv env;
    for (float swing : {0.0f, 90.0f, 180.0f, 270.0f, 33.0f}) {
        SCOPED_TRACE(swing);
        test::Tower300 t;
        t.pose.SwingAngle = swing;
        t.pose.CarrierAngle = 20.0f;
        ASSERT_TRUE(t.Pose());
        const TowerPointSet& g = t.tower().Page;
        const double s = t.ctx.DrawingScale;
        const Point4& base = g.SlewingSectionCorner[1];
        EXPECT_NEAR((g.WalkwayACorner[1].y - base.y) * s, 9.0, 1e-3);
        EXPECT_NEAR((g.WalkwayBRailTop[2].y - base.y) * s, 12.5, 1e-3);
        EXPECT_NEAR((g.RailedPlatformRailTop[7].y - base.y) * s, 12.5, 1e-3);
        EXPECT_NEAR((g.BoxPartTop[6].y - base.y) * s, 13.0, 1e-3);
        // The walkway's centre stays on the mast axis in plan; platform 1's
        // near end stays 3.5 ft from it.
        const Point4& axis = g.TowerTopPoint;
        const double cx = (g.WalkwayACorner[1].x + g.WalkwayACorner[2].x) / 2 - axis.x;
        const double cz = (g.WalkwayACorner[1].z + g.WalkwayACorner[2].z) / 2 - axis.z;
        EXPECT_NEAR(std::hypot(cx, cz) * s, 6.5, 1e-2);
        const Point4 nearMid{(g.RailedPlatformBase[2].x + g.RailedPlatformBase[3].x) / 2, 0,
                             (g.RailedPlatformBase[2].z + g.RailedPlatformBase[3].z) / 2, 1};
        EXPECT_NEAR(std::hypot(nearMid.x - axis.x, nearMid.z - axis.z) * s, std::hypot(3.5, 4.25),
                    1e-2);
    }
}

} // namespace
} // namespace veltrano
