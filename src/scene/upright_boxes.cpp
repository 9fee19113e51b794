/*
 * Turns a centre, half sizes and an angle into four numbered corners and draws the block from
 * them, in elevation as overlapping upright faces and in plan as a turned rectangle. Corners 1 and
 * 2 bound one end, 3 and 4 the other, alike in both views. Lacing takes precedence over the
 * outline, and the outline over the solid fill. A failure is handed back at once, leaving what was
 * already drawn.
 */
#include "scene/upright_boxes.h"

#include "geometry/angles.h"
#include "scene/crane_type_registry.h"
#include "scene/lacing.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {
constexpr Rgb kBlack = RgbColor(0, 0, 0);
} // namespace

float LatticeBoxChordWidth(const BoxLineValues& v) {
    return AtLeastOne(LatticeChordWidthOf(CraneTraitsOf(v.CraneTypeCode), v.LineWidthFactor,
                                          v.TelescopicWidthEntry, v.LatticeWidthEntry));
}

// Two corners are outermost in x and two fall between them; the signs of sine and cosine tell
// which inner one to drop. At 30 degrees corners 4 and 2 are outermost, 3 is dropped and 1 shows.
int HiddenBoxEdge(float angle) {
    const double a = DegToRad(angle);
    const double s = std::sin(a), c = std::cos(a);
    if (s >= 0.0) return c <= 0.0 ? 4 : 3;
    return c <= 0.0 ? 1 : 2;
}

Status DrawBoxElevation(DrawingTarget& t, const BoxLineValues& v, const LacingCrane& lacing,
                        double x, double y, double L, double W, double H, Rgb colour, float angle,
                        bool outlineOnly, bool lattice, double z) {
    const double a = DegToRad(angle);
    const double c = std::cos(a), s = std::sin(a);
    const double ax = x + L * c, az = z + L * s, bx = x - L * c, bz = z - L * s;
    // Corner x; the depths of one end are shared (a.z or b.z plus W cos).
    const std::array<double, 4> kx = {ax - W * s, ax + W * s, bx + W * s, bx - W * s};
    const std::array<double, 4> kz = {az + W * c, az + W * c, bz + W * c, bz + W * c};
    auto pt = [&](int k, double yy) {
        const auto i = static_cast<std::size_t>(k - 1);
        return Point4{static_cast<float>(kx[i]), static_cast<float>(yy), static_cast<float>(kz[i]),
                      1.0f};
    };
    if (lattice) {
        // The four upright sides, both ends first and then the long sides; top and bottom get no
        // lacing.
        const std::array<std::array<int, 2>, 4> faces = {{{1, 2}, {4, 3}, {2, 3}, {1, 4}}};
        for (const auto& f : faces) {
            Status st = DrawPanelLacing(lacing, &t, colour, pt(f[0], y + H), pt(f[0], y - H),
                                        pt(f[1], y + H), pt(f[1], y - H), true);
            if (!st) return st;
        }
        // The width is not put back, so the edges below and the caller's next lines have it too.
        t.DrawWidth = LatticeBoxChordWidth(v);
        for (double cx : kx)
            t.Line(cx, y + H, cx, y - H, colour);
    }
    if (!outlineOnly && !lattice) {
        t.Box(kx[0], y + H, kx[3], y - H, colour, true);
        t.Box(kx[1], y + H, kx[2], y - H, colour, true);
        // Fills the gap between the two long sides when the box is seen nearly end on: at 90
        // degrees those have almost no width and this one spans 2 W.
        t.Box(kx[0], y + H, kx[2], y - H, colour, true);
    }
    const Rgb edge = (outlineOnly || lattice) ? colour : kBlack;
    // Corners of one level share a page y, so these runs overlap into one line over the full
    // width, end 1-2 included.
    for (double yy : {y - H, y + H}) {
        t.Line(kx[0], yy, kx[3], yy, edge);
        t.Line(kx[0], yy, kx[2], yy, edge);
        t.Line(kx[1], yy, kx[2], yy, edge);
        t.Line(kx[2], yy, kx[3], yy, edge);
    }
    const int hidden = HiddenBoxEdge(angle);
    // The drawing order of the three edges shown, by the one left out.
    static constexpr std::array<std::array<int, 3>, 5> order = {
        {{0, 0, 0}, {4, 2, 3}, {4, 3, 1}, {4, 1, 2}, {1, 2, 3}}};
    // The hidden edge is 1 to 4, so row 0 only pads the table; at 30 degrees row 3 gives edges 4,
    // 1, 2.
    for (int k : order[static_cast<std::size_t>(hidden)])
        t.Line(kx[static_cast<std::size_t>(k - 1)], y - H, kx[static_cast<std::size_t>(k - 1)],
               y + H, edge);
    return Status{};
}

Status DrawBoxPlan(DrawingTarget& t, const BoxLineValues& v, const LacingCrane& lacing, double x,
                   double z, double L, double W, bool printFlag, const WindowValues& w, Rgb colour,
                   float angle, bool outlineOnly, bool lattice) {
    (void)printFlag;
    const double a = DegToRad(angle);
    const double ux = std::cos(a), uz = -std::sin(a), nx = std::sin(a), nz = std::cos(a);
    // Feet to page units: 20 ft at 4 ft per unit becomes 5. The scale must not be zero.
    const double Lp = L / v.DrawingScale, Wp = W / v.DrawingScale;
    const double e1x = x + Lp * ux, e1z = z + Lp * uz, e2x = x - Lp * ux, e2z = z - Lp * uz;
    // In order round the rectangle, so that the sides close by joining corner 4 to 1.
    const std::array<Point4, 4> q = {
        Point4{static_cast<float>(e1x - Wp * nx), 0.0f, static_cast<float>(e1z - Wp * nz), 1.0f},
        Point4{static_cast<float>(e1x + Wp * nx), 0.0f, static_cast<float>(e1z + Wp * nz), 1.0f},
        Point4{static_cast<float>(e2x + Wp * nx), 0.0f, static_cast<float>(e2z + Wp * nz), 1.0f},
        Point4{static_cast<float>(e2x - Wp * nx), 0.0f, static_cast<float>(e2z - Wp * nz), 1.0f}};
    auto sides = [&](Rgb col) {
        for (std::size_t n = 0; n < 4; ++n)
            t.Line(q[n].x, q[n].z, q[(n + 1) % 4].x, q[(n + 1) % 4].z, col);
    };
    if (lattice) {
        t.DrawWidth = LatticeBoxChordWidth(v);
        sides(colour);
        // Laced between the long sides Q1-Q4 and Q2-Q3.
        return DrawPanelLacing(lacing, &t, colour, q[0], q[3], q[1], q[2], true);
    }
    if (outlineOnly) {
        sides(colour);
        return Status{};
    }
    Status s = FillPolygonGdi(
        &t, w, Polygon4Points(q[0].x, q[0].z, q[1].x, q[1].z, q[2].x, q[2].z, q[3].x, q[3].z),
        false, colour, 0, false, kBlack);
    if (!s) return s;
    // Drawn after the fill, which would otherwise cover part of the lines.
    sides(kBlack);
    return Status{};
}

} // namespace veltrano
