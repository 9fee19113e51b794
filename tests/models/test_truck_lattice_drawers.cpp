// What every lattice truck crane with a counterweight wagon or a superlift
// draws, a row per type: no line in the target's own colour, no line thinner
// than one, every carrier wheel in plan, the crane base once per drawing,
// nothing of a wheel without size, the 3-D solids on the CAD document, and
// nothing for a crane that is not posed.
#include "models/truck_lattice_rows.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "parts/crane_base.h"
#include "parts/part_pen.h"

namespace veltrano::test {
namespace {

class TruckLatticeDrawer : public TruckLatticeDraw,
                           public ::testing::WithParamInterface<const TruckLatticeRow*> {
protected:
    TruckLatticeDrawer() : TruckLatticeDraw(*GetParam()) {}
};

// Ropes, the hitch and the superlift beam are black on a target whose own
// colour is another: no primitive takes the target's foreground colour.
TEST_P(TruckLatticeDrawer, NoLineTakesTheTargetsOwnColourInAnyView) {
    c.lift.FixedJibLength = 40;
    for (std::int16_t variant : {std::int16_t{225}, std::int16_t{226}}) {
        Use(variant);
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << variant << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                EXPECT_EQ(HangerRopes(), 1);
                for (const RecordedPrimitive& p : target.primitives)
                    EXPECT_NE(p.colour, kTruckFore);
            }
        }
    }
}

// A line-width factor too small for any width still draws every line at
// least one unit wide, in every view.
TEST_P(TruckLatticeDrawer, NoLineIsThinnerThanOne) {
    c.ctx.LineWidthFactor = 0.001f;
    c.lift.FixedJibLength = 40;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {150.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            ASSERT_GE(BoomChord(), 0);
            for (const RecordedPrimitive& p : target.primitives) {
                if (p.kind == PrimitiveKind::Line) {
                    EXPECT_GE(p.width, 1.0f);
                }
            }
        }
    }
}

// The plan draws every wheel of the carrier (eighteen) and the four
// outriggers.
TEST_P(TruckLatticeDrawer, PlanDrawsAllEighteenCarrierWheels) {
    Pose(std::int16_t{2}, 20, 100);
    Draw();
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kOutriggerGrey), 8);
    int tyres = 0;
    for (const RecordedPrimitive& p : target.primitives)
        tyres += p.colour == kTyreGrey;
    EXPECT_EQ(tyres, 18);
}

// The crane base under the carrier is drawn once in every elevation (the
// carrier drawer ends with it) and once in plan.
TEST_P(TruckLatticeDrawer, TheCraneBaseIsDrawnOncePerDrawing) {
    c.lift.MattingThickness = 2;
    c.pose.CranePositionY = 2; // the crane stands on the matting
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            RecordingTarget alone;
            ASSERT_TRUE(DrawRotatedLatticePart(c.ctx, alone, false));
            int once = 0;
            for (const RecordedPrimitive& p : alone.primitives)
                once += p.colour == kCraneBaseGrey;
            ASSERT_GT(once, 0);
            Draw();
            int base = 0;
            for (const RecordedPrimitive& p : target.primitives)
                base += p.colour == kCraneBaseGrey;
            EXPECT_EQ(base, once);
        }
    }
}

// A wheel behind the carrier of no radius (entry 123) or no width (124) is
// not drawn (no disc, no cylinder), in every view; the tray still is.
TEST_P(TruckLatticeDrawer, AWheelOfNoSizeIsNotDrawn) {
    for (int entry : {123, 124}) {
        Use(226);
        c.dims[static_cast<std::size_t>(entry)] = 0;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << entry << " view " << mode);
            Pose(mode, 0, 180);
            Draw();
            EXPECT_EQ(Count(PrimitiveKind::Box, kTruckWheel) +
                          Count(PrimitiveKind::FillPolygon, kTruckWheel) +
                          Count(PrimitiveKind::Circle, kTruckWheel),
                      0);
            if (mode == kElevationView) {
                EXPECT_GE(TrayFace(), 0);
            }
        }
        RecordingTarget cad(TargetKind::Cad);
        Draw(cad);
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities)
                EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kTruckWheel);
    }
}

// The CAD document: the wheels behind the carrier as cylinders (none on
// straps or slings), the boxes as six-face blocks (the wagon's or tray's, the
// counterweight, the side or tail boxes), lines, no canvas primitive, and the
// CAD width back at 1 at the end.
TEST_P(TruckLatticeDrawer, ThreeDViewSendsCylindersBoxesAndLines) {
    RecordingTarget cad(TargetKind::Cad);
    struct Case {
        std::int16_t variant;
        int wheels, leastBoxes;
    };
    for (const Case& k : {Case{226, 4, 6}, Case{225, 0, 5}}) {
        SCOPED_TRACE(k.variant);
        Use(k.variant);
        cad.cadDocument().ClearScreen();
        Pose(std::int16_t{2}, 0, 180); // the CAD target wins whatever the view mode
        Draw(cad);
        int wheels = 0, boxes = 0, lines = 0;
        for (const CadBlock& b : cad.cadDocument().blocks()) {
            std::size_t faces = 0;
            for (const CadEntity& e : b.entities) {
                wheels += e.kind == CadEntityKind::Cylinder && e.colour == kTruckWheel;
                faces += e.kind == CadEntityKind::Face && e.colour == kTruckCrane;
                lines += e.kind == CadEntityKind::Line;
            }
            boxes += faces == 6;
        }
        EXPECT_EQ(wheels, k.wheels);
        EXPECT_GE(boxes, k.leastBoxes);
        EXPECT_GT(lines, GetParam()->LeastCadLines);
        EXPECT_TRUE(cad.primitives.empty());
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
        if (!GetParam()->CadWheelsFirst) continue;
        // The superlift comes first: its wheels, or the tray on slings.
        const auto& blocks = cad.cadDocument().blocks();
        ASSERT_GT(blocks.size(), 4u);
        for (std::size_t b = 0; b < 4 && k.wheels > 0; ++b) {
            ASSERT_FALSE(blocks[b].entities.empty());
            EXPECT_EQ(blocks[b].entities[0].kind, CadEntityKind::Cylinder) << b;
            EXPECT_EQ(blocks[b].entities[0].colour, kTruckWheel) << b;
        }
        if (k.wheels == 0) {
            ASSERT_EQ(blocks[0].entities.size(), 6u);
            EXPECT_EQ(blocks[0].entities[0].kind, CadEntityKind::Face);
        }
    }
}

// A crane not posed, or whose pose failed, is not drawn and says so; a part
// drawer missing is told to the caller while the rest is still drawn.
TEST_P(TruckLatticeDrawer, ACraneNotPosedIsNotDrawnAndAMissingPartIsTold) {
    c.model.GeometryValid = false;
    EXPECT_FALSE(DrawOn(target));
    EXPECT_TRUE(target.primitives.empty());
    const int entries = GetParam()->ShortVectorEntries;
    c.dims.resize(static_cast<std::size_t>(entries) + 1);
    c.dims[0] = static_cast<float>(entries);
    EXPECT_FALSE(TryPose());
    const Status s = DrawOn(target);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());

    Use(226);
    Pose(kElevationView, 0, 180);
    SwingDrawers kept = swingDrawers();
    swingDrawers().DrawLatticeCarrier = nullptr;
    const Status missing = DrawOn(target);
    swingDrawers() = kept;
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().description.find("carrier"), std::string::npos);
    EXPECT_GE(BoomChord(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, TruckLatticeDrawer, ::testing::Values(&Row140(), &Row141()),
                         [](const auto& info) { return info.param->Name; });

} // namespace
} // namespace veltrano::test
