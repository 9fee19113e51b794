// What the type-139 drawer sends to a recording target: the order its
// heading selects with the same parts (sheave lines included) in both
// elevation orders, the part option's backstays and pendants alike in every
// view, variant 332's second inner bridle line, the carrier it puts together
// itself on the CAD document, and nothing for a crane that is not posed.
#include "models/crane139_fixture.h"

#include "cad/cad_document.h"
#include "collision/swing/tele_carrier.h"
#include "collision/swing/wheel_rows.h"
#include "geometry/view_state.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>
#include <map>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kFore = RgbColor(10, 20, 200);

struct Draw139 : ::testing::Test {
    test::TestEnv env;
    test::Crane139 c;
    RecordingTarget target;

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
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
        ASSERT_TRUE(DrawCrane139(c.ctx, target, false));
    }
    // Indices of the lines between the two page points in the view (either
    // way round) in the colour.
    std::vector<int> Lines(const Point4& a, const Point4& b, Rgb colour) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 1e-2; };
        const std::int16_t view = c.ctx.ViewMode;
        std::vector<int> found;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const auto& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line || p.colour != colour) continue;
            const bool ab = near(p.xs[0], a.x) && near(p.ys[0], ViewY(view, a)) &&
                            near(p.xs[1], b.x) && near(p.ys[1], ViewY(view, b));
            const bool ba = near(p.xs[0], b.x) && near(p.ys[0], ViewY(view, b)) &&
                            near(p.xs[1], a.x) && near(p.ys[1], ViewY(view, a));
            if (ab || ba) found.push_back(static_cast<int>(i));
        }
        return found;
    }
    int LineIndex(const Point4& a, const Point4& b, Rgb colour) const {
        const auto found = Lines(a, b, colour);
        return found.empty() ? -1 : found.front();
    }
    std::map<std::pair<int, Rgb>, int> Census() const {
        std::map<std::pair<int, Rgb>, int> n;
        for (const auto& p : target.primitives)
            ++n[{static_cast<int>(p.kind), p.colour}];
        return n;
    }
};

// Heading 0 gives the boom head first (its sheaves before the gantry), just
// above 0 the carrier side first; both orders draw the same parts, the
// sheave lines among them, with and without a fixed jib.
TEST_F(Draw139, TheHeadingChoosesTheOrderAndBothOrdersDrawTheSameParts) {
    for (float fixed : {0.0f, 20.0f}) {
        SCOPED_TRACE(fixed);
        c.lift.FixedJibLength = fixed;
        std::map<std::pair<int, Rgb>, int> census[2];
        for (int above = 0; above < 2; ++above) {
            Heading(0, above ? 0.001f : 0.0f);
            Pose(kElevationView);
            Draw();
            const auto& q = c.pts();
            const HoistSheavePoints& sh = c.model.Sheaves;
            const int gantry = LineIndex(q.MastFootLeftPage, q.MastTopLeftPage, kCrane);
            const int tipLine =
                LineIndex(sh.HeadSheavePoints.Page[0], sh.HeadSheavePoints.Page[1], kCrane);
            const int boomLine =
                LineIndex(sh.BoomHeadSheavePoints.Page[0], sh.BoomHeadSheavePoints.Page[1], kCrane);
            ASSERT_GE(gantry, 0);
            ASSERT_GE(tipLine, 0);
            ASSERT_GE(boomLine, 0);
            if (above)
                EXPECT_LT(gantry, tipLine);
            else
                EXPECT_GT(gantry, tipLine);
            census[above] = Census();
        }
        EXPECT_EQ(census[0], census[1]);
    }
}

// The part option rules the boom strut's backstays and the boom pendants in
// elevation, plan and 3-D alike: 0 and 1 from the boom foot pins, 2 from the
// bridle without pendants, anything else no backstays but the pendants.
TEST_F(Draw139, ThePartOptionRulesBackstaysAndPendantsInEveryView) {
    struct Case {
        float option;
        bool fromFoot, fromBridle, pendants;
    };
    const Case cases[] = {{0, true, false, true},
                          {1, true, false, true},
                          {2, false, true, false},
                          {1.5f, false, false, true},
                          {3, false, false, true}};
    for (const Case& k : cases)
        for (std::int16_t view : {kElevationView, kPlanView})
            for (float swing : {30.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << k.option << " view " << view << " " << swing);
                c.dims[81] = k.option;
                Heading(0, swing);
                Pose(view);
                Draw();
                const auto& q = c.pts();
                const Point4& strutTop = q.BoomHeadFrameTopPage[0];
                EXPECT_EQ(LineIndex(q.BoomFootPinLeftPage, strutTop, kBlack) >= 0, k.fromFoot);
                EXPECT_EQ(LineIndex(q.MastTopLeftPage, strutTop, kBlack) >= 0, k.fromBridle);
                EXPECT_EQ(LineIndex(q.MastTopLeftPage, q.BoomHeadTopLeftPage, kBlack) >= 0,
                          k.pendants);
            }
}

// Variant 332: the boom hoist lines are the one line between the inner
// bridle ends, the pendants start there, the extra hoist line is black, and
// the boom-head-first order draws the inner bridle line once more.
TEST_F(Draw139, Variant332DrawsItsInnerBridleLineTwiceBoomHeadFirst) {
    c.dims[68] = 332;
    for (float swing : {30.0f, -30.0f}) {
        SCOPED_TRACE(swing);
        Heading(0, swing);
        Pose(kElevationView);
        Draw();
        const auto& q = c.pts();
        const Point4 block = TablePoint(q.BoomPage, BoomHoistBlockCentre);
        const Point4 anchor = TablePoint(q.UpperWorksPage, BoomHoistAnchorCentre);
        EXPECT_GE(LineIndex(block, anchor, kBlack), 0);
        EXPECT_GE(LineIndex(q.BoomHoistBlockLeftPage, q.BoomHeadTopLeftPage, kBlack), 0);
        EXPECT_EQ(Lines(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, kCrane).size(),
                  swing > 0 ? 1u : 2u);
        for (const auto& p : target.primitives)
            EXPECT_NE(p.colour, kFore);
    }
}

// The struts and ropes of the luffing jib and of a fixed jib on its tip; the
// fixed jib's only with one, the luffing jib's only with a luffing jib.
TEST_F(Draw139, JibRiggingFollowsTheJibsFitted) {
    struct Case {
        float luffing, fixed;
    };
    for (const Case& k : {Case{80, 0}, Case{80, 20}, Case{0, 0}})
        for (std::int16_t view : {kElevationView, kPlanView}) {
            SCOPED_TRACE(::testing::Message() << k.luffing << "/" << k.fixed << " " << view);
            c.lift.LuffingJibLength = k.luffing;
            c.lift.FixedJibLength = k.fixed;
            Heading(0, 30);
            Pose(view);
            Draw();
            const auto& q = c.pts();
            EXPECT_EQ(LineIndex(q.JibTipLeftTopPage, q.LuffingJibFootTopPage[0], kBlack) >= 0,
                      k.luffing != 0);
            EXPECT_EQ(LineIndex(q.LuffingJibFootPage[1], q.LuffingJibFootTopPage[1], kCrane) >= 0,
                      k.luffing != 0);
            EXPECT_EQ(LineIndex(q.LuffingHeadJibTipPinLeftPage, q.JibStrutTopLeftPage, kBlack) >= 0,
                      k.fixed != 0);
            EXPECT_EQ(LineIndex(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack) >= 0,
                      k.fixed != 0);
            // The boom-head strut stands whatever is rigged.
            EXPECT_GE(LineIndex(q.LuffingJibFootPage[0], q.BoomHeadFrameTopPage[0], kCrane), 0);
        }
}

// The CAD document: the carrier put together here, far wheel row first, the
// carrier boxes, then the near row; house and counterweight as boxes.
TEST_F(Draw139, TheCadDocumentGetsTheCarrierRowByRow) {
    c.lift.FixedJibLength = 20;
    Pose(kPlanView);
    RecordingTarget cad(TargetKind::Cad);
    std::vector<int> rows;
    wheelRowTrace() = &rows;
    ASSERT_TRUE(DrawCrane139(c.ctx, cad, false));
    wheelRowTrace() = nullptr;
    EXPECT_TRUE(cad.primitives.empty()); // nothing on a canvas
    int outriggers = 0, wheels = 0;
    for (int n : rows)
        (n < 0 ? outriggers : wheels) += 1;
    EXPECT_EQ(outriggers, 4);
    EXPECT_GE(wheels, 12); // six axles
    int faces = 0, lines = 0, cylinders = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            faces += e.kind == CadEntityKind::Face;
            lines += e.kind == CadEntityKind::Line;
            cylinders += e.kind == CadEntityKind::Cylinder;
        }
    EXPECT_GE(faces, 7 * 6 + 7);
    EXPECT_GE(cylinders, 12 * 2 + 4);
    EXPECT_GT(lines, 40);
}

TEST_F(Draw139, ACraneThatWasNotPosedDrawsNothing) {
    Pose(kElevationView);
    c.dims.resize(178); // 177 entries
    c.dims[0] = 177;
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    target.primitives.clear();
    const Status s = DrawCrane139(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
