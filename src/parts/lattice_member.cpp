/*
 * Holds the geometry and drawing steps that lattice members share. PosedMemberPen sets the width,
 * MemberPanels and MemberBodyLines turn a point set into faces and lines without drawing, and
 * LaceMemberPanels and DrawMemberLines put those on the target. Errors are passed back at the
 * first failure, and what was drawn before it stays.
 */
#include "parts/lattice_member.h"

#include "geometry/angles.h"
#include "parts/lattice_dims.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"
#include "scene/primitives.h"

namespace veltrano {

// In each row a and b lie at one end, c and d at the other. The first row therefore laces between
// the edges T2-C2 and T1-C1; swapping only its last two points would cross those edges.
std::array<LacedPanel, 12> MemberPanels(const LatticeMemberPoints& p) {
    const auto& C = p.C;
    return {{
        {p.T2, p.T1, C[2], C[1]},
        {p.T3, p.T4, C[3], C[4]},
        {p.T1, p.T3, C[1], C[3]},
        {p.T2, p.T4, C[2], C[4]},
        {C[6], C[5], p.F2, p.F1},
        {C[7], C[8], p.F1, p.F2},
        {C[5], C[7], p.F1, p.F1},
        {C[6], C[8], p.F2, p.F2},
        {C[6], C[5], C[2], C[1]},
        {C[7], C[8], C[3], C[4]},
        {C[5], C[7], C[1], C[3]},
        {C[6], C[8], C[2], C[4]},
    }};
}

Status LaceMemberPanels(const CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                        std::span<const LacedPanel> panels) {
    const LacingCrane crane = LacingCraneOf(c);
    for (const LacedPanel& p : panels) {
        Status s = DrawPanelLacingSingles(crane, &t, colour, p.a.x, p.a.y, p.a.z, p.b.x, p.b.y,
                                          p.b.z, p.c.x, p.c.y, p.c.z, p.d.x, p.d.y, p.d.z, false);
        if (!s) return s;
    }
    return Status{};
}

Status DrawMemberLines(DrawingTarget& t, std::int16_t viewMode, Rgb colour,
                       std::span<const MemberLine> lines) {
    // The target kind is settled once for the whole list. The view mode matters only on a canvas,
    // where ViewY picks the second page coordinate.
    const bool cad = IsCadTarget(&t);
    for (const MemberLine& e : lines) {
        if (cad) {
            Status s = CadAddLine(&t, e.a, e.b, colour);
            if (!s) return s;
        } else {
            t.Line(e.a.x, ViewY(viewMode, e.a), e.b.x, ViewY(viewMode, e.b), colour);
        }
    }
    return Status{};
}

// The end frames run 1, 2, 4, 3 because corner 3 lies under corner 1; counting straight through
// would draw diagonals.
std::array<MemberLine, 16> MemberBodyLines(const LatticeMemberPoints& p) {
    const auto& C = p.C;
    return {{
        {p.F1, C[5]},
        {p.F2, C[6]},
        {p.F1, C[7]},
        {p.F2, C[8]}, // foot taper
        {C[1], C[5]},
        {C[2], C[6]},
        {C[3], C[7]},
        {C[4], C[8]}, // chords
        {C[1], C[2]},
        {C[2], C[4]},
        {C[4], C[3]},
        {C[3], C[1]}, // tip-end frame
        {C[5], C[6]},
        {C[6], C[8]},
        {C[8], C[7]},
        {C[7], C[5]}, // foot-end frame
    }};
}

Result<float> LatticeMemberWidth(const CraneTypeContext& c) {
    const Result<float> d = ScaledEntry(c, LatticeDims::kLineWidthBaseEntry);
    if (!d) return d.error();
    // A scaled entry of 0.5 with a factor of 1.2 gives 0.6, which is raised to 1; an entry of 3
    // gives 3.6.
    return AtLeastOne(c.LineWidthFactor * *d);
}

Result<float> PosedMemberPen(const CraneTypeContext& c, DrawingTarget& t) {
    if (!CranePosed(c)) return NotPosedError().error();
    const Result<float> width = LatticeMemberWidth(c);
    if (!width) return width.error();
    // Set only once both checks have passed, so an error leaves the target's pen as it was.
    SetPartWidth(t, *width);
    return width;
}

} // namespace veltrano
