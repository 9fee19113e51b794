// The carrier frame on the recording target: fills and edges by the three
// hiding flags, the plan edges and footprints, the CAD faces, the width entry
// by type and the part with no length.
#include "parts/carrier_frame.h"

#include "parts_fixture.h"

namespace veltrano::test {
namespace {

constexpr Rgb kFrame = RgbColor(90, 90, 200);

struct CarrierFrame : PartsFixture {
    std::array<Point4, 4> top{P(100, 0, 0), P(120, 0, 0), P(200, 0, 0), P(210, 0, 0)};
    CarrierFrame() {
        ctx.CraneTypeCode = 221;
        SetCarrierMatrix(model().Matrices.CarrierMatrix(), pose, ctx.DrawingScale);
        // Far end at -300 (bottom), -250 (waist), -220 (top); near end at 0.
        const float outer = 80, inner = 30;
        auto& k = model().CarrierFrameModelPoints;
        const float fx[6] = {-300, 0, -220, 0, -250, 0};
        const float fy[6] = {0, 0, 60, 60, 30, 30};
        for (std::size_t n = 0; n < 6; ++n)
            k[n] = Point4{fx[n], fy[n], outer, 0.0f};
        // inner side: 8 far bottom, 9 near bottom, 10 far top, 11 near top,
        // 12 far waist, 7 near waist
        k[7] = {-300, 0, inner, 0};
        k[8] = {0, 0, inner, 0};
        k[9] = {-220, 60, inner, 0};
        k[10] = {0, 60, inner, 0};
        k[11] = {-250, 30, inner, 0};
        k[6] = {0, 30, inner, 0};
    }
};

TEST_F(CarrierFrame, ElevationFillsAndEdgesByTheFlags) {
    struct Case {
        CarrierFrameFlags flags;
        std::size_t fills, lines;
    };
    const Case cases[] = {
        {{false, false, false}, 3, 16},
        {{false, true, false}, 1, 6}, // hide outer: the inner side only
        {{true, false, false}, 1, 6},
        {{false, false, true}, 1, 7}, // far edges: the sloping face still filled
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.flags.HideInner << k.flags.HideOuter << k.flags.FarEdgesOnly);
        target.primitives.clear();
        ASSERT_TRUE(DrawCarrierFrame(ctx, target, kElevationView, false, w, kFrame, top, k.flags));
        EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), k.fills);
        const auto lines = Lines();
        EXPECT_EQ(lines.size(), k.lines);
        for (const auto& l : lines)
            EXPECT_FLOAT_EQ(l.width, 1.5f); // 0.5 x entry 35 for a telescopic carrier
        EXPECT_EQ(target.DrawWidth, 1.0f);
        for (std::size_t n = 0; n < 12; ++n)
            EXPECT_EQ(model().CarrierFrameModelPoints[n].w, 1.0f);
    }
}

TEST_F(CarrierFrame, LatticeCarriersTakeTheLatticeWidthAndPlanDrawsFootprints) {
    ctx.CraneTypeCode = 140;
    SetView(kPlanView);
    ASSERT_TRUE(DrawCarrierFrame(ctx, target, kPlanView, false, w, kFrame, top,
                                 {true, true, true})); // flags ignored in plan
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_FLOAT_EQ(lines[0].width, 2.0f);
    // Point 5 (-250) is not beyond point 10 (-220): one footprint only.
    EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
}

TEST_F(CarrierFrame, CadHasSixFacesAndTwoFarEdges) {
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCarrierFrame(ctx, cad, kElevationView, false, w, kFrame, top));
    int faces = 0, lines = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            faces += e.kind == CadEntityKind::Face;
            lines += e.kind == CadEntityKind::Line;
        }
    EXPECT_EQ(faces, 6);
    EXPECT_EQ(lines, 2);
}

TEST_F(CarrierFrame, APartWithNoLengthDrawsNothing) {
    const std::array<Point4, 4> flat{P(100, 0, 0), P(100, 1, 0), P(100, 2, 0), P(100, 3, 0)};
    ASSERT_TRUE(DrawCarrierFrame(ctx, target, kElevationView, false, w, kFrame, flat));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano::test
