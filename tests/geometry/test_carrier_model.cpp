/*
 * Checks the helpers that turn a crane's flat dimension vector into carrier geometry: body, deck,
 * frame, outriggers, axles and the extra wheel. The fixture fills the vector in feet and scales it
 * into the model. Each test then runs one or more Set helpers and compares the points they leave
 * in the model with values worked out from the same scaled entries. Entry numbers in the tests
 * count from the start of the crane type's block, so one expectation can serve several types.
 */
#include "geometry/carrier_model.h"
#include "geometry/scaled_dimensions.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// A carrier crane whose dimension entry b + k holds k / 10 feet plus a mark
// of the block, so that every value tells which entry it came from.
struct CarrierFixture : ::testing::Test {
    std::vector<float> dims;
    CraneModelState model;
    ModelInputs in;

    // Call this before Set, because it refills the whole vector and picks the block that Set and S
    // address. The default of 300 entries leaves room for the block at offset 200, whose outrigger
    // entries used here reach 276.
    void Build(std::int16_t type, int count = 300, double scale = 0.5) {
        const int b = CarrierBlockOffset(type);
        // One slot more than count, since slot 0 holds the number of entries and the dimensions
        // start at 1.
        dims.assign(static_cast<std::size_t>(count + 1), 0.0f);
        dims[0] = static_cast<float>(count);
        for (int k = 1; k <= count; ++k)
            dims[static_cast<std::size_t>(k)] = static_cast<float>(k - b) / 10.0f;
        in.CraneTypeCode = type;
        in.DimensionVector = &dims;
        in.DrawingScale = scale;
        in.Origin = PageOrigin{0, 0, 0};
        // With the identity matrix and a zero origin, a page point differs from its model point
        // only in the sign of z.
        model.Matrices.CarrierMatrix() = Matrix4::Identity();
        Rescale();
    }
    // S reads the scaled copy, so every change to dims has to be followed by this or the
    // expectations use old values.
    void Rescale() { ScaleDimensions(dims, in.DrawingScale, model.ScaledDimensions); }
    float S(int k) {
        return model
            .ScaledDimensions[static_cast<std::size_t>(CarrierBlockOffset(in.CraneTypeCode) + k)];
    }
    // Takes feet, while S returns drawing units: at scale 0.5, Set(43, 12) makes S(43) 24.
    void Set(int k, float feet) {
        dims[static_cast<std::size_t>(CarrierBlockOffset(in.CraneTypeCode) + k)] = feet;
        Rescale();
    }
};

TEST_F(CarrierFixture, EachTypeReadsItsOwnBlock) {
    struct Case {
        std::int16_t type;
        int offset;
    };
    // Type 999 shows that a code without a block of its own falls back to offset 0.
    const Case cases[] = {{136, 100}, {139, 100}, {140, 200}, {141, 200},
                          {221, 0},   {225, 0},   {999, 0},   {126, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CarrierBlockOffset(c.type), c.offset);
        Build(c.type);
        ASSERT_TRUE(SetCarrierBody(in, model));
        // Entry k of the block holds k/10 ft = k/5 units at scale 0.5.
        const float s1 = 0.2f, s2 = 0.4f, s30 = 6.0f;
        // The corners run from 0.2 - 6.0 - 0.4 = -6.2 to -0.4 along x. Across, they lie 0.3 either
        // side of the centre line, half of entry 3 (0.6).
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[0].x, s1 - s30 - s2);
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[0].y, 0.8f);
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[0].z, -0.3f);
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[1].x, -0.4f);
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[1].y, 0.8f + 1.0f);
        EXPECT_FLOAT_EQ(model.CarrierBodyBox[1].z, 0.3f);
        EXPECT_EQ(model.CarrierColour, 0x505050);
    }
}

TEST_F(CarrierFixture, DeckBoxStandsOnTheDeckTop) {
    Build(221);
    ASSERT_TRUE(SetCarrierBody(in, model));
    ASSERT_TRUE(SetCarrierPointsB(in, model));
    // The body's top, 0.8 + 1.0 = 1.8 units. Corner 1 of the deck box is the higher one in y but
    // the more negative one in x and z.
    const float deck = S(4) + S(5);
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[0].x, -S(7));
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[0].y, deck);
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[0].z, -S(9));
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[1].x, -(S(6) + S(7)));
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[1].y, deck + S(8));
    EXPECT_FLOAT_EQ(model.CarrierDeckBox[1].z, -(S(9) + S(10)));
}

TEST_F(CarrierFixture, OutriggerAnglesPlaceTheJacks) {
    Build(140);
    const float L = 12.0f; // feet
    for (int n : {40, 50, 60, 70})
        Set(n + 3, L);
    Set(42, 90.0f); // front left straight out sideways
    Set(52, 90.0f); // front right
    Set(62, 0.0f);  // rear left along the carrier
    Set(72, 0.0f);  // rear right
    ASSERT_TRUE(SetCarrierBody(in, model));
    ASSERT_TRUE(SetOutriggerPoints(in, model));
    // Beam lengths are divided by the scale like any other dimension: 12 ft / 0.5 = 24 units.
    const float Lu = L / 0.5f;
    const auto& r = model.OutriggerRecords;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly
        // zero.
        EXPECT_NEAR(r[i].BeamEndModel.x, r[i].BeamStartModel.x, 1e-4);
        // The sideways reach counts from the centre line, not from the beam's start: the start is
        // at z = -0.3, yet the end is at -24, not -24.3.
        EXPECT_FLOAT_EQ(r[i].BeamEndModel.z, i == 0 ? -Lu : Lu);
    }
    EXPECT_FLOAT_EQ(r[0].BeamStartModel.x, -(S(41) - S(44) / 2));
    EXPECT_FLOAT_EQ(r[0].BeamStartModel.z, -S(3) / 2);
    EXPECT_FLOAT_EQ(r[1].BeamStartModel.z, S(3) / 2);
    // Rear pair at 0 degrees: on the centre line, L behind the start.
    EXPECT_FLOAT_EQ(r[2].BeamStartModel.x, S(61) - S(64) / 2);
    // Here 12.2 - 12.8 / 2 = 5.8 for the start, and 5.8 + 24 = 29.8 for the end.
    EXPECT_FLOAT_EQ(r[2].BeamEndModel.x, r[2].BeamStartModel.x + Lu);
    EXPECT_EQ(r[2].BeamEndModel.z, 0.0f);
    EXPECT_EQ(r[3].BeamEndModel.z, 0.0f);
    EXPECT_FLOAT_EQ(r[3].BeamEndModel.y, S(75) + S(76));
    EXPECT_FLOAT_EQ(r[3].BeamHeight, S(75));
    EXPECT_FLOAT_EQ(r[3].BeamWidth, S(74));
    // Page points go through the carrier matrix (identity here, origin 0).
    EXPECT_EQ(r[2].BeamEndPage.x, r[2].BeamEndModel.x);
    EXPECT_EQ(r[2].BeamEndPage.z, -r[2].BeamEndModel.z);
}

TEST_F(CarrierFixture, OutriggerStyleRoundsHalvesToEven) {
    const struct {
        float in;
        std::int16_t want;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {1.49f, 1}, {-0.5f, 0}, {1e9f, 32767}};
    // The style is rounded from the unscaled entry: 1.49 gives 1, while 1.49 / 0.5 = 2.98 would
    // give 3. A value too large for 16 bits stops at 32767.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Build(221);
        Set(48, c.in);
        ASSERT_TRUE(SetCarrierBody(in, model));
        ASSERT_TRUE(SetOutriggerPoints(in, model));
        EXPECT_EQ(model.OutriggerRecords[0].BeamStyle, c.want);
    }
}

TEST_F(CarrierFixture, ShortVectorStopsInsideAnOutriggerGroup) {
    Build(221);
    ASSERT_TRUE(SetCarrierBody(in, model));
    // Marks that the helper would not produce from these dimensions, so an untouched field can be
    // told from a written one.
    for (auto& r : model.OutriggerRecords) {
        r.BeamHeight = -1;
        r.BeamEndPage = {-7, -7, -7, -7};
    }
    // The vector ends at entry 55, inside the front-right group.
    dims.resize(56);
    // The count in slot 0 has to agree with the shortened vector, whose last valid index is now
    // 55.
    dims[0] = 55;
    Rescale();
    const Status st = SetOutriggerPoints(in, model);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().number, 9);
    // The message names the first entry that could not be read.
    EXPECT_NE(st.error().description.find("56"), std::string::npos);
    EXPECT_FLOAT_EQ(model.OutriggerRecords[0].BeamHeight, S(45)); // new
    EXPECT_FLOAT_EQ(model.OutriggerRecords[1].BeamHeight, S(55)); // written before the stop
    EXPECT_EQ(model.OutriggerRecords[2].BeamHeight, -1.0f);       // kept
    for (const auto& r : model.OutriggerRecords)
        EXPECT_EQ(r.BeamEndPage.x, -7.0f); // page points come last
    // The next helper still runs.
    EXPECT_TRUE(SetCarrierPointsC(in, model));
}

TEST_F(CarrierFixture, FramePrismExtrudesTheProfile) {
    Build(136);
    ASSERT_TRUE(SetCarrierPointsC(in, model));
    const auto& p = model.CarrierFrameModelPoints;
    // Entry 39 is where the prism starts across the carrier and entry 40 its thickness, so z runs
    // from 7.8 to 7.8 + 8.0 = 15.8.
    const float z0 = S(39), z1 = S(39) + S(40);
    EXPECT_FLOAT_EQ(p[0].x, -S(32));
    EXPECT_FLOAT_EQ(p[0].y, S(36));
    EXPECT_FLOAT_EQ(p[0].z, z1);
    EXPECT_FLOAT_EQ(p[4].x, -S(33));
    EXPECT_FLOAT_EQ(p[4].y, S(38));
    EXPECT_FLOAT_EQ(p[6].z, z0);
    EXPECT_FLOAT_EQ(p[6].x, -S(31));
    EXPECT_FLOAT_EQ(p[9].x, -S(34));
    EXPECT_FLOAT_EQ(p[9].y, S(37));
    EXPECT_FLOAT_EQ(p[11].z, z0);
    for (const auto& q : p)
        EXPECT_EQ(q.w, 1.0f);
}

TEST_F(CarrierFixture, AxlesAreRunningSums) {
    Build(221);
    ASSERT_TRUE(SetAxlePoints(in, model));
    // Axle 1 is placed directly and each later one adds its gap to the one before: -2.8, then -2.8
    // + 3.0 = 0.2, then 0.2 + 3.2 = 3.4. AxleX[0] therefore belongs to axle 2.
    float want = -S(14);
    EXPECT_FLOAT_EQ(model.Axles.Axle1X, want);
    for (int i = 2; i <= 9; ++i) {
        want += S(13 + i);
        EXPECT_FLOAT_EQ(model.Axles.AxleX[static_cast<std::size_t>(i - 2)], want);
    }
    EXPECT_FLOAT_EQ(model.Axles.WheelZSide1, S(3) / 1.8f);
    EXPECT_FLOAT_EQ(model.Axles.WheelZSide2, -S(3) / 1.8f);
    EXPECT_FLOAT_EQ(model.Axles.HalfTyreWidth, S(13) / 2);
    EXPECT_FLOAT_EQ(model.Axles.RimRadius, S(12));
    EXPECT_EQ(model.Axles.One, 1.0f);

    // Entries 15 to 22 are the eight gaps. With all of them zero, the later axles fall onto the
    // first instead of being left out.
    for (int k = 15; k <= 22; ++k)
        Set(k, 0.0f);
    ASSERT_TRUE(SetAxlePoints(in, model));
    for (float x : model.Axles.AxleX)
        EXPECT_FLOAT_EQ(x, -S(14));
}

TEST_F(CarrierFixture, ExtraWheelSitsOnTheCentreLine) {
    for (std::int16_t type : {136, 140, 221}) {
        SCOPED_TRACE(type);
        Build(type);
        ASSERT_TRUE(SetCarrierBody(in, model));
        ASSERT_TRUE(SetWheelCentre(in, model));
        EXPECT_EQ(model.CarrierWheelCentre.z, 0.0f);
        // The same numbers hold for all three types, as entries count within the block: x = 6.0 /
        // 2 - 0.4 = 2.6.
        EXPECT_FLOAT_EQ(model.CarrierWheelCentre.x, S(30) / 2 - S(2));
        EXPECT_FLOAT_EQ(model.CarrierWheelCentre.y, S(4) + S(5) - S(3) / 4.5f);
    }
}

} // namespace
} // namespace veltrano
