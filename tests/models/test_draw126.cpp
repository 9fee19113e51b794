// What the type-126 drawer sends to a recording target: the order its heading
// selects, the widths it derives from the outline dimension, the groups each
// variant and rigging draws, and nothing at all for a crane that is not posed.
#include "models/crane126_fixture.h"

#include "cad/cad_document.h"
#include "geometry/view_state.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);

// The page tables keep x, y and z in separate arrays, so a point is put together from the same
// slot of each.
template <std::size_t N> Point4 FromTablePoint(const PageTable<N>& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

// A test changes the crane, calls Pose and then Draw, and searches the recorded primitives. An
// index in that list is the painting order, so a primitive with a smaller index lies beneath one
// with a larger index. Draw appends, so a test that draws again into the same target clears the
// list first.
struct Draw126 : ::testing::Test {
    test::TestEnv env;
    test::Crane126 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        // Dividing by S36 makes the outline width L = factor * S36 come out as 1. A test that
        // wants another L sets the factor to L / S36() in the same way.
        c.ctx.LineWidthFactor = 1.0f / S36();
    }
    // The outline-width dimension in drawing units.
    float S36() const { return static_cast<float>(c.D(36) / c.ctx.DrawingScale); }
    // The view mode goes to both the context and the shared view state, and the context's scale is
    // copied to the latter, so the two agree before the crane is posed.
    void Pose(std::int16_t viewMode) {
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel126(c.ctx));
    }
    void Draw() { ASSERT_TRUE(DrawCrane126(c.ctx, target, false)); }

    // Index of the first line between the two page points (either way round),
    // or -1.
    int LineIndex(const Point4& a, const Point4& b) const {
        // The page points carry both projections: elevation uses x and y, plan uses x and z. The
        // recorded ys hold whichever of the two was drawn.
        const bool elev = c.ctx.ViewMode == kElevationView;
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line) continue;
            const double ay = elev ? a.y : a.z, by = elev ? b.y : b.z;
            const bool fwd =
                near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
            const bool back =
                near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
            if (fwd || back) return static_cast<int>(i);
        }
        return -1;
    }
    const RecordedPrimitive& At(int i) const {
        return target.primitives[static_cast<std::size_t>(i)];
    }
    int LastOf(PrimitiveKind kind, Rgb colour) const {
        // The scan does not stop at a match, so the answer is the last matching primitive, or -1
        // if there is none.
        int last = -1;
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == kind && target.primitives[i].colour == colour)
                last = static_cast<int>(i);
        return last;
    }
    int CountLines(Rgb colour) const {
        int n = 0;
        for (const auto& p : target.primitives)
            n += p.kind == PrimitiveKind::Line && p.colour == colour;
        return n;
    }
};

TEST_F(Draw126, HeadingFoldedIntoPlusMinus180ChoosesTheElevationOrder) {
    struct Case {
        float carrier, swing;
        bool positive;
    };
    // The sums fold as follows: 0 and 180 stay, -90 - 90 = -180 stays negative, 20 + 180 = 200
    // becomes -160, and 190 + 180 = 370 becomes 10. Only a folded heading above 0 counts as
    // positive.
    const Case cases[] = {
        {0, 0, false}, {0, 180, true}, {-90, -90, false}, {20, 180, false}, {190, 180, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        target.primitives.clear();
        c.pose.CarrierAngle = k.carrier;
        c.pose.SwingAngle = k.swing;
        Pose(kElevationView);
        Draw();
        const auto& q = c.pts();
        const int mast = LineIndex(q.MastFootLeftPage, q.MastTopLeftPage);
        const int chord = LineIndex(FromTablePoint(q.BoomPage, BoomChordTopLeftButt),
                                    FromTablePoint(q.BoomPage, BoomChordTopLeftHead));
        // If the last dark crawler polygon comes before the chord, all of them do. In the other
        // order it shows that crawlers are still being painted after the mast.
        const int crawler = LastOf(PrimitiveKind::FillPolygon, kCrawlerDark);
        ASSERT_GE(mast, 0);
        ASSERT_GE(chord, 0);
        ASSERT_GE(crawler, 0);
        if (k.positive) {
            EXPECT_EQ(mast, 0); // the mast comes first, the boom over everything
            EXPECT_LT(crawler, chord);
        } else {
            EXPECT_LT(chord, mast); // the boom first, the crawlers last
            EXPECT_GT(crawler, mast);
        }
    }
}

TEST_F(Draw126, WidthsComeFromTheOutlineDimensionAndNeverFallBelowOne) {
    struct Case {
        float L, W1, W2, W3;
    };
    // The widths are L, 2L and 3L, each raised to at least 1. With L = 0.6 that gives 1, 1.2 and
    // 1.8; with L = 0.3 even 3L = 0.9 is raised to 1.
    for (const Case& k : {Case{0.3f, 1, 1, 1}, Case{0.6f, 1, 1.2f, 1.8f}, Case{2, 2, 4, 6}}) {
        SCOPED_TRACE(k.L);
        target.primitives.clear();
        c.ctx.LineWidthFactor = k.L / S36();
        c.lift.FixedJibLength = 40;
        Pose(kElevationView);
        Draw();
        const auto& q = c.pts();
        const int mast = LineIndex(q.MastFootLeftPage, q.MastTopLeftPage);
        // The post stands straight above the mast foot, up to the height of the upper nose. Its z
        // of 0 plays no part, since LineIndex compares x and y in elevation.
        const Point4 post{q.MastFootLeftPage.x, q.UpperNoseTopLeftPage.y, 0, 1};
        const int postLine = LineIndex(q.MastFootLeftPage, post);
        const int strut = LineIndex(q.JibFootLeftPage, q.JibStrutTopLeftPage);
        ASSERT_GE(mast, 0);
        ASSERT_GE(postLine, 0);
        ASSERT_GE(strut, 0);
        EXPECT_NEAR(At(mast).width, k.W2, 1e-5);
        EXPECT_NEAR(At(postLine).width, k.W3, 1e-5);
        EXPECT_NEAR(At(strut).width, k.W1, 1e-5);
        EXPECT_EQ(At(mast).colour, kCrane);
    }
}

TEST_F(Draw126, Variant332DrawsTheExtraHoistLinesAndHangsPendantsFromTheBlocks) {
    // Entry 68 selects the variant. With 332 the pendants start at the hoist blocks, and the
    // direct line from the mast top to the anchor must be gone.
    c.dims[68] = 332;
    Pose(kElevationView);
    Draw();
    const auto& q = c.pts();
    const int extra = LineIndex(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage);
    ASSERT_GE(extra, 0);
    EXPECT_EQ(At(extra).colour, kBlack);
    EXPECT_GE(LineIndex(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage), 0);
    EXPECT_LT(LineIndex(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage), 0);
    const int pendant = LineIndex(q.BoomHoistBlockLeftPage, q.BoomHeadTopLeftPage);
    ASSERT_GE(pendant, 0);
    EXPECT_EQ(At(pendant).colour, kBlack);
}

TEST_F(Draw126, AFixedJibAddsItsPendantsAndBackstaysInBlack) {
    for (std::int16_t mode : {kElevationView, kPlanView}) {
        SCOPED_TRACE(mode);
        target.primitives.clear();
        c.lift.FixedJibLength = 0;
        Pose(mode);
        Draw();
        // The black lines drawn without a jib are the baseline, so the check counts only what the
        // jib brings: 4 + 4 = 8 in elevation and 4 + 2 = 6 in plan.
        const int without = CountLines(kBlack);
        EXPECT_GE(LineIndex(c.pts().MastTopLeftPage, c.pts().BoomHeadTopLeftPage), 0);
        target.primitives.clear();
        c.lift.FixedJibLength = 40;
        Pose(mode);
        Draw();
        // Two pendants and two backstays, besides the black lines of the
        // main boom head's two sheaves that the jib brings: their top and
        // bottom edges in elevation, one line each in plan.
        const int sheaveLines = mode == kElevationView ? 4 : 2;
        EXPECT_EQ(CountLines(kBlack) - without, 4 + sheaveLines);
        const int pendant = LineIndex(c.pts().JibTipLeftPage, c.pts().JibStrutTopLeftPage);
        ASSERT_GE(pendant, 0);
        EXPECT_EQ(At(pendant).colour, kBlack);
    }
}

TEST_F(Draw126, PlanDrawsThePendantsAtTheBoomWidthWithoutAJib) {
    c.ctx.LineWidthFactor = 2.5f / S36();
    Pose(kPlanView);
    Draw();
    const int pendant = LineIndex(c.pts().MastTopLeftPage, c.pts().BoomHeadTopLeftPage);
    ASSERT_GE(pendant, 0);
    EXPECT_NEAR(At(pendant).width, 2.5f, 1e-5);
    c.lift.FixedJibLength = 40;
    // LineIndex returns the first match, so without clearing the list the 2.5 wide pendant of the
    // first drawing would be found again.
    target.primitives.clear();
    Pose(kPlanView);
    Draw();
    const int withJib = LineIndex(c.pts().MastTopLeftPage, c.pts().BoomHeadTopLeftPage);
    ASSERT_GE(withJib, 0);
    EXPECT_EQ(At(withJib).width, 1.0f);
}

TEST_F(Draw126, CadTargetGetsBoxesAndLinesWhateverTheView) {
    RecordingTarget cad(TargetKind::Cad);
    Pose(kPlanView);
    ASSERT_TRUE(DrawCrane126(c.ctx, cad, false));
    EXPECT_TRUE(cad.primitives.empty()); // nothing on a canvas
    // CAD output goes into the document's blocks, so the entities are counted over all of them.
    // Seven boxes of six faces and the prism's seven faces make the lower bound 49.
    int faces = 0, lines = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            faces += e.kind == CadEntityKind::Face;
            lines += e.kind == CadEntityKind::Line;
        }
    // Tail box and counterweight (4 boxes), two crawlers and the upper frame
    // (3 boxes), six faces each, and the prism's seven faces.
    EXPECT_GE(faces, 7 * 6 + 7);
    EXPECT_GT(lines, 20);
}

TEST_F(Draw126, ACraneThatWasNotPosedDrawsNothing) {
    Pose(kElevationView);
    // A scale of 0 makes the second pose fail. The earlier successful pose must not count any
    // more, or the drawer would paint from its old points.
    c.ctx.DrawingScale = 0.0;
    ASSERT_FALSE(PoseModel126(c.ctx));
    const Status s = DrawCrane126(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
