// Drawer of crane type 141. It draws the frame behind the mast, the mast-foot
// struts, the boom ties and the A-frame of the model variants, the ties from
// the boom foot to the boom head, the rear body and tail box faces, the boom
// head's members, the pendants of the boom, the mast and the luffing jib, the
// luffing jib's strut, the fixed jib's strut and stays and the two sheave
// links itself, and hands the superlift counterweight, the carrier, the upper
// frame, the upper works, the mast, the boom, both jibs and the boom head's
// sheaves to the shared part drawers. Elevation draws in one of two painter's
// orders chosen by the heading (the superlift first above 0, the boom head
// first otherwise); the plan draws from the ground up; the CAD document gets
// cylinders, boxes and lines. Ropes, pendants and the superlift beam are
// black in every view. Without a luffing jib (the main boom alone) neither
// the luffing jib nor its strut and ropes are drawn.
#include "models/lattice141/model141.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice136_139/mast_carrier_dims.h"
#include "models/lattice_drawer.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_plan.h"
#include "parts/carrier_quad.h"
#include "parts/discs.h"
#include "parts/lattice_jibs.h"
#include "parts/lattice_parts.h"
#include "parts/luffing_jib_rigging.h"
#include "parts/main_head_sheaves.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"
#include "parts/superlift_counterweight.h"
#include "parts/swing_drawers.h"

#include <functional>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with mast and superlift (type 141)";

std::size_t Ix(int n) {
    return static_cast<std::size_t>(n - 1);
}

struct Drawer : LatticeDrawer {
    std::int16_t detail; // detail variant (entry 128)
    bool backFrame;      // the frame behind the mast
    bool superlift;      // entry 113 not 0
    bool fixedJib;
    bool luffingJib;
    bool anyJib;

    // ---- the points by their group and number (from 1; 1 or A on the +z
    // side, 2 or B on the -z side)
    const Point4& MastHead(int i) const { return q.RearFramePinPage[Ix(i)]; }
    // Back frame: 1, 2 the tops, 3 to 6 the knees, 7 to 10 the feet.
    const Point4& BackFrame(int i) const { return q.BackstayPage[Ix(i)]; }
    const Point4& BoomFoot(int i) const {
        return i == 1 ? q.BoomFootPinLeftPage : q.BoomFootPinRightPage;
    }
    const Point4& AFrameHead(int i) const {
        return i == 1 ? q.MastTopLeftPage : q.MastTopRightPage;
    }
    const Point4& BoomTie(int i) const {
        return i == 1 ? q.BoomHoistBlockLeftPage : q.BoomHoistBlockRightPage;
    }
    const Point4& HeadTop(int i) const {
        return i == 1 ? q.BoomHeadTopLeftPage : q.BoomHeadTopRightPage;
    }
    const Point4& HeadPin(int i) const { return q.BoomHeadFrameTopPage[Ix(i)]; }

    // ---- pens
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void Cc(const Point4& a, const Point4& b) { Line(a, b, crane); }
    void Face(const Point4& a, const Point4& b) { PartFilledBox(t, a, b, crane); }

    // ---- shared parts
    void MastLattice() { Take(DrawLatticeRearFrame(c, t)); }
    void LuffingJibFrame() {
        if (luffingJib) Take(DrawLuffingJibFrame(c, t));
    }
    void FixedJib() { Take(DrawLuffingJib(c, t)); }
    void HeadSheaves() { Take(DrawMainHeadSheaves(c, t, view, crane, anyJib)); }
    void Carrier() { CarrierInOwnOrder(kCraneName); }
    void Superlift(SuperliftOrder order) {
        if (!superlift) return;
        const SuperliftDrawing s{
            c, t, printLike, w, crane, detail == 225, detail == 225 || detail == 226, W1, W2, {}};
        Take(DrawSuperliftCounterweight(s, order));
    }

    // ---- the mast's frames and the A-frame
    void MastBackFrameLines() {
        if (backFrame) DrawMastBackFrame(Pen(), q);
    }
    void MastBackFrame(bool endAtOne) {
        Width(W1);
        MastBackFrameLines();
        if (endAtOne) Width(1.0f);
    }
    void MastFootStruts() {
        Width(W2);
        DrawMastFootStruts(Pen(), q);
    }
    bool TieBar() const { return variant == 332 || variant == 333; }
    void BoomTieLines(bool wideBar) {
        DrawBoomTies(Pen(), q, variant);
        if (variant == 332 && wideBar) {
            Width(W2);
            Cc(BoomTie(1), BoomTie(2));
            Width(1.0f);
        }
    }
    void AFrame() { DrawAFrame(Pen(), q, TieBar(), W2, W3); }
    void BoomFootTies() {
        Black(BoomFoot(1), HeadPin(1));
        Black(BoomFoot(2), HeadPin(2));
    }

    // ---- the boxes at the rear of the upper works
    void RearBodyFaces() {
        Width(1.0f);
        DrawRearBodyFaces(Pen(), q);
    }
    void TailBoxFaces() {
        Width(1.0f);
        DrawTailBoxFaces(Pen(), q);
    }

    // ---- the boom head and the jibs
    void BoomHeadLines(bool throughJibFoot) {
        // The pins to the jib's foot pins in the side views and 3-D, to the
        // head points in plan.
        const bool plan = view != kElevationView && !IsCadTarget(&t);
        DrawBoomHeadFrame(Pen(), q, W1, W2, throughJibFoot, plan);
    }
    void AFramePendants() {
        if (variant == 332) {
            Black(BoomTie(1), HeadTop(1));
            Black(BoomTie(2), HeadTop(2));
        } else {
            Black(AFrameHead(1), MastHead(1));
            Black(AFrameHead(2), MastHead(2));
        }
    }
    void MastBackFramePendants() {
        if (!backFrame) return;
        Black(MastHead(1), BackFrame(1));
        Black(MastHead(2), BackFrame(2));
    }
    void BoomPendants(bool toJibStrut) {
        Black(HeadTop(1), MastHead(1));
        Black(HeadTop(2), MastHead(2));
        if (!luffingJib) return;
        if (toJibStrut) DrawLuffingJibBackstays(Pen(), q);
        DrawLuffingJibPendants(Pen(), q);
    }
    void LuffingJibStrutLines() {
        if (luffingJib) DrawLuffingJibStrut(Pen(), q, W2);
    }
    void FixedJibStrutMembers() { DrawFixedJibStrut(Pen(), q, W1); }
    void FixedJibStays() { DrawFixedJibStays(Pen(), q); }
    void FixedJibPendants() { DrawFixedJibPendants(Pen(), q); }
    void FixedJibStrut() {
        if (!fixedJib) return;
        FixedJibStays();
        FixedJibStrutMembers();
        FixedJibPendants();
    }
    // The band between the boom head's two sheaves, with a jib only.
    void BoomHeadSheaveLink() {
        if (anyJib) MainHeadSheaveBar();
    }
    // The band between the sheaves the hook hangs from at the top of the
    // crane: the jib head's with a jib, the boom head's with the main boom
    // alone.
    void JibHeadSheaveLink() {
        if (anyJib)
            TipSheaveBar();
        else
            MainHeadSheaveBar();
    }

    // The pendants and the jibs' strut lines, between the boom head's lines
    // and the upper works in both elevation orders.
    void PendantsAndStrutLines() {
        AFramePendants();
        BoomHeadSheaveLink();
        MastBackFramePendants();
        BoomPendants(true);
        LuffingJibStrutLines();
        FixedJibStrut();
        JibHeadSheaveLink();
    }

    // ---- elevation, the superlift first and the boom head last (heading
    // above 0)
    void RearPartsFirst() {
        Superlift(SuperliftOrder::RearFirst);
        MastBackFrame(false);
        MastFootStruts();
        MastLattice();
        BoomTieLines(true);
        AFrame();
        BoomFootTies();
        Carrier();
        UpperFrame();
        RearBodyFaces();
        TailBoxFaces();
        BoomHeadLines(true);
        PendantsAndStrutLines();
        UpperWorks();
        Boom();
        LuffingJibFrame();
        FixedJib();
        HeadSheaves();
    }

    // ---- elevation, the boom head first and the superlift last (heading 0
    // or below)
    void BoomHeadFirst() {
        HeadSheaves();
        FixedJib();
        LuffingJibFrame();
        Boom();
        UpperWorks();
        BoomHeadLines(false);
        PendantsAndStrutLines();
        BoomFootTies();
        AFrame();
        BoomTieLines(true);
        Carrier();
        UpperFrame();
        RearBodyFaces();
        TailBoxFaces();
        MastLattice();
        MastFootStruts();
        MastBackFrame(true);
        Superlift(SuperliftOrder::BoomFirst);
    }

    // ---- plan
    void Plan() {
        CarrierPlanToUpperWorks();
        BoomFootTies();
        BoomTieLines(false);
        // The A-frame's members in the crane colour with a black border.
        DrawAFrameBordered(Pen(), q, TieBar(), W2, W3);
        Superlift(SuperliftOrder::Plan);
        MastLattice();
        Width(1.0f);
        MastBackFrameLines();
        Width(1.0f);
        Boom();
        HeadSheaves();
        LuffingJibFrame();
        FixedJib();
        BoomHeadLines(false);
        LuffingJibStrutLines();
        if (fixedJib) FixedJibStrutMembers();
        AFramePendants();
        BoomPendants(false);
        if (fixedJib) {
            FixedJibStays();
            FixedJibPendants();
        }
        Width(1.0f);
    }

    // ---- the CAD document
    void RearBoxesCad() { Take(AddRearBoxesCad(Pen(), q)); }
    void Cad() {
        Superlift(SuperliftOrder::Cad);
        Width(W1);
        MastBackFrameLines();
        MastFootStruts();
        MastLattice();
        Width(1.0f);
        BoomTieLines(true);
        AFrame();
        BoomFootTies();
        Carrier();
        UpperFrame();
        RearBoxesCad();
        BoomHeadLines(true);
        AFramePendants();
        MastBackFramePendants();
        BoomPendants(true);
        LuffingJibStrutLines();
        FixedJibStrut();
        UpperWorks();
        Boom();
        LuffingJibFrame();
        FixedJib();
        HeadSheaves();
        SetCadLineWidth(1.0f);
    }
};

} // namespace

Status DrawCrane141(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status posed = CarrierCranePosed(c, kModel141LastEntry, kCraneName); !posed) return posed;
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    const LatticeModelScalars& k = m.LatticeScalars;
    const CraneLiftValues& lift = *c.Lift;
    const float L = c.LineWidthFactor * Dims141(m.ScaledDimensions).LineWidthBase();
    Drawer d{BeginLatticeDrawing(c, t, printLike, L),
             k.CraneModelSubVariant,
             k.BackstayFitted,
             Dims141(dv).CounterweightHalfWidth() != 0.0f,
             lift.FixedJibLength != 0.0f,
             lift.LuffingJibLength != 0.0f,
             MainHeadBelowJib(lift)};
    return DrawMastTruckCrane(d);
}

} // namespace veltrano
