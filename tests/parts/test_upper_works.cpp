// The upper-works prism and the upper frame on the recording target: fills
// and lines in their order per view, widths, and the CAD faces and boxes.
#include "parts/upper_works.h"

#include "parts_fixture.h"

namespace veltrano::test {
namespace {

// Handed to the drawers as their fill colour. The prism's edges are expected in it too, while the
// frame's diagonals must stay in kTestCraneColour.
constexpr Rgb kFill = RgbColor(10, 20, 30);

// Page points are written straight into the model without posing a crane, so the edges the tests
// expect are the very numbers set here.
struct UpperWorks : PartsFixture {
    std::array<Point4, 6> A{}, B{};
    UpperWorks() {
        const float x[6] = {3800, 4200, 4250, 4230, 3800, 3800};
        const float y[6] = {1400, 1400, 1300, 1200, 1200, 1300};
        for (std::size_t n = 0; n < 6; ++n) {
            // A and B keep copies to compare against. B is shifted by 5 in x and y and by 100 in
            // z, so an edge from A[n] to B[n] does not shrink to a point in either view.
            A[n] = pts().UpperPrismAPage[n] = P(x[n], y[n], 3200);
            B[n] = pts().UpperPrismBPage[n] = P(x[n] + 5, y[n] + 5, 3300);
        }
        auto& u = pts().UpperWorksPage;
        // Entry 0 is filler, as this table is read from 1. In plan the four points run round a 600
        // by 140 rectangle; in elevation the steps 1-2, 2-3 and 3-4 make a zigzag.
        const float fx[5] = {0, 4300, 3700, 3700, 4300}, fy[5] = {0, 1100, 1180, 1100, 1180},
                    fz[5] = {0, 3180, 3180, 3320, 3320};
        for (std::size_t n = 1; n <= 4; ++n) {
            u.X[n] = fx[n];
            u.Y[n] = fy[n];
            u.Z[n] = fz[n];
        }
        pts().UpperNoseTopRightPage = P(4350, 1220, 3320);
        pts().UpperNoseBaseLeftPage = P(4250, 1180, 3180);
        pts().UpperNoseTopLeftPage = P(4350, 1220, 3180);
        pts().UpperNoseBaseRightPage = P(4250, 1180, 3320);
    }
};

TEST_F(UpperWorks, PrismElevationFillsTheLowerBoxAndOutlinesTwentyEdges) {
    ASSERT_TRUE(DrawLatticeUpperWorks(ctx, target, kElevationView, false, w, kFill));
    const auto fills = target.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 4u);
    for (const auto& f : fills)
        EXPECT_EQ(f.colour, kFill);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 20u);
    // Order matters, since line i is compared with entry i. The first eight edges join the roof to
    // the box below it; then come the box's A ring, its B ring and the four edges between the
    // rings.
    const std::array<std::array<const Point4*, 2>, 20> want = {{
        {&A[0], &A[5]}, {&B[0], &B[5]}, {&A[1], &A[2]}, {&B[1], &B[2]}, {&A[0], &B[0]},
        {&A[1], &B[1]}, {&A[0], &A[1]}, {&B[0], &B[1]}, {&A[2], &A[3]}, {&A[3], &A[4]},
        {&A[4], &A[5]}, {&A[5], &A[2]}, {&B[2], &B[3]}, {&B[3], &B[4]}, {&B[4], &B[5]},
        {&B[5], &B[2]}, {&A[2], &B[2]}, {&A[3], &B[3]}, {&A[4], &B[4]}, {&A[5], &B[5]},
    }};
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Joins(lines[i], kElevationView, *want[i][0], *want[i][1]));
        EXPECT_FLOAT_EQ(lines[i].width, 2.0f);
        EXPECT_EQ(lines[i].colour, kFill);
    }
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(UpperWorks, PrismPlanFillsOnlyTheRoof) {
    SetView(kPlanView);
    ctx.LineWidthFactor = 0.1f; // below 1: one wide
    ASSERT_TRUE(DrawLatticeUpperWorks(ctx, target, kPlanView, false, w, kFill));
    EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(Joins(lines[0], kPlanView, A[0], A[1]));
    EXPECT_TRUE(Joins(lines[6], kPlanView, A[0], B[0]));
    for (const auto& l : lines)
        EXPECT_FLOAT_EQ(l.width, 1.0f);
}

TEST_F(UpperWorks, PrismCadHasSevenFacesAndTheTwoFrontEdges) {
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeUpperWorks(ctx, cad, kElevationView, false, w, kFill));
    int faces = 0, lines = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            // Each comparison adds 0 or 1. Walking all blocks makes the totals independent of how
            // the drawer groups its entities.
            faces += e.kind == CadEntityKind::Face;
            lines += e.kind == CadEntityKind::Line;
        }
    EXPECT_EQ(faces, 7);
    EXPECT_EQ(lines, 2);
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
}

TEST_F(UpperWorks, FrameElevationDrawsThreeDiagonalsThenTheWedgeFills) {
    // Starts at a width other than 1, so the width of 1 expected below must have been set by the
    // drawer.
    target.DrawWidth = 5;
    ASSERT_TRUE(DrawLatticeUpperFrame(ctx, target, kElevationView, false, w, kFill));
    ASSERT_EQ(target.primitives.size() >= 3u, true);
    const auto& u = pts().UpperWorksPage;
    for (int i = 0; i < 3; ++i) {
        const auto& l = target.primitives[static_cast<std::size_t>(i)];
        ASSERT_EQ(l.kind, PrimitiveKind::Line);
        EXPECT_EQ(l.colour, kTestCraneColour); // lines keep the crane colour
        EXPECT_FLOAT_EQ(l.width, 1.0f);
        // For i = 0, 1, 2 this expects 1-2, 2-3 and 3-4. The path stays open, with no line from 4
        // back to 1.
        EXPECT_TRUE(Joins(l, kElevationView, TablePointOf(u, i + 1), TablePointOf(u, i + 2)));
    }
    const auto fills = target.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 4u);
    for (const auto& f : fills)
        EXPECT_EQ(f.colour, kFill);
}

TEST_F(UpperWorks, FramePlanIsOneFootprintAndCadTwoBoxes) {
    SetView(kPlanView);
    ASSERT_TRUE(DrawLatticeUpperFrame(ctx, target, kPlanView, false, w, kFill));
    EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
    EXPECT_TRUE(Lines().empty());
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeUpperFrame(ctx, cad, kElevationView, false, w, kFill));
    // One block per box, and the first box has six entities, one for each side.
    ASSERT_EQ(cad.cadDocument().blocks().size(), 2u);
    EXPECT_EQ(cad.cadDocument().blocks()[0].entities.size(), 6u);
}

} // namespace
} // namespace veltrano::test
