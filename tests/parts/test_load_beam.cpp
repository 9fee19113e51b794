// The box load drawn as a beam, in its three forms (solid, outline only,
// lattice) in elevation and plan, with the crane values its truss chords
// follow.
#include "scene/load_beam.h"

#include "cranedata/crane_choice.h"
#include "parts_fixture.h"
#include "support/selected_crane_lines.h"

namespace veltrano::test {
namespace {

constexpr Rgb kLoad = RgbColor(0, 110, 200);

struct LoadBeam : PartsFixture {
    LoadBeam() {
        craneChoice().CraneTypeCode = 126;
        view().DrawingScale = 0.05;
    }
    int Count(PrimitiveKind kind, Rgb colour, bool filled) const {
        int n = 0;
        for (const auto& p : target.primitives)
            n += p.kind == kind && p.colour == colour && p.filled == filled;
        return n;
    }
};

TEST_F(LoadBeam, ElevationFormsFillOutlineAndLattice) {
    prefs().HideLatticeLines = false;
    struct Case {
        bool outline, lattice;
        int filledBoxes;  // solid only
        int colourLines;  // edges (and chords, lacing) in the load's colour
        float widthAfter; // the width a caller gets back
    };
    const Case cases[] = {
        {false, false, 3, 0, 3.0f},
        {true, false, 0, 11, 3.0f},
        {false, true, 0, -1, 1.0f}, // lacing count depends on the size; chords 0.5 x 4 / 3 -> 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.outline << k.lattice);
        target.primitives.clear();
        target.DrawWidth = 3.0f;
        ASSERT_TRUE(DrawLatticeBeam(target, SelectedBeamLines(), 4000, 2000, 200, 80, 100, kLoad,
                                    30, k.outline, k.lattice, 3270));
        EXPECT_EQ(Count(PrimitiveKind::Box, kLoad, true), k.filledBoxes);
        const int lines = Count(PrimitiveKind::Line, kLoad, false);
        if (k.colourLines >= 0)
            EXPECT_EQ(lines, k.colourLines);
        else
            EXPECT_GT(lines, 11);
        // A solid beam gets a black edge, the others none.
        EXPECT_EQ(Count(PrimitiveKind::Line, kBlack, false) > 0, !k.outline && !k.lattice);
        EXPECT_FLOAT_EQ(target.DrawWidth, k.widthAfter);
    }
}

TEST_F(LoadBeam, ElevationSpansTheHeadingsProjection) {
    ASSERT_TRUE(DrawLatticeBeam(target, SelectedBeamLines(), 4000, 2000, 200, 80, 100, kLoad, 0,
                                true, false, 0));
    double left = 1e9, right = -1e9;
    for (const auto& l : Lines())
        for (double x : l.xs)
            left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(left, 3800, 1e-3);
    EXPECT_NEAR(right, 4200, 1e-3);
    target.primitives.clear();
    ASSERT_TRUE(DrawLatticeBeam(target, SelectedBeamLines(), 4000, 2000, 200, 80, 100, kLoad, 90,
                                true, false, 0));
    left = 1e9, right = -1e9;
    for (const auto& l : Lines())
        for (double x : l.xs)
            left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(left, 3920, 1e-2); // end on: the depth shows
    EXPECT_NEAR(right, 4080, 1e-2);
}

TEST_F(LoadBeam, PlanFormsAndWindowValuesFromTheTarget) {
    prefs().HideLatticeLines = false;
    SetView(kPlanView);
    const WindowValues none{};
    // Solid: a fill and four black sides.
    ASSERT_TRUE(DrawLatticeBeamPlan(target, SelectedBeamLines(), 4000, 3000, 10, 4, false, none,
                                    kLoad, 0, false, false));
    EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
    EXPECT_EQ(Count(PrimitiveKind::Line, kBlack, false), 4);
    // Outline only: four sides in the colour, no fill.
    target.primitives.clear();
    ASSERT_TRUE(DrawLatticeBeamPlan(target, SelectedBeamLines(), 4000, 3000, 10, 4, false, w, kLoad,
                                    0, true, false));
    EXPECT_TRUE(target.Only(PrimitiveKind::FillPolygon).empty());
    const auto sides = Lines();
    ASSERT_EQ(sides.size(), 4u);
    // 10 ft half length at 0.05 ft per unit along x, 4 ft across.
    double left = 1e9, right = -1e9, near = 1e9, far = -1e9;
    for (const auto& l : sides) {
        EXPECT_EQ(l.colour, kLoad);
        for (double x : l.xs)
            left = std::min(left, x), right = std::max(right, x);
        for (double y : l.ys)
            near = std::min(near, y), far = std::max(far, y);
    }
    EXPECT_NEAR(right - left, 400, 1e-2);
    EXPECT_NEAR(far - near, 160, 1e-2);
    // Lattice wins over outline only: sides and lacing.
    target.primitives.clear();
    ASSERT_TRUE(DrawLatticeBeamPlan(target, SelectedBeamLines(), 4000, 3000, 10, 4, false, w, kLoad,
                                    0, true, true));
    EXPECT_GT(Lines().size(), 4u);
    EXPECT_TRUE(target.Only(PrimitiveKind::FillPolygon).empty());
}

} // namespace
} // namespace veltrano::test
