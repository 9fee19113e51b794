// The whole tower on a recording target: the back-to-front orders by the
// jib's view angle with the cab's two places, the plan's fixed order, the
// jib plain or stepped, its ties, the outer section, the trolley, the cab and
// the counterweight, and a part that fails told once while the rest is drawn.
#include "models/tower300_draw_fixture.h"

#include "models/tower300/draw300_order.h"

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kCrane = test::kTowerTestColour;

struct DrawTower300 : test::TowerDrawTest {
    // Swing for a jib view angle A at carrier angle 0.
    void SwingFor(float A) { t.pose.SwingAngle = A - 180.0f; }
};

int PositionOf(const TowerOrder& o, TowerPart part) {
    for (std::size_t i = 0; i < o.count; ++i)
        if (o.calls[i].part == part) return static_cast<int>(i);
    return -1;
}

TEST_F(DrawTower300, TheJibViewAngleChoosesTheSectorAndTheCabItsPlace) {
    struct Case {
        float A;
        int sector;
    };
    const Case sectors[] = {{180, 1}, {90, 2}, {0, 3}, {-90, 4}, {-180, 4}};
    for (const Case& k : sectors) {
        SwingFor(k.A);
        EXPECT_EQ(TowerViewSector(TowerJibViewAngle(t.ctx)), k.sector) << k.A;
    }
    // Early means among the first parts, before the base; the cab goes with
    // walkway A when entry 41 is 0 or below, with walkway B above 0.
    struct Place {
        float A, d41;
        bool early;
    };
    const Place places[] = {{180, 0, true},   {180, -1, true},   {180, 0.5f, false}, {90, 0, false},
                            {90, 0.5f, true}, {0, 0, false},     {0, 0.5f, true},    {-90, 0, true},
                            {-90, -1, true},  {-90, 0.5f, false}};
    t.D(47) = 1; // a grey cab, to be found among the primitives
    for (const Place& k : places) {
        SCOPED_TRACE(::testing::Message() << "A " << k.A << ", D(41) " << k.d41);
        SwingFor(k.A);
        t.D(41) = k.d41;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        const TowerOrder o = TowerDepthOrder(TowerViewSector(TowerJibViewAngle(t.ctx)), k.d41 > 0);
        EXPECT_EQ(PositionOf(o, TowerPart::Cab) < PositionOf(o, TowerPart::BaseInOrder), k.early);
        ASSERT_TRUE(DrawCrane300(t.ctx, canvas, false));
        const int cab = First(PrimitiveKind::Line, kTowerLightGrey);
        const int arm = First(PrimitiveKind::Box, kTowerArmGrey);
        ASSERT_GE(cab, 0);
        ASSERT_GE(arm, 0);
        EXPECT_EQ(cab < arm, k.early);
        // The trolley first with the jib at the back, last with it in front.
        const int trolleyFirst = First(PrimitiveKind::FillPolygon, kTowerPartGrey);
        const int trolleyLast = Last(PrimitiveKind::FillPolygon, kTowerPartGrey);
        const int lattice = First(PrimitiveKind::Line, kCrane);
        if (k.A > 0) {
            EXPECT_LT(trolleyFirst, lattice);
        } else {
            EXPECT_GT(trolleyLast, Last(PrimitiveKind::Line, kCrane));
            EXPECT_GT(trolleyLast, arm);
        }
        EXPECT_FLOAT_EQ(canvas.DrawWidth, 1.0f);
    }
}

TEST_F(DrawTower300, ThePlanHasOneFixedOrderWithOnlyArmOneCalled) {
    const TowerOrder o = TowerPlanOrder();
    int arms = 0;
    for (const auto& c : o.view())
        if (c.part == TowerPart::BaseArm) {
            ++arms;
            EXPECT_EQ(c.index, 1);
        }
    EXPECT_EQ(arms, 1);
    EXPECT_EQ(o.calls[0].part, TowerPart::SupportPad);
    EXPECT_EQ(o.calls[o.count - 1].part, TowerPart::OuterJib);
    // Whatever the angles, the same primitives in the same order.
    std::vector<std::size_t> counts;
    for (float swing : {0.0f, 90.0f, 200.0f, -45.0f}) {
        t.pose.SwingAngle = swing;
        canvas.primitives.clear();
        Pose(kPlanView);
        ASSERT_TRUE(DrawCrane300(t.ctx, canvas, false));
        counts.push_back(canvas.primitives.size());
        // The whole base from the one call: three segments of four arms.
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerArmGrey),
                  12 + 5); // and the counterweight
    }
    EXPECT_EQ(std::count(counts.begin(), counts.end(), counts[0]), 4);
}

TEST_F(DrawTower300, TheThreeDViewDrawsNoBaseBlock) {
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawCrane300(t.ctx, cad, false));
    const std::size_t without = cad.cadDocument().blocks().size();
    t.lift.MattingThickness = 3.0f;
    cad.cadDocument().ClearScreen();
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawCrane300(t.ctx, cad, false));
    EXPECT_EQ(cad.cadDocument().blocks().size(), without);
    // The trolley is one closed box of six faces.
    EXPECT_EQ(CadFaces(kTowerPartGrey) % 6, 0);
}

TEST_F(DrawTower300, TheJibIsSteppedInElevationOnlyAndItsTiesCountAboveATenth) {
    struct Case {
        float d76;
        bool stepped;
    };
    for (const Case& k : {Case{0.1f, false}, Case{0.2f, true}, Case{-0.5f, true}}) {
        SCOPED_TRACE(k.d76);
        t.D(76) = k.d76;
        t.D(77) = 40, t.D(78) = 50;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerJib(t.ctx, canvas, false));
        const auto& p = page();
        EXPECT_EQ(LineIndex(p.JibChordEnd[1], p.JibStepPoint[1]) >= 0, k.stepped);
        EXPECT_EQ(LineIndex(p.JibChordEnd[1], p.JibChordEnd[5]) >= 0, !k.stepped);
        // The 3-D view always has the plain girder.
        cad.cadDocument().ClearScreen();
        ASSERT_TRUE(DrawTowerJib(t.ctx, cad, false));
        bool straight = false;
        for (const auto& b : cad.cadDocument().blocks())
            for (const auto& e : b.entities)
                straight |= std::fabs(e.coords[0] - p.JibChordEnd[1].x) < 0.01 &&
                            std::fabs(e.coords[3] - p.JibChordEnd[5].x) < 0.01 &&
                            std::fabs(e.coords[4] - p.JibChordEnd[5].y) < 0.01;
        EXPECT_TRUE(straight);
    }
    struct Tie {
        float d74;
        bool drawn;
    };
    for (const Tie& k : {Tie{0.1f, false}, Tie{-5, true}, Tie{0, false}, Tie{30, true}}) {
        SCOPED_TRACE(k.d74);
        t.D(74) = k.d74;
        t.D(76) = 0;
        for (std::int16_t mode : {kElevationViewMode, std::int16_t(2)}) {
            canvas.primitives.clear();
            Pose(mode);
            ASSERT_TRUE(DrawTowerJib(t.ctx, canvas, false));
            const auto& p = page();
            const Point4 apex{(p.TowerHeadTop[5].x + p.TowerHeadTop[6].x) / 2,
                              (p.TowerHeadTop[5].y + p.TowerHeadTop[6].y) / 2,
                              (p.TowerHeadTop[5].z + p.TowerHeadTop[6].z) / 2, 1};
            const int tie = LineIndex(p.JibTiePoint[1], apex);
            EXPECT_EQ(tie >= 0, k.drawn);
            // Before the girder in elevation, after it in plan.
            if (tie >= 0) {
                EXPECT_EQ(tie < First(PrimitiveKind::Line, kCrane), mode == 1);
            }
        }
    }
}

TEST_F(DrawTower300, AnOuterSectionBelowATenthOfAFootIsNotDrawn) {
    for (float length : {0.0f, 0.09f, 0.1f, 16.0f}) {
        SCOPED_TRACE(length);
        t.lift.LuffingJibLength = length;
        t.pose.TrolleyDistance = 50;
        for (std::int16_t mode : {kElevationViewMode, std::int16_t(2)}) {
            canvas.primitives.clear();
            Pose(mode);
            ASSERT_TRUE(DrawOuterJib(t.ctx, canvas, false));
            EXPECT_EQ(canvas.primitives.empty(), length < 0.1f);
        }
        // In plan the forward ties but no strut frame.
        if (length >= 0.1f) {
            const auto& s = page().JibStrut;
            EXPECT_LT(LineIndex(s[1], s[2]), 0);
            EXPECT_GT(Count(PrimitiveKind::Line, kTowerPartGrey), 0);
        }
    }
}

TEST_F(DrawTower300, TheTrolleyShowsTwoFacesAndIsOneBoxInThreeD) {
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTrolley(t.ctx, cad, false));
    ASSERT_EQ(cad.cadDocument().blocks().size(), 1u);
    EXPECT_EQ(cad.cadDocument().blocks()[0].entities.size(), 6u);
    ASSERT_TRUE(DrawTrolley(t.ctx, canvas, false));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 2);
    canvas.primitives.clear();
    Pose(kPlanView);
    ASSERT_TRUE(DrawTrolley(t.ctx, canvas, false));
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 1);
}

TEST_F(DrawTower300, TheCabIsGreyOnlyWhenItsSwitchIsExactlyOne) {
    for (float d47 : {1.0f, 0.999f, 2.0f, 1.0001f}) {
        SCOPED_TRACE(d47);
        t.D(47) = d47;
        const Rgb want = d47 == 1.0f ? kTowerLightGrey : kCrane;
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerCab(t.ctx, canvas, false));
        ASSERT_FALSE(canvas.primitives.empty());
        for (const auto& p : canvas.primitives) {
            if (p.kind == PrimitiveKind::Line) {
                EXPECT_EQ(p.colour, want);
            }
        }
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, want), 3); // rear wall and the two sides
    }
    // The 3-D view: two slabs, three wall faces, the seven window lines.
    Pose(kElevationViewMode);
    ASSERT_TRUE(DrawTowerCab(t.ctx, cad, false));
    EXPECT_EQ(cad.cadDocument().blocks().size(), 2u + 3u + 7u);
}

TEST_F(DrawTower300, TheCounterweightShowsTheFaceAndSideTowardsTheViewer) {
    struct Case {
        float A;
        bool faceTwo;
        bool plusZSide;
    };
    for (const Case& k : {Case{180, true, true}, Case{90, true, false}, Case{0, false, false},
                          Case{-90, false, true}}) {
        SCOPED_TRACE(k.A);
        SwingFor(k.A);
        canvas.primitives.clear();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawTowerCounterweight(t.ctx, canvas, false));
        const auto& c = page().CounterweightOutline;
        // Along the jib the two faces lie apart on the page: the near one is drawn.
        if (k.A == 180 || k.A == 0) {
            const std::size_t o = k.faceTwo ? 10 : 0;
            EXPECT_GE(LineIndex(c[1 + o], c[2 + o]), 0);
            EXPECT_EQ(LineIndex(c[11 - o], c[12 - o]), -1);
        }
        // Across the jib the two sides lie apart: the near one is drawn.
        if (k.A == 90 || k.A == -90) {
            EXPECT_EQ(LineIndex(c[16], c[6]) >= 0, k.plusZSide);
            EXPECT_EQ(LineIndex(c[19], c[9]) >= 0, !k.plusZSide);
        }
        EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kTowerArmGrey), 1 + 5 + 2);
    }
    cad.cadDocument().ClearScreen();
    ASSERT_TRUE(DrawTowerCounterweight(t.ctx, cad, false));
    EXPECT_EQ(CadFaces(kTowerArmGrey), 5 * 6);
}

TEST_F(DrawTower300, TheAxisBlockTurnsWithTheJibInThreeD) {
    t.D(92) = 10, t.D(93) = 4;
    for (float swing : {0.0f, 90.0f, 30.0f}) {
        SCOPED_TRACE(swing);
        t.pose.SwingAngle = swing;
        cad.cadDocument().ClearScreen();
        Pose(kElevationViewMode);
        ASSERT_TRUE(DrawAxisBlock(t.ctx, cad, false));
        ASSERT_EQ(cad.cadDocument().blocks().size(), 1u);
        // The bottom face's first edge runs across the block (its width),
        // the second along it: along the heading.
        const auto& f = cad.cadDocument().blocks()[0].entities[0].coords;
        const double ax = f[3] - f[0], az = f[5] - f[2];
        const double bx = f[6] - f[3], bz = f[8] - f[5];
        EXPECT_NEAR(std::hypot(ax, az), 4 / t.ctx.DrawingScale, 0.5);
        EXPECT_NEAR(std::hypot(bx, bz), 10 / t.ctx.DrawingScale, 0.5);
        const double a = swing * 3.141592654 / 180.0;
        EXPECT_NEAR(std::fabs(bx * std::sin(a) + bz * std::cos(a)), 0.0, 0.5);
    }
}

TEST_F(DrawTower300, APartThatFailsIsToldOnceAndTheRestIsDrawn) {
    // A crane file whose list ends before the outer section's tie entries.
    t.dims.resize(241);
    t.dims[0] = 240;
    t.lift.LuffingJibLength = 16.0f;
    t.lift.CraneFileName = "ShortTowerList.cfg";
    DataReport report;
    t.ctx.Messages = &report;
    for (std::int16_t mode : {kElevationViewMode, std::int16_t(2)}) {
        for (int round = 0; round < 2; ++round) {
            canvas.primitives.clear();
            canvas.DrawWidth = 5.0f;
            Pose(mode);
            const Status s = DrawCrane300(t.ctx, canvas, false);
            if (mode == kElevationViewMode) {
                ASSERT_FALSE(s);
                EXPECT_NE(s.error().description.find("outer jib section"), std::string::npos);
                EXPECT_NE(s.error().description.find("244"), std::string::npos);
            }
            // The trolley, counterweight and arms are drawn all the same.
            EXPECT_GT(Count(PrimitiveKind::FillPolygon, kTowerPartGrey), 0);
            EXPECT_GT(Count(PrimitiveKind::FillPolygon, kTowerArmGrey), 0);
            EXPECT_FLOAT_EQ(canvas.DrawWidth, 1.0f);
        }
    }
    // Reported once for the caller to show, and shown by nobody here.
    int told = 0;
    for (const auto& m : report.Messages)
        told += m.Text.find("outer jib section") != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST_F(DrawTower300, TheCabAndCounterweightAreSetUpOnTheSlewingFrame) {
    Pose(kElevationViewMode);
    const auto& s = t.model.ScaledDimensions;
    const auto& cab = t.model.Tower.Model.CabCorner;
    EXPECT_FLOAT_EQ(cab[1].x, s[44]);
    EXPECT_FLOAT_EQ(cab[1].y, s[37]);
    EXPECT_FLOAT_EQ(cab[1].z, s[41] + s[42]);
    EXPECT_FLOAT_EQ(cab[10].y, s[38]);
    EXPECT_FLOAT_EQ(cab[16].x, s[45]);
    EXPECT_FLOAT_EQ(cab[16].y, s[37] + s[46]);
    EXPECT_FLOAT_EQ(cab[16].z, s[41]);
    const auto& cw = t.model.Tower.Model.CounterweightOutline;
    EXPECT_FLOAT_EQ(cw[3].x, s[201] + s[204]);
    EXPECT_FLOAT_EQ(cw[3].z, -s[209]);
    EXPECT_FLOAT_EQ(cw[8].x, s[201]);
    EXPECT_FLOAT_EQ(cw[8].z, s[207]);
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(cw[i].y, s[200]);
        EXPECT_FLOAT_EQ(cw[i + 10].y, s[200] + s[202]);
        EXPECT_FLOAT_EQ(cw[i + 10].x, cw[i].x);
        EXPECT_EQ(cw[i].w, 1.0f);
    }
    // Posed, they turn with the swing: the counterweight lies on the far side
    // of the mast from the jib.
    const auto& pg = t.model.Tower.Page;
    const float mast = pg.MastCorner[5].x / 2 + pg.MastCorner[7].x / 2;
    EXPECT_LT((pg.CounterweightOutline[3].x - mast) * (pg.JibChordEnd[7].x - mast), 0);
}

TEST_F(DrawTower300, ANotPosedTowerIsNotDrawn) {
    Pose(kElevationViewMode);
    t.model.GeometryValid = false;
    EXPECT_FALSE(DrawCrane300(t.ctx, canvas, false));
    EXPECT_TRUE(canvas.primitives.empty());
}

} // namespace
} // namespace veltrano
