// What the type-129 drawer sends to a recording target: the two painter's
// orders its heading selects, the parts each part style, layout and rigging
// draws, the fixed plan order, the 3-D steps on the CAD document, and nothing
// for a crane that is not posed.
#include "models/crane129_fixture.h"

#include "cranedata/crane_choice.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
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

struct Draw129 : ::testing::Test {
    test::TestEnv env;
    test::Crane129 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        c.lift.FixedJibLength = 20;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel129(c.ctx));
    }
    void Draw() {
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane129(c.ctx, target, false));
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }

    // Index of the first line between the two page points (either way round)
    // in the colour, or -1.
    int LineIndex(const Point4& a, const Point4& b, Rgb colour) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        const double ay = Elevation() ? a.y : a.z, by = Elevation() ? b.y : b.z;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line || p.colour != colour) continue;
            const bool fwd =
                near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
            const bool back =
                near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
            if (fwd || back) return static_cast<int>(i);
        }
        return -1;
    }
    const LatticeCranePoints& q() const { return c.pts(); }
    int Frame() const { return LineIndex(q().MastFootLeftPage, q().MastTopLeftPage, kCrane); }
    int BoomChord() const {
        return LineIndex(TablePoint(q().BoomPage, BoomChordTopLeftButt),
                         TablePoint(q().BoomPage, BoomChordTopLeftHead), kCrane);
    }
    int LuffingChord() const {
        return LineIndex(TablePoint(q().BoomTipPage, JibChordTopLeftButt),
                         TablePoint(q().BoomTipPage, JibChordTopLeftHead), kCrane);
    }
    int TopJibChord() const {
        return LineIndex(TablePoint(q().LuffingHeadJibPage, JibChordTopLeftButt),
                         TablePoint(q().LuffingHeadJibPage, JibChordTopLeftHead), kCrane);
    }
    int House() const {
        const Point4 a = TablePoint(q().UpperWorksPage, TailBoxFrontLowLeft);
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01)
                return static_cast<int>(i);
        }
        return -1;
    }
    int TipBar() const {
        return LineIndex(c.model.Sheaves.HeadSheavePoints.Page[0],
                         c.model.Sheaves.HeadSheavePoints.Page[1], kCrane);
    }
    int Pendant() const { return LineIndex(q().MastTopLeftPage, q().BoomHeadTopLeftPage, kBlack); }
    int BackstayToFoot() const {
        return LineIndex(q().BoomFootPinLeftPage, q().BoomHeadFrameTopPage[0], kBlack);
    }
    int BackstayToFrame() const {
        return LineIndex(q().MastTopLeftPage, q().BoomHeadFrameTopPage[0], kBlack);
    }
    int TopJibBackstay() const {
        return LineIndex(q().JibBackstayAnchorLeftPage, q().JibStrutTopLeftPage, kBlack);
    }
    int TopJibForestay() const {
        return LineIndex(q().LuffingHeadJibTipPinRightPage, q().JibStrutTopRightPage, kBlack);
    }
};

// Above 0 the upper works come first and the boom, the jibs and the sheaves
// last; at or below 0 (and at -180) the other way round, with both sheave
// bars.
TEST_F(Draw129, ElevationOrderFollowsTheSignOfTheHeading) {
    struct Case {
        float carrier, swing;
        bool boomInFront;
    };
    for (const Case& k : {Case{0, 45, true}, Case{0, 180, true}, Case{0, 0, false},
                          Case{-90, -90, false}, Case{200, -50, true}, Case{30, -100, false}}) {
        for (float topJib : {0.0f, 20.0f}) {
            SCOPED_TRACE(::testing::Message()
                         << k.carrier << " + " << k.swing << ", top jib " << topJib);
            c.lift.FixedJibLength = topJib;
            Pose(kElevationView, k.carrier, k.swing);
            Draw();
            const int frame = Frame(), house = House(), boom = BoomChord();
            const int luffing = LuffingChord(), top = TopJibChord();
            ASSERT_GE(frame, 0);
            ASSERT_GE(house, 0);
            ASSERT_GE(boom, 0);
            ASSERT_GE(luffing, 0);
            EXPECT_EQ(top >= 0, topJib != 0);
            // The tip sheaves stand apart only without a top jib.
            const int tipBar = topJib == 0 ? TipBar() : -2;
            if (k.boomInFront) {
                EXPECT_LT(frame, house);
                EXPECT_LT(house, boom);
                EXPECT_LT(boom, luffing);
                if (topJib != 0) {
                    EXPECT_LT(luffing, top);
                }
                if (topJib == 0) {
                    EXPECT_EQ(tipBar, -1);
                }
            } else {
                if (topJib != 0) {
                    EXPECT_LT(top, luffing);
                }
                EXPECT_LT(luffing, boom);
                EXPECT_LT(boom, frame);
                EXPECT_LT(frame, house);
                if (topJib == 0) {
                    EXPECT_GT(tipBar, boom);
                }
            }
            EXPECT_EQ(target.DrawWidth, 1.0f);
        }
    }
}

// Part style 0 or 1 ties the boom strut back to the boom foot pins, 2 to the
// boom-hoist frame head without pendants in elevation, any other value
// neither, pendants drawn; the plan always ties to the foot pins and always
// draws the pendants.
TEST_F(Draw129, PartStyleChoosesTheBoomStrutBackstaysAndPendants) {
    struct Row {
        float style;
        bool toFoot, toFrame, pendants;
    };
    for (const Row& r :
         {Row{0, true, false, true}, Row{1, true, false, true}, Row{2, false, true, false},
          Row{3, false, false, true}, Row{1.0000001f, false, false, true}}) {
        SCOPED_TRACE(r.style);
        c.dims[81] = r.style;
        for (float swing : {45.0f, -45.0f}) {
            Pose(kElevationView, 0, swing);
            Draw();
            EXPECT_EQ(BackstayToFoot() >= 0, r.toFoot);
            EXPECT_EQ(BackstayToFrame() >= 0, r.toFrame);
            EXPECT_EQ(Pendant() >= 0, r.pendants);
        }
        Pose(2, 0, 45);
        Draw();
        EXPECT_GE(BackstayToFoot(), 0);
        EXPECT_EQ(BackstayToFrame(), -1);
        EXPECT_GE(Pendant(), 0);
    }
}

// Exactly 114 entries lace both struts (rings and their uprights at W1);
// 113 and 115 draw each strut as three lines at W2 from the luffing strut's
// foot (the boom strut's foot in plan), and never read the rings.
TEST_F(Draw129, StrutsAreLatticesOnlyInTheExtendedLayout) {
    for (int entries : {113, 114, 115}) {
        for (std::int16_t view : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << entries << " entries, view " << view);
            test::Crane129 other(entries);
            other.ctx.LatticeCraneColor = kCrane;
            other.lift.FixedJibLength = 20;
            c.dims = other.dims;
            c.pts().BoomHeadFrameBoxPage.fill(Point4{-9, -9, -9, 1});
            c.pts().LuffingJibFootBoxPage.fill(Point4{-9, -9, -9, 1});
            Pose(view, 0, 45);
            Draw();
            const bool lattice = entries == 114;
            const auto& box = q().BoomHeadFrameBoxPage;
            const int ring = LineIndex(box[7], box[6], kCrane);
            const auto& luff = q().LuffingJibFootBoxPage;
            const int luffRing = LineIndex(luff[3], luff[0], kCrane);
            EXPECT_EQ(ring >= 0, lattice);
            EXPECT_EQ(luffRing >= 0, lattice);
            const Point4& boomFoot =
                Elevation() ? q().LuffingJibFootPage[0] : q().BoomHeadFrameFootPage[0];
            const int plain = LineIndex(boomFoot, q().BoomHeadFrameTopPage[0], kCrane);
            EXPECT_EQ(plain >= 0, !lattice);
            const float L = c.ctx.LineWidthFactor * c.S(36);
            const int strutTop =
                LineIndex(q().BoomHeadFrameTopPage[0], q().BoomHeadFrameTopPage[1], kCrane);
            ASSERT_GE(strutTop, 0);
            EXPECT_NEAR(target.primitives[static_cast<std::size_t>(strutTop)].width,
                        lattice ? AtLeastOne(L) : AtLeastOne(L + L), 1e-4);
            for (const RecordedPrimitive& p : target.primitives)
                for (double v : p.xs)
                    ASSERT_GT(v, -8.0); // no ring read outside its layout
        }
    }
}

TEST_F(Draw129, TopJibStrutAndStaysOnlyWithATopJib) {
    for (float topJib : {0.0f, 20.0f}) {
        SCOPED_TRACE(topJib);
        c.lift.FixedJibLength = topJib;
        for (std::int16_t view : {kElevationView, std::int16_t{2}}) {
            Pose(view, 0, 45);
            Draw();
            EXPECT_EQ(TopJibBackstay() >= 0, topJib != 0);
            EXPECT_EQ(TopJibForestay() >= 0, topJib != 0);
            EXPECT_EQ(TopJibChord() >= 0, topJib != 0);
            EXPECT_GE(LuffingChord(), 0);
        }
    }
}

// The plan: crawlers first, the upper works, the boom and the jibs, then the
// struts, the pendants and, last, the top jib's stays.
TEST_F(Draw129, PlanDrawsInAFixedOrder) {
    for (float swing : {45.0f, -45.0f}) {
        SCOPED_TRACE(swing);
        Pose(2, 0, swing);
        Draw();
        ASSERT_FALSE(target.primitives.empty());
        const int boom = BoomChord(), pendant = Pendant(), stay = TopJibForestay();
        ASSERT_GE(boom, 0);
        EXPECT_LT(boom, LuffingChord());
        EXPECT_LT(LuffingChord(), pendant);
        EXPECT_EQ(stay, static_cast<int>(target.primitives.size()) - 1);
        EXPECT_EQ(LineIndex(q().BoomHeadFrameTopPage[0], q().LuffingJibFootTopPage[0], kBlack), -1);
    }
}

// Entry 103 laces the boom's head taper to the luffing strut's foot: the
// drawer hands the boom drawer those pins, so the boom it draws is the boom
// laced to them (which the boom drawer refuses to draw without them).
TEST_F(Draw129, Entry103LacesTheBoomHeadToTheLuffingStrutFoot) {
    prefs().HideLatticeLines = false;
    c.dims[103] = 1.0f;
    Pose(kElevationView, 0, 45);
    // The lacing sizes itself from the current crane's tables.
    craneModel() = c.model;
    craneChoice().CraneTypeCode = kCraneType129;
    Draw();
    RecordingTarget unpinned;
    EXPECT_FALSE(DrawLatticeBoom(c.ctx, unpinned, nullptr));
    RecordingTarget boomOnly;
    const BoomTipPins pins{q().LuffingJibFootPage[0], q().LuffingJibFootPage[1]};
    const Status drawn = DrawLatticeBoom(c.ctx, boomOnly, &pins);
    ASSERT_TRUE(drawn) << drawn.error().description;
    ASSERT_FALSE(boomOnly.primitives.empty());
    std::size_t found = 0;
    for (const RecordedPrimitive& b : boomOnly.primitives)
        for (const RecordedPrimitive& p : target.primitives)
            if (p.kind == b.kind && p.xs == b.xs && p.ys == b.ys) {
                ++found;
                break;
            }
    EXPECT_EQ(found, boomOnly.primitives.size());
}

// 3-D: four boxes (house and three counterweight blocks) of six faces in the
// crane colour, the struts, ropes and stays as lines, the width back at 1.
TEST_F(Draw129, CadDocumentGetsTheStepsInOrder) {
    for (float topJib : {0.0f, 20.0f}) {
        SCOPED_TRACE(topJib);
        c.lift.FixedJibLength = topJib;
        Pose(kElevationView, 0, 45);
        RecordingTarget cad(TargetKind::Cad);
        ASSERT_TRUE(DrawCrane129(c.ctx, cad, false));
        EXPECT_TRUE(cad.primitives.empty());
        const auto& blocks = cad.cadDocument().blocks();
        int boxes = 0, blackLines = 0, firstBox = -1, firstCraneLine = -1;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const auto& es = blocks[b].entities;
            if (es.size() == 6 && es[0].kind == CadEntityKind::Face &&
                es[0].colour == static_cast<std::int32_t>(kCrane)) {
                ++boxes;
                if (firstBox < 0) firstBox = static_cast<int>(b);
            }
            for (const CadEntity& e : es) {
                blackLines += e.kind == CadEntityKind::Line && e.colour == 0;
                if (firstCraneLine < 0 && e.kind == CadEntityKind::Line &&
                    e.colour == static_cast<std::int32_t>(kCrane))
                    firstCraneLine = static_cast<int>(b);
            }
        }
        EXPECT_GE(boxes, 4);
        EXPECT_LT(firstCraneLine, firstBox); // the boom-hoist frame comes first
        // Backstays (2), pendants (2), luffing ropes and backstays (4), and
        // with a top jib its backstays and forestays (4).
        EXPECT_EQ(blackLines, topJib != 0 ? 12 : 8);
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

TEST_F(Draw129, ACraneThatWasNotPosedIsNotDrawn) {
    test::Crane129 short_(90);
    EXPECT_FALSE(PoseModel129(short_.ctx));
    const Status s = DrawCrane129(short_.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
