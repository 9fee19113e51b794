/*
 * Checks the zigzag of diagonals drawn between the two chords of a lattice panel: how many there
 * are, where they run, how wide they are and when none appear. The fixture fills the shared
 * dimensions, type code and line settings, which a test alters before it draws. The lines go to a
 * recording target, from which the tests read back ends and widths. Lengths are in page units, 52
 * to the foot.
 */
#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"

#include "support/selected_crane_lines.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

struct LacingFixture : ::testing::Test {
    test::TestEnv env;
    RecordingTarget canvas;

    void SetUp() override {
        craneChoice().CraneTypeCode = 126;
        auto& s = craneModel().ScaledDimensions;
        s.assign(41, 0.0f);
        // Entry 0 holds 40, the index of the last entry. Entries 35 and 36 differ, 10 and 9, so
        // that a line width shows which of them it was derived from.
        s[0] = 40;
        s[35] = 10;
        s[36] = 9;
        drawing().LineWidthFactor = 1.0f;
        // None of the diagonals is this wide, so finding 7 again after a call proves that the
        // width was put back.
        canvas.DrawWidth = 7;
    }
    // A flat panel `length` ft long and `width` ft wide at 1/52 ft per unit,
    // chords A-B and C-D.
    void Panel(float length, float width, bool chordsAB = true) {
        const float L = length * 52, W = width * 52;
        const Point4 a{0, 0, 0, 0}, b{L, 0, 0, 0}, c{0, W, 0, 0}, d{L, W, 0, 0};
        ASSERT_TRUE(DrawPanelLacing(test::SelectedLacingCrane(), &canvas, 3, a, b, c, d, chordsAB));
    }
};

TEST_F(LacingFixture, DiagonalCounts) {
    struct Case {
        const char* name;
        double length, width;
        int want;
    };
    // The pitch is 4 ft for the 5 ft panel, 40 / 4 = 10, and 2 ft for the narrow one, 40 / 2 = 20.
    // A length of 208 units is exactly one 4 ft pitch and gives 0, not 1.
    const Case cases[] = {
        {"40 ft by 5 ft", 40 * 52, 5 * 52, 10},
        {"narrow panel uses the 2-ft pitch", 40 * 52, 2 * 52, 20},
        {"no longer than a pitch", 208, 5 * 52, 0},
        {"zero length", 0, 5 * 52, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LacingDiagonalCount(c.length, c.width, 1.0 / 52.0), c.want);
    }
}

// Ten diagonals over 2080 units make a step of 208. Each runs from its new point back to the last
// one on the other chord, so they join into one unbroken zigzag.
TEST_F(LacingFixture, ZigZagStartsOnTheSecondChordAndRestoresWidth) {
    Panel(40, 5);
    const auto lines = canvas.Only(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_FLOAT_EQ(lines[0].width, 3.0f); // S[36] / 3 for a lattice type
    // First diagonal from R1 (one step along A-B) back to the start of C-D.
    EXPECT_FLOAT_EQ(lines[0].xs[0], 208);
    EXPECT_FLOAT_EQ(lines[0].ys[0], 0);
    EXPECT_FLOAT_EQ(lines[0].xs[1], 0);
    EXPECT_FLOAT_EQ(lines[0].ys[1], 260);
    // Second from R2 on C-D back to the first R1.
    EXPECT_FLOAT_EQ(lines[1].xs[0], 416);
    EXPECT_FLOAT_EQ(lines[1].ys[0], 260);
    EXPECT_FLOAT_EQ(lines[1].xs[1], 208);
    EXPECT_FLOAT_EQ(lines[1].ys[1], 0);
    // Ends at the far end of a chord.
    EXPECT_FLOAT_EQ(lines[9].xs[0], 2080);
    EXPECT_EQ(canvas.DrawWidth, 7.0f);
}

TEST_F(LacingFixture, ChordFlagChangesTheCount) {
    // With the flag clear the chords run A-C and B-D: 5 ft long, 40 ft apart.
    Panel(40, 5, false);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line).size(), 0u);
    canvas.primitives.clear();
    // Length and width are exchanged, so the chords A-C and B-D are now 40 ft long and 5 ft apart,
    // which gives the ten diagonals of the ordinary panel.
    Panel(5, 40, false);
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line).size(), 10u);
}

TEST_F(LacingFixture, HiddenLacingDrawsNothingAndChangesNoWidth) {
    prefs().HideLatticeLines = true;
    Panel(40, 5);
    ASSERT_TRUE(DrawPanelLacingSingles(test::SelectedLacingCrane(), &canvas, 1, 0, 0, 0, 2080, 0, 0,
                                       0, 260, 0, 2080, 260, 0, true));
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_EQ(canvas.DrawWidth, 7.0f);
}

TEST_F(LacingFixture, WidthsByTypeAndTarget) {
    struct Case {
        std::int16_t type;
        float want;
    };
    // Types 300 and 126 use entry 36, 9 / 2 = 4.5 and 9 / 3 = 3; type 221 uses entry 35, 10 / 1.25
    // / 3 = 2.67.
    const Case cases[] = {{300, 4.5f}, {126, 3.0f}, {221, 10 / 1.25f / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        canvas.primitives.clear();
        craneChoice().CraneTypeCode = c.type;
        Panel(40, 5);
        EXPECT_FLOAT_EQ(canvas.Only(PrimitiveKind::Line)[0].width, c.want);
    }
    // A thin member is still drawn one pixel wide.
    craneModel().ScaledDimensions[36] = 0.5f;
    craneChoice().CraneTypeCode = 126;
    canvas.primitives.clear();
    Panel(40, 5);
    // 0.5 / 3 = 0.17 is raised to 1.
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line)[0].width, 1.0f);

    RecordingTarget cad(TargetKind::Cad, CanvasOwner::Other);
    drawing().CadLineWidth = 0.25f;
    ASSERT_TRUE(DrawPanelLacing(test::SelectedLacingCrane(), &cad, 3, {0, 0, 0, 0}, {2080, 0, 0, 0},
                                {0, 260, 0, 0}, {2080, 260, 0, 0}, true));
    ASSERT_EQ(cad.cadDocument().entityCount(), 10u);
    EXPECT_FLOAT_EQ(cad.cadDocument().blocks()[0].entities[0].weight, 8.0f);
    EXPECT_EQ(drawing().CadLineWidth, 0.25f);
}

TEST_F(LacingFixture, MissingDimensionIsReported) {
    // Leaves entry 0 alone, so there is no entry 36 to read. The call has to fail before its first
    // line, or part of a panel would remain on the canvas.
    craneModel().ScaledDimensions.assign(1, 0.0f);
    const Status st = DrawPanelLacing(test::SelectedLacingCrane(), &canvas, 3, {}, {2080, 0, 0, 0},
                                      {0, 260, 0, 0}, {2080, 260, 0, 0}, true);
    EXPECT_FALSE(st);
    EXPECT_TRUE(canvas.primitives.empty());
}

} // namespace
} // namespace veltrano
