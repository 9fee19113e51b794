/*
 * Turns a site object or a bare segment into a list of surface patches and finds its distance from
 * a straight segment by sampling both. FromSiteObject scales and places the object's corners, then
 * fills a Shape with patches for distances and with planes or an axis for Inside. SegmentToShape
 * first tests points of the segment with Inside, then scans each patch on a coarse grid and hands
 * the six nearest places to Refine. A sample inside the shape overrides the surface distance with
 * 0. PointToShape takes the same path with a segment of zero length.
 */
#include "clearance_oracle.h"

#include <algorithm>
#include <cmath>

namespace veltrano::oracle {

namespace {

constexpr double kTwoPi = 6.283185307179586;

Vec3 Page(double x, double y, double z, double s) {
    return {x / s, y / s, -z / s};
}

// Turns p about the vertical line through c, so c.y has no effect. At 90 degrees an offset of (1,
// 0) in x and z becomes (0, 1).
Vec3 TurnV(Vec3 p, double deg, Vec3 c) {
    const double t = deg * 3.141592653589793 / 180, co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dz = p.z - c.z;
    return {c.x + dx * co - dz * si, p.y, c.z + dx * si + dz * co};
}

// Rotates in the x-y plane about c and leaves z alone, so it must run before TurnV, while the
// object still lies along the page axes.
Vec3 TiltE(Vec3 p, double deg, Vec3 c) {
    const double t = deg * 3.141592653589793 / 180, co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * co - dy * si, c.y + dx * si + dy * co, p.z};
}

Patch Quad(Vec3 o, Vec3 e1, Vec3 e2) {
    // The lambda copies its vectors, since the patch outlives this call. A zero edge gives an
    // extent of 0, which later cuts that parameter to one sample.
    return {[=](double u, double v) { return o + u * e1 + v * e2; }, Length(e1), Length(e2)};
}

// A triangle over the unit square, folded along its diagonal so that the
// map stays piecewise affine.
Patch Tri(Vec3 o, Vec3 e1, Vec3 e2) {
    return {[=](double u, double v) {
                // Past the diagonal the point folds back into the triangle: (0.75, 0.75) lands on
                // o + 0.25 e1 + 0.25 e2. On u + v = 1 both branches agree, so the map has no jump.
                if (u + v <= 1) return o + u * e1 + v * e2;
                return o + (1 - v) * e1 + (1 - u) * e2;
            },
            Length(e1), Length(e2)};
}

void AddPlane(Shape& s, Vec3 p, Vec3 e1, Vec3 e2) {
    const Vec3 n = Cross(e1, e2);
    // Edges that are parallel or zero span no plane. Skipping them keeps Inside from dividing by a
    // normal of length zero.
    if (Length(n) > 1e-9 * std::max(1.0, Length(e1) * Length(e2))) s.planes.push_back({p, n});
}

// The list must not be empty, because its size is the divisor.
Vec3 Mean(const std::vector<Vec3>& pts) {
    Vec3 m{};
    for (const Vec3& p : pts)
        m = m + p;
    return (1.0 / static_cast<double>(pts.size())) * m;
}

} // namespace

// Points up to tol outside the surface still count as inside. Cylinders are decided by height
// along the axis and distance from it, other solids by their planes.
bool Shape::Inside(Vec3 p, double tol) const {
    if (cylinder) {
        const Vec3 ax = axisB - axisA;
        const double L = Length(ax);
        // An axis without length has no direction to divide out, so such a cylinder holds no
        // points.
        if (L <= 0) return false;
        const Vec3 u = (1.0 / L) * ax;
        const double h = Dot(p - axisA, u);
        const Vec3 radial = (p - axisA) - h * u;
        return h >= -tol && h <= L + tol && Length(radial) <= radius + tol;
    }
    if (!solid) return false;
    for (const auto& pl : planes) {
        const double sp = Dot(p - pl[0], pl[1]) / Length(pl[1]);
        const double sc = Dot(centre - pl[0], pl[1]) / Length(pl[1]);
        // A point on this plane passes it whichever side rounding puts it on; the remaining planes
        // still decide.
        if (std::fabs(sp) <= tol) continue;
        // The normals may point either way, so the side that holds the centre counts as inside.
        // This needs a convex solid with its centre strictly within.
        if ((sp > 0) != (sc > 0)) return false;
    }
    return true;
}

Shape FromSegment(Vec3 a, Vec3 b) {
    Shape s;
    s.patches.push_back(Quad(a, b - a, Vec3{}));
    return s;
}

Shape FromSiteObject(const SiteObject& o, double sc) {
    Shape s;
    const double x1 = o.X1, x2 = o.X2, y1 = o.Y1, y2 = o.Y2, z1 = o.Z1, z2 = o.Z2;
    const int t = o.TypeCode;
    if (t == 1 || t == 2 || t == 3 || t == 4) {
        // Tilt and turn both pivot on the corner at x1, y2, z1, which therefore stays where it is.
        const Vec3 c = Page(x1, y2, z1, sc);
        auto place = [&](double x, double y, double z) {
            return TurnV(TiltE(Page(x, y, z, sc), o.Tilt, c), o.Angle, c);
        };
        if (t == 1) {
            const double xs[2] = {x1, x2}, ys[2] = {y1, y2}, zs[2] = {z1, z2};
            auto C = [&](int i, int j, int k) { return place(xs[i], ys[j], zs[k]); };
            std::vector<Vec3> all;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    for (int k = 0; k < 2; ++k)
                        all.push_back(C(i, j, k));
            // Each pass adds one face from each of the three opposite pairs, as a patch for
            // distances and a plane for Inside.
            for (int f = 0; f < 2; ++f) {
                s.patches.push_back(
                    Quad(C(f, 0, 0), C(f, 1, 0) - C(f, 0, 0), C(f, 0, 1) - C(f, 0, 0)));
                AddPlane(s, C(f, 0, 0), C(f, 1, 0) - C(f, 0, 0), C(f, 0, 1) - C(f, 0, 0));
                s.patches.push_back(
                    Quad(C(0, f, 0), C(1, f, 0) - C(0, f, 0), C(0, f, 1) - C(0, f, 0)));
                AddPlane(s, C(0, f, 0), C(1, f, 0) - C(0, f, 0), C(0, f, 1) - C(0, f, 0));
                s.patches.push_back(
                    Quad(C(0, 0, f), C(1, 0, f) - C(0, 0, f), C(0, 1, f) - C(0, 0, f)));
                AddPlane(s, C(0, 0, f), C(1, 0, f) - C(0, 0, f), C(0, 1, f) - C(0, 0, f));
            }
            s.centre = Mean(all);
            // A box with no extent in one direction encloses nothing, so Inside rejects every
            // point, but its patches still give distances.
            s.solid = x1 != x2 && y1 != y2 && z1 != z2;
            return s;
        }
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, mz = (z1 + z2) / 2;
        const double ex = std::fabs(x2 - x1), ey = std::fabs(y2 - y1), ez = std::fabs(z2 - z1);
        Vec3 a, b, dir;
        double r;
        if (t == 2) {
            a = place(std::min(x1, x2), my, mz);
            b = place(std::max(x1, x2), my, mz);
            // Taken from two points one drawing unit apart rather than from b - a, so the
            // direction exists even when the cylinder has zero length.
            dir = place(mx + 1, my, mz) - place(mx, my, mz);
            // The larger cross extent sets the radius: extents 4 and 6 at scale 2 give 6 / 2 / 2 =
            // 1.5.
            r = std::max(ey, ez) / 2 / sc;
        } else if (t == 3) {
            a = place(mx, std::min(y1, y2), mz);
            b = place(mx, std::max(y1, y2), mz);
            dir = place(mx, my + 1, mz) - place(mx, my, mz);
            r = std::max(ex, ez) / 2 / sc;
        } else {
            a = place(mx, my, std::min(z1, z2));
            b = place(mx, my, std::max(z1, z2));
            dir = place(mx, my, mz + 1) - place(mx, my, mz);
            r = std::max(ex, ey) / 2 / sc;
        }
        dir = (1.0 / Length(dir)) * dir;
        // The helper must not run nearly parallel to dir, or the cross product would vanish. If
        // dir.x is 0.6 or more in size, dir.y is at most 0.8, so the y axis is far enough off.
        const Vec3 helper = std::fabs(dir.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 b1 = Cross(helper, dir);
        b1 = (1.0 / Length(b1)) * b1;
        const Vec3 b2 = Cross(dir, b1);
        const Vec3 axis = b - a;
        const double L = Length(axis);
        s.patches.push_back({[=](double u, double v) {
                                 return a + u * axis + (r * std::cos(kTwoPi * v)) * b1 +
                                        (r * std::sin(kTwoPi * v)) * b2;
                             },
                             L, kTwoPi * r});
        // The end discs over a square, points outside the rim pulled onto it.
        for (const Vec3 e : {a, b})
            s.patches.push_back({[=](double u, double v) {
                                     double x = r * (2 * u - 1), y = r * (2 * v - 1);
                                     const double l = std::hypot(x, y);
                                     // With r = 2 the corner (2, 2) has l = 2.83 and moves to
                                     // about (1.41, 1.41).
                                     if (l > r) x *= r / l, y *= r / l;
                                     return e + x * b1 + y * b2;
                                 },
                                 2 * r, 2 * r});
        // Inside checks this flag first, so planes, centre and solid can keep their defaults.
        s.cylinder = true;
        s.axisA = a;
        s.axisB = b;
        s.radius = r;
        return s;
    }
    const Vec3 fc1 = Page(x1, 0, z1, sc);
    // From here to the pyramid, objects are only turned; Tilt is not applied to them.
    auto turn = [&](Vec3 p) { return TurnV(p, o.Angle, fc1); };
    // The four codes pick the four space diagonals of the box between the two corners.
    if (t >= 6 && t <= 9) {
        Vec3 p, q;
        if (t == 6) {
            p = Page(x1, y1, z1, sc);
            q = Page(x2, y2, z2, sc);
        } else if (t == 7) {
            p = Page(x2, y2, z1, sc);
            q = Page(x1, y1, z2, sc);
        } else if (t == 8) {
            p = Page(x1, y2, z1, sc);
            q = Page(x2, y1, z2, sc);
        } else {
            p = Page(x2, y1, z1, sc);
            q = Page(x1, y2, z2, sc);
        }
        return FromSegment(turn(p), turn(q));
    }
    if (t == 30) {
        // xh is the side with the upright face and xo the side where the slope runs down to y1. A
        // WedgeFlip of 1 swaps them.
        const double xh = o.WedgeFlip == 1 ? x2 : x1, xo = o.WedgeFlip == 1 ? x1 : x2;
        const Vec3 B1 = turn(Page(xh, y1, z1, sc)), B2 = turn(Page(xh, y1, z2, sc));
        const Vec3 L1 = turn(Page(xo, y1, z1, sc)), L2 = turn(Page(xo, y1, z2, sc));
        const Vec3 H1 = turn(Page(xh, y2, z1, sc)), H2 = turn(Page(xh, y2, z2, sc));
        s.patches = {Quad(B1, L1 - B1, B2 - B1), Quad(B1, H1 - B1, B2 - B1),
                     Quad(L1, H1 - L1, L2 - L1), Tri(B1, L1 - B1, H1 - B1),
                     Tri(B2, L2 - B2, H2 - B2)};
        AddPlane(s, B1, L1 - B1, B2 - B1);
        AddPlane(s, B1, H1 - B1, B2 - B1);
        AddPlane(s, L1, H1 - L1, L2 - L1);
        AddPlane(s, B1, L1 - B1, H1 - B1);
        AddPlane(s, B2, L2 - B2, H2 - B2);
        s.centre = Mean({B1, B2, L1, L2, H1, H2});
        s.solid = x1 != x2 && y1 != y2 && z1 != z2;
        return s;
    }
    if (t == 31) {
        const Vec3 P1 = turn(Page(x1, y1, z1, sc)), P2 = turn(Page(x2, y1, z1, sc)),
                   P3 = turn(Page(x2, y1, z2, sc)), P4 = turn(Page(x1, y1, z2, sc));
        const Vec3 T = turn(Page((x1 + x2) / 2, y2, (z1 + z2) / 2, sc));
        s.patches = {Quad(P1, P2 - P1, P4 - P1), Tri(P1, P2 - P1, T - P1), Tri(P2, P3 - P2, T - P2),
                     Tri(P3, P4 - P3, T - P3), Tri(P4, P1 - P4, T - P4)};
        AddPlane(s, P1, P2 - P1, P4 - P1);
        AddPlane(s, P1, P2 - P1, T - P1);
        AddPlane(s, P2, P3 - P2, T - P2);
        AddPlane(s, P3, P4 - P3, T - P3);
        AddPlane(s, P4, P1 - P4, T - P4);
        // Counting the apex four times balances the four base corners, so the centre sits at half
        // height on the line to the apex.
        s.centre = Mean({P1, P2, P3, P4, T, T, T, T});
        s.solid = x1 != x2 && y1 != y2 && z1 != z2;
        return s;
    }
    // Surface: the hull of its four corners, as four triangles.
    const Vec3 c1 = Page(x1, y1, z1, sc);
    auto place = [&](double x, double y, double z) {
        return TurnV(TiltE(Page(x, y, z, sc), o.Tilt, c1), o.Angle, c1);
    };
    const Vec3 T[4] = {place(x1, y1, z1), place(x2, y2, z2), place(o.X3, o.Y3, o.Z3),
                       place(o.X4, o.Y4, o.Z4)};
    const int tri[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
    for (const auto& k : tri) {
        s.patches.push_back(Tri(T[k[0]], T[k[1]] - T[k[0]], T[k[2]] - T[k[0]]));
        AddPlane(s, T[k[0]], T[k[1]] - T[k[0]], T[k[2]] - T[k[0]]);
    }
    // Six times the volume of the tetrahedron. It is near 0 for coplanar corners, which then have
    // patches but no inside.
    const double vol = std::fabs(Dot(Cross(T[1] - T[0], T[2] - T[0]), T[3] - T[0]));
    s.centre = Mean({T[0], T[1], T[2], T[3]});
    s.solid = vol > 1e-6;
    return s;
}

namespace {

struct Best {
    double d;
    double t, u, v;
    std::size_t patch;
};

// Distance minimum over a grid in (t, u, v) around a start, narrowed until
// the samples lie `fine` units apart.
double Refine(Vec3 a, Vec3 b, const Patch& p, Best start, double dt, double du, double dv,
              double fine) {
    const double ls = Length(b - a);
    double best = start.d, bt = start.t, bu = start.u, bv = start.v;
    // The cap also counts passes that only move the window, so the search ends in any case.
    for (int level = 0; level < 200; ++level) {
        // Four quarter steps each way span one old step, so the window reaches the neighbouring
        // samples of the previous grid.
        const double st = dt / 4, su = du / 4, sv = dv / 4;
        // The window's centre is held fixed for the pass, because bt, bu and bv move whenever a
        // better sample turns up.
        const double ct = bt, cu = bu, cv = bv;
        bool onEdge = false;
        for (int i = -4; i <= 4; ++i) {
            const double t = std::clamp(ct + i * st, 0.0, 1.0);
            const Vec3 q = a + t * (b - a);
            for (int j = -4; j <= 4; ++j) {
                const double u = std::clamp(cu + j * su, 0.0, 1.0);
                for (int k = -4; k <= 4; ++k) {
                    const double v = std::clamp(cv + k * sv, 0.0, 1.0);
                    const double d = Length(q - p.at(u, v));
                    if (d < best) {
                        best = d;
                        bt = t;
                        bu = u;
                        bv = v;
                        // Ends clamped to 0 or 1 don't count as an edge, since nothing lies beyond
                        // them to search.
                        onEdge = (std::abs(i) == 4 && t > 0 && t < 1) ||
                                 (std::abs(j) == 4 && u > 0 && u < 1) ||
                                 (std::abs(k) == 4 && v > 0 && v < 1);
                    }
                }
            }
        }
        // The best pair lies on the edge of the window: look on at this step.
        if (onEdge) continue;
        dt = st;
        du = su;
        dv = sv;
        // Parameter steps become lengths here. A segment of 20 units starting at dt = 1/19 is
        // sampled 1.05 apart and needs four narrowings to reach 0.0041.
        if (dt * ls <= fine && du * p.len1 <= fine && dv * p.len2 <= fine) break;
    }
    return best;
}

} // namespace

Result SegmentToShape(Vec3 a, Vec3 b, const Shape& s, double spacing) {
    Result r;
    const double ls = Length(b - a);
    // Rounding up keeps the gaps within spacing, which must be above 0: length 10 at spacing 3
    // gives 4 gaps of 2.5. A point still gets one gap, avoiding a division by zero.
    const int ni = std::max(1, static_cast<int>(std::ceil(ls / spacing)));
    for (int i = 0; i <= ni; ++i)
        if (s.Inside(a + (static_cast<double>(i) / ni) * (b - a), 1e-9)) r.sampleInside = true;
    // About one sample per unit, held between 12 and 60 to cover short segments and bound the
    // work; a point needs just one.
    const int nt = ls > 0 ? std::clamp(static_cast<int>(ls / 1.0), 12, 60) : 1;
    // This value remains as the distance if the shape has no patches.
    double overall = 1e300;
    for (std::size_t pi = 0; pi < s.patches.size(); ++pi) {
        const Patch& p = s.patches[pi];
        const int nu = p.len1 > 0 ? std::clamp(static_cast<int>(p.len1 / 1.0), 8, 24) : 1;
        const int nv = p.len2 > 0 ? std::clamp(static_cast<int>(p.len2 / 1.0), 8, 24) : 1;
        std::vector<Best> top;
        for (int i = 0; i < nt; ++i) {
            const double t = nt > 1 ? static_cast<double>(i) / (nt - 1) : 0;
            const Vec3 q = a + t * (b - a);
            for (int j = 0; j < nu; ++j) {
                const double u = nu > 1 ? static_cast<double>(j) / (nu - 1) : 0;
                for (int k = 0; k < nv; ++k) {
                    const double v = nv > 1 ? static_cast<double>(k) / (nv - 1) : 0;
                    const double d = Length(q - p.at(u, v));
                    top.push_back({d, t, u, v, pi});
                }
            }
        }
        std::sort(top.begin(), top.end(), [](const Best& x, const Best& y) { return x.d < y.d; });
        // The best six places on the patch, each with its best segment sample.
        std::vector<Best> chosen;
        // The list is sorted by distance, so the first entry for a place carries its best t. Exact
        // comparison works because equal grid indices yield identical u and v.
        for (const Best& c : top) {
            bool seen = false;
            for (const Best& d : chosen)
                if (d.u == c.u && d.v == c.v) seen = true;
            if (!seen) chosen.push_back(c);
            if (chosen.size() == 6) break;
        }
        top = chosen;
        for (const Best& c : top) {
            // The starting steps are one coarse grid cell. A parameter with a single sample gets
            // step 0 and stays put.
            const double d =
                Refine(a, b, p, c, nt > 1 ? 1.0 / (nt - 1) : 0, nu > 1 ? 1.0 / (nu - 1) : 0,
                       nv > 1 ? 1.0 / (nv - 1) : 0, 0.005);
            overall = std::min(overall, d);
        }
    }
    r.distance = overall;
    // A segment wholly inside a solid is still some way from its surface, so the patches alone
    // would report a positive distance.
    if (r.sampleInside) r.distance = 0;
    return r;
}

double PointToShape(Vec3 p, const Shape& s) {
    // The surface search yields 0 only when a sample hits the point, so points inside or within
    // 1e-7 of a solid are settled here.
    if (s.Inside(p, 1e-7)) return 0;
    return SegmentToShape(p, p, s, 1).distance;
}

} // namespace veltrano::oracle
