// What the type-223 drawer sends to a recording target: the strut's foot by
// entry 161, the jib foot always tapered to the adapter's lower ends, the
// head section drawn for f, the strut's three ropes, the jib drawn in
// elevation through the carrier drawing from this crane's own points, and
// nothing for a crane that is not posed.
#include "models/crane223_fixture.h"
#include "models/tele_draw_test.h"

#include "collision/swing/tele_carrier.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/telescopic_carrier/frames223.h"
#include "models/telescopic_carrier/tele_jib_points.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kTele = test::kDrawnTeleColour;
constexpr Rgb kFore = test::kDrawnForeColour;

struct Draw223 : test::TeleCarrierDrawTest<test::Crane223> {
    void Pose(std::int16_t viewMode) { PoseWithLacingInView(viewMode); }
    void Draw() {
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane223(c.ctx, target, false));
    }
    const Point4& A(int k) const { return c.model.Telescopic.JibMidPoints.Page[k - 1]; }
    const Point4& F(int k) const { return c.model.Telescopic.JibFootPoints.Page[k - 1]; }
    const Point4& Strut(int k) const { return c.model.Telescopic.JibStrutPoints.Page[k]; }
};

TEST_F(Draw223, TheStrutFootStandsOnTheAdapterEndsEntry161Names) {
    for (float mounting : {1.0f, 2.0f, 0.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(mounting);
        c.dims[161] = mounting;
        Pose(2);
        Draw();
        const bool upper = mounting == 1.0f || mounting == 2.0f;
        const Point4& p = upper ? A(2) : A(4);
        const Point4& q = upper ? A(1) : A(3);
        // C3, C4 to the first pin, C5, C6 to the second (strut points 5-8).
        EXPECT_TRUE(HasLine(Strut(5), p));
        EXPECT_TRUE(HasLine(Strut(6), p));
        EXPECT_TRUE(HasLine(Strut(7), q));
        EXPECT_TRUE(HasLine(Strut(8), q));
        EXPECT_FALSE(HasLine(Strut(5), upper ? A(4) : A(2)));
        // The jib foot tapers to the lower ends whatever the strut stands on.
        EXPECT_TRUE(HasLine(A(3), F(1)));
        EXPECT_TRUE(HasLine(A(4), F(2)));
        EXPECT_TRUE(HasLine(A(3), F(3)));
        EXPECT_TRUE(HasLine(A(4), F(4)));
        EXPECT_FALSE(HasLine(A(1), F(1)));
    }
}

TEST_F(Draw223, TheJibFootPanelsTaperToTheLowerAdapterEnds) {
    prefs().HideLatticeLines = false;
    for (float mounting : {1.0f, 0.0f}) {
        c.dims[161] = mounting;
        Pose(2);
        Draw();
        // Lacing zig-zags between the rungs it is given: some lacing line
        // meets A3 and A4, none meets A1 or A2 except the strut's foot lines.
        int atLower = 0, atUpper = 0;
        auto at = [&](const RecordedPrimitive& l, const Point4& p) {
            return (std::fabs(l.xs[1] - p.x) < 1e-3 && std::fabs(l.ys[1] - ViewY(2, p)) < 1e-3) ||
                   (std::fabs(l.xs[0] - p.x) < 1e-3 && std::fabs(l.ys[0] - ViewY(2, p)) < 1e-3);
        };
        for (const auto& l : target.Only(PrimitiveKind::Line)) {
            atLower += at(l, A(3)) || at(l, A(4));
            atUpper += at(l, A(1)) || at(l, A(2));
        }
        EXPECT_GT(atLower, 8) << mounting; // more than the four chord lines
        // The upper ends carry the strut's four foot lines at most, and the
        // jib adapter's lines from the boom head.
        EXPECT_LE(atUpper, mounting == 1.0f ? 4 + 4 : 4) << mounting;
    }
}

TEST_F(Draw223, FDrawsTheHeadSectionAndZeroTheStraightJib) {
    const auto& g = c.model.Telescopic;
    for (float f : {-5.0f, 0.0f, 15.0f}) {
        SCOPED_TRACE(f);
        c.lift.Configuration.f = f;
        c.lift.Configuration.g = 45.0f;
        Pose(2);
        Draw();
        const auto& G = JibHeadSectionPoints(g).Page;
        const auto& H = g.JibHeadBoxPoints.Page;
        const auto& S = g.JibHeadPoints.Page;
        if (f != 0.0f) {
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_TRUE(HasLine(G[2 * k], S[k + 1])) << k;
                EXPECT_TRUE(HasLine(G[2 * k], G[2 * k + 1])) << k;
                EXPECT_TRUE(HasLine(H[k], G[2 * k + 1])) << k;
            }
            EXPECT_FALSE(HasLine(H[0], S[1]));
        } else {
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_TRUE(HasLine(H[k], S[k + 1])) << k;
            EXPECT_TRUE(HasLine(H[3], H[0]));
        }
    }
}

TEST_F(Draw223, TheStrutsRopesEndTheJibAtWidthOne) {
    Pose(2);
    Draw();
    const auto& g = c.model.Telescopic;
    const auto lines = target.Only(PrimitiveKind::Line);
    ASSERT_GE(lines.size(), 3u);
    const RecordedPrimitive& anchor = lines[lines.size() - 3];
    const RecordedPrimitive& pendant = lines[lines.size() - 2];
    const RecordedPrimitive& backstay = lines[lines.size() - 1];
    auto starts = [](const RecordedPrimitive& l, const Point4& p) {
        return std::fabs(l.xs[0] - p.x) < 1e-3 && std::fabs(l.ys[0] - ViewY(2, p)) < 1e-3;
    };
    EXPECT_TRUE(starts(anchor, g.JibStrutPoints.Page[9]));
    EXPECT_TRUE(starts(pendant, g.StrutForeLinePoints.Page[0]));
    EXPECT_TRUE(starts(backstay, g.JibStrutPoints.Page[0]));
    for (const auto* l : {&anchor, &pendant, &backstay})
        EXPECT_FLOAT_EQ(l->width, 1.0f);
    EXPECT_FLOAT_EQ(target.DrawWidth, 1.0f);
}

// In elevation the carrier drawing draws the jib from the lattice-jib record,
// which the drawer fills from this crane's own points.
TEST_F(Draw223, ElevationDrawsTheJibFromThisCranesPoints) {
    Pose(kElevationView);
    Draw();
    TeleLatticeJibPoints record;
    FillTeleLatticeJibPoints223(c.model, record);
    const auto& g = c.model.Telescopic;
    EXPECT_EQ(record.JibStrutTip.x, g.JibStrutPoints.Page[0].x);
    EXPECT_EQ(record.JibTipPoint.y, g.JibHeadPoints.Page[0].y);
    EXPECT_EQ(record.JibRootPoints[2].x, g.JibMidPoints.Page[2].x);
    // The pendant from the jib to the strut head is among the lines drawn.
    bool pendant = false;
    for (const auto& l : target.Only(PrimitiveKind::Line))
        pendant = pendant || (std::fabs(l.xs[0] - g.StrutForeLinePoints.Page[0].x) < 1e-3 &&
                              std::fabs(l.ys[0] - g.StrutForeLinePoints.Page[0].y) < 1e-3 &&
                              std::fabs(l.xs[1] - g.JibStrutPoints.Page[0].x) < 1e-3);
    EXPECT_TRUE(pendant);
}

// The strut's backstay, from its head to its anchor on the upper works, is
// drawn in both views, black and one wide.
TEST_F(Draw223, TheStrutBackstayIsDrawnInElevationAsInPlan) {
    for (std::int16_t viewMode : {kElevationView, std::int16_t(2)}) {
        SCOPED_TRACE(viewMode);
        Pose(viewMode);
        Draw();
        const auto& g = c.model.Telescopic;
        EXPECT_TRUE(HasLine(g.JibStrutPoints.Page[0], g.StrutBackLinePoints.Page[0]));
        int backstays = 0;
        for (const auto& l : target.Only(PrimitiveKind::Line)) {
            const Point4& head = g.JibStrutPoints.Page[0];
            const Point4& anchor = g.StrutBackLinePoints.Page[0];
            auto at = [&](int k, const Point4& p) {
                return std::fabs(l.xs[k] - p.x) < 1e-3 &&
                       std::fabs(l.ys[k] - ViewY(viewMode, p)) < 1e-3;
            };
            if ((at(0, head) && at(1, anchor)) || (at(0, anchor) && at(1, head))) {
                ++backstays;
                EXPECT_EQ(l.colour, RgbColor(0, 0, 0));
            }
        }
        EXPECT_GE(backstays, 1);
    }
}

TEST_F(Draw223, ACraneThatIsNotPosedIsNotDrawn) {
    Pose(2);
    c.lift.LuffingJibLength = -1;
    ASSERT_FALSE(ComputeCraneGeometry(c.ctx));
    target.primitives.clear();
    const Status s = DrawCrane223(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
