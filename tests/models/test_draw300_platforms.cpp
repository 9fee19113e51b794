// What the side walkway, box part and railed platform drawers of the tower
// send to a recording canvas and a CAD target: which walkways are drawn and
// how, the box part's colour codes, wall and face styles in every view, the
// platform's railings, far end and side flags, codes that are no 16-bit
// number, and the slewing frame drawn back to front at four swings.
#include "models/tower300_draw_fixture.h"

#include "models/tower300/draw300_order.h"

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kCrane = test::kTowerTestColour;
constexpr std::int16_t kPlan = 2;

struct DrawSlewingFrameParts : test::TowerDrawTest {
    void SetUp() override {
        TowerDrawTest::SetUp();
        // A heading off the axes, so that no two edges of a part fall on
        // one line in elevation or plan.
        t.pose.CarrierAngle = -10.0f;
    }
    // Swing for a jib view angle A.
    void ViewAngle(float A) { t.pose.SwingAngle = A - 180.0f - t.pose.CarrierAngle; }
    void Clear() {
        canvas.primitives.clear();
        cad.cadDocument().ClearScreen();
    }
    std::vector<CadEntity> Cad(CadEntityKind kind) const {
        std::vector<CadEntity> out;
        for (const auto& b : cad.cadDocument().blocks())
            for (const auto& e : b.entities)
                if (e.kind == kind) out.push_back(e);
        return out;
    }
    // The polygon a fill of four page points gives on this canvas.
    std::vector<double> FillOf(const Point4& a, const Point4& b, const Point4& c, const Point4& d) {
        RecordingTarget scratch;
        WindowValues w;
        SetupDrawingScale(&scratch, false, w);
        const bool elev = t.ctx.ViewMode == kElevationViewMode;
        auto v = [&](const Point4& p) { return elev ? p.y : p.z; };
        EXPECT_TRUE(FillPolygonGdi(&scratch, w,
                                   Polygon4Points(a.x, v(a), b.x, v(b), c.x, v(c), d.x, v(d)),
                                   false, 0, 1, false, kBlack));
        std::vector<double> out;
        for (const auto& p : scratch.primitives)
            if (p.kind == PrimitiveKind::FillPolygon)
                for (std::size_t i = 0; i < p.xs.size(); ++i) {
                    out.push_back(p.xs[i]);
                    out.push_back(p.ys[i]);
                }
        return out;
    }
    // What is drawn in any colour but the black of outlines.
    int NotBlack() const {
        int n = 0;
        for (const auto& p : canvas.primitives)
            n += p.colour != kBlack;
        return n;
    }
    std::vector<std::vector<double>> Fills() const {
        std::vector<std::vector<double>> out;
        for (const auto& p : canvas.primitives) {
            if (p.kind != PrimitiveKind::FillPolygon) continue;
            std::vector<double> xy;
            for (std::size_t i = 0; i < p.xs.size(); ++i) {
                xy.push_back(p.xs[i]);
                xy.push_back(p.ys[i]);
            }
            out.push_back(xy);
        }
        return out;
    }
    const Point4* B(int part) {
        return &page().BoxPartBottom[static_cast<std::size_t>(4 * part - 4)];
    }
    const Point4* T(int part) { return &page().BoxPartTop[static_cast<std::size_t>(4 * part - 4)]; }
    const Point4* R(int n) {
        return &page().RailedPlatformRailTop[static_cast<std::size_t>(4 * n - 4)];
    }
    const Point4* P(int n) {
        return &page().RailedPlatformDeck[static_cast<std::size_t>(4 * n - 4)];
    }
    const Point4* U(int n) {
        return &page().RailedPlatformBase[static_cast<std::size_t>(4 * n - 4)];
    }
};

// The lowest and highest page y of the first six faces (one box).
std::pair<double, double> HeightSpan(const std::vector<CadEntity>& faces) {
    double lo = 1e9, hi = -1e9;
    for (std::size_t f = 0; f < 6 && f < faces.size(); ++f)
        for (std::size_t c = 0; c < 4; ++c) {
            lo = std::min(lo, faces[f].coords[3 * c + 1]);
            hi = std::max(hi, faces[f].coords[3 * c + 1]);
        }
    return {lo, hi};
}

bool SamePrimitives(const std::vector<RecordedPrimitive>& a,
                    const std::vector<RecordedPrimitive>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].xs != b[i].xs || a[i].ys != b[i].ys ||
            a[i].colour != b[i].colour || a[i].width != b[i].width)
            return false;
    return true;
}

// ---- Side walkways ---------------------------------------------------------

TEST_F(DrawSlewingFrameParts, AWalkwayWithoutWidthIsDrawnInNoView) {
    for (float width : {0.0f, -1.0f}) {
        t.D(111) = width;
        t.D(116) = width;
        for (std::int16_t mode : {kElevationViewMode, kPlan}) {
            Clear();
            Pose(mode);
            ASSERT_TRUE(DrawWalkwayA(t.ctx, canvas, false));
            ASSERT_TRUE(DrawWalkwayB(t.ctx, canvas, false));
            ASSERT_TRUE(DrawWalkwayA(t.ctx, cad, false));
            ASSERT_TRUE(DrawWalkwayB(t.ctx, cad, false));
            EXPECT_TRUE(canvas.primitives.empty()) << width;
            EXPECT_EQ(cad.cadDocument().entityCount(), 0u) << width;
        }
    }
}

TEST_F(DrawSlewingFrameParts, AWalkwayIsTwelveEdgesInElevationAndItsFloorInPlan) {
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawWalkwayA(t.ctx, canvas, false));
    ASSERT_EQ(canvas.primitives.size(), 12u);
    const auto& C = page().WalkwayACorner;
    const auto& Rt = page().WalkwayARailTop;
    for (const auto& p : canvas.primitives) {
        EXPECT_EQ(p.kind, PrimitiveKind::Line);
        EXPECT_EQ(p.colour, kTowerPartGrey);
        // 0.2 x 0.35 ft / (1/52 ft) x 0.75
        EXPECT_NEAR(p.width, 0.2 * 0.35 * 52 * 0.75, 1e-3);
    }
    // The inner side is drawn like the others here.
    EXPECT_EQ(LineIndex(C[3], C[4]), 2);
    EXPECT_EQ(LineIndex(Rt[3], Rt[4]), 10);
    EXPECT_EQ(LineIndex(C[1], Rt[1]), 4);

    // A thin line factor gives lines one wide.
    Clear();
    t.ctx.LineWidthFactor = 0.01f;
    ASSERT_TRUE(DrawWalkwayB(t.ctx, canvas, false));
    for (const auto& p : canvas.primitives)
        EXPECT_FLOAT_EQ(p.width, 1.0f);

    // In plan only the floor with its black outline, whatever the rail height.
    Clear();
    t.D(112) = 0.0f;
    Pose(kPlan);
    ASSERT_TRUE(DrawWalkwayA(t.ctx, canvas, false));
    ASSERT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 1);
    EXPECT_EQ(NotBlack(), 1);
    EXPECT_EQ(Fills()[0], FillOf(C[1], C[2], C[3], C[4]));
}

TEST_F(DrawSlewingFrameParts, InThreeDAWalkwayIsOpenTowardsTheSectionOnAQuarterFootFloor) {
    for (double scale : {1.0 / 52.0, 1.0 / 13.0}) {
        SCOPED_TRACE(scale);
        t.ctx.DrawingScale = scale;
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawWalkwayA(t.ctx, cad, false));
        ASSERT_TRUE(DrawWalkwayB(t.ctx, cad, false));
        const auto lines = Cad(CadEntityKind::Line);
        ASSERT_EQ(lines.size(), 20u);
        auto has = [&](std::size_t from, std::size_t to, const Point4& a, const Point4& b) {
            for (std::size_t i = from; i < to; ++i) {
                const auto& c = lines[i].coords;
                auto at = [&](std::size_t k, const Point4& p) {
                    return std::fabs(c[k] - p.x) < 1e-3 && std::fabs(c[k + 1] - p.y) < 1e-3 &&
                           std::fabs(c[k + 2] - p.z) < 1e-3;
                };
                if ((at(0, a) && at(3, b)) || (at(0, b) && at(3, a))) return true;
            }
            return false;
        };
        const auto& A = page().WalkwayACorner;
        const auto& Ar = page().WalkwayARailTop;
        const auto& Bc = page().WalkwayBCorner;
        const auto& Br = page().WalkwayBRailTop;
        EXPECT_FALSE(has(0, 10, A[3], A[4]));
        EXPECT_FALSE(has(0, 10, Ar[3], Ar[4]));
        EXPECT_TRUE(has(0, 10, A[1], A[2]));
        EXPECT_TRUE(has(0, 10, Ar[4], Ar[1]));
        EXPECT_FALSE(has(10, 20, Bc[1], Bc[2]));
        EXPECT_FALSE(has(10, 20, Br[1], Br[2]));
        EXPECT_TRUE(has(10, 20, Bc[3], Bc[4]));
        for (const auto& l : lines)
            EXPECT_EQ(l.colour, kTowerPartGrey);
        // Each floor a closed slab reaching 0.125 ft above and below it.
        const auto faces = Cad(CadEntityKind::Face);
        ASSERT_EQ(faces.size(), 12u);
        const auto [lo, hi] = HeightSpan(faces);
        EXPECT_NEAR((A[1].y - lo) * scale, 0.125, 1e-4);
        EXPECT_NEAR((hi - A[1].y) * scale, 0.125, 1e-4);
    }
}

// ---- Box parts -------------------------------------------------------------

TEST_F(DrawSlewingFrameParts, WallStyleThreeDrawsNothingAnywhere) {
    // And a style no 16-bit number can hold is no style either.
    for (float wall : {3.0f, 1e6f, -40000.0f})
        for (float face : {0.0f, 1.0f, 2.0f}) {
            SCOPED_TRACE(::testing::Message() << wall << " " << face);
            t.D(138) = wall;
            t.D(139) = face;
            for (std::int16_t mode : {kElevationViewMode, kPlan}) {
                Clear();
                Pose(mode);
                ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
                ASSERT_TRUE(DrawTowerBoxPart(t.ctx, cad, false, 1));
                EXPECT_TRUE(canvas.primitives.empty());
                EXPECT_EQ(cad.cadDocument().entityCount(), 0u);
            }
        }
}

TEST_F(DrawSlewingFrameParts, SolidWallsWithFaceStyleThree) {
    for (float face : {3.0f, 1e9f}) {
        t.D(138) = 0.0f;
        t.D(139) = face;
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, cad, false, 1));
        EXPECT_EQ(cad.cadDocument().entityCount(), 0u);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kCrane), 2);
        EXPECT_EQ(NotBlack(), 2);
        Clear();
        Pose(kPlan);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kCrane), 4);
        EXPECT_EQ(NotBlack(), 4);
    }
}

TEST_F(DrawSlewingFrameParts, ColourCodesRoundToTheEvenNeighbour) {
    struct Case {
        float code;
        Rgb colour;
    };
    t.D(138) = 0.0f;
    for (const Case& k :
         {Case{1.0f, kTowerLightGrey}, Case{1.5f, kTowerPartGrey}, Case{2.5f, kTowerPartGrey},
          Case{0.5f, kCrane}, Case{3.0f, kCrane}, Case{0.6f, kTowerLightGrey},
          Case{40000.0f, kCrane}, Case{-1e7f, kCrane}}) {
        SCOPED_TRACE(k.code);
        t.D(131) = k.code;
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, k.colour), 2);
    }
}

TEST_F(DrawSlewingFrameParts, TheWallsFacingTheViewerFollowTheViewAngle) {
    struct Case {
        float A;
        int walls[2][4]; // corners: 1..4 bottom, 5..8 top
    };
    const Case cases[] = {
        {180, {{3, 4, 8, 7}, {4, 1, 5, 8}}}, {90, {{4, 1, 5, 8}, {1, 2, 6, 5}}},
        {45, {{4, 1, 5, 8}, {1, 2, 6, 5}}},  {0, {{1, 2, 6, 5}, {2, 3, 7, 6}}},
        {-90, {{2, 3, 7, 6}, {3, 4, 8, 7}}}, {-180, {{2, 3, 7, 6}, {3, 4, 8, 7}}}};
    t.D(138) = 0.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.A);
        ViewAngle(k.A);
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
        auto c = [&](int i) -> const Point4& { return i <= 4 ? B(1)[i] : T(1)[i - 4]; };
        const auto fills = Fills();
        ASSERT_EQ(fills.size(), 2u);
        for (int w = 0; w < 2; ++w) {
            const int* q = k.walls[w];
            EXPECT_EQ(fills[static_cast<std::size_t>(w)],
                      FillOf(c(q[0]), c(q[1]), c(q[2]), c(q[3])))
                << "wall " << w;
        }
        // The railed platforms show the same walls of their deck boxes.
        Clear();
        ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 1, true, false));
        auto u = [&](int i) -> const Point4& { return i <= 4 ? U(1)[i] : P(1)[i - 4]; };
        const auto walls = Fills();
        ASSERT_EQ(walls.size(), 2u);
        for (int w = 0; w < 2; ++w) {
            const int* q = k.walls[w];
            EXPECT_EQ(walls[static_cast<std::size_t>(w)],
                      FillOf(u(q[0]), u(q[1]), u(q[2]), u(q[3])));
        }
    }
}

TEST_F(DrawSlewingFrameParts, HiddenLatticeLinesMakeALacedPartAnOpenFrame) {
    for (float face : {0.0f, 1.0f, 2.0f})
        for (std::int16_t mode : {kElevationViewMode, kPlan}) {
            SCOPED_TRACE(::testing::Message() << face << " " << mode);
            t.D(139) = face;
            std::vector<RecordedPrimitive> canvasOf[3];
            std::size_t cadOf[3] = {};
            for (int wall : {1, 2}) {
                t.D(138) = static_cast<float>(wall);
                Clear();
                Pose(mode);
                ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
                ASSERT_TRUE(DrawTowerBoxPart(t.ctx, cad, false, 1));
                canvasOf[wall] = canvas.primitives;
                cadOf[wall] = cad.cadDocument().entityCount();
            }
            EXPECT_TRUE(SamePrimitives(canvasOf[1], canvasOf[2]));
            EXPECT_EQ(cadOf[1], cadOf[2]);
            // An open frame is its twelve edges (plus the slabs of closed
            // faces in 3-D).
            EXPECT_EQ(canvasOf[2].size(), 12u);
        }
    // With the lacing shown, the laced part has more lines than the frame.
    prefs().HideLatticeLines = false;
    t.D(139) = 2.0f;
    std::size_t lines[3] = {};
    for (int wall : {1, 2}) {
        t.D(138) = static_cast<float>(wall);
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
        lines[wall] = canvas.primitives.size();
    }
    EXPECT_GT(lines[1], lines[2]);
    EXPECT_EQ(lines[2], 12u);
}

TEST_F(DrawSlewingFrameParts, InThreeDTheStylesGiveABoxFacesOrPlates) {
    struct Case {
        float wall, face;
        std::size_t faces, lines;
    };
    // Solid and closed: one box. Solid walls with open faces: four faces and
    // the edges. A frame with closed faces: two plates and the edges. Open:
    // the edges.
    for (const Case& k :
         {Case{0, 0, 6, 0}, Case{0, 2, 4, 12}, Case{0, 1, 4, 12}, Case{2, 0, 12, 12},
          Case{1, 0, 12, 12}, Case{2, 2, 0, 12}, Case{2, 1, 0, 12}}) {
        SCOPED_TRACE(::testing::Message() << k.wall << " " << k.face);
        t.D(138) = k.wall;
        t.D(139) = k.face;
        Clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerBoxPart(t.ctx, cad, false, 1));
        EXPECT_EQ(Cad(CadEntityKind::Face).size(), k.faces);
        EXPECT_EQ(Cad(CadEntityKind::Line).size(), k.lines);
        if (k.wall > 0 && k.face == 0) {
            // Plates 0.125 drawing units thick, centred on bottom and top.
            const auto [lo, hi] = HeightSpan(Cad(CadEntityKind::Face));
            EXPECT_NEAR(hi - lo, 0.125, 1e-4);
            EXPECT_NEAR((hi + lo) / 2, B(1)[1].y, 1e-3);
        }
    }
    // The sample's second part is a solid ridge: a closed box whose top has
    // no area.
    Clear();
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerBoxPart(t.ctx, cad, false, 2));
    const auto faces = Cad(CadEntityKind::Face);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(faces[1].colour, kTowerLightGrey);
    // The second face of the box is the top, T1 T2 T3 T4, with T1 = T4 and
    // T2 = T3.
    const auto& top = faces[1].coords;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(top[i], top[9 + i], 1e-3);
        EXPECT_NEAR(top[3 + i], top[6 + i], 1e-3);
    }
}

TEST_F(DrawSlewingFrameParts, InPlanSolidPartsShowBottomWallsAndTop) {
    t.D(138) = 0.0f;
    t.D(139) = 0.0f;
    Pose(kPlan);
    ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kCrane), 6);
    const auto fills = Fills();
    EXPECT_EQ(fills.front(), FillOf(B(1)[1], B(1)[2], B(1)[3], B(1)[4]));
    EXPECT_EQ(fills.back(), FillOf(T(1)[1], T(1)[2], T(1)[3], T(1)[4]));
    // Laced faces: the four walls, then the top's outline at the line width.
    Clear();
    t.D(139) = 1.0f;
    Pose(kPlan);
    ASSERT_TRUE(DrawTowerBoxPart(t.ctx, canvas, false, 1));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kCrane), 4);
    const auto top = Lines(kCrane);
    ASSERT_EQ(top.size(), 4u);
    for (const auto& l : top)
        EXPECT_NEAR(l.width, 0.2 * 0.35 * 52, 1e-3);
    EXPECT_GT(First(PrimitiveKind::Line, kCrane), Last(PrimitiveKind::FillPolygon, kCrane));
    EXPECT_GE(LineIndex(T(1)[1], T(1)[2]), 0);
}

// ---- Railed platforms ------------------------------------------------------

TEST_F(DrawSlewingFrameParts, TheFarEndIsAnEndRailOrJoinsTheNextPlatform) {
    struct Case {
        const char* name;
        float endSwitch;  // platform 2's
        float nextLength; // platform 3's
        bool endRail, joined;
    };
    const Case cases[] = {
        {"end switch 1", 1.0f, 17.0f, true, false},
        {"end switch 0", 0.0f, 17.0f, false, true},
        {"end switch 0.999", 0.999f, 17.0f, false, true},
        {"end switch 0, short next platform", 0.0f, 0.01f, false, true},
        // Nothing to join: the end is closed rather than railed to the mast top.
        {"end switch 0, next platform of no length", 0.0f, 0.0f, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        t.D(178) = k.endSwitch;
        t.D(185) = k.nextLength;
        t.D(180) = 1.0f; // the next platform's own entries play no part
        for (std::int16_t mode : {kElevationViewMode}) {
            Clear();
            Pose(mode);
            ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 2, true, true));
            EXPECT_EQ(LineIndex(R(2)[1], R(2)[4]) >= 0, k.endRail);
            EXPECT_EQ(LineIndex(R(2)[1], R(3)[2]) >= 0, k.joined);
            EXPECT_EQ(LineIndex(R(2)[4], R(3)[3]) >= 0, k.joined);
            // Railings: 3 lines a side; the far end 1 or 2.
            EXPECT_EQ(static_cast<int>(Lines(kTowerPartGrey).size()), 6 + (k.joined ? 2 : 1));
        }
    }
    // Platform 4 with any end switch but 1 is open at its far end.
    t.D(198) = 0.0f;
    Clear();
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 4, true, true));
    EXPECT_EQ(Lines(kTowerPartGrey).size(), 6u);
    EXPECT_LT(LineIndex(R(4)[1], R(4)[4]), 0);
}

TEST_F(DrawSlewingFrameParts, InThreeDTheSideFlagsSplitTheRailings) {
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawRailedPlatform(t.ctx, cad, false, 1, false, true));
    EXPECT_EQ(Cad(CadEntityKind::Line).size(), 3u);
    EXPECT_TRUE(Cad(CadEntityKind::Face).empty());
    Clear();
    ASSERT_TRUE(DrawRailedPlatform(t.ctx, cad, false, 1, true, false));
    // Railing A, the two joining rails, the deck plate and the deck box.
    EXPECT_EQ(Cad(CadEntityKind::Line).size(), 5u);
    const auto faces = Cad(CadEntityKind::Face);
    ASSERT_EQ(faces.size(), 12u);
    const auto [lo, hi] = HeightSpan(faces);
    EXPECT_NEAR(hi - lo, 0.01, 1e-3);
    EXPECT_NEAR((hi + lo) / 2, P(1)[1].y, 1e-3);
}

TEST_F(DrawSlewingFrameParts, InElevationEveryCallDrawsTheFarEndAndTheBoxWalls) {
    t.D(170) = 2.0f; // a dark box
    t.D(171) = 1.0f; // under a light deck and railings
    Pose(kElevationViewMode);
    for (auto [a, b] : {std::pair{true, false}, {false, true}}) {
        Clear();
        ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 2, a, b));
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 2);
        EXPECT_EQ(Lines(kTowerLightGrey).size(), 4u); // one railing and the end rail
        EXPECT_GE(LineIndex(R(2)[1], R(2)[4]), 0);
        EXPECT_EQ(LineIndex(P(2)[1], R(2)[1]) >= 0, a);
        EXPECT_EQ(LineIndex(P(2)[3], R(2)[3]) >= 0, b);
        for (const auto& p : Lines(kTowerLightGrey))
            EXPECT_NEAR(p.width, 0.2 * 0.35 * 52 * 0.75, 1e-3);
    }
    // In plan the deck rectangle in the deck colour only.
    Clear();
    Pose(kPlan);
    ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 2, true, true));
    EXPECT_EQ(NotBlack(), 1);
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerLightGrey), 1);
    EXPECT_EQ(Fills()[0], FillOf(P(2)[1], P(2)[2], P(2)[3], P(2)[4]));
}

TEST_F(DrawSlewingFrameParts, PlatformCodesThatFitNoSixteenBitsAreTheLatticeColour) {
    t.D(160) = 1e6f;
    t.D(161) = -33000.0f;
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 1, true, true));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kCrane), 2);
    EXPECT_EQ(Lines(kCrane).size(), 8u);
}

TEST_F(DrawSlewingFrameParts, FlatAndBackwardPartsDrawNoNaN) {
    t.D(169) = 0.0f;   // rails on the deck
    t.D(176) = 0.0f;   // deck on the underside
    t.D(185) = -17.0f; // a backward platform
    t.D(137) = -6.0f;  // a box part of negative width
    t.D(136) = 0.0f;   // and no height
    t.D(118) = 0.0f;
    t.D(112) = 0.0f;
    for (std::int16_t mode : {kElevationViewMode, kPlan}) {
        Clear();
        Pose(mode);
        ASSERT_TRUE(DrawCrane300(t.ctx, canvas, false));
        ASSERT_TRUE(DrawCrane300(t.ctx, cad, false));
        for (const auto& p : canvas.primitives) {
            for (double x : p.xs)
                EXPECT_TRUE(std::isfinite(x));
            for (double y : p.ys)
                EXPECT_TRUE(std::isfinite(y));
        }
        for (const auto& b : cad.cadDocument().blocks())
            for (const auto& e : b.entities)
                for (double v : e.coords)
                    EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(DrawSlewingFrameParts, AShortListLeavesTheMissingPartsOutAndSaysWhy) {
    t.dims.resize(190);
    t.dims[0] = 189;
    Pose(kElevationViewMode);
    const Status s = DrawRailedPlatform(t.ctx, canvas, false, 4, true, true);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("railed platform"), std::string::npos);
    EXPECT_NE(s.error().description.find("190"), std::string::npos);
    EXPECT_TRUE(canvas.primitives.empty());
    // Platform 3 has nothing to join: its end is closed.
    t.D(188) = 0.0f;
    EXPECT_TRUE(DrawRailedPlatform(t.ctx, canvas, false, 3, true, true));
    EXPECT_GE(LineIndex(R(3)[1], R(3)[4]), 0);
}

// ---- The slewing frame in depth order --------------------------------------

// Swings 0, 90, 180 and 270 at carrier angle -10 put the jib's view angle
// in sectors 1, 4, 3 and 2. The walkway at the back comes before the slewing
// section and the other after it; each platform's railing at the back comes
// before the counterweight and the other after it; box part 1 goes before
// box part 2 with the counter-jib at the back.
TEST_F(DrawSlewingFrameParts, DrawnBackToFrontAtFourSwings) {
    struct Case {
        float swing;
        int sector;
        bool walkwayAFirst, railingAFirst, box1First;
    };
    const Case cases[] = {{0, 1, true, true, true},
                          {90, 4, true, true, false},
                          {180, 3, false, false, false},
                          {270, 2, false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.swing);
        t.pose.SwingAngle = k.swing;
        t.D(47) = 0.0f; // the cab in the lattice colour: box part 2 alone is light grey
        Clear();
        Pose(kElevationViewMode);
        EXPECT_EQ(TowerViewSector(TowerJibViewAngle(t.ctx)), k.sector);
        ASSERT_TRUE(DrawCrane300(t.ctx, canvas, false));
        const int section =
            LineIndex(page().SlewingSectionCorner[1], page().SlewingSectionCorner[2]);
        const int walkA = LineIndex(page().WalkwayACorner[1], page().WalkwayACorner[2]);
        const int walkB = LineIndex(page().WalkwayBCorner[1], page().WalkwayBCorner[2]);
        ASSERT_GE(section, 0);
        ASSERT_GE(walkA, 0);
        ASSERT_GE(walkB, 0);
        EXPECT_EQ(walkA < section, k.walkwayAFirst);
        EXPECT_EQ(walkB < section, !k.walkwayAFirst);
        // The counterweight's fills: the last in its grey with the counter-jib
        // at the back, the first in front of the base's.
        const int weight = k.sector <= 2 ? Last(PrimitiveKind::FillPolygon, kTowerArmGrey)
                                         : First(PrimitiveKind::FillPolygon, kTowerArmGrey);
        ASSERT_GE(weight, 0);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const int a = LineIndex(P(n)[1], R(n)[1]);
            const int b = LineIndex(P(n)[3], R(n)[3]);
            ASSERT_GE(a, 0);
            ASSERT_GE(b, 0);
            EXPECT_EQ(a < weight, k.railingAFirst);
            EXPECT_EQ(b < weight, !k.railingAFirst);
        }
        // Platform 1 before 4 with the counter-jib at the back (1 and 2).
        EXPECT_EQ(LineIndex(P(1)[1], R(1)[1]) < LineIndex(P(4)[1], R(4)[1]), k.sector <= 2);
        const int box1 = LineIndex(B(1)[1], T(1)[1]);
        ASSERT_GE(box1, 0);
        const int box2 = First(PrimitiveKind::FillPolygon, kTowerLightGrey);
        ASSERT_GE(box2, 0);
        EXPECT_EQ(box1 < box2, k.box1First);
    }
}

TEST_F(DrawSlewingFrameParts, ThePlanDrawsEveryPartOnceInItsPlace) {
    Pose(kPlan);
    ASSERT_TRUE(DrawCrane300(t.ctx, canvas, false));
    // Both walkway floors, then the four decks, in this order.
    const auto& WA = page().WalkwayACorner;
    const auto& WB = page().WalkwayBCorner;
    const auto fills = Fills();
    auto at = [&](const std::vector<double>& f) {
        return static_cast<int>(std::find(fills.begin(), fills.end(), f) - fills.begin());
    };
    const int a = at(FillOf(WA[1], WA[2], WA[3], WA[4]));
    const int b = at(FillOf(WB[1], WB[2], WB[3], WB[4]));
    ASSERT_LT(a, static_cast<int>(fills.size()));
    ASSERT_LT(b, static_cast<int>(fills.size()));
    EXPECT_LT(a, b);
    int previous = b;
    for (int n = 1; n <= 4; ++n) {
        const int deck = at(FillOf(P(n)[1], P(n)[2], P(n)[3], P(n)[4]));
        ASSERT_LT(deck, static_cast<int>(fills.size())) << n;
        EXPECT_GT(deck, previous) << n;
        previous = deck;
    }
}

} // namespace
} // namespace veltrano
