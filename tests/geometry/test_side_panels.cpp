#include "geometry/scaled_dimensions.h"
#include "geometry/side_panels.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

struct PanelFixture : ::testing::Test {
    std::vector<float> dims;
    CraneModelState model;
    ModelInputs in;

    void Build(std::int16_t type, double scale = 1.0 / 52.0) {
        dims.assign(251, 0.0f);
        dims[0] = 250;
        for (int k = 1; k <= 250; ++k)
            dims[static_cast<std::size_t>(k)] = static_cast<float>(k);
        in.CraneTypeCode = type;
        in.DimensionVector = &dims;
        in.DrawingScale = scale;
        in.Origin = PageOrigin{0, 0, 0};
        ScaleDimensions(dims, scale, model.ScaledDimensions);
        model.Matrices.CarrierMatrix() = Matrix4::Identity();
        model.Matrices.UpperWorksFrame() = Matrix4::Identity();
    }
    float S(int k) { return model.ScaledDimensions[static_cast<std::size_t>(k)]; }
};

TEST_F(PanelFixture, IndexShiftsByType) {
    const struct {
        std::int16_t type;
        int a, b;
    } cases[] = {{126, -56, -66}, {128, 27, 22}, {129, -26, -30}, {131, 38, 30},
                 {127, 0, 0},     {130, 0, 0},   {221, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(TypeIndexShiftA(c.type), c.a);
        EXPECT_EQ(TypeIndexShiftB(c.type), c.b);
    }
}

TEST_F(PanelFixture, PanelsReadTheirShiftedBlocks) {
    Build(126);
    ASSERT_TRUE(SetSidePanelPoints(in, model));
    const auto& p = model.Points.SidePanelPoints;
    EXPECT_FLOAT_EQ(p[0].z, -S(85));   // entry 141 shifted by -56
    EXPECT_FLOAT_EQ(p[13].z, -S(115)); // entry 181 shifted by -66

    Build(127);
    ASSERT_TRUE(SetSidePanelPoints(in, model));
    EXPECT_FLOAT_EQ(p[0].x, S(144));
    EXPECT_FLOAT_EQ(p[2].y, S(145) + S(146));
    EXPECT_FLOAT_EQ(p[4].x, -S(154));
    EXPECT_FLOAT_EQ(p[6].x, S(153));
    EXPECT_FLOAT_EQ(p[10].x, -S(163));
    EXPECT_FLOAT_EQ(p[12].z, -S(182));
    EXPECT_FLOAT_EQ(p[14].x, -S(184));
    EXPECT_FLOAT_EQ(p[15].y, S(185) + S(186));
    for (const auto& q : p)
        EXPECT_EQ(q.w, 1.0f);

    TransformSidePanelPoints(in, model);
    EXPECT_FLOAT_EQ(p[0].z, S(141)); // page z runs opposite to world Z
}

TEST_F(PanelFixture, BuiltInPartThreshold) {
    const struct {
        float option;
        bool set;
    } cases[] = {{1.0f, true},   {1.005f, true}, {0.995f, true},
                 {1.02f, false}, {0.0f, false},  {0.98f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Build(126);
        model.BuiltInPartOption = c.option;
        model.Points.BuiltInPartVertices[0] = {-1, -1, -1, -1};
        ASSERT_TRUE(SetBuiltInPartVertices(in, 0.0f, model));
        EXPECT_EQ(model.Points.BuiltInPartVertices[0].w == 1.0f, c.set);
        EXPECT_EQ(HasBuiltInPart(c.option), c.set);
    }
}

TEST_F(PanelFixture, BuiltInPartFormsAndScale) {
    Build(126);
    model.BuiltInPartOption = 1;
    const auto& v = model.Points.BuiltInPartVertices;
    const float u = 52.0f;
    ASSERT_TRUE(SetBuiltInPartVertices(in, 0.0f, model)); // along the crane
    EXPECT_FLOAT_EQ(v[24].x, -23 * u);
    EXPECT_FLOAT_EQ(v[24].z, 1.307f * u); // page point: z flipped
    EXPECT_FLOAT_EQ(v[28].x, -23.667f * u);
    EXPECT_FLOAT_EQ(v[28].z, 4.5f * u); // model point stays as written
    EXPECT_FLOAT_EQ(v[0].z, S(4) + S(5) + 4 * u);
    EXPECT_FLOAT_EQ(v[16].z, -S(4)); // point 17 on the page
    EXPECT_FLOAT_EQ(v[20].x, -23 * u + S(3));

    ASSERT_TRUE(SetBuiltInPartVertices(in, 0.5f, model)); // across the crane
    EXPECT_FLOAT_EQ(v[24].x, -1.307f * u);
    EXPECT_FLOAT_EQ(v[24].z, -23 * u);
    EXPECT_FLOAT_EQ(v[28].z, 23.771f * u);
    EXPECT_FLOAT_EQ(v[37].z, -(-23.771f * u + 2.5f * u));

    // Halving the scale doubles the built-in lengths; S[3..5] follow the crane.
    const float before = v[28].z;
    Build(126, 1.0 / 104.0);
    model.BuiltInPartOption = 1;
    ASSERT_TRUE(SetBuiltInPartVertices(in, 0.5f, model));
    EXPECT_FLOAT_EQ(v[28].z, 2 * before);
    EXPECT_FLOAT_EQ(v[0].z, S(4) + S(5) + 4 * 2 * u);
}

} // namespace
} // namespace veltrano
