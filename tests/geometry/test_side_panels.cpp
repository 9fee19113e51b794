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
    const auto& page = model.Points.SidePanelPagePoints;
    EXPECT_FLOAT_EQ(page[0].z, S(141));  // page z runs opposite to world Z
    EXPECT_FLOAT_EQ(p[0].z, -S(141));    // the model point stays as written
    TransformSidePanelPoints(in, model); // a second pose moves nothing twice
    EXPECT_FLOAT_EQ(page[0].z, S(141));
}

// A list that ends inside a panel's block leaves that panel out: the
// 175-entry layout of type 127 carries panels 1 to 3 only, and a panel not
// written keeps no page point of an earlier crane in the set.
TEST_F(PanelFixture, PanelsBeyondTheListAreNotWritten) {
    const struct {
        int count;
        SidePanelSet want;
    } cases[] = {{250, 0x0F}, {189, 0x0F}, {186, 0x0F}, {185, 0x07}, {175, 0x07},
                 {166, 0x07}, {165, 0x03}, {146, 0x01}, {145, 0x00}, {60, 0x00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Build(127);
        model.Points.SidePanelPoints[12] = {7, 7, 7, 1};
        dims.resize(static_cast<std::size_t>(c.count) + 1);
        dims[0] = static_cast<float>(c.count);
        ScaleDimensions(dims, in.DrawingScale, model.ScaledDimensions);
        EXPECT_EQ(SetSidePanelPoints(in, model), c.want);
        EXPECT_EQ(model.Points.SidePanelsWritten, c.want);
        for (int panel = 1; panel <= 4; ++panel)
            EXPECT_EQ(HasSidePanel(c.want, panel), ((c.want >> (panel - 1)) & 1) != 0);
        if (!HasSidePanel(c.want, 4)) {
            EXPECT_EQ(model.Points.SidePanelPoints[12].x, 7.0f);
        }
    }
    // A count above the entries present counts only those present.
    Build(127);
    dims.resize(176);
    dims[0] = 189;
    ScaleDimensions(dims, in.DrawingScale, model.ScaledDimensions);
    EXPECT_EQ(SetSidePanelPoints(in, model), 0x07);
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
