/*
 * Draws a box load as a filled rectangle with black edges and an optional zigzag of lacing. The
 * elevation works on the heading's projection and needs no rotation of corners. The plan turns the
 * four corners and passes them through the shared polygon calls, so its set, append and fill steps
 * must stay together in that order.
 */
#include "parts/load_beam.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {
constexpr Rgb kEdge = RgbColor(0, 0, 0);
// An even count brings the zigzag back to the side it started on.
constexpr int kLacingPanels = 6;
} // namespace

Status DrawLatticeBeam(DrawingTarget& target, float x, float y, float halfLength, float halfDepth,
                       float halfHeight, Rgb colour, float heading, bool lattice) {
    const double t = DegToRad(heading);
    // Half the width seen from the side. With half length 40 and half depth 10, heading 0 gives 40
    // and heading 90 gives 10; the absolute values keep it from going negative at other headings.
    const double e = std::abs(halfLength * std::cos(t)) + std::abs(halfDepth * std::sin(t));
    const double l = x - e, r = x + e, top = y + halfHeight, bottom = y - halfHeight;
    target.Box(r, top, l, bottom, colour, true);
    target.Line(l, top, r, top, kEdge);
    target.Line(r, top, r, bottom, kEdge);
    target.Line(r, bottom, l, bottom, kEdge);
    target.Line(l, bottom, l, top, kEdge);
    if (lattice && e > 0) {
        const double step = (r - l) / kLacingPanels;
        for (int i = 0; i < kLacingPanels; ++i) {
            const double a = l + i * step, b = a + step;
            // Each diagonal starts where the last one ended: panel 0 rises from bottom to top,
            // panel 1 falls back.
            target.Line(a, (i % 2) ? top : bottom, b, (i % 2) ? bottom : top, kEdge);
        }
    }
    return Status{};
}

Status DrawLatticeBeamPlan(DrawingTarget& target, float x, float z, float halfWidthFeet,
                           float halfDepthFeet, bool printLike, const WindowValues& w, Rgb colour,
                           float heading, bool lattice) {
    WindowValues win = w;
    if (win.pixelWidth == 0 && win.pixelHeight == 0) SetupDrawingScale(&target, printLike, win);
    // Read after the set-up call above, from the shared view state. The sizes come in feet, so 20
    // at a scale of 0.5 becomes 40.
    const double s = view().DrawingScale;
    const double hw = halfWidthFeet / s, hd = halfDepthFeet / s;
    const double t = DegToRad(heading), c = std::cos(t), sn = std::sin(t);
    std::array<std::array<double, 2>, 4> p{};
    // The corners go round the rectangle in order. With hw = 40, hd = 10 and heading 90, the first
    // lands at (x + 10, z - 40).
    const double u[4] = {-hw, hw, hw, -hw}, v[4] = {-hd, -hd, hd, hd};
    for (int i = 0; i < 4; ++i)
        p[i] = {x + u[i] * c - v[i] * sn, z + u[i] * sn + v[i] * c};
    SetPolygon4Points(p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]);
    AppendPolygonPoint(p[0][0], p[0][1], false);
    Status st = FillPolygonGdi(&target, win, false, colour, 1, false, kEdge);
    if (lattice) {
        for (int i = 0; i < kLacingPanels; ++i) {
            const double a = -hw + 2 * hw * i / kLacingPanels, b = a + 2 * hw / kLacingPanels;
            // The diagonal is laid out in the beam's own frame, then turned like the corners, so
            // it stays inside at any heading.
            const double va = (i % 2) ? hd : -hd, vb = -va;
            target.Line(x + a * c - va * sn, z + a * sn + va * c, x + b * c - vb * sn,
                        z + b * sn + vb * c, kEdge);
        }
    }
    return st;
}

} // namespace veltrano
