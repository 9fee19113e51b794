// Drawer of crane type 136. It draws the gantry, the boom-hoist and pendant
// lines, the fixed jib's strut and lines, the head-sheave lines and, in plan,
// the tops of the house and the counterweight itself, and hands the carrier
// (with the upper frame, house and counterweight at their place in its depth
// order), the cab, the boom, the jib and the head sheaves to the shared part
// drawers. In elevation the crane's heading decides which end is drawn last;
// both ends show the same parts, ropes in black.
#include "models/lattice136_139/model136.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice126/dims126.h"
#include "models/lattice_drawer.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_plan.h"
#include "parts/carrier_quad.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/luffing_jib_rigging.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane (type 136)";

struct Drawer : LatticeDrawer {
    bool jib;

    // The extra boom-hoist line of variant 332, a rope.
    void HoistLine332() {
        if (variant != 332) return;
        Width(1.0f);
        HoistLines332(kBlack);
    }
    // The gantry and the boom-hoist lines from its tops, with the bar
    // between the hoist blocks in variant 332 alone.
    bool BlockBar() const { return variant == 332; }
    void JibPendants() {
        Width(1.0f);
        JibStrutPendants();
    }
    void JibBackstays() {
        Width(1.0f);
        DrawFixedJibStays(Pen(), q);
    }
    void JibStrut() {
        Width(W1);
        JibStrutFromFoot();
        Width(1.0f);
    }
    void JibRigging() {
        if (!jib) return;
        JibPendants();
        JibBackstays();
        JibStrut();
    }
    void BoomPendants() {
        Width(1.0f);
        GantryBoomPendants();
    }
    // With a fixed jib both sheave pairs show (the main boom's and the jib
    // tip's); without one the tip sheaves at the boom head.
    void SheaveLines() {
        if (jib) MainHeadSheaveBar();
        TipSheaveBar();
    }
    void GantryAndHoistLines() { DrawAFrame(Pen(), q, BlockBar(), W2, W3); }

    void HeadSheaves() { Take(DrawMainHeadSheaves(c, t, view, crane, jib)); }

    // The carrier in depth order, the upper frame, house and counterweight at
    // their place in it.
    void Carrier() {
        Width(1.0f);
        const auto& draw = swingDrawers().DrawLatticeCarrier;
        if (!draw) {
            Take(MissingDrawerError(kCraneName, "carrier"));
            return;
        }
        const bool cad = IsCadTarget(&t);
        Take(draw(c, t, printLike, w, [this, cad] {
            Status s = DrawLatticeUpperFrame(c, t, view, printLike, w, crane);
            if (cad)
                HouseAndCounterweightCad();
            else
                HouseAndCounterweightFaces();
            return s;
        }));
        Width(1.0f);
    }

    // Heading above 0 (and the CAD target): the carrier side first, the boom
    // head last.
    // The CAD document takes the parts in the carrier-side-first order.
    void Cad() { RearPartsFirst(); }
    void RearPartsFirst() {
        HoistLine332();
        GantryAndHoistLines();
        Carrier();
        JibRigging();
        BoomPendants();
        UpperWorks();
        Boom();
        Jib();
        SheaveLines();
        HeadSheaves();
    }
    // Heading 0 or below: the boom head first, the carrier last.
    void BoomHeadFirst() {
        HeadSheaves();
        Jib();
        Boom();
        BoomPendants();
        SheaveLines();
        UpperWorks();
        JibRigging();
        GantryAndHoistLines();
        HoistLine332();
        Carrier();
    }
    void Plan() {
        CarrierPlanToUpperWorks();
        HoistLine332();
        // Each gantry member and boom-hoist line as a line in the crane colour
        // with a black border.
        DrawAFrameBordered(Pen(), q, BlockBar(), W2, W3);
        if (jib) JibStrut();
        Boom();
        HeadSheaves();
        Jib();
        BoomPendants();
        if (jib) {
            JibPendants();
            JibBackstays();
        }
        Width(1.0f);
    }
};

} // namespace

Status DrawCrane136(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed (bad scale, missing dimensions) has no
    // points of its own; drawing them would show another crane or nothing sane.
    if (!m.GeometryValid || !m.HasCarrier ||
        m.ScaledDimensions.size() <= static_cast<std::size_t>(kModel136LastEntry))
        return AppError{errnum::InvalidCall,
                        std::string(kCraneName) + " was not posed, so it is not drawn."};
    const float L = c.LineWidthFactor * Dims126(m.ScaledDimensions).LineWidthBase();
    Drawer d{BeginLatticeDrawing(c, t, printLike, L), c.Lift->FixedJibLength != 0.0f};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
