/*
 * Draws a four-chord lattice box with tapered ends as laced panels first and outline lines over
 * them. Corners and pins come straight from the model's page points, and both tables below refer
 * to them by the same names. Any failing step returns its error at once and leaves the later ones
 * undrawn.
 */
#include "parts/rear_frame.h"

#include "parts/lattice_member.h"
#include "parts/part_pen.h"

namespace veltrano {

Status DrawLatticeRearFrame(const CraneTypeContext& c, DrawingTarget& t) {
    const Result<float> width = PosedMemberPen(c, t);
    // The model is read through its pointer just below, so this exit has to stay ahead of it.
    if (!width) return width.error();

    const LatticeCranePoints& q = c.Model->Lattice;
    const auto& R0 = q.RearFramePage;
    // R[1]..R[8] as the frame's own numbering.
    const std::array<Point4, 9> R = {Point4{}, R0[0], R0[1], R0[2], R0[3],
                                     R0[4],    R0[5], R0[6], R0[7]};
    const Point4 S1 = q.RearFramePinPage[0], S2 = q.RearFramePinPage[1];
    const Point4 T1 = q.RearFramePinPage[2], T2 = q.RearFramePinPage[3];
    const Rgb colour = c.LatticeCraneColor;

    // Four panels each for the first taper, the second taper and the straight body. A repeated
    // pin, as in S2, S2, closes a panel to a triangle.
    const std::array<LacedPanel, 12> panels = {{
        {R[1], R[2], S1, S2},
        {R[4], R[3], S2, S1},
        {R[2], R[4], S2, S2},
        {R[1], R[3], S1, S1},
        {T1, T2, R[5], R[6]},
        {T2, T1, R[8], R[7]},
        {T2, T2, R[6], R[8]},
        {T1, T1, R[5], R[7]},
        {R[1], R[2], R[5], R[6]},
        {R[4], R[3], R[8], R[7]},
        {R[2], R[4], R[6], R[8]},
        {R[1], R[3], R[5], R[7]},
    }};
    Status s = LaceMemberPanels(c, t, colour, panels);
    if (!s) return s;
    // Set after the lacing, so the outline has the member width whatever the panels left in force.
    SetPartWidth(t, *width);

    const std::array<MemberLine, 21> lines = {{
        {S1, R[1]},   {S2, R[2]},   {S1, R[3]},   {S2, R[4]},   // first-end taper
        {T1, R[5]},   {T2, R[6]},   {T1, R[7]},   {T2, R[8]},   // second-end taper
        {S1, S2},                                               // first-end pin line
        {R[1], R[5]}, {R[2], R[6]}, {R[3], R[7]}, {R[4], R[8]}, // chords
        {R[1], R[2]}, {R[2], R[4]}, {R[4], R[3]}, {R[3], R[1]}, // first-end frame
        {R[5], R[6]}, {R[6], R[8]}, {R[8], R[7]}, {R[7], R[5]}, // second-end frame
    }};
    s = DrawMemberLines(t, c.ViewMode, colour, lines);
    if (!s) return s;
    SetPartWidth(t, 1.0f);
    return Status{};
}

} // namespace veltrano
