// What the tower's base and mast drawers send to a recording target: the arm
// faces each heading shows, the struts before or after their arm, the one
// rule for the second pair of arms, the ladder's rungs, flights and rest
// platforms, the platform sides and their colour, and nothing drawn (and
// said) for a scale that is not a number.
#include "models/tower300_draw_fixture.h"

#include "geometry/angles.h"

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

constexpr Rgb kCrane = test::kTowerTestColour;

struct Draw300 : test::TowerDrawTest {
    void SetUp() override {
        TowerDrawTest::SetUp();
        t.D(9) = 0; // one pair of arms unless a test asks for two
    }
    std::vector<RecordedPrimitive> ArmBoxes() const {
        std::vector<RecordedPrimitive> out;
        for (const auto& p : canvas.primitives)
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kTowerArmGrey)
                out.push_back(p);
        return out;
    }
    int FirstArmBox() const { return First(PrimitiveKind::Box, kTowerArmGrey); }
};

TEST_F(Draw300, ArmFacesFollowTheQuadrantOfTheCarrierAngle) {
    // Arm 1's five side faces back to front, by quadrant; 90 is B, 0 is C,
    // -90 and -180 are D, 180 is A.
    struct Case {
        float carrier;
        int faces[5][2];
        int arm2First[2];
    };
    const Case cases[] = {
        {180, {{6, 5}, {3, 4}, {7, 6}, {8, 7}, {4, 8}}, {1, 2}},
        {90, {{8, 7}, {1, 2}, {4, 8}, {2, 3}, {3, 4}}, {6, 5}},
        {0, {{6, 5}, {3, 4}, {5, 1}, {1, 2}, {2, 3}}, {1, 2}},
        {-90, {{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}}, {6, 5}},
        {-180, {{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}}, {6, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.carrier);
        canvas.primitives.clear();
        t.pose.CarrierAngle = k.carrier;
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 1));
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 2));
        const auto boxes = ArmBoxes();
        ASSERT_EQ(boxes.size(), 10u);
        const auto& lo = page().TowerBaseArmLower;
        const auto& hi = page().TowerBaseArmUpper;
        for (int f = 0; f < 5; ++f) {
            const Point4& a = lo[static_cast<std::size_t>(k.faces[f][0])];
            const Point4& b = hi[static_cast<std::size_t>(k.faces[f][1])];
            EXPECT_NEAR(boxes[f].xs[0], a.x, 0.01) << "face " << f;
            EXPECT_NEAR(boxes[f].xs[1], b.x, 0.01) << "face " << f;
            EXPECT_NEAR(boxes[f].ys[0], a.y, 0.01);
            EXPECT_NEAR(boxes[f].ys[1], b.y, 0.01);
        }
        // Arm 2's first set is its upper face.
        const Point4& a2 = hi[static_cast<std::size_t>(8 + k.arm2First[0])];
        const Point4& b2 = lo[static_cast<std::size_t>(8 + k.arm2First[1])];
        EXPECT_NEAR(boxes[5].xs[0], a2.x, 0.01);
        EXPECT_NEAR(boxes[5].xs[1], b2.x, 0.01);
        // Each face is outlined in black straight after its fill.
        for (std::size_t i = 0; i + 1 < canvas.primitives.size(); ++i)
            if (canvas.primitives[i].kind == PrimitiveKind::Box &&
                canvas.primitives[i].colour == kTowerArmGrey) {
                EXPECT_FALSE(canvas.primitives[i + 1].filled);
                EXPECT_EQ(canvas.primitives[i + 1].colour, kBlack);
            }
    }
}

TEST_F(Draw300, AStrutIsDrawnBeforeItsArmOnlyWhenItLiesBehindIt) {
    struct Case {
        const char* name;
        float shift; // strut 1's top x against arm 1's corner 2
        bool before;
    };
    for (const Case& k : {Case{"beyond the corner", 1.0f, true}, Case{"equal x", 0.0f, false},
                          Case{"short of the corner", -1.0f, false}}) {
        SCOPED_TRACE(k.name);
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        page().BaseStrutTop[1].x = page().TowerBaseArmLower[2].x + k.shift;
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 1));
        const int strut = LineIndex(page().BaseAnchorPoint[1], page().BaseStrutTop[1]);
        ASSERT_GE(strut, 0);
        EXPECT_EQ(strut < FirstArmBox(), k.before);
        // Drawn once, in the lattice colour, at the structure's width.
        EXPECT_EQ(Lines(kCrane).size(), 2u); // struts 1 and 4
        EXPECT_FLOAT_EQ(canvas.primitives[static_cast<std::size_t>(strut)].width,
                        AtLeastOne(0.2f * t.model.ScaledDimensions[36]));
    }
}

TEST_F(Draw300, TheSecondPairOfArmsFollowsOneRuleInEveryView) {
    struct Case {
        float d9;
        bool present;
    };
    for (const Case& k :
         {Case{0, false}, Case{1, true}, Case{1.005f, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(k.d9);
        t.D(9) = k.d9;
        EXPECT_EQ(TowerHasSecondArmPair(k.d9), k.present);
        const int arms = k.present ? 4 : 2;

        canvas.primitives.clear();
        Pose(kPlanView);
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 1)); // the whole base in plan
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerArmGrey), 3 * arms);
        EXPECT_EQ(Lines(kCrane).size(), 4u); // all four struts

        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 1));
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 2));
        EXPECT_EQ(ArmBoxes().size(), 5u * arms); // arms 3 and 4 once each

        const int before = CadFaces(kTowerArmGrey);
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, cad, false, 1));
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, cad, false, 2));
        EXPECT_EQ(CadFaces(kTowerArmGrey) - before, 3 * 6 * arms);
        // Asked for directly, arms 3 and 4 obey the same rule.
        const int pair = CadFaces(kTowerArmGrey);
        ASSERT_TRUE(DrawTowerBaseArm(t.ctx, cad, false, 3));
        EXPECT_EQ(CadFaces(kTowerArmGrey) - pair, k.present ? 18 : 0);
    }
}

TEST_F(Draw300, InThreeDTheStrutsComeBeforeTheirArmsBoxesAndArmThreeAfterArmOne) {
    t.D(9) = 1;
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerBaseArm(t.ctx, cad, false, 1));
    const auto& blocks = cad.cadDocument().blocks();
    ASSERT_EQ(blocks.size(), 2u + 6u); // two strut lines, three boxes each for arms 1 and 3
    EXPECT_EQ(blocks[0].entities[0].kind, CadEntityKind::Line);
    EXPECT_EQ(blocks[1].entities[0].kind, CadEntityKind::Line);
    EXPECT_EQ(blocks[2].entities.size(), 6u);
    // The first box of arm 3 starts at its first corner.
    const Point4& arm3 = page().TowerBaseArmLower[17];
    EXPECT_NEAR(blocks[5].entities[0].coords[0], arm3.x, 0.01);
    EXPECT_NEAR(blocks[5].entities[0].coords[2], arm3.z, 0.01);
}

TEST_F(Draw300, SupportPadsShowTheTwoFacesTowardsTheViewer) {
    for (float carrier : {90.0f, 0.0f, -90.0f, 180.0f}) {
        SCOPED_TRACE(carrier);
        canvas.primitives.clear();
        t.pose.CarrierAngle = carrier;
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerSupportPad(t.ctx, canvas, false, 1));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 2);
        // The column reaches the anchors, 0.4 of the smaller side either way.
        const auto& s = t.model.ScaledDimensions;
        const auto& col = canvas.primitives[0];
        ASSERT_EQ(col.kind, PrimitiveKind::Box);
        EXPECT_NEAR(std::fabs(col.xs[1] - col.xs[0]), 0.8 * std::min(s[16], s[17]), 0.01);
        EXPECT_NEAR(col.ys[1], page().BaseAnchorPoint[1].y, 0.01);
    }
    canvas.primitives.clear();
    Pose(kPlanView);
    ASSERT_TRUE(DrawTowerSupportPad(t.ctx, canvas, false, 3));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey),
              1); // the filled outline, no column
    EXPECT_TRUE(ArmBoxes().empty());
    EXPECT_EQ(Lines(kBlack).size(), 4u);
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerSupportPad(t.ctx, cad, false, 2));
    ASSERT_EQ(cad.cadDocument().blocks().size(), 2u); // column, block
    EXPECT_EQ(cad.cadDocument().blocks()[0].entities[0].kind, CadEntityKind::Cylinder);
}

TEST_F(Draw300, TheBaseFrameIsFourteenLines) {
    Pose(kPlanView);
    ASSERT_TRUE(DrawTowerBaseFrame(t.ctx, canvas, false));
    const auto lines = Lines(kCrane);
    ASSERT_EQ(lines.size(), 14u);
    // The braces meet at the middle of the side beams.
    const auto& A = page().BaseAnchorPoint;
    EXPECT_NEAR(lines[6].xs[1], (A[1].x + A[4].x) / 2, 0.01);
    EXPECT_NEAR(lines[6].ys[1], (A[1].z + A[4].z) / 2, 0.01);
}

// A square vertical section of the length, 7 ft wide, posed at (0, 100).
std::array<Point4, 8> Section(const test::Tower300& t, double feet) {
    const auto u = [&](double f) { return static_cast<float>(f / t.ctx.DrawingScale); };
    const float a = u(3.5), y0 = 100, y1 = y0 + u(feet);
    return {Point4{-a, y0, -a, 1}, Point4{a, y0, -a, 1}, Point4{a, y0, a, 1}, Point4{-a, y0, a, 1},
            Point4{-a, y1, -a, 1}, Point4{a, y1, -a, 1}, Point4{a, y1, a, 1}, Point4{-a, y1, a, 1}};
}

TEST_F(Draw300, TheLadderHasARungAFootAndARestPlatformEveryTwelve) {
    struct Case {
        double feet;
        int rungs, platforms, flights;
    };
    const double rung = 1.5 / t.ctx.DrawingScale; // the ladder is 1.5 ft wide
    for (const Case& k :
         {Case{100, 100, 8, 9}, Case{24, 24, 2, 2}, Case{1, 1, 0, 0}, Case{400, 400, 33, 34}}) {
        SCOPED_TRACE(k.feet);
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        const auto c = Section(t, k.feet);
        ASSERT_TRUE(DrawMastLadder(t.ctx, canvas, kTowerLadderGrey, c));
        int rungs = 0, outlines = 0, rails = 0;
        double railTop = 0;
        for (const auto& p : Lines(kTowerLadderGrey)) {
            const double dx = std::fabs(p.xs[1] - p.xs[0]), dy = std::fabs(p.ys[1] - p.ys[0]);
            EXPECT_TRUE(std::isfinite(p.xs[0]) && std::isfinite(p.ys[1]));
            if (dy > 0.01) {
                ++rails;
                railTop = std::max({railTop, p.ys[0], p.ys[1]});
                // No rail ever runs to the page origin.
                EXPECT_FALSE(p.xs[1] == 0 && p.ys[1] == 0);
            } else if (std::fabs(dx - rung) < 0.5) {
                ++rungs;
            } else {
                ++outlines;
            }
        }
        EXPECT_EQ(rungs, k.rungs);
        EXPECT_EQ(outlines, 4 * k.platforms);
        EXPECT_EQ(rails, 2 * k.flights);
        if (k.flights > 0) {
            EXPECT_NEAR(railTop, c[4].y, 0.5); // the last flight ends at the top
        }
    }
}

TEST_F(Draw300, TheLadderPutsThePenWidthBackOnEveryPath) {
    Pose(kElevationViewMode);
    const float w = AtLeastOne(0.2f * t.model.ScaledDimensions[36] / 2);
    ASSERT_GT(w, 1.0f);
    canvas.DrawWidth = 7.0f;
    // Too short for a rung: nothing drawn.
    ASSERT_TRUE(DrawMastLadder(t.ctx, canvas, kTowerLadderGrey, Section(t, 0.4)));
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_FLOAT_EQ(canvas.DrawWidth, 7.0f);
    // Drawn, at half the structure's width.
    ASSERT_TRUE(DrawMastLadder(t.ctx, canvas, kTowerLadderGrey, Section(t, 13)));
    EXPECT_FLOAT_EQ(canvas.primitives.front().width, w);
    EXPECT_FLOAT_EQ(canvas.DrawWidth, 7.0f);
    // Failing: corners that are not numbers.
    auto bad = Section(t, 20);
    bad[4].y = std::numeric_limits<float>::quiet_NaN();
    canvas.primitives.clear();
    EXPECT_FALSE(DrawMastLadder(t.ctx, canvas, kTowerLadderGrey, bad));
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_FLOAT_EQ(canvas.DrawWidth, 7.0f);
    // On the CAD target the CAD width comes back, and each platform is three plates.
    SetCadLineWidth(3.0f);
    ASSERT_TRUE(DrawMastLadder(t.ctx, cad, kTowerLadderGrey, Section(t, 12)));
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 3.0f);
    EXPECT_EQ(CadFaces(kTowerLadderGrey), 3 * 6);
    // Hidden lattice lines: no ladder, the width untouched.
    prefs().HideLatticeLines = true;
    canvas.primitives.clear();
    ASSERT_TRUE(DrawMastLadderIfShown(t.ctx, canvas, kTowerLadderGrey, Section(t, 30)));
    EXPECT_TRUE(canvas.primitives.empty());
    prefs().HideLatticeLines = false;
    ASSERT_TRUE(DrawMastLadderIfShown(t.ctx, canvas, kTowerLadderGrey, Section(t, 30)));
    EXPECT_FALSE(canvas.primitives.empty());
}

TEST_F(Draw300, HiddenLatticeLinesLeaveTheMastItsEdgesAndPlatforms) {
    for (int k = 52; k <= 61; ++k)
        if (k != 56 && k != 57 && k != 50 && k != 51) t.D(k) = 0;
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        prefs().HideLatticeLines = hidden;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerMast(t.ctx, canvas, false));
        if (hidden) {
            EXPECT_EQ(Lines(kCrane).size(), 12u); // three edges of each face
            EXPECT_TRUE(Lines(kTowerLadderGrey).empty());
        } else {
            EXPECT_GT(Lines(kCrane).size(), 12u);
            EXPECT_FALSE(Lines(kTowerLadderGrey).empty());
        }
    }
    // In plan only the outline of the mast top.
    prefs().HideLatticeLines = false;
    canvas.primitives.clear();
    Pose(kPlanView);
    ASSERT_TRUE(DrawTowerMast(t.ctx, canvas, false));
    EXPECT_EQ(canvas.primitives.size(), 4u);
}

TEST_F(Draw300, APlatformSideClosesTheEndsWhereItHasNoNeighbour) {
    struct Case {
        const char* name;
        float side4, side2;
        int lines;
    };
    const Case cases[] = {
        {"alone", 0, 0, 10}, {"between two neighbours", 2, 2, 6}, {"one neighbour", 2, 0, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (int e = 52; e <= 61; ++e)
            if (e != 56 && e != 57) t.D(e) = 0;
        t.D(52) = 2;
        t.D(55) = k.side4;
        t.D(53) = k.side2;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawMastPlatformSide(t.ctx, canvas, false, 1, 0));
        EXPECT_EQ(canvas.primitives.size(), static_cast<std::size_t>(k.lines));
    }
    // A side number outside 1 to 4 draws nothing.
    canvas.primitives.clear();
    ASSERT_TRUE(DrawMastPlatformSide(t.ctx, canvas, false, 5, 0));
    EXPECT_TRUE(canvas.primitives.empty());
}

TEST_F(Draw300, PlatformsAreGreyOnlyWhenTheSwitchIsExactlyOne) {
    for (float d62 : {1.0f, 1.0001f, 0.0f, 2.0f}) {
        SCOPED_TRACE(d62);
        t.D(62) = d62;
        const Rgb want = d62 == 1.0f ? kTowerPartGrey : kCrane;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawMastPlatformSide(t.ctx, canvas, false, 1, 0));
        ASSERT_FALSE(canvas.primitives.empty());
        for (const auto& p : canvas.primitives)
            EXPECT_EQ(p.colour, want);
        // In plan the floor is filled in it and outlined in black; only the
        // platform the selector names.
        canvas.primitives.clear();
        Pose(kPlanView);
        ASSERT_TRUE(DrawMastPlatformSide(t.ctx, canvas, false, 1, 1));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, want), 1);
        EXPECT_EQ(Lines(kBlack).size(), 3u);
    }
}

TEST_F(Draw300, ThePlanAndElevationOrdersDrawTheWholeBaseAndMast) {
    t.D(9) = 1;
    prefs().HideLatticeLines = false;
    for (float carrier : {0.0f, 90.0f, 180.0f, -90.0f}) {
        SCOPED_TRACE(carrier);
        t.pose.CarrierAngle = carrier;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBaseInOrder(t.ctx, canvas, false));
        EXPECT_EQ(ArmBoxes().size(), 20u);
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 8); // two faces of each pad
        EXPECT_FALSE(Lines(kTowerLadderGrey).empty());
    }
    canvas.primitives.clear();
    Pose(kPlanView);
    for (int pad = 1; pad <= 4; ++pad)
        ASSERT_TRUE(DrawTowerSupportPad(t.ctx, canvas, false, pad));
    ASSERT_TRUE(DrawTowerBaseFrame(t.ctx, canvas, false));
    ASSERT_TRUE(DrawTowerBaseArm(t.ctx, canvas, false, 1));
    for (int pf = 1; pf <= 2; ++pf)
        for (int side = 1; side <= 4; ++side)
            ASSERT_TRUE(DrawMastPlatformSide(t.ctx, canvas, false, side, pf));
    ASSERT_TRUE(DrawTowerMast(t.ctx, canvas, false));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerArmGrey), 12);
    // Platform 1 has four sides, platform 2 two; grey by the switch.
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 4 + 4 + 2);
    // On the CAD target: pads, arms, mast and frame, with no error.
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerBaseInOrder(t.ctx, cad, false));
    EXPECT_GT(cad.cadDocument().blocks().size(), 50u);
}

TEST_F(Draw300, DegenerateSizesDrawNoNaNAndABadScaleDrawsNothing) {
    t.D(15) = 0;
    t.D(21) = -1;
    t.D(16) = t.D(17) = 0;
    for (int k = 52; k <= 61; ++k)
        if (k != 56 && k != 57) t.D(k) = -1;
    t.D(9) = 1;
    prefs().HideLatticeLines = false;
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerBaseInOrder(t.ctx, canvas, false));
    for (const auto& p : canvas.primitives)
        for (double v : p.xs)
            EXPECT_TRUE(std::isfinite(v));
    for (const auto& p : canvas.primitives)
        for (double v : p.ys)
            EXPECT_TRUE(std::isfinite(v));

    for (double scale : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        canvas.primitives.clear();
        t.ctx.DrawingScale = scale;
        const Status s = DrawTowerBaseInOrder(t.ctx, canvas, false);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("drawing scale"), std::string::npos);
        EXPECT_TRUE(canvas.primitives.empty());
    }
}

} // namespace
} // namespace veltrano
