// The three lattice jibs on the recording target: the fixed jib at the boom
// head (two-pin tip, and type 128's rectangular tip with its brackets), the
// luffing jib and the fixed jib on the luffing jib's head; their lacing in
// panel order before the outline, the outline in order in both canvas views
// and in 3-D, presence and the widths they leave.
#include "parts/lattice_jibs.h"

#include "member_expect.h"

namespace veltrano::test {
namespace {

// A jib leaning out to the right above the boom head; chord corners, a tip
// rectangle, tip pins, foot pins and the boom head's corners.
struct Jibs : PartsFixture {
    // Entries 1 to 8 mirror what PutChords last wrote to a page table, and entry 0 is never
    // filled. Corners 1 to 4 are the tip end and 5 to 8 the foot end. Odd numbers lie at z 3240
    // and even ones at z 3300, and the first two of each end are the upper pair.
    std::array<Point4, 9> C{};
    Point4 T1, T2, T3, T4, P1, P2, F1, F2, G1, G2, G3, G4;

    // Writes the eight corners, shifted by dx and dy, both to the page table the drawer reads and
    // to C, which the expected lines are built from. C therefore follows the table filled last, so
    // a fixture that fills two tables must fill the one under test second.
    template <std::size_t N> void PutChords(PageTable<N>& t, float dx, float dy) {
        const std::array<Point4, 8> c = {
            P(4900, 4050, 3240), P(4900, 4050, 3300), P(4920, 4000, 3240), P(4920, 4000, 3300),
            P(3200, 3150, 3240), P(3200, 3150, 3300), P(3220, 3100, 3240), P(3220, 3100, 3300)};
        // The table and C count from 1 while the literal array counts from 0, so corner 1 comes
        // from c[0].
        for (int n = 1; n <= 8; ++n) {
            const auto i = static_cast<std::size_t>(n);
            const Point4 p = P(c[i - 1].x + dx, c[i - 1].y + dy, c[i - 1].z);
            t.X[i] = p.x;
            t.Y[i] = p.y;
            t.Z[i] = p.z;
            C[i] = p;
        }
    }

    Jibs() {
        PutChords(pts().BoomTipPage, 0, 0);
        // Each point goes to the page and to its short member in one statement, so input and
        // expectation start equal. A test that later changes only the short member changes the
        // expectation alone.
        P1 = pts().JibTipLeftPage = P(5000, 4050, 3250);
        P2 = pts().JibTipRightPage = P(5000, 4050, 3290);
        T1 = pts().JibTipLeftTopPage = P(5000, 4080, 3250);
        T2 = pts().JibTipRightTopPage = P(5000, 4080, 3290);
        T3 = pts().JibTipLeftBottomPage = P(5010, 4020, 3250);
        T4 = pts().JibTipRightBottomPage = P(5010, 4020, 3290);
        F1 = pts().JibFootLeftPage = P(3100, 3100, 3245);
        F2 = pts().JibFootRightPage = P(3100, 3100, 3295);
        G1 = pts().BoomHeadTopLeftPage = P(3080, 3180, 3250);
        G2 = pts().BoomHeadTopRightPage = P(3080, 3180, 3290);
        G3 = pts().BoomHeadBottomLeftPage = P(3090, 3120, 3250);
        G4 = pts().BoomHeadBottomRightPage = P(3090, 3120, 3290);
        // A length above zero is what makes the fixed jib present; the tests for an absent jib set
        // it back to zero.
        lift.FixedJibLength = 40.0f;
    }

    // Collapses the tip rectangle onto the two pins, on the page and in the members alike.
    // Panels() can then serve both tips: a side panel such as T1, T3, C1, C3 becomes a triangle
    // with its point at P1. Call it before building an outline, since the segments are made from
    // the members' values at that moment.
    void TwoPinTip() {
        T1 = T3 = pts().JibTipLeftTopPage = pts().JibTipLeftBottomPage = P1;
        T2 = T4 = pts().JibTipRightTopPage = pts().JibTipRightBottomPage = P2;
    }
    // The 16 lines the three jibs have in common, in drawing order: four from the foot pins to the
    // foot corners, four chords, four round the tip end and four round the foot end.
    std::vector<Segment> Body() const {
        return {{F1, C[5]},   {F2, C[6]},   {F1, C[7]},   {F2, C[8]},   {C[1], C[5]}, {C[2], C[6]},
                {C[3], C[7]}, {C[4], C[8]}, {C[1], C[2]}, {C[2], C[4]}, {C[4], C[3]}, {C[3], C[1]},
                {C[5], C[6]}, {C[6], C[8]}, {C[8], C[7]}, {C[7], C[5]}};
    }
    // Puts a jib's own first lines ahead of the shared 16, so the totals in the tests are the
    // head's count plus 16: 6 gives 22, 13 gives 29, 9 gives 25 and 5 gives 21.
    std::vector<Segment> With(std::vector<Segment> head) const {
        const auto b = Body();
        head.insert(head.end(), b.begin(), b.end());
        return head;
    }
    // The twelve panels in lacing order: four at the tip, four at the foot, then the four long
    // faces. Corner order within a panel is part of the expectation. A foot side names its pin
    // twice because it is a triangle. The points are read at the time of the call, so moved pins
    // are picked up.
    std::vector<LacedPanel> Panels() const {
        return {{T2, T1, C[2], C[1]},     {T3, T4, C[3], C[4]},     {T1, T3, C[1], C[3]},
                {T2, T4, C[2], C[4]},     {C[6], C[5], F2, F1},     {C[7], C[8], F1, F2},
                {C[5], C[7], F1, F1},     {C[6], C[8], F2, F2},     {C[6], C[5], C[2], C[1]},
                {C[7], C[8], C[3], C[4]}, {C[5], C[7], C[1], C[3]}, {C[6], C[8], C[2], C[4]}};
    }
    // Draws with lacing on and checks the lacing, then the outline.
    template <typename Draw>
    void ExpectLacedThenOutline(Draw draw, const std::vector<Segment>& outline) {
        prefs().HideLatticeLines = false;
        for (std::int16_t v : {kElevationView, kPlanView}) {
            SCOPED_TRACE(v);
            target.primitives.clear();
            SetView(v);
            // A failed ASSERT here leaves only this helper; the calling test carries on with its
            // next statement.
            ASSERT_TRUE(draw());
            const auto lacing = LacingOf(Panels(), kTestCraneColour);
            // Guards the comparison below: with no expected lacing it would check nothing, and the
            // outline would be looked for at index 0.
            ASSERT_FALSE(lacing.empty());
            const auto lines = Lines();
            ExpectSameLines(lines, lacing.size(), lacing);
            ExpectOutline(lines, lacing.size(), v, outline, 2.0f, kTestCraneColour);
            EXPECT_EQ(target.DrawWidth, 1.0f);
        }
    }
};

TEST_F(Jibs, FixedJibWithATwoPinTipIsTwentyTwoLines) {
    TwoPinTip();
    const auto outline = With({{P1, P2}, {P1, C[1]}, {P2, C[2]}, {P1, C[3]}, {P2, C[4]}, {F1, F2}});
    ASSERT_EQ(outline.size(), 22u);
    // These four types share one expected outline, so a difference between them shows up under the
    // traced type code.
    for (std::int16_t type : {126, 127, 136, 140}) {
        SCOPED_TRACE(type);
        ctx.CraneTypeCode = type;
        ExpectLacedThenOutline([&] { return DrawLatticeJib(ctx, target); }, outline);
    }
}

// The tip keeps the rectangle from the constructor, as TwoPinTip is not called. The head is four
// brackets, four tip sides, four lines from tip to chords and the foot pin line, 13 in all.
TEST_F(Jibs, Type128JibHasBracketsFromTheBoomHeadAndARectangularTip) {
    ctx.CraneTypeCode = 128;
    const auto outline = With({{G1, F1},
                               {G2, F2},
                               {G4, F2},
                               {G3, F1},
                               {T1, T2},
                               {T2, T4},
                               {T3, T4},
                               {T3, T1},
                               {T1, C[1]},
                               {T2, C[2]},
                               {T3, C[3]},
                               {T4, C[4]},
                               {F1, F2}});
    ASSERT_EQ(outline.size(), 29u);
    ExpectLacedThenOutline([&] { return DrawLatticeJib(ctx, target); }, outline);
}

// An absent jib counts as success, not refusal. The width left is 2 here, whereas a drawn jib
// leaves 1, so code drawing afterwards cannot rely on a width of 1.
TEST_F(Jibs, NoFixedJibDrawsNothingAndLeavesTheJibWidthSet) {
    lift.FixedJibLength = 0.0f;
    prefs().HideLatticeLines = false;
    ASSERT_TRUE(DrawLatticeJib(ctx, target));
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_FLOAT_EQ(target.DrawWidth, 2.0f);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeJib(ctx, cad));
    EXPECT_TRUE(CadLines(cad).empty());
    // The 3-D width is read through a free function and not from the target, so it is state shared
    // by whatever draws next.
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 2.0f);
}

TEST_F(Jibs, FixedJibInThreeDIsTheSameLinesThenWidthOne) {
    TwoPinTip();
    prefs().HideLatticeLines = true;
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeJib(ctx, cad));
    const auto lines = CadLines(cad);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_FLOAT_EQ(lines[0].weight, 2.0f);
    // Coordinates 2 and 5 are the z of a line's two ends; the first line joins the tip pins, so
    // they are 3250 and 3290.
    EXPECT_NEAR(lines[0].coords[2], P1.z, 1e-3);
    EXPECT_NEAR(lines[0].coords[5], P2.z, 1e-3);
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
}

TEST_F(Jibs, LuffingJibIsTwentyFiveLinesAndNeedsNoFixedJib) {
    lift.FixedJibLength = 0.0f;
    ctx.CraneTypeCode = 129;
    const auto outline = With({{T1, T2},
                               {T2, T4},
                               {T3, T4},
                               {T3, T1},
                               {T1, C[1]},
                               {T2, C[2]},
                               {T3, C[3]},
                               {T4, C[4]},
                               {F1, F2}});
    ASSERT_EQ(outline.size(), 25u);
    ExpectLacedThenOutline([&] { return DrawLuffingJibFrame(ctx, target); }, outline);
}

TEST_F(Jibs, LuffingJibFootPinsStayWhereTheBoomHeadHoldsThemWhileTheJibTurns) {
    prefs().HideLatticeLines = true;
    ASSERT_TRUE(DrawLuffingJibFrame(ctx, target));
    // Lacing is hidden, so an index into these lines is an index into the outline: 0 to 7 are the
    // tip, 8 is the foot pin line and 9 the first of Body().
    const auto before = Lines();
    // Luffed: the chords and tip move up, the foot pins on the boom head stay.
    target.primitives.clear();
    PutChords(pts().BoomTipPage, -300, 600);
    ASSERT_TRUE(DrawLuffingJibFrame(ctx, target));
    const auto after = Lines();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[8].xs, before[8].xs); // the foot pin line
    EXPECT_EQ(after[8].ys, before[8].ys);
    // Corner 5 goes from y 3150 to 3750, which proves that the second drawing read the new chords
    // and that the equal foot line is no leftover.
    EXPECT_NE(after[9].ys[1], before[9].ys[1]); // F1 to the moved C5
}

struct LuffingHeadJib : Jibs {
    // The base constructor has already placed the boom head jib's points, and those page values
    // stay as decoys.
    LuffingHeadJib() {
        ctx.CraneTypeCode = 130;
        // Points of the luffing jib itself, which this drawer must not take
        // (except type 131's foot).
        PutChords(pts().BoomTipPage, -2000, -2000);
        // Must follow the call above, so that C ends with this jib's corners: corner 1 is at x
        // 5500, y 4350.
        PutChords(pts().LuffingHeadJibPage, 600, 300);
        P1 = pts().LuffingHeadJibTipPinLeftPage = P(5600, 4350, 3250);
        P2 = pts().LuffingHeadJibTipPinRightPage = P(5600, 4350, 3290);
        F1 = pts().LuffingHeadJibFootPinLeftPage = P(3700, 3400, 3245);
        F2 = pts().LuffingHeadJibFootPinRightPage = P(3700, 3400, 3295);
        // Only the members change, so that Panels() sees a two-pin tip; the page's tip rectangle
        // still belongs to the other jib.
        T1 = T3 = P1;
        T2 = T4 = P2;
    }
    std::vector<Segment> Outline() const {
        return With({{P1, P2}, {P1, C[1]}, {P2, C[2]}, {P1, C[3]}, {P2, C[4]}});
    }
};

TEST_F(LuffingHeadJib, IsTwentyOneLinesWithATwoPinTipAndNoFootPinLine) {
    const auto outline = Outline();
    ASSERT_EQ(outline.size(), 21u);
    ExpectLacedThenOutline([&] { return DrawLuffingJib(ctx, target); }, outline);
    // The target still holds the last view the helper drew, the plan, hence kPlanView. The search
    // covers lacing as well as outline.
    for (const auto& l : Lines())
        EXPECT_FALSE(Joins(l, kPlanView, F1, F2));
}

TEST_F(LuffingHeadJib, Type131HingesItOnTheLuffingJibsTipPins) {
    ctx.CraneTypeCode = 131;
    // Set before Outline() and Panels() run, so both expect the jib to start at the tip pins, x
    // 5000, and not at its own foot pins, x 3700.
    F1 = pts().JibTipLeftPage;
    F2 = pts().JibTipRightPage;
    ExpectLacedThenOutline([&] { return DrawLuffingJib(ctx, target); }, Outline());
}

TEST_F(LuffingHeadJib, NoFixedJibDrawsNothing) {
    lift.FixedJibLength = 0.0f;
    prefs().HideLatticeLines = false;
    // A start value that is neither 1 nor 2 shows that the 1 found afterwards was set by the
    // drawer.
    target.DrawWidth = 7.0f;
    ASSERT_TRUE(DrawLuffingJib(ctx, target));
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_FLOAT_EQ(target.DrawWidth, 1.0f);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLuffingJib(ctx, cad));
    EXPECT_TRUE(CadLines(cad).empty());
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 2.0f); // the jib width, as the drawer set it
}

TEST_F(Jibs, EveryJibRefusesACraneThatWasNotPosed) {
    // The jib length is still 40, so the refusal comes from the missing pose and not from an
    // absent jib.
    model().GeometryValid = false;
    EXPECT_FALSE(DrawLatticeJib(ctx, target));
    EXPECT_FALSE(DrawLuffingJibFrame(ctx, target));
    EXPECT_FALSE(DrawLuffingJib(ctx, target));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano::test

namespace veltrano::test {
namespace {

TEST_F(LuffingHeadJib, EveryJibDrawsItsOutlineAsThreeDLinesAtItsWidthThenOne) {
    prefs().HideLatticeLines = true;
    struct Case {
        const char* name;
        std::int16_t type;
        Status (*draw)(const CraneTypeContext&, DrawingTarget&);
        std::size_t lines;
    };
    const Case cases[] = {
        {"fixed jib", 126, DrawLatticeJib, 22},
        {"fixed jib, rectangular tip", 128, DrawLatticeJib, 29},
        {"luffing jib", 130, DrawLuffingJibFrame, 25},
        {"jib on the luffing head", 130, DrawLuffingJib, 21},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ctx.CraneTypeCode = k.type;
        // A new target for each case keeps the counts from adding up.
        RecordingTarget cad(TargetKind::Cad);
        ASSERT_TRUE(k.draw(ctx, cad));
        const auto lines = CadLines(cad);
        ASSERT_EQ(lines.size(), k.lines);
        for (const auto& l : lines) {
            EXPECT_FLOAT_EQ(l.weight, 2.0f);
            EXPECT_EQ(l.colour, kTestCraneColour);
        }
        EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
        // In 3-D the lines go to the CAD document, and none may reach the canvas list too.
        EXPECT_TRUE(cad.primitives.empty());
    }
}

} // namespace
} // namespace veltrano::test
