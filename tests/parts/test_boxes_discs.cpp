// Upright boxes and discs on the recording target: the hidden vertical edge
// by the box's angle, the three styles, the plan rectangle; the disc's face
// order, edge-on box, radius factors and plan rectangle.
#include "parts/discs.h"
#include "scene/upright_boxes.h"

#include "parts_fixture.h"
#include "support/selected_crane_lines.h"

namespace veltrano::test {
namespace {

// Differs from black and from the crane colour, so a test can tell a part's own colour from its
// outline.
constexpr Rgb kBoxColour = RgbColor(0, 128, 255);

struct Boxes : PartsFixture {
    // Crane type, two outline widths, the line width factor and the scale in feet per unit. The
    // chord width checks below show how the type decides which width counts.
    BoxLineValues v{126, 4.0f, 3.0f, 0.5f, 0.05};
};

// Corner 3 is hidden while sine and cosine are both positive, 4 when only the cosine is negative,
// 1 when both are, and 2 when only the sine is. The edge cases are fixed too: 0 goes with 45, and
// 90 with 120. A negative angle needs no wrapping first.
TEST_F(Boxes, HiddenEdgeTableBySignsOfSineAndCosine) {
    struct Case {
        float angle;
        int hidden;
    };
    for (const Case k : {Case{0, 3}, Case{45, 3}, Case{90, 4}, Case{120, 4}, Case{200, 1},
                         Case{300, 2}, Case{-30, 2}}) {
        SCOPED_TRACE(k.angle);
        EXPECT_EQ(HiddenBoxEdge(k.angle), k.hidden);
    }
}

TEST_F(Boxes, ElevationDrawsThreeVerticalEdgesSkippingTheHiddenOne) {
    struct Case {
        float angle;
        std::array<int, 3> shown;
    };
    for (const Case& k :
         {Case{0, {4, 1, 2}}, Case{120, {1, 2, 3}}, Case{200, {4, 2, 3}}, Case{300, {4, 3, 1}}}) {
        // At 120 degrees the four corners fall at about x = 3915, 3985, 4085 and 4015. Corner 4
        // lies between the others on the far side, so its edge is the one left out.
        SCOPED_TRACE(k.angle);
        target.primitives.clear();
        const double x = 4000, y = 2000, L = 100, W = 40, H = 30;
        ASSERT_TRUE(DrawBoxElevation(target, v, SelectedLacingCrane(), x, y, L, W, H, kBoxColour,
                                     k.angle, false, false, 3270));
        const double a = k.angle * 3.141592654 / 180, c = std::cos(a), s = std::sin(a);
        // Corners 1 to 4 in the numbering of HiddenBoxEdge. L, W and H are half sizes in page
        // units, measured from the box centre.
        const double kx[4] = {x + L * c - W * s, x + L * c + W * s, x - L * c + W * s,
                              x - L * c - W * s};
        const auto boxes = target.Only(PrimitiveKind::Box);
        ASSERT_EQ(boxes.size(), 3u); // the solid body
        const auto lines = Lines();
        // The three vertical edges come last, after eight other outline lines, which is why they
        // are read from index 8 on.
        ASSERT_EQ(lines.size(), 8u + 3u);
        for (const auto& l : lines)
            EXPECT_EQ(l.colour, kBlack); // a solid box has a black outline
        for (int i = 0; i < 3; ++i) {
            const auto& l = lines[8 + static_cast<std::size_t>(i)];
            // The table numbers corners from 1 and the array from 0.
            EXPECT_NEAR(l.xs[0], kx[k.shown[static_cast<std::size_t>(i)] - 1], 1e-3);
            EXPECT_NEAR(l.ys[0], y - H, 1e-3);
            EXPECT_NEAR(l.ys[1], y + H, 1e-3);
        }
    }
}

TEST_F(Boxes, OutlineAndLatticeStylesUseTheirOwnColour) {
    // Keeps the lacing out, so the lattice box records just its chords and edges and the exact
    // count below holds.
    prefs().HideLatticeLines = true;
    ASSERT_TRUE(DrawBoxElevation(target, v, SelectedLacingCrane(), 4000, 2000, 100, 40, 30,
                                 kBoxColour, 0, true, false, 3270));
    // Without the solid style there is no filled body, and the lines switch from black to the
    // box's own colour.
    EXPECT_TRUE(target.Only(PrimitiveKind::Box).empty());
    for (const auto& l : Lines())
        EXPECT_EQ(l.colour, kBoxColour);
    // The second drawing is counted and indexed from zero, so the first has to be cleared away.
    target.primitives.clear();
    ASSERT_TRUE(DrawBoxElevation(target, v, SelectedLacingCrane(), 4000, 2000, 100, 40, 30,
                                 kBoxColour, 0, true, true, 3270));
    // Four chords at the lattice width (0.5 x 4 / 3, raised to 1), then edges.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u + 8u + 3u);
    EXPECT_FLOAT_EQ(lines[0].width, 1.0f);
    // Type 126 divides the first width by 3, so 12 gives 4, while type 300 gets 6 from the same
    // 12. Type 221 takes the second width instead, as its first is 0 here.
    EXPECT_FLOAT_EQ(LatticeBoxChordWidth({126, 12.0f, 0, 1.0f, 0.05}), 4.0f);
    EXPECT_FLOAT_EQ(LatticeBoxChordWidth({300, 12.0f, 0, 1.0f, 0.05}), 6.0f);
    EXPECT_FLOAT_EQ(LatticeBoxChordWidth({221, 0, 7.5f, 1.0f, 0.05}), 2.0f);
}

// The elevation drawer is given page units, whereas this one takes the half length and half width
// in feet and scales them itself. A caller that mixes the two would be off by a factor of 20 at
// this scale.
TEST_F(Boxes, PlanRectangleTakesFeet) {
    SetView(kPlanView);
    ASSERT_TRUE(DrawBoxPlan(target, v, SelectedLacingCrane(), 4000, 3000, 5, 2, false, w,
                            kBoxColour, 0, false, false));
    ASSERT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // 5 ft and 2 ft at 0.05 ft per unit: 100 and 40 units either side.
    EXPECT_TRUE(Joins(lines[0], kPlanView, P(4100, 0, 2960), P(4100, 0, 3040)));
    EXPECT_EQ(lines[0].colour, kBlack);
    target.primitives.clear();
    ASSERT_TRUE(DrawBoxPlan(target, v, SelectedLacingCrane(), 4000, 3000, 5, 2, false, w,
                            kBoxColour, 90, false, false));
    // A quarter turn carries the end edge from x + 100 to z - 100, so a positive angle turns
    // towards smaller z on the page. The wider tolerance allows for rounding in the sine and
    // cosine.
    EXPECT_TRUE(Joins(Lines()[0], kPlanView, P(3960, 0, 2900), P(4040, 0, 2900), 1e-2));
}

// In these tests a disc of radius 10 ft and half thickness 2 ft measures 200 and 40 units at the
// scale of 0.05.
struct Discs : PartsFixture {
    DiscView view{kElevationView, 0.0f, 0.05};
    const Point4 centre = P(4000, 2000, 3000);
};

TEST_F(Discs, FaceOrderFollowsTheFoldedAngle) {
    struct Case {
        float angle;
        double lastDx; // sign of the last face's offset
    };
    // The face drawn last covers the other, so its side shows which one is taken as the nearer. At
    // 60 degrees it lies 40 sin 60 = 34.64 units to the left, at 120 as far to the right. -600
    // plus two full turns is 120, so it must behave the same.
    for (const Case k : {Case{60, -1}, Case{120, 1}, Case{-600, 1}}) {
        SCOPED_TRACE(k.angle);
        target.primitives.clear();
        ASSERT_TRUE(DrawDisc(target, view, centre, 10, 2, false, w, kBoxColour, k.angle, 0, false));
        const auto faces = target.Only(PrimitiveKind::Circle);
        ASSERT_EQ(faces.size(), 2u);
        // Only the size of the offset is taken from here; its sign comes from the table, since the
        // sine is positive for all three angles.
        const double dx = 2 / 0.05 * std::sin(k.angle * 3.141592654 / 180);
        EXPECT_NEAR(faces[1].xs[0], centre.x + k.lastDx * std::fabs(dx), 1e-2);
        EXPECT_EQ(target.Only(PrimitiveKind::Box).size(), 1u);
        // The drawer has to put the fill state back, or shapes drawn afterwards on the same target
        // would come out filled.
        EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
        EXPECT_EQ(target.FillColor, 0);
    }
}

TEST_F(Discs, EdgeOnIsABoxAndThinDiscsOneFace) {
    // At 90 degrees the faces have no visible width, so the disc becomes a box 80 units wide and
    // 400 high.
    ASSERT_TRUE(DrawDisc(target, view, centre, 10, 2, false, w, kBoxColour, 90, 0, false));
    EXPECT_TRUE(target.Only(PrimitiveKind::Circle).empty());
    const auto boxes = target.Only(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 2u); // filled, then the black outline
    EXPECT_NEAR(boxes[1].xs[0], 4000 - 40, 1e-3);
    EXPECT_NEAR(boxes[1].ys[0], 2000 + 200, 1e-3);
    target.primitives.clear();
    // With no thickness both faces would coincide. One is drawn, and the tangent lines that join
    // two faces are left out.
    ASSERT_TRUE(DrawDisc(target, view, centre, 10, 0, false, w, kBoxColour, 30, 0, false));
    EXPECT_EQ(target.Only(PrimitiveKind::Circle).size(), 1u);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Discs, FacesShrinkOnTheScreenAndGrowInThePreview) {
    struct Case {
        bool print;
        TargetKind kind;
        double factor;
    };
    // The print flag and the kind of target act together: a canvas drawn without the flag gives
    // radius 188, a canvas with it 206, and a printer the true 200.
    for (const Case k :
         {Case{false, TargetKind::Canvas, 0.94}, Case{true, TargetKind::Canvas, 1.03},
          Case{true, TargetKind::Printer, 1.0}}) {
        SCOPED_TRACE(k.factor);
        RecordingTarget t(k.kind);
        ASSERT_TRUE(DrawDisc(t, view, centre, 10, 2, k.print, w, kBoxColour, 0, 0, false));
        const auto faces = t.Only(PrimitiveKind::Circle);
        ASSERT_FALSE(faces.empty());
        // Facing the viewer the aspect is just below 1, so the radius is the
        // half-width; the tangent lines stay at the full radius.
        EXPECT_NEAR(faces[0].radius, 200 * k.factor, 1e-2);
        EXPECT_NEAR(t.Only(PrimitiveKind::Line)[0].ys[0], 2200, 1e-3);
    }
}

TEST_F(Discs, PlanIsAFilledRectangleWithBlackEdges) {
    // The disc drawer goes by the mode in its own DiscView, so changing the fixture's view would
    // not be enough.
    view.ViewMode = kPlanView;
    ASSERT_TRUE(DrawDisc(target, view, centre, 10, 2, false, w, kBoxColour, 0, 0, false));
    EXPECT_EQ(target.Only(PrimitiveKind::FillPolygon).size(), 1u);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(Joins(lines[0], kPlanView, P(4200, 0, 2960), P(4200, 0, 3040), 1e-2));
    target.primitives.clear();
    // The last argument drops the fill and keeps the four edges.
    ASSERT_TRUE(DrawDisc(target, view, centre, 10, 2, false, w, kBoxColour, 0, 0, true));
    EXPECT_TRUE(target.Only(PrimitiveKind::FillPolygon).empty());
    EXPECT_EQ(Lines().size(), 4u);
}

} // namespace
} // namespace veltrano::test

namespace veltrano::test {
namespace {

// Type 221 uses entry 30 as its guard, and the fixture's dimensions start at zero, so the wheel
// begins switched off.
struct CarrierWheel : PartsFixture {
    CarrierWheel() {
        ctx.CraneTypeCode = 221;
        SetCarrierMatrix(model().Matrices.CarrierMatrix(), pose, ctx.DrawingScale);
        model().CarrierWheelCentre = P(100, 40, 0);
        model().CarrierBodyBox = {P(50, 0, -60), P(-300, 80, 60)};
        model().Axles.TyreRadius = 40;
        model().Axles.HalfTyreWidth = 10;
    }
};

TEST_F(CarrierWheel, OnlyWhenTheGuardEntryIsSet) {
    ASSERT_TRUE(DrawCarrierWheel(ctx, target, kElevationView, false, w));
    EXPECT_TRUE(target.primitives.empty());
    dims[30] = 1;
    ASSERT_TRUE(DrawCarrierWheel(ctx, target, kElevationView, false, w));
    EXPECT_FALSE(target.primitives.empty());
    EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
    // A lattice carrier looks at the rear-section entry of its own carrier
    // block: 130 on types 136 and 139, 230 on 140 and 141.
    struct Case {
        std::int16_t type;
        int guard, other;
    };
    // The fixture's 120 entries stop short of both guards, so the list has to grow before either
    // is read or set.
    dims.resize(240, 0.0f);
    for (const Case& k :
         {Case{136, 130, 230}, Case{139, 130, 230}, Case{140, 230, 130}, Case{141, 230, 130}}) {
        SCOPED_TRACE(k.type);
        ctx.CraneTypeCode = k.type;
        // The other block's entry is set on purpose: a drawer that looked at the wrong block would
        // draw a wheel here. The swap below then proves that the right entry alone is enough.
        dims[static_cast<std::size_t>(k.guard)] = 0;
        dims[static_cast<std::size_t>(k.other)] = 1;
        target.primitives.clear();
        ASSERT_TRUE(DrawCarrierWheel(ctx, target, kElevationView, false, w));
        EXPECT_TRUE(target.primitives.empty());
        dims[static_cast<std::size_t>(k.guard)] = 1;
        dims[static_cast<std::size_t>(k.other)] = 0;
        ASSERT_TRUE(DrawCarrierWheel(ctx, target, kElevationView, false, w));
        EXPECT_FALSE(target.primitives.empty());
    }
    // A list that stops before the guard entry says which entry it lacks.
    ctx.CraneTypeCode = 140;
    // Cutting the list to 200 entries removes 230. A guard that is absent must be an error, unlike
    // a guard of 0, which quietly draws nothing.
    dims.resize(200);
    const Status s = DrawCarrierWheel(ctx, target, kElevationView, false, w);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("230"), std::string::npos);
}

TEST_F(CarrierWheel, CadCylinderRunsOneTyreWidthOut) {
    dims[30] = 1;
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCarrierWheel(ctx, cad, kElevationView, false, w));
    ASSERT_EQ(cad.cadDocument().blocks().size(), 1u);
    const CadEntity& e = cad.cadDocument().blocks()[0].entities.at(0);
    EXPECT_EQ(e.kind, CadEntityKind::Cylinder);
    EXPECT_DOUBLE_EQ(e.radius, 40.0);
    // The cylinder's two end points are stored one after the other as x, y, z. Their distance in x
    // and z is 20, twice the half tyre width of 10.
    const double dx = e.coords[3] - e.coords[0], dz = e.coords[5] - e.coords[2];
    EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 20.0, 1e-3);
}

} // namespace
} // namespace veltrano::test
