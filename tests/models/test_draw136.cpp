// What the type-136 drawer sends to a recording target: the order its heading
// selects, the same parts in both elevation orders, the sheave lines, ropes in
// black, the carrier and all its wheels in plan, the CAD document, and
// nothing for a crane that is not posed.
#include "models/crane136_fixture.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/view_state.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kFore = RgbColor(10, 20, 200);

struct Draw136 : ::testing::Test {
    test::TestEnv env;
    test::Crane136 c;
    RecordingTarget target;

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        target.ForeColor = kFore;
    }
    void Heading(float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
    }
    void Pose(std::int16_t viewMode) {
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    }
    void Draw() {
        target.primitives.clear();
        target.ForeColor = kFore;
        ASSERT_TRUE(DrawCrane136(c.ctx, target, false));
    }
    // Index of the first line between the two page points in the view (either
    // way round) in the colour, or -1.
    int LineIndex(const Point4& a, const Point4& b, Rgb colour) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 1e-2; };
        const std::int16_t view = c.ctx.ViewMode;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const auto& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line || p.colour != colour) continue;
            const bool ab = near(p.xs[0], a.x) && near(p.ys[0], ViewY(view, a)) &&
                            near(p.xs[1], b.x) && near(p.ys[1], ViewY(view, b));
            const bool ba = near(p.xs[0], b.x) && near(p.ys[0], ViewY(view, b)) &&
                            near(p.xs[1], a.x) && near(p.ys[1], ViewY(view, a));
            if (ab || ba) return static_cast<int>(i);
        }
        return -1;
    }
    int LastOf(PrimitiveKind kind, Rgb colour) const {
        int last = -1;
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == kind && target.primitives[i].colour == colour)
                last = static_cast<int>(i);
        return last;
    }
    // How many primitives of each kind and colour were drawn.
    std::map<std::pair<int, Rgb>, int> Census() const {
        std::map<std::pair<int, Rgb>, int> n;
        for (const auto& p : target.primitives)
            ++n[{static_cast<int>(p.kind), p.colour}];
        return n;
    }
    Point4 BoomChord() const { return TablePoint(c.pts().BoomPage, BoomChordTopLeftButt); }
    Point4 BoomChordHead() const { return TablePoint(c.pts().BoomPage, BoomChordTopLeftHead); }
};

// The heading folded into -180..180: above 0 the carrier side first and the
// boom over it, else the boom head first and the carrier over it.
TEST_F(Draw136, TheFoldedHeadingChoosesTheElevationOrder) {
    struct Case {
        float carrier, swing;
        bool carrierFirst;
    };
    const Case cases[] = {{0, 0, false},  {0, 0.5f, true},   {170, 30, false}, {90, -90, false},
                          {0, 180, true}, {-90, -90, false}, {190, 180, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Heading(k.carrier, k.swing);
        Pose(kElevationView);
        Draw();
        const auto& q = c.pts();
        const int gantry = LineIndex(q.MastFootLeftPage, q.MastTopLeftPage, kCrane);
        const int chord = LineIndex(BoomChord(), BoomChordHead(), kCrane);
        const int carrierBody = LastOf(PrimitiveKind::FillPolygon, c.model.CarrierColour);
        ASSERT_GE(gantry, 0);
        ASSERT_GE(chord, 0);
        ASSERT_GE(carrierBody, 0);
        if (k.carrierFirst) {
            EXPECT_LT(gantry, carrierBody);
            EXPECT_LT(carrierBody, chord);
        } else {
            EXPECT_LT(chord, gantry);
            EXPECT_GT(carrierBody, gantry);
        }
    }
}

// Both orders draw the same parts: just either side of heading 0 the drawing
// holds as many primitives of every kind and colour, with and without a jib.
TEST_F(Draw136, BothElevationOrdersDrawTheSameParts) {
    for (float jib : {0.0f, 40.0f}) {
        SCOPED_TRACE(jib);
        c.lift.FixedJibLength = jib;
        c.lift.FixedJibOffset = 5;
        Heading(0, 0.001f);
        Pose(kElevationView);
        Draw();
        const auto above = Census();
        Heading(0, -0.001f);
        Pose(kElevationView);
        Draw();
        EXPECT_EQ(Census(), above);
    }
}

// The sheave lines in both orders: the tip sheaves always, the main boom's
// head sheaves as well with a fixed jib; a luffing-jib length left set draws
// no main-head line from points this type never wrote.
TEST_F(Draw136, SheaveLinesInBothOrders) {
    struct Case {
        float swing, jib, luffing;
        bool boomLine;
    };
    for (const Case& k : {Case{30, 0, 0, false}, Case{-30, 0, 0, false}, Case{30, 40, 0, true},
                          Case{-30, 40, 0, true}, Case{-30, 0, 80, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << k.swing << " jib " << k.jib << " luffing " << k.luffing);
        c.lift.FixedJibLength = k.jib;
        c.lift.LuffingJibLength = k.luffing;
        Heading(0, k.swing);
        Pose(kElevationView);
        Draw();
        const HoistSheavePoints& sh = c.model.Sheaves;
        EXPECT_GE(LineIndex(sh.HeadSheavePoints.Page[0], sh.HeadSheavePoints.Page[1], kCrane), 0);
        EXPECT_EQ(LineIndex(sh.BoomHeadSheavePoints.Page[0], sh.BoomHeadSheavePoints.Page[1],
                            kCrane) >= 0,
                  k.boomLine);
    }
}

// Ropes are black in every view; variant 332's extra hoist line too, also in
// plan where the target's own colour is something else.
TEST_F(Draw136, RopesAreBlackInEveryViewVariant332Included) {
    c.dims[68] = 332;
    c.lift.FixedJibLength = 40;
    for (std::int16_t view : {kElevationView, kPlanView}) {
        for (float swing : {30.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << view << " " << swing);
            Heading(0, swing);
            Pose(view);
            Draw();
            const auto& q = c.pts();
            const Point4 block = TablePoint(q.BoomPage, BoomHoistBlockCentre);
            const Point4 anchor = TablePoint(q.UpperWorksPage, BoomHoistAnchorCentre);
            EXPECT_GE(LineIndex(block, anchor, kBlack), 0);
            EXPECT_GE(LineIndex(q.BoomHoistBlockLeftPage, q.BoomHeadTopLeftPage, kBlack), 0);
            EXPECT_GE(LineIndex(q.JibTipLeftPage, q.JibStrutTopLeftPage, kBlack), 0);
            EXPECT_GE(LineIndex(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack), 0);
            for (const auto& p : target.primitives)
                EXPECT_NE(p.colour, kFore);
        }
    }
}

// The plan: outriggers, all eighteen wheels, the carrier boxes, and the
// pendants at width 1 whether or not a jib is fitted.
TEST_F(Draw136, PlanDrawsTheCarrierWithEveryWheelAndPendantsAtWidthOne) {
    for (float jib : {0.0f, 40.0f}) {
        SCOPED_TRACE(jib);
        c.lift.FixedJibLength = jib;
        Heading(20, 100);
        Pose(kPlanView);
        Draw();
        int floats = 0, tyres = 0;
        for (const auto& p : target.primitives) {
            floats += p.kind == PrimitiveKind::FillPolygon && p.colour == kOutriggerGrey;
            tyres += p.colour == kTyreGrey;
        }
        EXPECT_EQ(floats, 8); // four floats and four beams
        EXPECT_EQ(tyres, 18);
        const auto& q = c.pts();
        const int pendant = LineIndex(q.MastTopLeftPage, q.BoomHeadTopLeftPage, kBlack);
        ASSERT_GE(pendant, 0);
        EXPECT_EQ(target.primitives[static_cast<std::size_t>(pendant)].width, 1.0f);
    }
}

TEST_F(Draw136, TheCadDocumentGetsTheCraneWhateverTheView) {
    c.lift.FixedJibLength = 40;
    Pose(kPlanView);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCrane136(c.ctx, cad, false));
    EXPECT_TRUE(cad.primitives.empty()); // nothing on a canvas
    int faces = 0, lines = 0, cylinders = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            faces += e.kind == CadEntityKind::Face;
            lines += e.kind == CadEntityKind::Line;
            cylinders += e.kind == CadEntityKind::Cylinder;
        }
    // House and counterweight (4 boxes), the upper frame, carrier body and
    // deck (3), the cab's seven faces; eighteen tyres with hubs, four floats.
    EXPECT_GE(faces, 7 * 6 + 7);
    EXPECT_GE(cylinders, 18 * 2 + 4);
    EXPECT_GT(lines, 20);
}

TEST_F(Draw136, ACraneThatWasNotPosedDrawsNothing) {
    Pose(kElevationView);
    c.dims.resize(178); // 177 entries
    c.dims[0] = 177;
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    target.primitives.clear();
    const Status s = DrawCrane136(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
