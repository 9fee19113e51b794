/*
 * Draws the stays and strut in three passes split by pen width, joining left points to left and
 * right to right.
 */
#include "parts/luffing_head_jib_strut.h"

#include "parts/part_pen.h"

namespace veltrano {

void DrawLuffingHeadJibStrut(DrawingTarget& t, std::int16_t view, const LatticeCranePoints& q,
                             Rgb colour, float strutWidth) {
    // No width is set before these two lines, so they take whatever width the target holds on
    // entry.
    PartLine(t, view, q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage, kBlack);
    PartLine(t, view, q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack);
    SetPartWidth(t, strutWidth);
    PartLine(t, view, q.JibTipLeftPage, q.JibStrutTopLeftPage, colour);
    PartLine(t, view, q.JibTipRightPage, q.JibStrutTopRightPage, colour);
    PartLine(t, view, q.JibStrutTopLeftPage, q.JibStrutTopRightPage, colour);
    // Back to 1 before the last two stays, which would otherwise come out as wide as the strut.
    SetPartWidth(t, 1.0f);
    PartLine(t, view, q.LuffingHeadJibTipPinLeftPage, q.JibStrutTopLeftPage, kBlack);
    PartLine(t, view, q.LuffingHeadJibTipPinRightPage, q.JibStrutTopRightPage, kBlack);
}

} // namespace veltrano
