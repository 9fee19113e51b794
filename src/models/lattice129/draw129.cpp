// Drawer of crane type 129. It draws the boom-hoist frame and its posts, the
// house and the counterweight, the two struts at the boom head with the
// luffing ropes and backstays, the ties from the boom head to the luffing
// jib's foot and the top jib's strut with its stays itself, and hands the
// crawlers, the upper frame, the cab, the boom, the luffing jib, the top jib
// and the head sheaves to the shared part drawers. Elevation draws in one of
// two painter's orders chosen by the heading, the plan in a fixed order from
// the ground up; the CAD document gets solids and lines.
#include "models/lattice129/model129.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice129/dims129.h"
#include "models/lattice_drawer.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"

namespace veltrano {

namespace {

Point4 At(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

// A strut given by its two feet, its lower and upper ring of four chord points
// and its two top points.
struct StrutLattice {
    Point4 F1, F2;
    std::array<Point4, 4> L, R;
    Point4 T1, T2;
};

struct Drawer : LatticeDrawer {
    float partStyle;
    bool topJib;
    bool anyJib;
    bool extended;
    BoomTipPins tipPins;
    bool pinnedHead;

    // Upper-works list point n (counted as the page lists count them, from 1).
    Point4 U(int n) const { return TablePoint(q.UpperWorksPage, n - 1); }
    // The tail box's side corners, slots 424 to 427.
    const Point4& Cw(int slot) const { return CounterweightSideCornerPage(q, slot - 423); }
    // The boom-hoist frame's head pair: the inner points in variant 332, else
    // the frame's head.
    const Point4& FrameHead(int side) const {
        if (variant == 332) return side == 0 ? q.BoomHoistBlockLeftPage : q.BoomHoistBlockRightPage;
        return side == 0 ? q.MastTopLeftPage : q.MastTopRightPage;
    }
    const Point4& LuffTop(int s) const {
        return q.LuffingJibFootTopPage[static_cast<std::size_t>(s)];
    }
    const Point4& LuffFoot(int s) const {
        return q.LuffingJibFootPage[static_cast<std::size_t>(s)];
    }
    const Point4& BoomTop(int s) const {
        return q.BoomHeadFrameTopPage[static_cast<std::size_t>(s)];
    }
    const Point4& BoomFoot(int s) const {
        return q.BoomHeadFrameFootPage[static_cast<std::size_t>(s)];
    }

    // ---- line groups
    void BoomHoistFrame() {
        Width(W2);
        Line(q.MastFootLeftPage, q.MastTopLeftPage, crane);
        Line(q.MastFootRightPage, q.MastTopRightPage, crane);
        Line(q.MastTopLeftPage, q.MastTopRightPage, crane);
        if (variant == 332) {
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, crane);
        } else {
            Line(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, crane);
            Line(q.MastTopRightPage, q.BoomHoistAnchorRightPage, crane);
        }
    }
    void Posts() {
        Width(W3);
        const float y = q.UpperNoseTopLeftPage.y;
        Line(q.MastFootLeftPage, At(q.MastFootLeftPage, y), crane);
        Line(q.MastFootRightPage, At(q.MastFootRightPage, y), crane);
        Width(1.0f);
    }
    // Backstays of the boom strut: to the boom foot pins (style 0 or 1), to
    // the boom-hoist frame head (style 2), none for any other style.
    void BoomStrutBackstays() {
        if (partStyle == 0.0f || partStyle == 1.0f) {
            Line(q.BoomFootPinLeftPage, BoomTop(0), kBlack);
            Line(q.BoomFootPinRightPage, BoomTop(1), kBlack);
        } else if (partStyle == 2.0f) {
            Line(q.MastTopLeftPage, BoomTop(0), kBlack);
            Line(q.MastTopRightPage, BoomTop(1), kBlack);
        }
    }
    void HouseAndCounterweight() {
        const Point4 house[4] = {U(8), U(9), U(10), U(11)};
        for (int i = 0; i < 4; ++i)
            PartFilledBox(t, house[i], house[(i + 1) % 4], crane);
        const Point4 loop[8] = {Cw(427), U(15), U(12), Cw(424), Cw(425), U(13), U(14), Cw(426)};
        for (int i = 0; i < 8; ++i)
            PartFilledBox(t, loop[i], loop[(i + 1) % 8], crane);
    }
    void BoomHeadTies() {
        Width(W1);
        Line(q.BoomHeadTopLeftPage, q.JibFootLeftPage, crane);
        Line(q.BoomHeadTopRightPage, q.JibFootRightPage, crane);
        Line(q.BoomHeadBottomLeftPage, q.JibFootLeftPage, crane);
        Line(q.BoomHeadBottomRightPage, q.JibFootRightPage, crane);
    }
    // The latticed strut: bay by bay, panels first, then its lines.
    void Lattice(const StrutLattice& s) {
        const auto& L = s.L;
        const auto& R = s.R;
        const Point4 &F1 = s.F1, &F2 = s.F2, &T1 = s.T1, &T2 = s.T2;
        const bool cad = IsCadTarget(&t);
        auto panel = [&](const Point4& a, const Point4& b, const Point4& p3, const Point4& p4) {
            if (!cad)
                DrawPanelLacingSingles(LacingCraneOf(c), &t, crane, a.x, a.y, a.z, b.x, b.y, b.z,
                                       p3.x, p3.y, p3.z, p4.x, p4.y, p4.z, false);
        };
        panel(F1, F1, L[1], L[0]);
        panel(F1, F2, L[0], L[3]);
        panel(F2, F2, L[2], L[3]);
        panel(F1, F2, L[1], L[2]);
        Line(F1, L[0], crane);
        Line(F1, L[1], crane);
        Line(F2, L[2], crane);
        Line(F2, L[3], crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(L[i], L[(i + 1) % 4], crane);
        panel(L[0], L[3], R[0], R[3]);
        panel(L[3], L[2], R[3], R[2]);
        panel(L[1], L[2], R[1], R[2]);
        panel(L[0], L[1], R[0], R[1]);
        for (std::size_t i = 0; i < 4; ++i)
            Line(L[i], R[i], crane);
        Line(R[3], R[0], crane);
        Line(R[0], R[1], crane);
        Line(R[1], R[2], crane);
        Line(R[2], R[3], crane);
        panel(T1, T1, R[1], R[0]);
        panel(T1, T2, R[0], R[3]);
        panel(T2, T2, R[2], R[3]);
        panel(T1, T2, R[1], R[2]);
        Line(R[0], T1, crane);
        Line(R[1], T1, crane);
        Line(R[2], T2, crane);
        Line(R[3], T2, crane);
        Line(T1, T2, crane);
    }
    // Rings as the drawer lists them: lower ring from the last chord point
    // back, upper ring likewise.
    static StrutLattice Rings(const Point4& f1, const Point4& f2, const std::array<Point4, 8>& box,
                              const Point4& t1, const Point4& t2) {
        return StrutLattice{
            f1, f2, {box[7], box[6], box[5], box[4]}, {box[3], box[2], box[1], box[0]}, t1, t2};
    }
    // The boom strut; `feet` are where a three-line strut starts (the
    // latticed one stands on its own feet on a canvas, on the luffing jib's
    // foot pins in 3-D).
    void BoomStrut(const Point4& foot1, const Point4& foot2, const Point4& lattice1,
                   const Point4& lattice2) {
        Width(W2);
        if (extended) {
            Width(W1);
            Lattice(Rings(lattice1, lattice2, q.BoomHeadFrameBoxPage, BoomTop(0), BoomTop(1)));
        } else {
            Line(foot1, BoomTop(0), crane);
            Line(foot2, BoomTop(1), crane);
            Line(BoomTop(0), BoomTop(1), crane);
        }
    }
    void BoomHoistPendants() {
        Line(FrameHead(0), q.BoomHeadTopLeftPage, kBlack);
        Line(FrameHead(1), q.BoomHeadTopRightPage, kBlack);
    }
    void LuffingRopes() {
        Line(BoomTop(0), LuffTop(0), kBlack);
        Line(BoomTop(1), LuffTop(1), kBlack);
        Line(q.JibTipLeftTopPage, LuffTop(0), kBlack);
        Line(q.JibTipRightTopPage, LuffTop(1), kBlack);
    }
    void LuffingStrut() {
        if (extended) {
            Width(W1);
            Lattice(
                Rings(LuffFoot(0), LuffFoot(1), q.LuffingJibFootBoxPage, LuffTop(0), LuffTop(1)));
        } else {
            Width(W2);
            Line(LuffTop(0), LuffFoot(0), crane);
            Line(LuffTop(1), LuffFoot(1), crane);
            Line(LuffTop(1), LuffTop(0), crane);
        }
    }
    void TopJibBackstays() { DrawFixedJibStays(Pen(), q); }
    void TopJibStrut() { DrawFixedJibStrut(Pen(), q, W1); }
    void TopJibForestays() { DrawFixedJibPendants(Pen(), q); }
    void TopJibStays() {
        if (!topJib) return;
        TopJibBackstays();
        TopJibStrut();
        TopJibForestays();
    }
    void Variant332Ropes() { HoistLines332(kBlack); }
    void BoomHeadBar() {
        if (anyJib) MainHeadSheaveBar();
    }

    // ---- shared parts
    void Boom() { DrawLatticeBoom(c, t, pinnedHead ? &tipPins : nullptr); }
    void Sheaves() { DrawMainHeadSheaves(c, t, view, crane, anyJib); }

    // From the boom-hoist pendants out to the sheaves, after the boom strut,
    // as the rear-first order and the CAD drawing end.
    void PendantsToSheaves() {
        Width(1.0f);
        if (partStyle != 2.0f) BoomHoistPendants();
        LuffingRopes();
        LuffingStrut();
        Width(1.0f);
        TopJibStays();
        UpperWorks();
        Boom();
        DrawLuffingJibFrame(c, t);
        DrawLuffingJib(c, t);
        Width(1.0f);
        Sheaves();
    }

    void RearPartsFirst() {
        Variant332Ropes();
        BoomHoistFrame();
        Posts();
        BoomStrutBackstays();
        UpperFrame();
        HouseAndCounterweight();
        Crawlers();
        BoomHeadTies();
        BoomStrut(LuffFoot(0), LuffFoot(1), BoomFoot(0), BoomFoot(1));
        PendantsToSheaves();
    }
    void BoomHeadFirst() {
        Sheaves();
        DrawLuffingJib(c, t);
        DrawLuffingJibFrame(c, t);
        Boom();
        Width(1.0f);
        UpperWorks();
        BoomHeadTies();
        BoomStrut(LuffFoot(0), LuffFoot(1), BoomFoot(0), BoomFoot(1));
        Width(1.0f);
        if (partStyle != 2.0f) BoomHoistPendants();
        BoomHeadBar();
        LuffingRopes();
        LuffingStrut();
        Width(1.0f);
        TopJibStays();
        TipSheaveBar();
        Width(1.0f);
        BoomStrutBackstays();
        BoomHoistFrame();
        Posts();
        if (variant == 332) {
            Width(1.0f);
            Variant332Ropes();
            Width(W2);
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, crane);
            Width(1.0f);
        }
        UpperFrame();
        HouseAndCounterweight();
        Crawlers();
    }

    void Quad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d) {
        PartFilledQuad(t, w, a, b, c4, d, crane);
    }
    void BoomHoistFrameLines(Rgb colour) {
        if (variant == 332) {
            Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, colour);
        } else {
            Line(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, colour);
            Line(q.MastTopRightPage, q.BoomHoistAnchorRightPage, colour);
        }
        Line(q.MastFootLeftPage, q.MastTopLeftPage, colour);
        Line(q.MastFootRightPage, q.MastTopRightPage, colour);
        Line(q.MastTopLeftPage, q.MastTopRightPage, colour);
    }
    void Plan() {
        Crawlers();
        UpperFrame();
        Quad(U(12), Cw(424), Cw(425), U(13));
        Quad(U(12), U(13), U(14), U(15));
        Quad(U(14), Cw(426), Cw(427), U(15));
        Quad(U(11), U(8), U(9), U(10));
        UpperWorks();
        Line(q.BoomFootPinLeftPage, BoomTop(0), kBlack);
        Line(q.BoomFootPinRightPage, BoomTop(1), kBlack);
        Variant332Ropes();
        Width(W3);
        BoomHoistFrameLines(kBlack);
        Width(W2);
        BoomHoistFrameLines(crane);
        Width(1.0f);
        Boom();
        Width(1.0f);
        Sheaves();
        DrawLuffingJibFrame(c, t);
        DrawLuffingJib(c, t);
        Width(W1);
        Line(q.BoomHeadTopLeftPage, LuffFoot(0), crane);
        Line(q.BoomHeadTopRightPage, LuffFoot(1), crane);
        Line(q.JibFootLeftPage, LuffFoot(0), crane);
        Line(q.JibFootRightPage, LuffFoot(1), crane);
        Line(q.BoomHeadBottomLeftPage, BoomFoot(0), crane);
        Line(q.BoomHeadBottomRightPage, BoomFoot(1), crane);
        BoomStrut(BoomFoot(0), BoomFoot(1), BoomFoot(0), BoomFoot(1));
        Width(1.0f);
        LuffingStrut();
        Width(1.0f);
        if (topJib) TopJibStrut();
        BoomHoistPendants();
        Line(q.JibTipLeftTopPage, LuffTop(0), kBlack);
        Line(q.JibTipRightTopPage, LuffTop(1), kBlack);
        if (topJib) {
            TopJibBackstays();
            TopJibForestays();
        }
    }

    // ---- the CAD document
    // An upright block from four plan corners: q1 and q4 between h1 and h1b,
    // q2 and q3 between h2 and h2b.
    void Prism(const Point4& q1, const Point4& q2, const Point4& q3, const Point4& q4, float h1,
               float h1b, float h2, float h2b) {
        CadAddBox(&t, At(q1, h1), At(q2, h2), At(q4, h1), At(q3, h2), At(q1, h1b), At(q2, h2b),
                  At(q4, h1b), At(q3, h2b), crane);
    }
    void Cad() {
        Variant332Ropes();
        BoomHoistFrame();
        Posts();
        BoomStrutBackstays();
        UpperFrame();
        Prism(U(8), U(9), U(10), U(11), U(8).y, U(9).y, U(8).y, U(9).y);
        Prism(Cw(425), U(13), U(14), Cw(426), Cw(425).y, Cw(426).y, U(14).y, U(13).y);
        Prism(U(12), Cw(424), Cw(427), U(15), U(15).y, U(12).y, Cw(424).y, Cw(427).y);
        Prism(Cw(424), Cw(425), Cw(426), Cw(427), Cw(425).y, Cw(424).y, Cw(427).y, Cw(426).y);
        Crawlers();
        BoomHeadTies();
        BoomStrut(LuffFoot(0), LuffFoot(1), q.JibFootLeftPage, q.JibFootRightPage);
        PendantsToSheaves();
        SetCadLineWidth(1.0f);
    }
};

} // namespace

Status DrawCrane129(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose || !c.DimensionVector)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed (bad scale, missing dimensions) has no
    // points of its own; drawing them would show another crane or nothing sane.
    if (!m.GeometryValid || m.ScaledDimensions.size() <= kModel129LastEntry ||
        c.DimensionVector->size() <= kModel129LastEntry)
        return AppError{errnum::InvalidCall, "The lattice crawler crane with luffing jib (type "
                                             "129) was not posed, so it is not drawn."};
    const std::vector<float>& dv = *c.DimensionVector;
    const Dims129 feet{dv}, scaled{m.ScaledDimensions};
    const float L = c.LineWidthFactor * scaled.LineWidthBase();
    const LatticeCranePoints& q = m.Lattice;
    Drawer d{BeginLatticeDrawing(c, t, printLike, L),
             m.BuiltInPartOption,
             c.Lift->FixedJibLength != 0.0f,
             MainHeadBelowJib(*c.Lift),
             HasExtendedDimensions(kCraneType129, dv),
             BoomTipPins{q.LuffingJibFootPage[0], q.LuffingJibFootPage[1]},
             feet.LuffingStrutOnBoomPivot() != 0.0f};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
