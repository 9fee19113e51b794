/*
 * Turns the lattice page points of a posed crane into a member description and sends it down one
 * common drawing path. Each jib drawer first gets its pen from PosedMemberPen, then gathers the
 * chord corners, tip and foot pins, then lists the outline lines particular to that jib.
 * DrawMember laces the panels, adds the body lines to that list and draws it. The same point set
 * feeds the lacing and the body lines, so a changed corner moves both.
 */
#include "parts/lattice_jibs.h"

#include "parts/lattice_member.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/primitives.h"

#include <vector>

namespace veltrano {

namespace {

// Each slot keeps its number, so C[5] is table slot 5 and matches the C5 role; C[0] is left as
// initialised.
template <std::size_t N> std::array<Point4, 9> ChordCorners(const PageTable<N>& table) {
    std::array<Point4, 9> C{};
    for (int n = 1; n <= 8; ++n)
        C[static_cast<std::size_t>(n)] = TablePoint(table, n);
    return C;
}

// A jib hinged on the boom head: its chords start at the boom tip's corners
// and end at the jib tip's, its foot pins on the boom head.
LatticeMemberPoints JibOnBoomHead(const LatticeCranePoints& q) {
    LatticeMemberPoints p;
    p.C = ChordCorners(q.BoomTipPage);
    p.T1 = q.JibTipLeftTopPage;
    p.T2 = q.JibTipRightTopPage;
    p.T3 = q.JibTipLeftBottomPage;
    p.T4 = q.JibTipRightBottomPage;
    p.F1 = q.JibFootLeftPage;
    p.F2 = q.JibFootRightPage;
    return p;
}

// Lacing, then the outline: the lines particular to the member followed by
// its body lines. The width is set again after the lacing, which may change it.
Status DrawMember(const CraneTypeContext& c, DrawingTarget& t, float width,
                  const LatticeMemberPoints& p, std::vector<MemberLine> lines) {
    const Rgb colour = c.LatticeCraneColor;
    const auto panels = MemberPanels(p);
    Status s = LaceMemberPanels(c, t, colour, panels);
    if (!s) return s;
    SetPartWidth(t, width);
    const auto body = MemberBodyLines(p);
    // The list came in by value, so it can grow here without touching the caller's; the body goes
    // last, which keeps the jib's own lines first in drawing order.
    lines.insert(lines.end(), body.begin(), body.end());
    s = DrawMemberLines(t, c.ViewMode, colour, lines);
    if (!s) return s;
    SetPartWidth(t, 1.0f);
    return Status{};
}

} // namespace

Status DrawLatticeJib(const CraneTypeContext& c, DrawingTarget& t) {
    const Result<float> width = PosedMemberPen(c, t);
    if (!width) return width.error();
    // Tested after the pen step, so an unposed crane gives an error even when no jib is fitted.
    if (c.Lift->FixedJibLength == 0.0f) return Status{};

    const LatticeCranePoints& q = c.Model->Lattice;
    const LatticeMemberPoints p = JibOnBoomHead(q);
    const auto& C = p.C;

    std::vector<MemberLine> lines;
    if (CraneTraitsOf(c.CraneTypeCode).FixedJibBracedFromBoomHead) {
        // Brackets from the boom head's corners down to the jib's foot pins,
        // and a true rectangle at the tip.
        const Point4 G1 = q.BoomHeadTopLeftPage, G2 = q.BoomHeadTopRightPage,
                     G3 = q.BoomHeadBottomLeftPage, G4 = q.BoomHeadBottomRightPage;
        lines = {{G1, p.F1},   {G2, p.F2},   {G4, p.F2},   {G3, p.F1},   {p.T1, p.T2},
                 {p.T2, p.T4}, {p.T3, p.T4}, {p.T3, p.T1}, {p.T1, C[1]}, {p.T2, C[2]},
                 {p.T3, C[3]}, {p.T4, C[4]}, {p.F1, p.F2}};
    } else {
        // The left pin takes C1 and C3, the right pin C2 and C4. The lacing still reads T1 to T4
        // from p, so changing these two pins alone does not move it.
        const Point4 P1 = q.JibTipLeftPage, P2 = q.JibTipRightPage;
        lines = {{P1, P2}, {P1, C[1]}, {P2, C[2]}, {P1, C[3]}, {P2, C[4]}, {p.F1, p.F2}};
    }
    return DrawMember(c, t, *width, p, std::move(lines));
}

Status DrawLuffingJibFrame(const CraneTypeContext& c, DrawingTarget& t) {
    const Result<float> width = PosedMemberPen(c, t);
    if (!width) return width.error();

    const LatticeCranePoints& q = c.Model->Lattice;
    const LatticeMemberPoints p = JibOnBoomHead(q);
    const auto& C = p.C;
    // The tip rectangle joins T1, T2, T4 and T3 in a ring; a line from T2 to T3 would be a
    // diagonal.
    std::vector<MemberLine> lines = {{p.T1, p.T2}, {p.T2, p.T4}, {p.T3, p.T4},
                                     {p.T3, p.T1}, {p.T1, C[1]}, {p.T2, C[2]},
                                     {p.T3, C[3]}, {p.T4, C[4]}, {p.F1, p.F2}};
    return DrawMember(c, t, *width, p, std::move(lines));
}

Status DrawLuffingJib(const CraneTypeContext& c, DrawingTarget& t) {
    const Result<float> width = PosedMemberPen(c, t);
    if (!width) return width.error();
    if (c.Lift->FixedJibLength == 0.0f) {
        if (!IsCadTarget(&t)) t.DrawWidth = 1.0f;
        return Status{};
    }

    const LatticeCranePoints& q = c.Model->Lattice;
    LatticeMemberPoints p;
    p.C = ChordCorners(q.LuffingHeadJibPage);
    const Point4 P1 = q.LuffingHeadJibTipPinLeftPage, P2 = q.LuffingHeadJibTipPinRightPage;
    // Repeating each pin fits a two-pin tip into the four-corner scheme: the side face T1, T3, C1,
    // C3 becomes a triangle from P1.
    p.T1 = p.T3 = P1;
    p.T2 = p.T4 = P2;
    const bool onLuffingTip = CraneTraitsOf(c.CraneTypeCode).LuffingHeadJibOnLuffingTip;
    // The foot pins shape the four foot-taper panels and the four foot-taper body lines, so this
    // choice moves both together.
    p.F1 = onLuffingTip ? q.JibTipLeftPage : q.LuffingHeadJibFootPinLeftPage;
    p.F2 = onLuffingTip ? q.JibTipRightPage : q.LuffingHeadJibFootPinRightPage;
    const auto& C = p.C;
    std::vector<MemberLine> lines = {{P1, P2}, {P1, C[1]}, {P2, C[2]}, {P1, C[3]}, {P2, C[4]}};
    return DrawMember(c, t, *width, p, std::move(lines));
}

} // namespace veltrano
