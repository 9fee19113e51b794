#include "support_reference.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrano::reference {

namespace {

constexpr double kPi = 3.141592653589793;

Vec3 Unit(Vec3 a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? (1.0 / l) * a : Vec3{};
}

// About the vertical through c, x towards z.
Vec3 TurnFlat(Vec3 p, double deg, Vec3 c) {
    const double t = deg * kPi / 180, co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dz = p.z - c.z;
    return {c.x + dx * co - dz * si, p.y, c.z + dx * si + dz * co};
}

// In the elevation plane about c, x towards y.
Vec3 TurnUp(Vec3 p, double deg, Vec3 c) {
    const double t = deg * kPi / 180, co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * co - dy * si, c.y + dx * si + dy * co, p.z};
}

} // namespace

double Convex::Support(Vec3 d, Vec3& at) const {
    double best = -1e300;
    if (cylinder) {
        // The rim point at the angle where ru cos t (d.u) + rv sin t (d.v) is
        // largest, on the end the axis leans towards.
        const double t = std::atan2(rv * Dot(d, v), ru * Dot(d, u));
        const Vec3 rim = (ru * std::cos(t)) * u + (rv * std::sin(t)) * v;
        for (Vec3 e : {a, b}) {
            const double s = Dot(e + rim, d);
            if (s > best) {
                best = s;
                at = e + rim;
            }
        }
    } else {
        for (const Vec3& p : points) {
            const double s = Dot(p, d);
            if (s > best) {
                best = s;
                at = p;
            }
        }
    }
    if (ball > 0) {
        const double l = std::sqrt(Dot(d, d));
        if (l > 0) {
            at = at + (ball / l) * d;
            best += ball * l;
        }
    }
    return best;
}

Convex Points(std::vector<Vec3> pts) {
    Convex c;
    c.points = std::move(pts);
    return c;
}

bool FromSiteObject(const SiteObject& o, const Page& pg, Convex& out) {
    const double s = pg.scale;
    auto page = [&](double x, double y, double z) {
        return Vec3{x / s + pg.origin.x, y / s + pg.origin.y, -z / s + pg.origin.z};
    };
    const double x1 = o.X1, y1 = o.Y1, z1 = o.Z1, x2 = o.X2, y2 = o.Y2, z2 = o.Z2;
    const int t = o.TypeCode;
    out = Convex{};
    if (t >= 1 && t <= 4) {
        const double m = t == 1 ? 0 : pg.margin;
        const double lx = std::min(x1, x2) - m, hx = std::max(x1, x2) + m;
        const double ly = std::min(y1, y2) - m, hy = std::max(y1, y2) + m;
        const double lz = std::min(z1, z2) - m, hz = std::max(z1, z2) + m;
        const Vec3 pivot = page(x1, y2, z1);
        auto place = [&](double x, double y, double z) {
            return TurnFlat(TurnUp(page(x, y, z), o.Tilt, pivot), o.Angle, pivot);
        };
        if (t == 1) {
            for (double x : {lx, hx})
                for (double y : {ly, hy})
                    for (double z : {lz, hz})
                        out.points.push_back(place(x, y, z));
            return true;
        }
        const double cx = (lx + hx) / 2, cy = (ly + hy) / 2, cz = (lz + hz) / 2;
        const double ex = (hx - lx) / 2 / s, ey = (hy - ly) / 2 / s, ez = (hz - lz) / 2 / s;
        const Vec3 o0 = place(cx, cy, cz);
        const Vec3 dx = Unit(place(cx + 1, cy, cz) - o0), dy = Unit(place(cx, cy + 1, cz) - o0),
                   dz = Unit(place(cx, cy, cz + 1) - o0);
        out.cylinder = true;
        if (t == 2) {
            // Along x; drawn round with half the depth, end-on as an ellipse
            // of half the height across and half the depth upright, and the
            // box spans half the height and half the depth.
            out.a = place(lx, cy, cz);
            out.b = place(hx, cy, cz);
            out.u = dy;
            out.v = dz;
            out.ru = out.rv = std::max(ey, ez);
        } else if (t == 3) {
            out.a = place(cx, ly, cz);
            out.b = place(cx, hy, cz);
            out.u = dx;
            out.v = dz;
            out.ru = out.rv = std::max(ex, ez);
        } else {
            // Along z; drawn round with half the width, the box's height
            // upright.
            out.a = place(cx, cy, lz);
            out.b = place(cx, cy, hz);
            out.u = dx;
            out.v = dy;
            out.ru = ex;
            out.rv = std::max(ex, ey);
        }
        return true;
    }
    const Vec3 first = page(x1, y1, z1);
    auto turn = [&](Vec3 p) { return TurnFlat(p, o.Angle, first); };
    if (t >= 6 && t <= 9) {
        // The four diagonals of the corner box.
        const std::array<std::array<double, 6>, 4> ends{{{x1, y1, z1, x2, y2, z2},
                                                         {x2, y2, z1, x1, y1, z2},
                                                         {x1, y2, z1, x2, y1, z2},
                                                         {x2, y1, z1, x1, y2, z2}}};
        const auto& e = ends[static_cast<std::size_t>(t - 6)];
        out.points = {turn(page(e[0], e[1], e[2])), turn(page(e[3], e[4], e[5]))};
        return true;
    }
    if (t == 30 || t == 31) {
        out.points = {turn(page(x1, y1, z1)), turn(page(x2, y1, z1)), turn(page(x2, y1, z2)),
                      turn(page(x1, y1, z2))};
        if (t == 30) {
            const double xh = o.WedgeFlip == 1 ? x2 : x1;
            out.points.push_back(turn(page(xh, y2, z1)));
            out.points.push_back(turn(page(xh, y2, z2)));
        } else {
            out.points.push_back(turn(page((x1 + x2) / 2, y2, (z1 + z2) / 2)));
        }
        return true;
    }
    if (t == 32) {
        auto place = [&](double x, double y, double z) {
            return TurnFlat(TurnUp(page(x, y, z), o.Tilt, first), o.Angle, first);
        };
        out.points = {place(x1, y1, z1), place(x2, y2, z2), place(o.X3, o.Y3, o.Z3),
                      place(o.X4, o.Y4, o.Z4)};
        return true;
    }
    return false;
}

namespace {

// max over |n| <= 1 of g(n), g concave, by the central-cut ellipsoid
// method in three dimensions; `g` returns its value and a supergradient.
template <class G> double MaximiseOverBall(G g, double enough) {
    Vec3 c{};
    double P[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double best = 0; // g(0) = 0 for a distance: n = 0 separates nothing
    for (int it = 0; it < 700; ++it) {
        Vec3 e;
        if (Dot(c, c) > 1) {
            e = c; // keep n . c <= |c|, the side holding the ball
        } else {
            Vec3 w;
            const double val = g(c, w);
            best = std::max(best, val);
            if (best > enough) break;
            if (Dot(w, w) == 0) break;
            e = Vec3{} - w; // keep the side where g can rise
        }
        const double pe[3] = {P[0][0] * e.x + P[0][1] * e.y + P[0][2] * e.z,
                              P[1][0] * e.x + P[1][1] * e.y + P[1][2] * e.z,
                              P[2][0] * e.x + P[2][1] * e.y + P[2][2] * e.z};
        const double epe = e.x * pe[0] + e.y * pe[1] + e.z * pe[2];
        if (!(epe > 0)) break;
        const double r = std::sqrt(epe);
        const double b[3] = {pe[0] / r, pe[1] / r, pe[2] / r};
        c = c - 0.25 * Vec3{b[0], b[1], b[2]};
        const double k = 9.0 / 8.0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                P[i][j] = k * (P[i][j] - 0.5 * b[i] * b[j]);
    }
    return best;
}

} // namespace

double LowerDistance(const Convex& A, const Convex& B, double enough) {
    // Measured about a point of A, so that far origins cost no digits.
    Vec3 ref;
    A.Support({1, 0, 0}, ref);
    return MaximiseOverBall(
        [&](Vec3 n, Vec3& w) {
            Vec3 pa, pb;
            A.Support(n, pa);
            B.Support(Vec3{} - n, pb);
            w = (pb - ref) - (pa - ref);
            return Dot(w, n);
        },
        enough);
}

double LowerDistance(Vec3 p, const Convex& A) {
    return LowerDistance(Points({p}), A);
}

Vec3 InnerPoint(const Convex& c, const std::vector<double>& w) {
    auto weight = [&](std::size_t i) { return i < w.size() ? w[i] : 0.5; };
    Vec3 p{};
    if (c.cylinder) {
        const double t = weight(0), ang = 2 * kPi * weight(1), rad = std::sqrt(weight(2));
        p = c.a + t * (c.b - c.a) + (rad * c.ru * std::cos(ang)) * c.u +
            (rad * c.rv * std::sin(ang)) * c.v;
    } else {
        double sum = 0;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            p = p + weight(i) * c.points[i];
            sum += weight(i);
        }
        p = sum > 0 ? (1.0 / sum) * p : c.points[0];
    }
    return p;
}

} // namespace veltrano::reference
