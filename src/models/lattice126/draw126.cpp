// Drawer of crane type 126. It draws the mast, the boom-hoist and pendant
// lines, the tail box, the counterweight and the fixed jib's strut and lines
// itself, and hands the crawlers, the upper frame, the upper works, the boom,
// the jib and the head sheaves to the shared part drawers, in a fixed order per
// view; in elevation the crane's heading decides which end is drawn last.
#include "models/lattice126/model126.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice126/dims126.h"
#include "models/lattice_drawer.h"
#include "parts/lattice_parts.h"
#include "parts/luffing_jib_rigging.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"

namespace veltrano {

namespace {

struct Drawer : LatticeDrawer {
    bool jib;

    // A: extra boom-hoist lines of variant 332.
    void GroupA(Rgb colour) { HoistLines332(colour); }
    // B to D: the mast, its backstays (the bar between the hoist blocks in
    // variant 332 alone) and its posts down to the height of the raised
    // front; in plan the mast and its backstays over a black border.
    bool BlockBar() const { return variant == 332; }
    void Mast() { DrawAFrame(Pen(), q, BlockBar(), W2, W3); }
    void MastBordered() { DrawAFrameBordered(Pen(), q, BlockBar(), W2, W3); }
    void F1() { JibStrutPendants(); }
    void F2() { DrawFixedJibStays(Pen(), q); }
    void F3() {
        Width(W1);
        JibStrutFromFoot();
        Width(1.0f);
    }
    void GroupF() {
        if (!jib) return;
        F1();
        F2();
        F3();
    }
    // G: boom pendants.
    void GroupG() { GantryBoomPendants(); }
    // E: the tail box and the counterweight, one filled box per face in side
    // view, their tops in plan, a box spanning each part's two levels on the
    // CAD target.
    void GroupEBoxes() { HouseAndCounterweightFaces(); }
    void GroupEQuads() { HouseAndCounterweightTops(); }
    void GroupECad() { HouseAndCounterweightCad(); }
    void Sheaves() { DrawMainHeadSheaves(c, t, view, crane, jib); }

    void Cad() { RearPartsFirstIn(true); }
    void RearPartsFirst() { RearPartsFirstIn(false); }
    // The rear parts first; the CAD drawing takes group E as its solids, the
    // page as its boxes.
    void RearPartsFirstIn(bool cad) {
        GroupA(kBlack);
        Mast();
        UpperFrame();
        if (cad)
            GroupECad();
        else
            GroupEBoxes();
        Crawlers();
        GroupF();
        GroupG();
        UpperWorks();
        Boom();
        Jib();
        Width(1.0f);
        Sheaves();
    }
    void BoomHeadFirst() {
        Sheaves();
        Jib();
        Boom();
        Width(1.0f);
        GroupG();
        if (jib || c.Lift->LuffingJibLength != 0.0f)
            MainHeadSheaveBar();
        else
            TipSheaveBar();
        UpperWorks();
        if (jib) {
            F1();
            TipSheaveBar();
            F2();
            F3();
        }
        Mast();
        GroupA(kBlack);
        UpperFrame();
        GroupEBoxes();
        Crawlers();
    }
    void Plan() {
        Crawlers();
        UpperFrame();
        GroupEQuads();
        UpperWorks();
        GroupA(t.ForeColor);
        MastBordered();
        if (jib) F3();
        Boom();
        Width(1.0f);
        Sheaves();
        Jib();
        GroupG();
        if (jib) {
            F1();
            F2();
        }
    }
};

} // namespace

Status DrawCrane126(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed (bad scale, missing dimensions) has no
    // points of its own; drawing them would show another crane or nothing sane.
    if (!m.GeometryValid || m.ScaledDimensions.size() <= 36)
        return AppError{errnum::InvalidCall,
                        "The lattice crawler crane (type 126) was not posed, so it is not drawn."};
    const float L = c.LineWidthFactor * Dims126(m.ScaledDimensions).LineWidthBase();
    Drawer d{BeginLatticeDrawing(c, t, printLike, L), c.Lift->FixedJibLength != 0.0f};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
