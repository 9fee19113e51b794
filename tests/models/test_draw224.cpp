// The drawer of types 224 and 225 on a recording target: the thick root
// ropes of jib kinds 501 and 511, the struts and their ropes of kind 512, the
// strut foot's anchor by type and entry 161, the boom-head strut whenever
// entry 186 is not 0, the two-part adapter on the long boom, the jib from
// this crane's own points in elevation, and no drawing of a crane not posed.
#include "models/crane224_fixture.h"
#include "models/tele_draw_test.h"

#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/telescopic_carrier/frames224.h"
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

struct Draw224 : test::TeleCarrierDrawTest<test::Crane225> {
    void Pose(std::int16_t viewMode) { PoseWithLacingInView(viewMode); }
    void Draw() {
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane224_225(c.ctx, target, false, c.ctx.CraneTypeCode));
    }
    const TelescopicCranePoints& g() const { return c.model.Telescopic; }
    const Point4& A(int k) const { return g().JibMidPoints.Page[k - 1]; }
    const Point4& D(int k) const { return g().AdapterJointPoints.Page[k - 1]; }
    const Point4& F(int k) const { return g().JibFootPoints.Page[k - 1]; }
    const Point4& Strut(int k) const { return g().JibStrutPoints.Page[k]; }
    const Point4& T(int k) const { return HeadStrutPagePoints(c.model)[k - 1]; }
    // Rigs the crane for a jib kind: a fixed jib for 500 to 502, else a
    // luffing jib.
    void Kind(float kind) {
        c.dims[147] = kind;
        const bool fixed = kind >= 500 && kind <= 502;
        c.lift.FixedJibLength = fixed ? 40.0f : 0.0f;
        c.lift.LuffingJibLength = fixed ? 0.0f : 110.0f;
        c.lift.Configuration.T = fixed ? 6.0f : 0.0f;
    }
};

TEST_F(Draw224, TheJibKindChoosesRootRopesOrStruts) {
    struct Case {
        float kind;
        bool rootRopes, struts;
    };
    for (const Case& k : {Case{500, false, false}, Case{501, true, false}, Case{502, false, false},
                          Case{511, true, false}, Case{512, false, true}}) {
        SCOPED_TRACE(k.kind);
        Kind(k.kind);
        Pose(2);
        Draw();
        const RecordedPrimitive* rope = FindLine(A(3), F(3), kTele);
        EXPECT_EQ(rope != nullptr, k.rootRopes);
        EXPECT_EQ(HasLine(A(4), F(4), kTele), k.rootRopes);
        if (rope) {
            EXPECT_FLOAT_EQ(rope->width, AtLeastOne(c.S(148)));
        }
        // The jib strut's head lines and its pendant.
        EXPECT_EQ(HasLine(Strut(0), Strut(1)), k.struts);
        EXPECT_EQ(HasLine(g().StrutForeLinePoints.Page[0], Strut(0)), k.struts);
        // The jib is drawn whatever the kind.
        EXPECT_TRUE(HasLine(g().JibHeadBoxPoints.Page[0], g().JibHeadPoints.Page[1]));
        EXPECT_FLOAT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(Draw224, TheStrutFootIsAnchoredByTypeAndEntry161) {
    struct Case {
        std::int16_t type;
        float entry161;
        int anchor; // 2: A2/A1, 1: D2/D1, 4: A4/A3
    };
    for (const Case& k : {Case{224, 2, 2}, Case{224, 1, 1}, Case{224, 0, 4}, Case{224, 3, 4},
                          Case{225, 2, 4}, Case{225, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.entry161);
        c.ctx.CraneTypeCode = k.type;
        c.lift.FixedJibOffset = 5.0f; // type 224 then luffs its jib too
        c.dims[161] = k.entry161;
        Pose(2);
        Draw();
        const Point4& first = k.anchor == 2 ? A(2) : k.anchor == 1 ? D(2) : A(4);
        const Point4& second = k.anchor == 2 ? A(1) : k.anchor == 1 ? D(1) : A(3);
        // C3, C4 to the first anchor, C5, C6 to the second (strut points 5-8).
        EXPECT_TRUE(HasLine(Strut(5), first));
        EXPECT_TRUE(HasLine(Strut(6), first));
        EXPECT_TRUE(HasLine(Strut(7), second));
        EXPECT_TRUE(HasLine(Strut(8), second));
        if (k.anchor != 4) {
            EXPECT_FALSE(HasLine(Strut(5), A(4)));
        }
    }
}

TEST_F(Draw224, TheBoomHeadStrutIsDrawnUnlessItsLengthIsZero) {
    for (float length : {14.0f, -6.0f, 0.0f}) {
        SCOPED_TRACE(length);
        c.dims[186] = length;
        Pose(2);
        Draw();
        const bool drawn = length != 0.0f;
        const Point4& anchor = g().StrutBackLinePoints.Page[0];
        EXPECT_EQ(HasLine(T(1), T(2)), drawn);
        EXPECT_EQ(HasLine(T(9), T(10)), drawn);
        // The backstay runs over the boom-head strut's tip when there is one.
        EXPECT_EQ(HasLine(Strut(0), T(1)), drawn);
        EXPECT_EQ(HasLine(T(1), anchor), drawn);
        EXPECT_EQ(HasLine(Strut(0), anchor), !drawn);
    }
}

TEST_F(Draw224, TheLongBoomHasTheTwoPartAdapter) {
    test::Crane224 c224;
    c224.ctx.TelescopicCraneColor = kTele;
    c224.ctx.ViewMode = 2;
    view().ViewMode = 2;
    ASSERT_TRUE(ComputeCraneGeometry(c224.ctx));
    craneModel().ScaledDimensions = c224.model.ScaledDimensions;
    target.primitives.clear();
    ASSERT_TRUE(DrawCrane224(c224.ctx, target, false));
    const TelescopicCranePoints& p = c224.model.Telescopic;
    auto has = [&](const Point4& a, const Point4& b) {
        for (const auto& l : target.Only(PrimitiveKind::Line))
            if (std::fabs(l.xs[0] - a.x) < 1e-3 && std::fabs(l.ys[0] - ViewY(2, a)) < 1e-3 &&
                std::fabs(l.xs[1] - b.x) < 1e-3 && std::fabs(l.ys[1] - ViewY(2, b)) < 1e-3)
                return true;
        return false;
    };
    // The boom-head pins to the joint, the joint to the adapter's outer ends.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(has(p.AdapterFootFramePoints.Page[k], p.AdapterJointPoints.Page[k])) << k;
        EXPECT_TRUE(has(p.JibMidPoints.Page[k], p.AdapterJointPoints.Page[k])) << k;
    }
    // The jib foot tapers to the adapter's upper ends (entry 149 above 0).
    EXPECT_TRUE(has(p.JibMidPoints.Page[0], p.JibFootPoints.Page[2]));
}

// In elevation the carrier drawing draws the jib from the lattice-jib record,
// which the drawer fills from this crane's own points.
TEST_F(Draw224, ElevationDrawsTheJibFromThisCranesPoints) {
    c.dims[186] = 14.0f;
    Pose(kElevationView);
    Draw();
    TeleLatticeJibPoints record;
    FillTeleLatticeJibPoints224(c.model, record);
    EXPECT_EQ(record.JibStrutTip.x, g().JibStrutPoints.Page[0].x);
    EXPECT_EQ(record.JibTipPoint.y, g().JibHeadPoints.Page[0].y);
    EXPECT_EQ(record.JibRootPoints[2].x, A(3).x);
    EXPECT_EQ(record.SecondStrutTip.x, T(1).x);
    EXPECT_EQ(record.SecondStrutPins[1].z, T(11).z);
    bool backstay = false;
    for (const auto& l : target.Only(PrimitiveKind::Line))
        backstay = backstay || (std::fabs(l.xs[0] - T(1).x) < 1e-3 &&
                                std::fabs(l.xs[1] - g().StrutBackLinePoints.Page[0].x) < 1e-3);
    EXPECT_TRUE(backstay);
}

TEST_F(Draw224, ACraneThatIsNotPosedIsNotDrawn) {
    Pose(2);
    c.dims[147] = 0;
    ASSERT_FALSE(ComputeCraneGeometry(c.ctx));
    target.primitives.clear();
    const Status s = DrawCrane225(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
