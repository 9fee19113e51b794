// The crawler undercarriage on the recording target: the painter's order of
// tracks and frame boxes for headings on both sides of 0 and 90, the plan
// pieces, the 3-D boxes, and the base that hides the undercarriage.
#include "parts/crawlers.h"

#include "geometry/angles.h"
#include "parts/crane_base.h"
#include "parts_fixture.h"
#include "settings/program_values.h"

#include <string>

namespace veltrano::test {
namespace {

// Draws the undercarriage through DrawCrawlers for a chosen heading, scale, view or base, then
// compares the recorded primitives or CAD entities with positions and counts worked out here. The
// constructor sets the scale before laying the undercarriage out, and a test that changes the
// carrier angle or the scale calls Reframe again before it draws. A and F send lattice page points
// through the carrier matrix, so the expected corners turn with the heading. Sequence and
// TrackStarts reduce the recording to a token string and a short list of points, which makes the
// drawing order directly comparable.
struct Crawlers : PartsFixture {
    Crawlers() {
        ctx.DrawingScale = 0.05; // no tread lines
        Reframe();
    }
    void Reframe() { LayOutUndercarriage(); }
    // k picks the x and m the z of a track corner, both relative to entry 0, at a fixed height of
    // 20. The z difference runs the opposite way to the x difference; changing one sign would
    // mirror the expected corner.
    Point4 A(int k, int m) const {
        const auto& t = craneModel().Lattice.CrawlerPage;
        return TransformToPage(craneModel().Matrices.CarrierMatrix(),
                               {t.X[k] - t.X[0], 20.0f, t.Z[0] - t.Z[m], 1.0f}, ctx.Origin);
    }
    // The empty entry 0 lets the corners be numbered from 1 to 8. Taking x from corner i and z
    // from corner j reaches corners that no single stored point holds: F(7, 8) has the x of
    // CrawlerBoxFourA and the z of CrawlerBoxFourB.
    Point4 F(int i, int j) const {
        const LatticeCranePoints& q = craneModel().Lattice;
        const Point4 P8[9] = {{},
                              q.CrawlerBoxOneA,
                              q.CrawlerBoxOneB,
                              q.CrawlerBoxTwoA,
                              q.CrawlerBoxTwoB,
                              q.CrawlerBoxThreeA,
                              q.CrawlerBoxThreeB,
                              q.CrawlerBoxFourA,
                              q.CrawlerBoxFourB};
        return TransformToPage(
            craneModel().Matrices.CarrierMatrix(),
            {P8[i].x - q.BasePositionPage.x, 0.0f, q.BasePositionPage.z - P8[j].z, 1.0f},
            ctx.Origin);
    }
    // The recorded drawing as tokens: V a short vertical tumbler line, F / B a
    // frame or body box, followed by ? when its x span is not that of the
    // expected frame corners.
    std::string Sequence(const std::vector<std::array<int, 4>>& boxes) const {
        std::string s;
        std::size_t box = 0;
        bool tracks = false; // the tumbler lines come before any track
        const auto& p = target.primitives;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const RecordedPrimitive& r = p[i];
            // Latches at the first disc, so vertical lines recorded after a track has begun add no
            // V.
            tracks = tracks || r.kind == PrimitiveKind::Circle;
            // 40 is the full height of a tumbler of radius 20. The size limit stops at four
            // tokens, one for each tumbler line.
            if (!tracks && r.kind == PrimitiveKind::Line && r.xs[0] == r.xs[1] &&
                std::fabs(std::fabs(r.ys[1] - r.ys[0]) - 40.0) < 1e-3 && s.size() < 4)
                s += 'V';
            if (r.kind == PrimitiveKind::Box && r.filled) {
                s += r.colour == kCrawlerFrame ? 'F' : 'B';
                if (box < boxes.size()) {
                    // Two index pairs, one for each recorded x: {4, 3, 4, 2} compares xs[0] with
                    // F(4, 3).x and xs[1] with F(4, 2).x. The y values are not compared.
                    const auto& b = boxes[box];
                    const double x1 = F(b[0], b[1]).x, x2 = F(b[2], b[3]).x;
                    const bool same =
                        (std::fabs(r.xs[0] - x1) < 1e-2 && std::fabs(r.xs[1] - x2) < 1e-2);
                    if (!same) s += '?';
                }
                // Advances for unexpected boxes too. A box beyond the list gets no position check,
                // but its letter still makes the string too long to match.
                ++box;
            }
        }
        return s;
    }
    // Where each track's first disc is drawn: the pt1 of its rollers call.
    std::vector<Point4> TrackStarts() const {
        std::vector<Point4> out;
        const auto& p = target.primitives;
        int run = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i].kind != PrimitiveKind::Circle) continue;
            // A track draws six discs, so circles 0 and 6 of the twelve are the starts.
            if (run % 6 == 0) out.push_back(P(float(p[i].xs[0]), float(p[i].ys[0]), 0));
            ++run;
        }
        return out;
    }
};

// Two things choose the order. Up to 90 degrees either way the tumbler lines show and the track at
// corner (2, 2) comes first; beyond that they vanish and the track at (3, 4) comes first. The sign
// of the heading chooses which frame corners are used, 4 or 7.
TEST_F(Crawlers, ElevationOrderFollowsTheHeading) {
    struct Case {
        float heading;
        const char* tokens;
        std::vector<std::array<int, 4>> boxes;
        std::array<int, 2> firstTrack, lastTrack;
    };
    // The cases sit on the switching points: 0 behaves like 45 while -0.01 behaves like -45, and
    // 90 and -90 still count as the near range. 240 is the same direction as -120 and must give
    // the same row.
    const std::vector<Case> cases = {
        {-120, "FBFB", {{7, 8, 7, 1}, {1, 2, 2, 2}, {7, 7, 7, 2}, {1, 1, 1, 2}}, {3, 4}, {1, 1}},
        {-45, "VVVVFBFB", {{7, 7, 7, 2}, {2, 1, 1, 1}, {7, 8, 7, 1}, {1, 1, 1, 2}}, {2, 2}, {4, 3}},
        {0, "VVVVFBFB", {{4, 3, 4, 2}, {2, 1, 1, 1}, {4, 4, 4, 1}, {2, 2, 2, 1}}, {2, 2}, {4, 3}},
        {45, "VVVVFBFB", {{4, 3, 4, 2}, {2, 1, 1, 1}, {4, 4, 4, 1}, {2, 2, 2, 1}}, {2, 2}, {4, 3}},
        {90, "VVVVFBFB", {{4, 3, 4, 2}, {2, 1, 1, 1}, {4, 4, 4, 1}, {2, 2, 2, 1}}, {2, 2}, {4, 3}},
        {120, "FBFB", {{4, 4, 4, 1}, {1, 2, 2, 2}, {4, 3, 4, 2}, {2, 2, 2, 1}}, {3, 4}, {1, 1}},
        {-90, "VVVVFBFB", {{7, 7, 7, 2}, {2, 1, 1, 1}, {7, 8, 7, 1}, {1, 1, 1, 2}}, {2, 2}, {4, 3}},
        {-0.01f,
         "VVVVFBFB",
         {{7, 7, 7, 2}, {2, 1, 1, 1}, {7, 8, 7, 1}, {1, 1, 1, 2}},
         {2, 2},
         {4, 3}},
        {240, "FBFB", {{7, 8, 7, 1}, {1, 2, 2, 2}, {7, 7, 7, 2}, {1, 1, 1, 2}}, {3, 4}, {1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heading);
        target.primitives.clear();
        pose.CarrierAngle = k.heading;
        // The matrix and page points have to follow the new angle before drawing, because A and F
        // read them again for the expected values.
        Reframe();
        ASSERT_TRUE(DrawCrawlers(ctx, target, kElevationView, false, w, kTestCraneColour));
        EXPECT_EQ(Sequence(k.boxes), k.tokens);
        const auto starts = TrackStarts();
        ASSERT_EQ(starts.size(), 2u);
        const Point4 first = A(k.firstTrack[0], k.firstTrack[1]);
        const Point4 last = A(k.lastTrack[0], k.lastTrack[1]);
        EXPECT_NEAR(starts[0].x, first.x, 1e-2);
        EXPECT_NEAR(starts[1].x, last.x, 1e-2);
        // The fill style and pen width must be back at their defaults, or the next part drawn on
        // the target would inherit them.
        EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(Crawlers, TumblerDiscsNarrowWithTheHeadingAndStayFinite) {
    for (float heading : {0.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(heading);
        target.primitives.clear();
        pose.CarrierAngle = heading;
        Reframe();
        ASSERT_TRUE(DrawCrawlers(ctx, target, kElevationView, false, w, kTestCraneColour));
        const auto discs = target.Only(PrimitiveKind::Circle);
        ASSERT_EQ(discs.size(), 12u);
        // The 0.001 keeps the division finite edge-on: the aspect is about 0.999 at 0 degrees,
        // 1.996 at 60 and 1000 at 90. The tolerance below is therefore relative.
        const double aspect = 1.0 / (std::fabs(std::cos(DegToRad(heading))) + 0.001);
        EXPECT_NEAR(discs[0].aspect, aspect, 1e-3 * aspect);
        // The vertical semi-axis is 0.92 r on the screen, the hub 0.77 r.
        EXPECT_NEAR(discs[0].radius * discs[0].aspect, 0.92 * 20, 1e-3);
        // Radius times aspect stays constant while the disc narrows. For the hub that is 15.4, so
        // at 90 degrees the recorded radius is only about 0.0154.
        EXPECT_NEAR(discs[4].radius * discs[4].aspect, 0.77 * 20, 1e-3);
        EXPECT_TRUE(std::isfinite(discs[0].radius));
    }
}

TEST_F(Crawlers, TreadLinesOnlyWhenZoomedIn) {
    // The limit itself counts as zoomed out: 0.028 gives 4 + 2 * 8 = 20 lines, and 0.0279 gives 4
    // + 2 * 18 = 40.
    for (double scale : {0.028, 0.0279}) {
        SCOPED_TRACE(scale);
        target.primitives.clear();
        ctx.DrawingScale = scale;
        Reframe();
        ASSERT_TRUE(DrawCrawlers(ctx, target, kElevationView, false, w, kTestCraneColour));
        const auto lines = Lines();
        // 4 tumbler lines; per track the near belt's outline and its 4 edges,
        // and 10 treads when zoomed in.
        EXPECT_EQ(lines.size(), scale < 0.028 ? 4u + 2u * (8u + 10u) : 4u + 2u * 8u);
    }
}

TEST_F(Crawlers, PlanDrawsTracksBodyAndFramePiecesWithTheirEdges) {
    SetView(kPlanView);
    ASSERT_TRUE(DrawCrawlers(ctx, target, kPlanView, false, w, kTestCraneColour));
    const auto fills = target.Only(PrimitiveKind::FillPolygon);
    // Later fills cover earlier ones, so the colours are checked by index: tracks at the bottom,
    // the body over them, the frame pieces on top.
    ASSERT_EQ(fills.size(), 8u); // two tracks, the body, five frame pieces
    EXPECT_EQ(fills[0].colour, kCrawlerDark);
    EXPECT_EQ(fills[1].colour, kCrawlerDark);
    EXPECT_EQ(fills[2].colour, kCrawlerBody);
    for (std::size_t i = 3; i < 8; ++i)
        EXPECT_EQ(fills[i].colour, kCrawlerFrame);
    // Outlines of tracks and body (4 each), then 3 + 2 + 3 + 2 + 2 frame edges.
    EXPECT_EQ(Lines().size(), 12u + 12u);
}

TEST_F(Crawlers, CadGetsCylindersBeltsFrameAndBody) {
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCrawlers(ctx, cad, kElevationView, false, w, kTestCraneColour));
    // A CAD target takes the 3-D branch, which must leave the flat recording empty; the entities
    // are in the document's blocks.
    EXPECT_TRUE(cad.primitives.empty());
    int cylinders = 0, faces = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            // The comparison adds 1 or 0, so each entity raises at most one counter.
            cylinders += e.kind == CadEntityKind::Cylinder;
            faces += e.kind == CadEntityKind::Face;
        }
    EXPECT_EQ(cylinders, 4);
    EXPECT_EQ(faces, 4 * 6); // two belts, the frame and the body
}

// The tower replaces the undercarriage only with a thickness above zero and the matting flags set,
// so both halves of the test keep the flags and change just the thickness.
TEST_F(Crawlers, ALatticeTowerBaseHidesTheUndercarriage) {
    dims[28] = 10.0f;
    lift.MattingThickness = 10.0f;
    programValues().view.MattingIsLattice = true;
    programValues().view.MattingVisible = true;
    ASSERT_TRUE(DrawCrawlers(ctx, target, kElevationView, false, w, kTestCraneColour));
    EXPECT_TRUE(target.Only(PrimitiveKind::Circle).empty());
    EXPECT_EQ(Lines().size() >= 12u, true); // the tower's edges
    // The tower takes the crane colour, so a line in another colour would mean that part of the
    // undercarriage was still drawn.
    for (const auto& l : Lines())
        EXPECT_EQ(l.colour, kTestCraneColour);

    target.primitives.clear();
    lift.MattingThickness = 0.0f; // no base: the undercarriage whatever the flag says
    ASSERT_TRUE(DrawCrawlers(ctx, target, kElevationView, false, w, kTestCraneColour));
    EXPECT_EQ(target.Only(PrimitiveKind::Circle).size(), 12u);
}

} // namespace
} // namespace veltrano::test
