// The lattice boom on the recording target: the outline's 24 lines in their
// order in elevation and plan, the 25th (foot pin line) in 3-D, the lacing
// before the outline and hidden by the option, the width, and the type-129
// head laced to its tip pins.
#include "parts/lattice_boom.h"

#include "parts_fixture.h"

#include <array>

namespace veltrano::test {
namespace {

// Lays out a boom by hand, draws it with DrawLatticeBoom and compares the recorded lines with an
// ordered list. The constructor writes each point both to the model's page points and to the
// fixture's own copy, and Expected builds its list from those copies. Tests of the outline alone
// hide the lacing first, because the lacing is recorded ahead of it; the others count back 24
// lines from the end. The type-129 test also passes tip pins and looks for lines that touch them.
struct LatticeBoom : PartsFixture {
    std::array<Point4, 9> C{};
    Point4 T1, T2, T3, T4, F1, F2;

    // Points 1 and 2, 3 and 4, and so on differ only in z, as do the head and foot pairs. In
    // elevation such a pair falls on one spot, so a mix-up of the two sides shows only in plan.
    LatticeBoom() {
        // A boom rising to the right: foot at x 1000, head at x 3000; the
        // first side is nearer the viewer (smaller page z).
        auto put = [&](int n, float x, float y, float z) {
            // Entry 0 stays unused, so the indices match the corner numbers used in Expected.
            auto& t = pts().BoomPage;
            const auto i = static_cast<std::size_t>(n);
            t.X[i] = x;
            t.Y[i] = y;
            t.Z[i] = z;
            C[i] = P(x, y, z);
        };
        put(1, 2900, 3100, 3230);
        put(2, 2900, 3100, 3310);
        put(3, 2950, 3000, 3230);
        put(4, 2950, 3000, 3310);
        put(5, 1100, 1200, 3230);
        put(6, 1100, 1200, 3310);
        put(7, 1150, 1100, 3230);
        put(8, 1150, 1100, 3310);
        T1 = pts().BoomHeadTopLeftPage = P(3000, 3150, 3250);
        T2 = pts().BoomHeadTopRightPage = P(3000, 3150, 3290);
        T3 = pts().BoomHeadBottomLeftPage = P(3020, 3100, 3250);
        T4 = pts().BoomHeadBottomRightPage = P(3020, 3100, 3290);
        F1 = pts().BoomFootPinLeftPage = P(1000, 1100, 3240);
        F2 = pts().BoomFootPinRightPage = P(1000, 1100, 3300);
    }

    std::vector<std::array<Point4, 2>> Expected(bool cad) const {
        // The order is head rectangle, head to corners 1 to 4, foot pins to corners 5 to 8, the
        // four long chords, then the rectangles at the head and foot ends of the lattice. Corners
        // go round as 1, 2, 4, 3; in plain number order the rectangle would cross itself.
        std::vector<std::array<Point4, 2>> e = {
            {T1, T2},     {T2, T4},     {T4, T3},     {T3, T1},     {T1, C[1]},   {T2, C[2]},
            {T3, C[3]},   {T4, C[4]},   {F1, C[5]},   {F2, C[6]},   {F1, C[7]},   {F2, C[8]},
            {C[1], C[5]}, {C[2], C[6]}, {C[3], C[7]}, {C[4], C[8]}, {C[1], C[2]}, {C[2], C[4]},
            {C[4], C[3]}, {C[3], C[1]}, {C[5], C[6]}, {C[6], C[8]}, {C[8], C[7]}, {C[7], C[5]}};
        // Eight lines come before this place, so the foot pin line lands just ahead of the lines
        // that leave the pins.
        if (cad) e.insert(e.begin() + 8, std::array<Point4, 2>{F1, F2});
        return e;
    }
};

TEST_F(LatticeBoom, OutlineIsTwentyFourLinesInOrderInEachCanvasView) {
    prefs().HideLatticeLines = true;
    // Both views must give the same list in the same order; only the projection differs.
    for (std::int16_t view : {kElevationView, kPlanView}) {
        SCOPED_TRACE(view);
        target.primitives.clear();
        SetView(view);
        ASSERT_TRUE(DrawLatticeBoom(ctx, target));
        const auto lines = Lines();
        const auto want = Expected(false);
        // Stops here on a wrong count, since the loop indexes both lists.
        ASSERT_EQ(lines.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Joins(lines[i], view, want[i][0], want[i][1]));
            EXPECT_EQ(lines[i].colour, kTestCraneColour);
            EXPECT_FLOAT_EQ(lines[i].width, 2.0f); // 0.5 x entry 36
        }
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(LatticeBoom, CadGetsTheFootPinLineAsWellAndKeepsTheBoomWidth) {
    prefs().HideLatticeLines = true;
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeBoom(ctx, cad));
    EXPECT_TRUE(cad.primitives.empty());
    std::vector<CadEntity> lines;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            if (e.kind == CadEntityKind::Line) lines.push_back(e);
    ASSERT_EQ(lines.size(), 25u);
    // Unlike the canvas width, which goes back to 1, the CAD width stays at the boom's 2 after the
    // call.
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 2.0f);
}

TEST_F(LatticeBoom, WidthNeverFallsBelowOne) {
    prefs().HideLatticeLines = true;
    // Entry 36 is 4, so the factor gives 0.1 * 4 = 0.4, which is raised to 1.
    ctx.LineWidthFactor = 0.1f; // 0.4
    ASSERT_TRUE(DrawLatticeBoom(ctx, target));
    for (const auto& l : Lines())
        EXPECT_FLOAT_EQ(l.width, 1.0f);
}

TEST_F(LatticeBoom, LacingComesBeforeTheOutlineUnlessHidden) {
    prefs().HideLatticeLines = false;
    ASSERT_TRUE(DrawLatticeBoom(ctx, target));
    const auto lines = Lines();
    // Guards the subtraction below, which is unsigned, and makes sure that the first line really
    // is lacing.
    ASSERT_GT(lines.size(), 24u);
    // The last 24 are the outline; the lacing before them is thinner.
    const auto want = Expected(false);
    const std::size_t first = lines.size() - 24;
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_TRUE(Joins(lines[first + i], kElevationView, want[i][0], want[i][1])) << i;
    EXPECT_LT(lines[0].width, 2.0f);
}

TEST_F(LatticeBoom, Type129HeadIsLacedToTheTipPinsOnlyWhenTheyAreGiven) {
    prefs().HideLatticeLines = false;
    ctx.CraneTypeCode = 129;
    dims[103] = 1.0f;
    // Type 129 with entry 103 set needs the pins. Without them the call fails before its first
    // primitive, so no half-drawn boom is left on the target.
    const Status missing = DrawLatticeBoom(ctx, target);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(target.primitives.empty());

    const BoomTipPins pins{P(3060, 3120, 3240), P(3060, 3120, 3300)};
    ASSERT_TRUE(DrawLatticeBoom(ctx, target, &pins));
    // Holds its own copy of the lines, so the clear below does not affect it.
    const auto withPins = Lines();
    target.primitives.clear();
    dims[103] = 0.0f;
    ASSERT_TRUE(DrawLatticeBoom(ctx, target, &pins)); // entry 103 off: pins unused
    const auto plain = Lines();
    // Counts lines with either end on the point in page x and y. Both pins share x 3060 and y
    // 3120, so in elevation lacing to the second pin counts too.
    auto touches = [&](const std::vector<RecordedPrimitive>& ls, const Point4& p) {
        int n = 0;
        for (const auto& l : ls)
            n += (std::fabs(l.xs[0] - p.x) < 1e-3 && std::fabs(l.ys[0] - p.y) < 1e-3) ||
                 (std::fabs(l.xs[1] - p.x) < 1e-3 && std::fabs(l.ys[1] - p.y) < 1e-3);
        return n;
    };
    EXPECT_GT(touches(withPins, pins.First), 0);
    EXPECT_EQ(touches(plain, pins.First), 0);
    // The outline still shows the rectangular head end.
    EXPECT_TRUE(Joins(withPins[withPins.size() - 24], kElevationView, T1, T2));
}

TEST_F(LatticeBoom, NotPosedDrawsNothing) {
    // With no valid pose the page points must not be used, even though the fixture has filled
    // them: the call reports failure and records nothing.
    model().GeometryValid = false;
    EXPECT_FALSE(DrawLatticeBoom(ctx, target));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano::test
