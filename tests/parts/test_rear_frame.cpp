// The upper-works rear frame on the recording target: its twelve panels laced
// in order before the outline, the 21 outline lines in order in elevation and
// plan, the same lines in 3-D, the width rule and the width it leaves.
#include "parts/rear_frame.h"

#include "member_expect.h"

namespace veltrano::test {
namespace {

// Holds the frame's expected points: R has the corners numbered 1 to 8, with entry 0 unused, S1
// and S2 are the pins at the first end, T1 and T2 those at the second. Outline() and Panels() are
// built from these, while the drawer reads the page copies.
struct RearFrame : PartsFixture {
    std::array<Point4, 9> R{};
    Point4 S1, S2, T1, T2;

    RearFrame() {
        // A frame leaning back from the upper works: first end low at x 3400,
        // second end high at x 2600; the first side nearer the viewer.
        const std::array<Point4, 8> corners = {
            P(3300, 1500, 3230), P(3300, 1500, 3310), P(3330, 1440, 3230), P(3330, 1440, 3310),
            P(2700, 2300, 3230), P(2700, 2300, 3310), P(2730, 2240, 3230), P(2730, 2240, 3310)};
        for (std::size_t i = 0; i < 8; ++i) {
            // The page array counts from 0 and R from 1, so page entry 0 is R[1] and entry 7 is
            // R[8].
            pts().RearFramePage[i] = corners[i];
            R[i + 1] = corners[i];
        }
        S1 = P(3400, 1450, 3240);
        S2 = P(3400, 1450, 3300);
        T1 = P(2620, 2280, 3245);
        T2 = P(2620, 2280, 3295);
        // The order matters: first end pins, then second end pins, each with the smaller z first.
        pts().RearFramePinPage = {S1, S2, T1, T2};
    }

    // Eight lines from pins to corners, the first end's pin line, four long edges and four sides
    // round each end make 21. The second end's pins get no line between them.
    std::vector<Segment> Outline() const {
        return {{S1, R[1]},   {S2, R[2]},   {S1, R[3]},   {S2, R[4]},   {T1, R[5]},   {T2, R[6]},
                {T1, R[7]},   {T2, R[8]},   {S1, S2},     {R[1], R[5]}, {R[2], R[6]}, {R[3], R[7]},
                {R[4], R[8]}, {R[1], R[2]}, {R[2], R[4]}, {R[4], R[3]}, {R[3], R[1]}, {R[5], R[6]},
                {R[6], R[8]}, {R[8], R[7]}, {R[7], R[5]}};
    }
    // Four panels at the first end, four at the second, then the four long faces. A panel that
    // names a pin twice is a triangle closing on that pin.
    std::vector<LacedPanel> Panels() const {
        return {{R[1], R[2], S1, S2},     {R[4], R[3], S2, S1},     {R[2], R[4], S2, S2},
                {R[1], R[3], S1, S1},     {T1, T2, R[5], R[6]},     {T2, T1, R[8], R[7]},
                {T2, T2, R[6], R[8]},     {T1, T1, R[5], R[7]},     {R[1], R[2], R[5], R[6]},
                {R[4], R[3], R[8], R[7]}, {R[2], R[4], R[6], R[8]}, {R[1], R[3], R[5], R[7]}};
    }
};

TEST_F(RearFrame, OutlineIsTwentyOneLinesInOrderInEachCanvasView) {
    prefs().HideLatticeLines = true;
    for (std::int16_t v : {kElevationView, kPlanView}) {
        SCOPED_TRACE(v);
        target.primitives.clear();
        SetView(v);
        ASSERT_TRUE(DrawLatticeRearFrame(ctx, target));
        ExpectOutline(Lines(), 0, v, Outline(), 2.0f, kTestCraneColour); // 0.5 x entry 36
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(RearFrame, PanelsAreLacedInOrderBeforeTheOutline) {
    prefs().HideLatticeLines = false;
    for (std::int16_t v : {kElevationView, kPlanView}) {
        SCOPED_TRACE(v);
        target.primitives.clear();
        SetView(v);
        ASSERT_TRUE(DrawLatticeRearFrame(ctx, target));
        const auto lacing = LacingOf(Panels(), kTestCraneColour);
        ASSERT_FALSE(lacing.empty());
        const auto lines = Lines();
        // Lacing must fill exactly the first lines, because its size is then the index where the
        // outline is expected to begin.
        ExpectSameLines(lines, lacing.size(), lacing);
        ExpectOutline(lines, lacing.size(), v, Outline(), 2.0f, kTestCraneColour);
    }
}

TEST_F(RearFrame, CadDrawsTheSameLinesInThreeDAndEndsAtWidthOne) {
    prefs().HideLatticeLines = true;
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawLatticeRearFrame(ctx, cad));
    EXPECT_TRUE(cad.primitives.empty());
    const auto lines = CadLines(cad);
    const auto want = Outline();
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the z of each line's ends is compared here, for example 3240 and 3230 for the first
        // line, from S1 to R[1].
        EXPECT_NEAR(lines[i].coords[2], want[i][0].z, 1e-3);
        EXPECT_NEAR(lines[i].coords[5], want[i][1].z, 1e-3);
        EXPECT_FLOAT_EQ(lines[i].weight, 2.0f);
    }
    EXPECT_FLOAT_EQ(GetCadLineWidth(), 1.0f);
}

TEST_F(RearFrame, WidthNeverFallsBelowOne) {
    prefs().HideLatticeLines = true;
    // The width is the factor times entry 36: at 0.5 the other tests get 2, so the entry is 4, and
    // 0.1 gives 0.4, which has to be raised to 1.
    ctx.LineWidthFactor = 0.1f; // 0.4
    ASSERT_TRUE(DrawLatticeRearFrame(ctx, target));
    for (const auto& l : Lines())
        EXPECT_FLOAT_EQ(l.width, 1.0f);
}

TEST_F(RearFrame, NothingWithoutAPoseOrTheWidthEntry) {
    model().GeometryValid = false;
    EXPECT_FALSE(DrawLatticeRearFrame(ctx, target));
    // The pose is made valid again so that the second refusal can come only from the shortened
    // list.
    model().GeometryValid = true;
    // Thirty entries end at index 29, so entry 36 no longer exists and the drawer has to refuse
    // before reading it.
    model().ScaledDimensions.resize(30);
    EXPECT_FALSE(DrawLatticeRearFrame(ctx, target));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano::test
