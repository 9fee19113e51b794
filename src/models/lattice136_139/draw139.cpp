// Drawer of crane type 139. It draws the gantry, the boom-hoist and pendant
// lines, the strut on the boom head with its frame and backstays, the luffing
// jib's strut and pendants, the fixed jib's strut, backstays and pendants and
// the head-sheave lines itself, and hands the carrier (with the upper frame,
// house and counterweight at their place in its depth order), the cab, the
// boom, the luffing jib, the fixed jib and the head sheaves to the shared
// part drawers. In elevation the crane's heading decides which end is drawn
// last; both ends show the same parts, ropes in black. The part option
// (entry 81) rules the boom strut's backstays and the boom pendants alike in
// every view. Without a luffing jib (the main boom only, or a fixed jib on
// the boom head) neither the luffing jib nor its strut and ropes are drawn.
#include "models/lattice136_139/model139.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice136_139/dims139.h"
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
#include "parts/swing_drawers.h"

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with luffing jib (type 139)";

// Where the boom strut's backstays start, by the part option.
enum class Backstays { FromBoomFoot, FromBridle, None };

Backstays BackstaysOf(float partOption) {
    if (partOption == 0.0f || partOption == 1.0f) return Backstays::FromBoomFoot;
    if (partOption == 2.0f) return Backstays::FromBridle;
    return Backstays::None;
}

struct Drawer : LatticeDrawer {
    bool fixedJib;
    bool luffingJib;
    bool anyJib;
    float partOption;

    const Point4& BoomStrutTop(int s) const {
        return q.BoomHeadFrameTopPage[static_cast<std::size_t>(s)];
    }

    // ---- line groups
    void HoistLine332() { HoistLines332(kBlack); }
    // The gantry and the boom-hoist lines from its tops, with the bar
    // between the hoist blocks in variant 332 alone.
    bool BlockBar() const { return variant == 332; }
    void GantryAndHoistLines() { DrawAFrame(Pen(), q, BlockBar(), W2, W3); }
    void BoomStrutBackstays() {
        switch (BackstaysOf(partOption)) {
        case Backstays::FromBoomFoot:
            Line(q.BoomFootPinLeftPage, BoomStrutTop(0), kBlack);
            Line(q.BoomFootPinRightPage, BoomStrutTop(1), kBlack);
            break;
        case Backstays::FromBridle:
            Line(q.MastTopLeftPage, BoomStrutTop(0), kBlack);
            Line(q.MastTopRightPage, BoomStrutTop(1), kBlack);
            break;
        case Backstays::None:
            break;
        }
    }
    // With the backstays from the bridle the boom hangs from the strut: no
    // boom pendants.
    void BoomPendants() {
        if (partOption == 2.0f) return;
        GantryBoomPendants();
    }
    // The boom-head frame from the boom head's corners to the luffing jib's
    // foot, then the strut on the boom head.
    void BoomHeadFrameAndStrut() { DrawBoomHeadFrame(Pen(), q, W1, W2, true, false); }
    // From the boom-head strut to the luffing jib's strut.
    void JibBackstays() {
        if (luffingJib) DrawLuffingJibBackstays(Pen(), q);
    }
    void LuffingJibPendants() {
        if (luffingJib) DrawLuffingJibPendants(Pen(), q);
    }
    void LuffingJibStrut() {
        if (luffingJib) DrawLuffingJibStrut(Pen(), q, W2);
    }
    void FixedJibBackstays() { DrawFixedJibStays(Pen(), q); }
    void FixedJibStrut() { DrawFixedJibStrut(Pen(), q, W1); }
    void FixedJibPendants() { DrawFixedJibPendants(Pen(), q); }
    void FixedJibRigging() {
        if (!fixedJib) return;
        FixedJibBackstays();
        FixedJibStrut();
        FixedJibPendants();
    }
    // The ropes and struts of both jibs between the boom head and the tip.
    void JibRigging() {
        BoomPendants();
        JibBackstays();
        LuffingJibPendants();
        LuffingJibStrut();
        FixedJibRigging();
    }
    void BoomSheaveLine() {
        if (anyJib) MainHeadSheaveBar();
    }

    // ---- shared parts
    void LuffingJib() {
        if (luffingJib) Take(DrawLuffingJibFrame(c, t));
    }
    void FixedJib() { Take(DrawLuffingJib(c, t)); }
    void HeadSheaves() { Take(DrawMainHeadSheaves(c, t, view, crane, anyJib)); }

    void CarrierBoxes() {
        CraneModelState& m = *c.Model;
        Take(DrawCarrierQuad(c, t, printLike, m.CarrierBodyBox[0], m.CarrierBodyBox[1],
                             m.CarrierColour, true));
        Take(DrawCarrierQuad(c, t, printLike, m.CarrierDeckBox[0], m.CarrierDeckBox[1], crane,
                             false));
    }
    void CarrierFrame() {
        Take(DrawCarrierFrame(c, t, view, printLike, w, crane, c.Model->CarrierFrameOutlinePoints));
    }

    // The carrier in depth order, the upper frame, house and counterweight at
    // their place in it.
    void Carrier() {
        Width(1.0f);
        const auto& draw = swingDrawers().DrawLatticeCarrier;
        if (!draw) {
            Take(MissingDrawerError(kCraneName, "carrier"));
            return;
        }
        Take(draw(c, t, printLike, w, [this] {
            Status s = DrawLatticeUpperFrame(c, t, view, printLike, w, crane);
            HouseAndCounterweightFaces();
            return s;
        }));
        Width(1.0f);
    }

    // From the boom head's frame and strut out to the head sheaves, as both
    // the page's rear-first order and the CAD drawing end.
    void BoomHeadFrameToSheaves() {
        BoomHeadFrameAndStrut();
        JibRigging();
        UpperWorks();
        Boom();
        LuffingJib();
        FixedJib();
        BoomSheaveLine();
        TipSheaveBar();
        HeadSheaves();
    }

    // Heading above 0: the carrier side first, the boom head last.
    void RearPartsFirst() {
        HoistLine332();
        GantryAndHoistLines();
        BoomStrutBackstays();
        Carrier();
        BoomHeadFrameToSheaves();
    }
    // Heading 0 or below: the boom head first, the carrier last.
    void BoomHeadFirst() {
        HeadSheaves();
        FixedJib();
        LuffingJib();
        Boom();
        UpperWorks();
        BoomHeadFrameAndStrut();
        BoomPendants();
        BoomSheaveLine();
        JibBackstays();
        LuffingJibPendants();
        LuffingJibStrut();
        FixedJibRigging();
        TipSheaveBar();
        BoomStrutBackstays();
        GantryAndHoistLines();
        if (variant == 332) {
            HoistLine332();
            Width(W2);
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, crane);
            Width(1.0f);
        }
        Carrier();
    }
    // The CAD document: the carrier put together here, its wheel rows with
    // the outriggers either side of the carrier's boxes.
    void Cad() {
        const SwingDrawers& s = swingDrawers();
        HoistLine332();
        GantryAndHoistLines();
        BoomStrutBackstays();
        UpperFrame();
        HouseAndCounterweightCad();
        if (s.DrawWheelRowOne) {
            Take(s.DrawWheelRowOne(c, t, printLike, w));
        } else {
            Take(MissingDrawerError(kCraneName, "wheel row"));
        }
        CarrierBoxes();
        Take(DrawCarrierWheel(c, t, view, printLike, w));
        if (s.DrawWheelRowTwo) Take(s.DrawWheelRowTwo(c, t, printLike, w));
        CarrierFrame();
        BoomHeadFrameToSheaves();
        SetCadLineWidth(1.0f);
    }
    void Plan() {
        CarrierPlanToUpperWorks();
        BoomStrutBackstays();
        HoistLine332();
        // Each gantry member and boom-hoist line as a line in the crane colour
        // with a black border.
        DrawAFrameBordered(Pen(), q, BlockBar(), W2, W3);
        Boom();
        HeadSheaves();
        LuffingJib();
        FixedJib();
        BoomHeadFrameAndStrut();
        LuffingJibStrut();
        if (fixedJib) FixedJibStrut();
        Width(1.0f);
        BoomPendants();
        LuffingJibPendants();
        if (fixedJib) {
            FixedJibBackstays();
            FixedJibPendants();
        }
        Width(1.0f);
    }
};

} // namespace

Status DrawCrane139(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status posed = CarrierCranePosed(c, kModel139LastEntry, kCraneName); !posed) return posed;
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    const float L = c.LineWidthFactor * Dims139(m.ScaledDimensions).LineWidthBase();
    const CraneLiftValues& lift = *c.Lift;
    Drawer d{BeginLatticeDrawing(c, t, printLike, L), lift.FixedJibLength != 0.0f,
             lift.LuffingJibLength != 0.0f, MainHeadBelowJib(lift), Dims139(dv).PartOption()};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
