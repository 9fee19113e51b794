// What the type-128 drawer sends to a recording target: the painter's order
// its heading and folded heading select, the parts each variant and rigging
// draws, the fixed plan order, the 3-D solids on the CAD document, and
// nothing for a crane that is not posed.
#include "models/crane128_fixture.h"

#include "geometry/angles.h"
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
constexpr Rgb kLightGrey = RgbColor(155, 155, 155);
constexpr Rgb kDarkGrey = RgbColor(70, 70, 70);
constexpr Rgb kWhite = RgbColor(255, 255, 255);

struct Draw128 : ::testing::Test {
    test::TestEnv env;
    test::Crane128 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        c.lift.FixedJibLength = 40;
        c.lift.FixedJibOffset = 5;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel128(c.ctx));
    }
    void Draw() {
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane128(c.ctx, target, false));
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }

    // Index of the first line between the two page points (either way round),
    // or -1.
    int LineIndex(const Point4& a, const Point4& b) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        const double ay = Elevation() ? a.y : a.z, by = Elevation() ? b.y : b.z;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line) continue;
            const bool fwd =
                near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
            const bool back =
                near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
            if (fwd || back) return static_cast<int>(i);
        }
        return -1;
    }
    // A face box of one of the block parts: the filled box between two of its
    // page corners.
    int FaceIndex(const Point4& a, const Point4& b) const {
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
                std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Index of the body box DrawDisc draws for a disc about the page centre
    // (radius and half width in drawing units, seen at SwingAngle + angle),
    // or -1.
    int DiscBox(const Point4& centre, double radius, double half, float angle, Rgb colour) const {
        const double a = (c.pose.SwingAngle + angle) * kPi / 180.0;
        const double dx = half * std::sin(a);
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == colour &&
                std::fabs(p.xs[0] - (centre.x - dx)) < 0.01 &&
                std::fabs(p.xs[1] - (centre.x + dx)) < 0.01 &&
                std::fabs(p.ys[0] - (centre.y + radius)) < 0.01 &&
                std::fabs(p.ys[1] - (centre.y - radius)) < 0.01)
                return static_cast<int>(i);
        }
        return -1;
    }
    int Roller(int i) const {
        static constexpr float kAngles[4] = {-120.0f, 120.0f, -120.0f, 120.0f};
        const auto& k = c.model.LatticeScalars;
        const double ds = c.ctx.DrawingScale;
        return DiscBox(c.pts().RollersPage[static_cast<std::size_t>(i)], k.RollerRadius / ds,
                       k.RollerHalfWidth / ds, c.pose.CarrierAngle + kAngles[i], kLightGrey);
    }
    int Drum() const {
        const auto& k = c.model.LatticeScalars;
        return DiscBox(c.pts().DrumCentrePage, k.DrumRadius, k.DrumHalfWidth,
                       c.pose.CarrierAngle + 180.0f, kDarkGrey);
    }
    int Chamfered() const {
        return FaceIndex(c.pts().ChamferedBoxPage[0], c.pts().ChamferedBoxPage[1]);
    }
    int Corner() const { return FaceIndex(c.pts().CornerBoxPage[0], c.pts().CornerBoxPage[1]); }
    int BoomChord() const {
        return LineIndex(TablePoint(c.pts().BoomPage, BoomChordTopLeftButt),
                         TablePoint(c.pts().BoomPage, BoomChordTopLeftHead));
    }
    int LastCrawlerFill() const {
        int last = -1;
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == PrimitiveKind::FillPolygon) last = static_cast<int>(i);
        return last;
    }
};

// Rollers: 0 front second side (18), 1 front first side (19), 2 rear first
// side (20), 3 rear second side (254).
TEST_F(Draw128, BoomInFrontOrderPlacesRollersAndDrumByTheFoldedHeading) {
    struct Case {
        float carrier, swing;
        bool far; // folded heading above 90
    };
    // At headings of 60, 90 or 120 two rollers (30 degrees off the axis)
    // stand one behind the other and cannot be told apart on the page.
    for (const Case& k : {Case{0, 45, false}, Case{0, 180, true}, Case{200, -50, true},
                          Case{20, 55, false}, Case{0, 405, false}}) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        ASSERT_GE(BoomChord(), 0);
        const int first = k.far ? Roller(2) : Roller(3), late = k.far ? Roller(3) : Roller(2);
        ASSERT_GE(first, 0);
        // The first roller is the first thing drawn, the boom the last part.
        for (int r = 0; r < 4; ++r)
            EXPECT_LE(first, Roller(r));
        EXPECT_GT(BoomChord(), Chamfered());
        EXPECT_GT(BoomChord(), LastCrawlerFill());
        if (k.far) {
            EXPECT_GT(Drum(), Corner());
            EXPECT_LT(Roller(1), Chamfered());
            EXPECT_GT(Roller(0), Chamfered());
        } else {
            EXPECT_LT(Drum(), Corner());
            EXPECT_LT(Roller(0), Chamfered());
            EXPECT_GT(Roller(1), Chamfered());
        }
        EXPECT_GT(late, Drum());
    }
}

TEST_F(Draw128, BoomBehindOrderComparesTheFoldedHeadingWith78Point5And90) {
    struct Case {
        float carrier, swing;
        bool rollerBeforeChamfer, struts;
    };
    // Headings 0 and -180 draw the boom behind, as every heading up to 0.
    const Case cases[] = {{0, -78.5f, false, false}, {0, -80, true, false}, {0, -90, true, false},
                          {-90, -90, true, true},    {0, 0, false, false},  {0, -150, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const auto& q = c.pts();
        // The boom first (after one roller), the crawlers later.
        ASSERT_GE(BoomChord(), 0);
        EXPECT_LT(BoomChord(), LastCrawlerFill());
        EXPECT_LT(BoomChord(), Chamfered());
        EXPECT_EQ(Roller(1) < Chamfered(), k.rollerBeforeChamfer);
        const int strut = LineIndex(q.UpperNoseTopRightPage, q.ChamferedBoxPage[6]);
        EXPECT_EQ(strut >= 0, k.struts);
        if (k.struts) {
            EXPECT_GT(strut, Chamfered());
            EXPECT_LT(strut, Roller(0));
        }
        // The side boxes come last but for one roller.
        const int side = FaceIndex(q.SideBoxesPage[0], q.SideBoxesPage[1]);
        EXPECT_GT(side, FaceIndex(q.RearBoxPage[0], q.RearBoxPage[1]));
        EXPECT_GT(side, LastCrawlerFill());
    }
}

TEST_F(Draw128, Variant332ClosesTheBoomHoistFrameAndAddsItsRopes) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        for (std::int16_t view : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << variant << " view " << view);
            c.dims[68] = variant;
            Pose(view, 0, 180);
            Draw();
            const auto& q = c.pts();
            const bool v332 = variant == 332;
            EXPECT_EQ(LineIndex(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage) >= 0, v332);
            EXPECT_EQ(LineIndex(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage) >= 0, !v332);
            EXPECT_EQ(LineIndex(TablePoint(q.BoomPage, BoomHoistBlockCentre),
                                TablePoint(q.UpperWorksPage, BoomHoistAnchorCentre)) >= 0,
                      v332);
            EXPECT_GE(LineIndex(q.MastFootLeftPage, q.MastTopLeftPage), 0);
        }
    }
}

TEST_F(Draw128, JibStrutAndStaysOnlyWithAJibPendantsAlways) {
    for (float jib : {40.0f, 0.0f}) {
        for (std::int16_t view : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << jib << " view " << view);
            c.lift.FixedJibLength = jib;
            Pose(view, 0, 180);
            Draw();
            const auto& q = c.pts();
            const bool withJib = jib != 0;
            EXPECT_EQ(LineIndex(q.JibStrutBoxPage[0], q.JibStrutBoxPage[4]) >= 0, withJib);
            EXPECT_EQ(LineIndex(q.JibTipLeftTopPage, q.JibStrutTopLeftPage) >= 0, withJib);
            EXPECT_EQ(LineIndex(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage) >= 0, withJib);
            // Pendants and mast backstays belong to the elevation only.
            EXPECT_EQ(LineIndex(q.BoomHeadTopLeftPage, q.RearFramePinPage[0]) >= 0,
                      view == kElevationView);
        }
    }
}

TEST_F(Draw128, PlanDrawsFromTheGroundUpInAFixedOrder) {
    for (float swing : {180.0f, -60.0f}) {
        SCOPED_TRACE(swing);
        Pose(2, 30, swing);
        Draw();
        // Car body and ring first: four circles, outer to inner.
        ASSERT_GE(target.primitives.size(), 6u);
        const Rgb colours[4] = {kBlack, kDarkGrey, kBlack, kWhite};
        for (int i = 0; i < 4; ++i) {
            const RecordedPrimitive& p = target.primitives[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.kind, PrimitiveKind::Circle);
            EXPECT_EQ(p.colour, colours[i]);
            EXPECT_NEAR(p.xs[0], c.pts().BasePositionPage.x, 1e-3);
            // A ring seen from above is round.
            EXPECT_EQ(p.aspect, 1.0);
        }
        EXPECT_NEAR(target.primitives[0].radius, c.S(121) / 2, 1e-2);
        EXPECT_NEAR(target.primitives[3].radius, c.S(122) / 2, 1e-2);
        // Then the two tracks, each a dark grey quadrilateral.
        EXPECT_EQ(target.primitives[4].kind, PrimitiveKind::FillPolygon);
        EXPECT_EQ(target.primitives[4].colour, kDarkGrey);
        // The jib's stays last of all, black.
        const auto& q = c.pts();
        const int stay = LineIndex(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage);
        EXPECT_EQ(stay, static_cast<int>(target.primitives.size()) - 1);
        // The strut before the boom, the boom before the stays.
        EXPECT_LT(LineIndex(q.JibStrutBoxPage[0], q.JibStrutBoxPage[4]), BoomChord());
        EXPECT_LT(BoomChord(), stay);
    }
}

TEST_F(Draw128, WidthsComeFromTheOutlineDimensionAndNeverFallBelowOne) {
    struct Case {
        float factorTimesS36, W2, W3;
    };
    for (const Case& k : {Case{0.3f, 1, 1}, Case{0.4f, 1, 1.2f}, Case{2, 4, 6}}) {
        SCOPED_TRACE(k.factorTimesS36);
        Pose(kElevationView, 0, 180);
        c.ctx.LineWidthFactor = k.factorTimesS36 / c.S(36);
        Draw();
        const auto& q = c.pts();
        const int frame = LineIndex(q.MastFootLeftPage, q.MastTopLeftPage);
        const int post = LineIndex(q.MastFootLeftPage,
                                   Point4{q.MastFootLeftPage.x, q.UpperNoseTopLeftPage.y, 0, 1});
        ASSERT_GE(frame, 0);
        ASSERT_GE(post, 0);
        EXPECT_NEAR(target.primitives[static_cast<std::size_t>(frame)].width, k.W2, 1e-4);
        EXPECT_NEAR(target.primitives[static_cast<std::size_t>(post)].width, k.W3, 1e-4);
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(Draw128, CadDocumentGetsTheStepsInOrder) {
    for (float jib : {40.0f, 0.0f}) {
        SCOPED_TRACE(jib);
        c.lift.FixedJibLength = jib;
        Pose(kElevationView, 20, 150);
        RecordingTarget cad(TargetKind::Cad);
        ASSERT_TRUE(DrawCrane128(c.ctx, cad, false));
        EXPECT_TRUE(cad.primitives.empty()); // nothing on a canvas
        const auto& blocks = cad.cadDocument().blocks();
        ASSERT_GT(blocks.size(), 12u);
        // Step 1: the four rollers, each a light grey cylinder of its own,
        // 2 x radius long and level.
        const double len = 2 * c.model.LatticeScalars.RollerHalfWidth / c.ctx.DrawingScale;
        for (std::size_t b = 0; b < 4; ++b) {
            ASSERT_EQ(blocks[b].entities.size(), 1u);
            const CadEntity& e = blocks[b].entities[0];
            EXPECT_EQ(e.kind, CadEntityKind::Cylinder);
            EXPECT_EQ(e.colour, static_cast<std::int32_t>(kLightGrey));
            const double dx = e.coords[0] - e.coords[3], dy = e.coords[1] - e.coords[4],
                         dz = e.coords[2] - e.coords[5];
            EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), len, 1e-2);
            EXPECT_NEAR(dy, 0, 1e-4);
        }
        EXPECT_NEAR(blocks[0].entities[0].coords[0] + blocks[0].entities[0].coords[3],
                    2 * c.pts().RollersPage[2].x, 1e-2);
        // Step 2: side boxes and rear box, six faces each in the crane colour.
        for (std::size_t b = 4; b < 7; ++b) {
            ASSERT_EQ(blocks[b].entities.size(), 6u);
            EXPECT_EQ(blocks[b].entities[0].kind, CadEntityKind::Face);
            EXPECT_EQ(blocks[b].entities[0].colour, static_cast<std::int32_t>(kCrane));
        }
        // Steps 11 and 16: the drum, then the car body's four upright
        // cylinders black, dark grey, black, white, each standing 0.1 above
        // the one before.
        int drum = -1;
        std::vector<CadEntity> upright;
        int blackLines = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b)
            for (const CadEntity& e : blocks[b].entities) {
                if (e.kind == CadEntityKind::Cylinder &&
                    e.colour == static_cast<std::int32_t>(kDarkGrey) &&
                    std::fabs(e.coords[1] - e.coords[4]) < 1e-4 && drum < 0)
                    drum = static_cast<int>(b);
                if (e.kind == CadEntityKind::Cylinder &&
                    std::fabs(e.coords[0] - e.coords[3]) < 1e-6 &&
                    std::fabs(e.coords[2] - e.coords[5]) < 1e-6 && e.coords[4] > e.coords[1])
                    upright.push_back(e);
                blackLines += e.kind == CadEntityKind::Line && e.colour == 0;
            }
        EXPECT_GT(drum, 6);
        ASSERT_EQ(upright.size(), 4u);
        const Rgb colours[4] = {kBlack, kDarkGrey, kBlack, kWhite};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(upright[static_cast<std::size_t>(i)].colour,
                      static_cast<std::int32_t>(colours[i]));
        EXPECT_NEAR(upright[2].coords[4] - upright[1].coords[4], 0.1, 1e-3);
        EXPECT_NEAR(upright[3].coords[4] - upright[2].coords[4], 0.1, 1e-3);
        EXPECT_NEAR(upright[0].radius, c.S(121) / 2, 1e-2);
        // Forestays and backstays with a jib, the boom pendants always.
        EXPECT_EQ(blackLines, jib != 0 ? 6 : 2);
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

TEST_F(Draw128, RollersWithoutADiameterAreLeftOutAndNothingIsNotANumber) {
    c.dims[159] = 0.0f;
    c.dims[125] = 14.0f; // ring inner diameter above the outer one
    for (std::int16_t view : {kElevationView, std::int16_t{2}}) {
        Pose(view, 0, 180);
        Draw();
        for (const RecordedPrimitive& p : target.primitives) {
            EXPECT_NE(p.colour, kLightGrey);
            for (double v : p.xs)
                EXPECT_TRUE(std::isfinite(v));
            for (double v : p.ys)
                EXPECT_TRUE(std::isfinite(v));
            EXPECT_TRUE(std::isfinite(p.radius));
        }
    }
}

TEST_F(Draw128, ACraneThatWasNotPosedIsNotDrawn) {
    test::Crane128 short_(150);
    EXPECT_FALSE(PoseModel128(short_.ctx));
    const Status s = DrawCrane128(short_.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
