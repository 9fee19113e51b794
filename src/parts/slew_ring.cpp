/*
 * Draws the round stack at the slewing centre and the two plates of the lower works, and adds
 * level cylinders to the CAD document. The canvas branches set widths and fills directly on the
 * target and do not bring back the earlier values. Where several calls can fail, all of them are
 * still made and the first failure is returned.
 */
#include "parts/slew_ring.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/part_pen.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kWhite = RgbColor(255, 255, 255);

Point4 Raised(const Point4& p, double height) {
    return Point4{p.x, static_cast<float>(height), p.z, 1.0f};
}

// The earliest failure wins: later ones are dropped, and a later success does not clear it.
void Keep(Status& first, Status next) {
    if (first.ok() && !next.ok()) first = std::move(next);
}

} // namespace

Status DrawSlewRingStack(DrawingTarget& t, std::int16_t viewMode, const Point4& c,
                         const SlewRingSizes& s) {
    if (IsCadTarget(&t)) {
        // The heights build on one another: with the centre at y 0, a base 2 high and a ring 0.5
        // high, the four cylinder tops come to 2, 2.6, 2.7 and 2.8.
        const double base = c.y, top = base + s.BaseHeight, ring = top + s.RingHeight;
        Status first;
        Keep(first, CadAddCylinder(&t, c, Raised(c, top), s.BaseRadius, kBlack, false, false));
        Keep(first, CadAddCylinder(&t, Raised(c, top), Raised(c, ring + 0.1), s.RingRadius,
                                   kSlewRingDarkGrey, false, false));
        Keep(first, CadAddCylinder(&t, Raised(c, top), Raised(c, ring + 0.2), s.CoreRadius, kBlack,
                                   false, false));
        Keep(first,
             CadAddCylinder(&t, c, Raised(c, ring + 0.3), s.PostRadius, kWhite, false, false));
        return first;
    }
    if (viewMode == kElevationView) {
        const double x = c.x, y = c.y;
        t.Box(x + s.BaseRadius, y, x - s.BaseRadius, y + s.BaseHeight, kBlack, true);
        t.FillColor = kSlewRingDarkGrey;
        t.Box(x + s.RingRadius, y + s.BaseHeight, x - s.RingRadius, y + s.BaseHeight + s.RingHeight,
              kSlewRingDarkGrey, true);
        t.FillColor = kBlack;
        return Status{};
    }
    t.DrawWidth = 1.0f;
    t.fillStyle = FillStyle::Solid;
    const struct {
        float radius;
        Rgb colour;
    } circles[4] = {{s.BaseRadius, kBlack},
                    {s.RingRadius, kSlewRingDarkGrey},
                    {s.CoreRadius, kBlack},
                    {s.PostRadius, kWhite}};
    // Painted in table order, each circle over the ones before it; with the post ahead of a larger
    // core, the post would vanish. A negative radius is drawn by its magnitude.
    for (const auto& r : circles) {
        t.FillColor = r.colour;
        t.Circle(c.x, c.z, std::fabs(r.radius), r.colour, 0.0, 0.0, 1.0);
    }
    t.fillStyle = FillStyle::Transparent;
    return Status{};
}

Status DrawLowerWorksPlates(DrawingTarget& t, const WindowValues& w, bool printLike,
                            const Matrix4& carrier, const PageOrigin& origin, const Point4& d,
                            const std::array<Point4, 4>& corners) {
    Status first;
    for (std::size_t pair = 0; pair < 2; ++pair) {
        const Point4& p = corners[2 * pair];
        const Point4& r = corners[2 * pair + 1];
        auto corner = [&](float x, float z) {
            return TransformToPage(carrier, Point4{x, 0.0f, z, 1.0f}, origin);
        };
        // The corners are offsets from the centre in the carrier's axes, which its matrix then
        // turns onto the page. With d at (10, 10), p at (4, 7) and r at (16, 13) in x and z they
        // are (6, 3), (6, -3), (-6, -3) and (-6, 3), going round the rectangle so that its edges
        // do not cross.
        const Point4 c1 = corner(d.x - p.x, d.z - p.z), c2 = corner(d.x - p.x, d.z - r.z);
        const Point4 c3 = corner(d.x - r.x, d.z - r.z), c4 = corner(d.x - r.x, d.z - p.z);
        Keep(first,
             FillPolygonGdi(&t, w, Polygon4Points(c1.x, c1.z, c2.x, c2.z, c3.x, c3.z, c4.x, c4.z),
                            printLike, kSlewRingDarkGrey, 0, false, kBlack));
        t.DrawWidth = 2.0f;
        t.Line(c1.x, c1.z, c2.x, c2.z, kSlewRingDarkGrey);
        t.Line(c2.x, c2.z, c3.x, c3.z, kSlewRingDarkGrey);
        t.Line(c3.x, c3.z, c4.x, c4.z, kSlewRingDarkGrey);
        t.Line(c4.x, c4.z, c1.x, c1.z, kSlewRingDarkGrey);
        t.DrawWidth = 1.0f;
    }
    return first;
}

Status AddLevelCylinder(DrawingTarget& t, const Point4& centre, double halfLength, double radius,
                        Rgb colour, float angle) {
    // Written as negations so that NaN sizes are refused too; a cylinder left out counts as
    // success.
    if (!(radius > 0.0) || !(halfLength > 0.0)) return Status{};
    const double phi = DegToRad(static_cast<double>(angle));
    // Half the axis goes to each side of the centre at one height: 0 degrees lies along z, 90
    // along x. A half length of 2 at 30 degrees puts the ends 1 away in x and about 1.73 in z.
    const auto dx = static_cast<float>(halfLength * std::sin(phi));
    const auto dz = static_cast<float>(halfLength * std::cos(phi));
    return CadAddCylinder(&t, Point4{centre.x + dx, centre.y, centre.z + dz, 1.0f},
                          Point4{centre.x - dx, centre.y, centre.z - dz, 1.0f}, radius, colour,
                          true, true);
}

} // namespace veltrano
