/*
 * Draws a lattice jib and the boom head's two sheaves from page points in the crane's model state.
 * The jib goes through DrawLatticeMember, which draws the outline first and then laces the four
 * long faces. The sheaves take one of three shapes, by target and view: a cylinder in the CAD
 * document, a circle in elevation, a thick line in plan.
 */
#include "parts/lattice_parts.h"

#include "parts/lattice_boom.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N> Point4 FromTable(const PageTable<N>& t, int slot) {
    return TablePoint(t, slot);
}

bool Posed(const CraneTypeContext& c) {
    return CranePosed(c);
}

Status NotPosed() {
    return NotPosedError();
}

} // namespace

namespace {

// Four chords from butt to head, their ends joined to the foot pins and the
// head corners, and lacing on the four faces.
template <std::size_t N>
void DrawLatticeMember(DrawingTarget& t, std::int16_t viewMode, const PageTable<N>& table,
                       const Point4& footLeft, const Point4& footRight,
                       const std::array<Point4, 4>& head, Rgb colour) {
    // Slots 1 to 4 are the head corners and 5 to 8 the butt corners, both in the order top left,
    // top right, bottom left, bottom right. Slot n + 4 is thus the other end of the chord at slot
    // n.
    const Point4 hTL = FromTable(table, 1), hTR = FromTable(table, 2), hBL = FromTable(table, 3),
                 hBR = FromTable(table, 4), bTL = FromTable(table, 5), bTR = FromTable(table, 6),
                 bBL = FromTable(table, 7), bBR = FromTable(table, 8);
    PartLine(t, viewMode, bTL, hTL, colour);
    PartLine(t, viewMode, bTR, hTR, colour);
    PartLine(t, viewMode, bBL, hBL, colour);
    PartLine(t, viewMode, bBR, hBR, colour);
    // Each foot pin takes the upper and lower chord of its own side, so the butt narrows to two
    // points.
    PartLine(t, viewMode, footLeft, bTL, colour);
    PartLine(t, viewMode, footLeft, bBL, colour);
    PartLine(t, viewMode, footRight, bTR, colour);
    PartLine(t, viewMode, footRight, bBR, colour);
    // The head array must keep the same corner order as the table, or these joining lines would
    // cross.
    PartLine(t, viewMode, hTL, head[0], colour);
    PartLine(t, viewMode, hTR, head[1], colour);
    PartLine(t, viewMode, hBL, head[2], colour);
    PartLine(t, viewMode, hBR, head[3], colour);
    PartLine(t, viewMode, head[0], head[1], colour);
    PartLine(t, viewMode, head[2], head[3], colour);
    PartLine(t, viewMode, head[0], head[2], colour);
    PartLine(t, viewMode, head[1], head[3], colour);
    // The faces are left side, right side, top and bottom, each given as two chords running from
    // butt to head.
    DrawLatticeLacing(&t, colour, bTL, hTL, bBL, hBL, true);
    DrawLatticeLacing(&t, colour, bTR, hTR, bBR, hBR, true);
    DrawLatticeLacing(&t, colour, bTL, hTL, bTR, hTR, true);
    DrawLatticeLacing(&t, colour, bBL, hBL, bBR, hBR, true);
}

} // namespace

Status DrawLatticeJib(const CraneTypeContext& c, DrawingTarget& t) {
    if (!Posed(c)) return NotPosed();
    SetPartWidth(t, LatticeBoomWidth(c));
    if (c.Lift->FixedJibLength == 0.0f) return Status{};
    const LatticeCranePoints& q = c.Model->Lattice;
    DrawLatticeMember(t, c.ViewMode, q.BoomTipPage, q.JibFootLeftPage, q.JibFootRightPage,
                      {q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
                       q.JibTipRightBottomPage},
                      c.LatticeCraneColor);
    SetPartWidth(t, 1.0f);
    return Status{};
}

Status DrawHeadSheaves(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                       Rgb colour) {
    // This comes before the pose check, so a crane with neither jib succeeds even when it is not
    // posed.
    if (c.Lift->FixedJibLength == 0.0f && c.Lift->LuffingJibLength == 0.0f) return Status{};
    if (!Posed(c)) return NotPosed();
    const CraneModelState& m = *c.Model;
    const LatticeCranePoints& q = m.Lattice;
    // Centres and radii are paired by index, so both arrays must keep the same order.
    const Point4* centre[2] = {&q.BoomHeadSheaveOnePage, &q.BoomHeadSheaveTwoPage};
    const float radius[2] = {m.BoomHeadSheaves.Radius1, m.BoomHeadSheaves.Radius2};
    for (int n = 0; n < 2; ++n) {
        // Dividing by the drawing scale brings the radius to page units: 1.5 at a scale of 0.05
        // gives 30.
        const double r = radius[n] / c.DrawingScale;
        const Point4& p = *centre[n];
        if (IsCadTarget(&t)) {
            // The cylinder reaches 0.3 r to each side of the centre along z; with r = 30 it is 18
            // thick.
            const Point4 a{p.x, p.y, p.z + static_cast<float>(r * 0.3), 1.0f};
            const Point4 b{p.x, p.y, p.z - static_cast<float>(r * 0.3), 1.0f};
            CadAddCylinder(&t, a, b, r, colour, true, true);
        } else if (viewMode == kElevationView) {
            t.DrawWidth = 1.0f;
            t.Circle(p.x, p.y, r, colour, 0.0, 0.0, 1.0);
        } else {
            t.DrawWidth = AtLeastOne(static_cast<float>(c.LineWidthFactor * r * 0.6));
            t.Line(p.x - r, p.z, p.x + r, p.z, colour);
        }
    }
    if (!IsCadTarget(&t)) t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
