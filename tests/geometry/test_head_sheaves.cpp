/*
 * Checks which entries of a crane's dimension vector end up as head sheave radii and offsets for
 * each crane type and jib combination, and what happens when the vector is too short. Build fills
 * a vector whose values equal their indices, and the selection functions then copy from it into
 * the shared model. The later tests cover the section tip offset, the hook block box on its way
 * from model to page points, and the segment end points with their sheave aspects.
 */
#include "geometry/head_sheaves.h"
#include "geometry/scaled_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

// Entry k of the crane holds k feet, so each sheave field names its source.
struct SheaveFixture : ::testing::Test {
    std::vector<float> dims;
    CraneModelState model;
    ModelInputs in;
    JibLengths jib;

    // Entry 0 holds the count and the data starts at 1, hence count + 1 elements. The inputs keep
    // a pointer to dims, so the vector has to stay alive in the fixture. Sheave records in the
    // model are not reset here; values from an earlier step remain until a selection overwrites
    // them.
    void Build(std::int16_t type, int count = 200, double scale = 0.25) {
        dims.assign(static_cast<std::size_t>(count + 1), 0.0f);
        dims[0] = static_cast<float>(count);
        for (int k = 1; k <= count; ++k)
            dims[static_cast<std::size_t>(k)] = static_cast<float>(k);
        in.CraneTypeCode = type;
        in.DimensionVector = &dims;
        in.DrawingScale = scale;
        ScaleDimensions(dims, scale, model.ScaledDimensions);
    }
};

void ExpectSheaves(const SheaveRecord& r, float r1, float r2, float al1, float ac1, float al2,
                   float ac2) {
    EXPECT_FLOAT_EQ(r.Radius1, r1);
    EXPECT_FLOAT_EQ(r.Radius2, r2);
    EXPECT_FLOAT_EQ(r.Along1, al1);
    EXPECT_FLOAT_EQ(r.Across1, ac1);
    EXPECT_FLOAT_EQ(r.Along2, al2);
    EXPECT_FLOAT_EQ(r.Across2, ac2);
}

TEST_F(SheaveFixture, LatticeHeadSheavesByJib) {
    struct Case {
        const char* name;
        std::int16_t type;
        float fixed, luffing;
        bool extended;
        // Expected record in the order radii, then along and across for each sheave; {71, 71, 0,
        // 0, 0, 0} means both radii come from entry 71 and the offsets are zero.
        SheaveRecord hoist;
    };
    const Case cases[] = {
        {"no jib", 126, 0, 0, false, {70, 71, 72, 73, 74, 75}},
        {"type 128 without any jib", 128, 0, 0, false, {94, 95, 96, 97, 98, 99}},
        {"luffing jib alone", 129, 0, 100, false, {94, 95, 96, 97, 98, 99}},
        {"fixed jib", 126, 40, 0, false, {71, 71, 0, 0, 0, 0}},
        {"fixed jib on a luffing jib", 129, 40, 100, false, {71, 71, 0, 0, 0, 0}},
        {"fixed jib, type 127 extended", 127, 40, 0, true, {131, 132, 133, 134, 135, 136}},
        {"fixed jib, type 127 plain", 127, 40, 0, false, {71, 71, 0, 0, 0, 0}},
        {"fixed jib, type 128", 128, 40, 0, false, {94, 95, 96, 97, 98, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.type);
        jib = {c.fixed, c.luffing};
        ASSERT_TRUE(SelectJibDimensions(in, jib, c.extended, model));
        // The head offset is in drawing units, 69 / 0.25 = 276, while the sheave records keep the
        // unscaled feet.
        EXPECT_FLOAT_EQ(model.BoomHeadOffset, 69.0f / 0.25f);
        ExpectSheaves(model.BoomHeadSheaves, 70, 71, 72, 73, 74, 75);
        const SheaveRecord& h = c.hoist;
        ExpectSheaves(model.HoistHeadSheaves, h.Radius1, h.Radius2, h.Along1, h.Across1, h.Along2,
                      h.Across2);
    }
}

TEST_F(SheaveFixture, TelescopicHeadSheaves) {
    Build(221, 180);
    // The seed values reveal which fields are written: Along1 and Along2 still hold 3 and 5
    // afterwards, so this selection leaves them alone.
    model.HoistHeadSheaves = {1, 2, 3, 4, 5, 6};
    jib = {0, 0};
    ASSERT_TRUE(SelectLuffingJibDimensions(in, jib, model));
    ExpectSheaves(model.HoistHeadSheaves, 130, 132, 3, 131, 5, 133);
    EXPECT_FLOAT_EQ(model.BoomHeadSheaves.Radius1, 132);

    // A luffing jib with a long vector takes 168, 175, 176, 177.
    model.HoistHeadSheaves = {1, 2, 3, 4, 5, 6};
    jib = {0, 80};
    ASSERT_TRUE(SelectLuffingJibDimensions(in, jib, model));
    ExpectSheaves(model.HoistHeadSheaves, 168, 175, 3, 176, 5, 177);

    // Fixed jib on a type other than 224: across offsets from entry 150.
    jib = {30, 80};
    ASSERT_TRUE(SelectLuffingJibDimensions(in, jib, model));
    ExpectSheaves(model.HoistHeadSheaves, 175, 175, 3, -150, 5, -150);
}

// A luffing jib on a crane file without the jib head's sheave entries: the
// sheaves another crane left must not stand in for them.
TEST_F(SheaveFixture, LuffingJibWithoutItsSheaveEntriesIsAnError) {
    // The highest entry needed is 177: 174 lacks the last three, and 176 lacks just that one,
    // which catches a limit that is off by one.
    for (int count : {174, 176}) {
        SCOPED_TRACE(count);
        Build(223, count);
        model.HoistHeadSheaves = {1, 2, 3, 4, 5, 6};
        for (JibLengths j : {JibLengths{0, 80}, JibLengths{30, 80}}) {
            const Status s = SelectLuffingJibDimensions(in, j, model);
            ASSERT_FALSE(s);
            EXPECT_NE(s.error().description.find("168 and 175 to 177"), std::string::npos)
                << s.error().description;
            EXPECT_NE(s.error().description.find(std::to_string(count)), std::string::npos);
            // The untouched seed shows that the length is checked before the first sheave field is
            // written.
            ExpectSheaves(model.HoistHeadSheaves, 1, 2, 3, 4, 5, 6);
        }
    }
    // Without a luffing jib the short list serves the main-boom head.
    Build(223, 174);
    ASSERT_TRUE(SelectLuffingJibDimensions(in, {0, 0}, model));
    ExpectSheaves(model.HoistHeadSheaves, 130, 132, 3, 131, 5, 133);
}

TEST_F(SheaveFixture, FixedJibPointsOnlyWithAJib) {
    Build(224);
    model.BoomHeadSheaves = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(SetFixedJibPoints(in, {0, 0}, model));
    ExpectSheaves(model.BoomHeadSheaves, 1, 2, 3, 4, 5, 6);
    // A fixed jib length above zero triggers the write; the along offsets 3 and 5 again survive
    // from the seed.
    ASSERT_TRUE(SetFixedJibPoints(in, {20, 0}, model));
    ExpectSheaves(model.BoomHeadSheaves, 130, 132, 3, 131, 5, 133);
}

TEST_F(SheaveFixture, MissingEntryIsReportedNotACrash) {
    // The boom head takes entries 70 to 75, so 72 entries run out partway. Unlike the luffing jib
    // check, this failure leaves a partly updated model.
    Build(126, 72);
    const Status st = SelectJibDimensions(in, jib, false, model);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().number, 9);
    EXPECT_FLOAT_EQ(model.BoomHeadSheaves.Radius1, 70); // written before the stop
}

TEST_F(SheaveFixture, SectionTipOffsetRange) {
    Build(221);
    SectionExtensionList ext{1, 1, 1, 1, 1, 1};
    // The flag moves the question one section outwards: (0, true) asks about section 1 and (6,
    // true) about a seventh, which does not exist and gives 0. An extended section yields entry
    // 139, here 139 / 0.25 = 556. Section n is element n - 1 of the list.
    EXPECT_EQ(TeleSectionTipOffset(0, false, ext, model).value(), 0.0f);
    EXPECT_EQ(TeleSectionTipOffset(6, true, ext, model).value(), 0.0f);
    EXPECT_EQ(TeleSectionTipOffset(7, false, ext, model).value(), 0.0f);
    EXPECT_FLOAT_EQ(TeleSectionTipOffset(6, false, ext, model).value(), 139 / 0.25f);
    EXPECT_FLOAT_EQ(TeleSectionTipOffset(0, true, ext, model).value(), 139 / 0.25f);
    ext[2] = 0; // section 3 retracted
    EXPECT_EQ(TeleSectionTipOffset(3, false, ext, model).value(), 0.0f);
    EXPECT_EQ(TeleSectionTipOffset(2, true, ext, model).value(), 0.0f);
    Build(221, 100);
    EXPECT_FALSE(TeleSectionTipOffset(1, false, ext, model).ok());
}

TEST_F(SheaveFixture, HookBlockBoxSitsAtTheOutermostExtendedSection) {
    // Each box gets its own x, ten times its index, so the resulting tip x tells which box was
    // chosen. The count of extended sections stops at the first retracted one: 1, 0, 1 gives box 1
    // and x = 10.
    for (std::size_t i = 0; i < kSectionBoxCount; ++i) {
        auto& pair = model.Telescopic.SectionBoxes[i].Model;
        pair[0] = {static_cast<float>(i * 10), 1, 2, 0};
        pair[1] = {static_cast<float>(i * 10), 1, -2, 0};
    }
    struct Case {
        const char* name;
        SectionExtensionList ext;
        float tipX;
    };
    const Case cases[] = {
        {"all retracted", {0, 0, 0, 0, 0, 0}, 0},
        {"all extended", {1, 1, 1, 1, 1, 1}, 60},
        {"1 and 2 extended", {1, 1, 0, 0, 0, 0}, 20},
        {"1 extended, 2 retracted, 3 extended", {1, 0, 1, 0, 0, 0}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box grows from the tip pair at y = 1, z = 2 and -2: 0.5 widens it in z, 3 is added
        // once or twice in y, 4 extends it in x, and 0.25 is the smaller z margin at point 8.
        SetHookBlockBox(0.5f, 3, 4, 0.25f, c.ext, model);
        ASSERT_TRUE(model.HookBlockBoxShown);
        const auto& p = model.Points.HookBlockBoxModelPoints;
        EXPECT_EQ(p[1].x, c.tipX);
        EXPECT_EQ(p[1].w, 1.0f);
        EXPECT_EQ(p[0].y, 1 + 3.0f);
        EXPECT_EQ(p[0].z, 2 + 0.5f);
        EXPECT_EQ(p[4].y, 1 + 6.0f);
        EXPECT_EQ(p[5].z, -2 - 0.5f);
        EXPECT_EQ(p[8].x, c.tipX + 4);
        EXPECT_EQ(p[8].z, -2 - 0.25f);
        EXPECT_EQ(p[9].y, 1 + 6.0f);
    }
    const Point4 kept = model.Points.HookBlockBoxModelPoints[0];
    // A width of zero or less hides the box and leaves its old points in place, so readers must
    // look at HookBlockBoxShown first.
    for (float hw : {0.0f, -1.0f}) {
        SetHookBlockBox(hw, 9, 9, 9, {1, 1, 1, 1, 1, 1}, model);
        EXPECT_FALSE(model.HookBlockBoxShown);
        EXPECT_EQ(model.Points.HookBlockBoxModelPoints[0], kept);
    }
}

TEST_F(SheaveFixture, HookBlockBoxPointsGoToThePageThroughTheBoomFrame) {
    SetHookBlockBox(1, 1, 1, 1, {0, 0, 0, 0, 0, 0}, model);
    Matrix4& boom = model.Matrices.BoomFrame();
    boom = Matrix4::Identity();
    // The shift of 100 reaches the page points only because the box points carry w = 1.
    boom(0, 3) = 100;
    in.Origin = PageOrigin{10, 20, 30};
    const Point4 before = model.Points.HookBlockBoxModelPoints[0];
    TransformUpperPoints10(in, model);
    const Point4 after = model.Points.HookBlockBoxPagePoints[0];
    EXPECT_EQ(after.x, 10 + before.x + 100);
    EXPECT_EQ(after.y, 20 + before.y);
    EXPECT_EQ(after.z, 30 - before.z);
    // The model points stay, so moving them again gives the same page points.
    EXPECT_EQ(model.Points.HookBlockBoxModelPoints[0], before);
    TransformUpperPoints10(in, model);
    EXPECT_EQ(model.Points.HookBlockBoxPagePoints[0], after);
}

TEST_F(SheaveFixture, SegmentEndAndSheaveAspect) {
    Point4 o1, o2, o3{7, 7, 7, 7};
    const Point4 c1{0, 0, 0, 1}, c2{100, 50, 20, 1};
    // With both angles 0 the second point moves along x by 2 / 0.5 = 4, from 100 to 104. The
    // aspect fits 1 / (cosine + 0.001), where the small term keeps the division finite at a right
    // angle.
    SetSegmentEndPoints(o1, o2, o3, 1, 2, c1, c2, 0, 0, 0.5, model);
    EXPECT_FLOAT_EQ(o2.x, 104);
    EXPECT_FLOAT_EQ(o2.y, 50);
    EXPECT_FLOAT_EQ(o2.z, 20);
    EXPECT_FLOAT_EQ(model.SheaveAspect1, static_cast<float>(1 / 1.001));
    EXPECT_EQ(model.SheaveAspect1, model.SheaveAspect2);
    EXPECT_EQ(o3.x, 7.0f);

    // The angles 30 and 60 act as a sum of 90, so the same 4 units now come off z, 20 - 4 = 16,
    // and the aspect rises to about 1 / 0.001 = 1000.
    SetSegmentEndPoints(o1, o2, o3, 1, 2, c1, c2, 30, 60, 0.5, model);
    EXPECT_NEAR(o2.x, 100, 1e-4);
    EXPECT_NEAR(o2.z, 16, 1e-4);
    EXPECT_GT(model.SheaveAspect1, 990);
    EXPECT_LE(model.SheaveAspect1, 1000);
}

} // namespace
} // namespace veltrano
