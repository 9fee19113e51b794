#include "parts/lattice_boom.h"

#include "geometry/angles.h"
#include "parts/lattice_dims.h"
#include "parts/lattice_member.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/lacing.h"
#include "scene/primitives.h"

#include <array>

namespace veltrano {

float LatticeBoomWidth(const CraneTypeContext& c) {
    return AtLeastOne(c.LineWidthFactor * LatticeDims(c.Model->ScaledDimensions).LineWidthBase());
}

Status DrawLatticeBoom(const CraneTypeContext& c, DrawingTarget& t) {
    return DrawLatticeBoom(c, t, nullptr);
}

Status DrawLatticeBoom(const CraneTypeContext& c, DrawingTarget& t, const BoomTipPins* tipPins) {
    if (!CranePosed(c)) return NotPosedError();
    const LatticeCranePoints& q = c.Model->Lattice;
    const Rgb colour = c.LatticeCraneColor;

    bool pinHead = false;
    if (CraneTraitsOf(c.CraneTypeCode).BoomHeadLacedByEntry103) {
        const std::vector<float>* d = c.DimensionVector;
        if (!d || d->size() <= 103)
            return AppError{9, "The crane's dimensions have no entry 103 for its boom head."};
        if ((*d)[103] != 0.0f) {
            if (!tipPins)
                return AppError{errnum::InvalidCall,
                                "The boom head of this crane is laced to its tip pins, which "
                                "were not given."};
            pinHead = true;
        }
    }

    const Result<float> member = LatticeMemberWidth(c);
    if (!member) return member.error();
    const float width = *member;
    SetPartWidth(t, width);

    // C1..C8: chord corners, head end then foot end; T1..T4 the head end;
    // F1, F2 the foot pins.
    LatticeMemberPoints p;
    for (int n = 1; n <= 8; ++n)
        p.C[static_cast<std::size_t>(n)] = TablePoint(q.BoomPage, n);
    p.T1 = q.BoomHeadTopLeftPage;
    p.T2 = q.BoomHeadTopRightPage;
    p.T3 = q.BoomHeadBottomLeftPage;
    p.T4 = q.BoomHeadBottomRightPage;
    p.F1 = q.BoomFootPinLeftPage;
    p.F2 = q.BoomFootPinRightPage;
    const auto& C = p.C;

    std::array<LacedPanel, 12> panels = MemberPanels(p);
    if (pinHead) {
        // The head taper closes on the tip pins: its side faces become
        // triangles from the pin of their side.
        const Point4 P1 = tipPins->First, P2 = tipPins->Second;
        panels[0] = {P2, P1, C[2], C[1]};
        panels[1] = {P1, P2, C[3], C[4]};
        panels[2] = {P1, P1, C[1], C[3]};
        panels[3] = {P2, P2, C[2], C[4]};
    }
    Status s = LaceMemberPanels(c, t, colour, panels);
    if (!s) return s;

    const bool cad = IsCadTarget(&t);
    SetPartWidth(t, width);
    const MemberLine head[] = {
        {p.T1, p.T2}, {p.T2, p.T4}, {p.T4, p.T3}, {p.T3, p.T1}, // head end
        {p.T1, C[1]}, {p.T2, C[2]}, {p.T3, C[3]}, {p.T4, C[4]}, // head taper
    };
    // The head, the foot pin line (only in 3-D) and the body, in a list
    // that takes no heap block.
    std::array<MemberLine, 25> lines;
    std::size_t n = 0;
    for (const MemberLine& line : head)
        lines[n++] = line;
    if (cad) lines[n++] = {p.F1, p.F2};
    for (const MemberLine& line : MemberBodyLines(p))
        lines[n++] = line;
    s = DrawMemberLines(t, c.ViewMode, colour, std::span<const MemberLine>(lines.data(), n));
    if (!s) return s;
    if (!cad) t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
