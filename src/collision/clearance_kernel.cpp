#include "collision/clearance_kernel.h"

#include "collision/convex_shape_helpers.h"
#include "collision/segment_pair_candidates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrano {

using namespace shape_helpers;

namespace {

// The nearest point of the filled ellipse (x / a)^2 + (y / b)^2 <= 1 to
// (x, y), written back into x and y; true when the point lies inside. For a
// point outside, the nearest point is (a^2 x / (t + a^2), b^2 y / (t + b^2))
// for the root t > 0 of F(t) = (a x / (t + a^2))^2 + (b y / (t + b^2))^2 - 1.
// F is convex and falling there, so Newton's steps from t = 0 climb to the
// root from below without overshooting.
bool NearestInEllipse(double a, double b, double& x, double& y) {
    const double ex = x / a, ey = y / b;
    if (ex * ex + ey * ey <= 1) return true;
    const double a2 = a * a, b2 = b * b, ax = a * x, by = b * y;
    double t = 0;
    for (int i = 0; i < 100; ++i) {
        const double p = ax / (t + a2), q = by / (t + b2);
        const double f = p * p + q * q - 1;
        if (!(f > 0)) break;
        const double df = -2 * (p * p / (t + a2) + q * q / (t + b2));
        const double next = t - f / df;
        if (!(next > t)) break;
        t = next;
    }
    x = a2 * x / (t + a2);
    y = b2 * y / (t + b2);
    return false;
}

// A measurement of two kept shapes made into one of the shapes given: the
// distance less both allowances (0 at least), the points moved towards each
// other by their shape's allowance.
ClosestPair TakeOffAllowance(ClosestPair c, double first, double second) {
    const double both = first + second;
    if (!(both > 0)) return c;
    const Vec3 gap = c.onSecond - c.onFirst;
    const double l = Length(gap);
    if (c.distance <= both) {
        const Vec3 m = l > 0 ? c.onFirst + (first / both) * gap : c.onFirst;
        return {0, m, m};
    }
    if (l > 0) {
        c.onFirst = c.onFirst + (first / l) * gap;
        c.onSecond = c.onSecond - (second / l) * gap;
    }
    c.distance -= both;
    return c;
}

ClosestPair Gjk(const ConvexShape& A, const ConvexShape& B);

// A solid known by its corner points alone (its faces would not close).
bool Faceless(const ConvexShape& s) {
    return s.kind() == ConvexShape::Kind::Polytope && s.dimension() == 3 && s.faces().empty();
}

using segment_pairs::Clamp01;
using segment_pairs::NearestOnSegment;

bool LexLess(Vec3 a, Vec3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Closest points of P0-P1 and Q0-Q1 in the order given.
ClosestPair SegmentsOrdered(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    ClosestPair best;
    best.distance = kInf;
    segment_pairs::ForEachCandidate(p0, p1, q0, q1, [&](Vec3 a, Vec3 b) {
        const double d = Length(a - b);
        if (d < best.distance) best = {d, a, b};
    });
    return best;
}

bool InsidePolygon(Vec3 q, const std::vector<Vec3>& vs, const ConvexShape::Face& f, double tol) {
    const std::size_t n = f.loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = vs[f.loop[i]], b = vs[f.loop[(i + 1) % n]];
        const Vec3 m = Cross(b - a, f.normal);
        const double ml = Length(m);
        if (ml <= 0) continue;
        if (Dot(q - a, m) > tol * ml) return false;
    }
    return true;
}

ClosestPair PointToPolygon(Vec3 p, const std::vector<Vec3>& vs, const ConvexShape::Face& f,
                           double tol) {
    const double s = Dot(f.normal, p) - f.offset;
    const Vec3 q = p - s * f.normal;
    if (InsidePolygon(q, vs, f, tol)) return {std::fabs(s), p, q};
    ClosestPair best{kInf, p, p};
    const std::size_t n = f.loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 c = NearestOnSegment(p, vs[f.loop[i]], vs[f.loop[(i + 1) % n]]);
        const double d = Length(p - c);
        if (d < best.distance) best = {d, p, c};
    }
    return best;
}

// Segment a-b against one convex polygon; 0 when the segment passes through it.
ClosestPair SegmentToPolygon(Vec3 a, Vec3 b, const std::vector<Vec3>& vs,
                             const ConvexShape::Face& f, double tol) {
    const double sa = Dot(f.normal, a) - f.offset, sb = Dot(f.normal, b) - f.offset;
    if ((sa <= 0 && sb >= 0) || (sa >= 0 && sb <= 0)) {
        if (sa != sb) {
            const double t = sa / (sa - sb);
            const Vec3 x = a + t * (b - a);
            if (InsidePolygon(x, vs, f, tol)) return {0, x, x};
        }
    }
    ClosestPair best = PointToPolygon(a, vs, f, tol);
    const ClosestPair pb = PointToPolygon(b, vs, f, tol);
    if (pb.distance < best.distance) best = pb;
    const std::size_t n = f.loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ClosestPair e = SegmentsOrdered(a, b, vs[f.loop[i]], vs[f.loop[(i + 1) % n]]);
        if (e.distance < best.distance) best = e;
    }
    return best;
}

// Segment against a polytope, the segment first. Faces are measured as if
// a distance of `within` were already found: the answer is the same to the
// bit wherever it is at most `within`, and otherwise above it.
ClosestPair SegmentToPolytope(Vec3 a, Vec3 b, const ConvexShape& s, double within) {
    if (Faceless(s)) {
        const ConvexShape seg = ConvexShape::Segment(a, b);
        return TakeOffAllowance(Gjk(seg, s), seg.allowance(), 0);
    }
    const auto& vs = s.vertices();
    const double tol = s.tolerance();
    if (s.dimension() == 3) {
        if (s.Contains(a)) return {0, a, a};
        if (s.Contains(b)) return {0, b, b};
    }
    ClosestPair best{kInf, a, a};
    if (s.faces().empty()) {
        for (const auto& e : s.edges()) {
            const ClosestPair c = SegmentsOrdered(a, b, vs[e[0]], vs[e[1]]);
            if (c.distance < best.distance) best = c;
        }
        return best;
    }
    // A face whose plane both ends lie beyond, on one side, by more than the
    // nearest distance found so far cannot come nearer: the polygon lies in
    // its plane to within the hull's tolerance, and the margin added is far
    // above that and above what rounding can make of either distance, so the
    // face is passed over only where measuring it could not change the answer.
    const double mag = 1 + std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z), std::fabs(b.x),
                                     std::fabs(b.y), std::fabs(b.z)});
    for (const auto& f : s.faces()) {
        const double sofar = std::min(best.distance, within);
        if (sofar < kInf) {
            const double sa = Dot(f.normal, a) - f.offset, sb = Dot(f.normal, b) - f.offset;
            if ((sa > 0 && sb > 0) || (sa < 0 && sb < 0)) {
                const double margin = 100 * tol + 1e-9 * (mag + std::fabs(f.offset));
                if (std::min(std::fabs(sa), std::fabs(sb)) > sofar + margin) continue;
            }
        }
        const ClosestPair c = SegmentToPolygon(a, b, vs, f, tol);
        if (c.distance < best.distance) best = c;
        if (best.distance == 0) break;
    }
    return best;
}

ClosestPair Swap(ClosestPair c) {
    std::swap(c.onFirst, c.onSecond);
    return c;
}

ClosestPair PolytopeToPolytope(const ConvexShape& A, const ConvexShape& B) {
    if (Faceless(A) || Faceless(B)) return Gjk(A, B);
    if (B.dimension() == 3) {
        for (const Vec3& v : A.vertices())
            if (B.Contains(v)) return {0, v, v};
    }
    if (A.dimension() == 3) {
        for (const Vec3& v : B.vertices())
            if (A.Contains(v)) return {0, v, v};
    }
    ClosestPair best{kInf, {}, {}};
    const auto& va = A.vertices();
    const auto& vb = B.vertices();
    if (A.faces().empty() && B.faces().empty()) {
        for (const auto& ea : A.edges())
            for (const auto& eb : B.edges()) {
                const ClosestPair c = SegmentsOrdered(va[ea[0]], va[ea[1]], vb[eb[0]], vb[eb[1]]);
                if (c.distance < best.distance) best = c;
            }
        return best;
    }
    for (const auto& e : A.edges()) {
        for (const auto& f : B.faces()) {
            const ClosestPair c = SegmentToPolygon(va[e[0]], va[e[1]], vb, f, B.tolerance());
            if (c.distance < best.distance) best = c;
            if (best.distance == 0) return best;
        }
    }
    for (const auto& e : B.edges()) {
        for (const auto& f : A.faces()) {
            const ClosestPair c = Swap(SegmentToPolygon(vb[e[0]], vb[e[1]], va, f, A.tolerance()));
            if (c.distance < best.distance) best = c;
            if (best.distance == 0) return best;
        }
    }
    return best;
}

// A segment (or point) against a cylinder. The distance from a point moving
// along the segment to the solid cylinder is convex in the segment
// parameter, so a golden-section search finds its minimum to machine
// precision.
ClosestPair SegmentToCylinder(Vec3 a, Vec3 b, const ConvexShape& c) {
    auto at = [&](double t) { return a + t * (b - a); };
    auto f = [&](double t) { return c.CoreClosestTo(at(t)).distance; };
    double lo = 0, hi = 1;
    // The distance moves no faster than the point along the segment, so an
    // interval `w` wide leaves it within w times the length of the least:
    // narrowed until that is a hair of the shapes' size.
    const double len = Length(b - a);
    const double hair =
        1e-10 * std::max({1.0, len, Length(c.upper() - c.lower()), Length(a - c.lower())});
    if (len > 0) {
        const double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double f1 = f(x1), f2 = f(x2);
        for (int i = 0; i < 90 && (hi - lo) * len > hair; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - g * (hi - lo);
                f1 = f(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + g * (hi - lo);
                f2 = f(x2);
            }
        }
    }
    double bestT = 0.5 * (lo + hi);
    double bestF = f(bestT);
    for (double t : {0.0, 1.0}) {
        const double ft = f(t);
        if (ft < bestF) {
            bestF = ft;
            bestT = t;
        }
    }
    const Vec3 p = at(bestT);
    ClosestPair r = c.CoreClosestTo(p);
    // Within the search's own hair the segment meets the cylinder.
    if (r.distance <= hair && len > 0) r.distance = 0;
    if (r.distance == 0) r.onSecond = r.onFirst = 0.5 * (p + r.onSecond);
    return r;
}

// ---- GJK for convex pairs with a curved member ----------------------------

struct SimplexVertex {
    Vec3 w, a, b;
};

struct Simplex {
    SimplexVertex v[4];
    double lambda[4] = {1, 0, 0, 0};
    int n = 0;
};

// Reduces the simplex to the part nearest the origin; returns the nearest point.
Vec3 ReduceSegment(Simplex& s) {
    const Vec3 A = s.v[0].w, B = s.v[1].w;
    const Vec3 ab = B - A;
    const double l2 = Dot(ab, ab);
    const double t = l2 > 0 ? -Dot(A, ab) / l2 : 0;
    if (t <= 0) {
        s.n = 1;
        s.lambda[0] = 1;
        return A;
    }
    if (t >= 1) {
        s.v[0] = s.v[1];
        s.n = 1;
        s.lambda[0] = 1;
        return B;
    }
    s.lambda[0] = 1 - t;
    s.lambda[1] = t;
    return A + t * ab;
}

Vec3 ReduceTriangle(Simplex& s) {
    const SimplexVertex va = s.v[0], vb = s.v[1], vc = s.v[2];
    const Vec3 a = va.w, b = vb.w, c = vc.w;
    const Vec3 ab = b - a, ac = c - a, ap = Vec3{} - a;
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    auto one = [&](const SimplexVertex& x) {
        s.v[0] = x;
        s.n = 1;
        s.lambda[0] = 1;
        return x.w;
    };
    auto two = [&](const SimplexVertex& x, const SimplexVertex& y, double t) {
        s.v[0] = x;
        s.v[1] = y;
        s.n = 2;
        s.lambda[0] = 1 - t;
        s.lambda[1] = t;
        return x.w + t * (y.w - x.w);
    };
    if (d1 <= 0 && d2 <= 0) return one(va);
    const Vec3 bp = Vec3{} - b;
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return one(vb);
    const double vcc = d1 * d4 - d3 * d2;
    if (vcc <= 0 && d1 >= 0 && d3 <= 0) return two(va, vb, d1 / (d1 - d3));
    const Vec3 cp = Vec3{} - c;
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return one(vc);
    const double vbb = d5 * d2 - d1 * d6;
    if (vbb <= 0 && d2 >= 0 && d6 <= 0) return two(va, vc, d2 / (d2 - d6));
    const double vaa = d3 * d6 - d5 * d4;
    if (vaa <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return two(vb, vc, (d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double sum = vaa + vbb + vcc;
    if (!(sum > 0)) return two(va, vb, Clamp01(d1 / (d1 - d3)));
    const double v = vbb / sum, w = vcc / sum;
    s.n = 3;
    s.lambda[0] = 1 - v - w;
    s.lambda[1] = v;
    s.lambda[2] = w;
    return a + v * ab + w * ac;
}

// False when the origin lies inside the tetrahedron.
bool ReduceTetrahedron(Simplex& s, Vec3& nearest) {
    const int faces[4][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}};
    bool anyOutside = false;
    double best = kInf;
    Simplex bestS;
    Vec3 bestP;
    for (const auto& f : faces) {
        const Vec3 a = s.v[f[0]].w, b = s.v[f[1]].w, c = s.v[f[2]].w, d = s.v[f[3]].w;
        const Vec3 n = Cross(b - a, c - a);
        const double sideO = Dot(Vec3{} - a, n), sideD = Dot(d - a, n);
        const bool outside = sideD == 0 || (sideO * sideD < 0);
        if (!outside) continue;
        anyOutside = true;
        Simplex t;
        t.v[0] = s.v[f[0]];
        t.v[1] = s.v[f[1]];
        t.v[2] = s.v[f[2]];
        t.n = 3;
        const Vec3 p = ReduceTriangle(t);
        const double dl = Dot(p, p);
        if (dl < best) {
            best = dl;
            bestS = t;
            bestP = p;
        }
    }
    if (!anyOutside) return false;
    s = bestS;
    nearest = bestP;
    return true;
}

ClosestPair Gjk(const ConvexShape& A, const ConvexShape& B) {
    const double scale = std::max({1.0, Length(A.upper() - A.lower()),
                                   Length(B.upper() - B.lower()), Length(A.lower() - B.lower())});
    const double tiny = 1e-12 * scale;
    Simplex s;
    Vec3 d{1, 0, 0};
    s.v[0] = {A.Support(d) - B.Support(Vec3{} - d), A.Support(d), B.Support(Vec3{} - d)};
    s.n = 1;
    s.lambda[0] = 1;
    Vec3 v = s.v[0].w;
    double lower = 0;
    auto points = [&](ClosestPair& r) {
        Vec3 pa{}, pb{};
        for (int i = 0; i < s.n; ++i) {
            pa = pa + s.lambda[i] * s.v[i].a;
            pb = pb + s.lambda[i] * s.v[i].b;
        }
        r.onFirst = pa;
        r.onSecond = pb;
    };
    for (int it = 0; it < 1000; ++it) {
        const double vv = Dot(v, v);
        if (vv <= tiny * tiny) {
            // The mixes of the two shapes' points all but meet: their middle.
            ClosestPair r{0, {}, {}};
            points(r);
            r.onFirst = r.onSecond = 0.5 * (r.onFirst + r.onSecond);
            return r;
        }
        const Vec3 sa = A.Support(Vec3{} - v), sb = B.Support(v);
        const Vec3 w = sa - sb;
        const double vw = Dot(v, w);
        const double vl = std::sqrt(vv);
        if (vw > 0) lower = std::max(lower, vw / vl);
        if (vv - vw <= 1e-14 * vv || vl - lower <= tiny) break;
        bool repeat = false;
        for (int i = 0; i < s.n; ++i)
            if (Length(s.v[i].w - w) <= tiny) repeat = true;
        if (repeat) break;
        // What a tetrahedron that only seems to hold the origin falls back to.
        Simplex before;
        if (s.n == 3) before = s;
        s.v[s.n] = {w, sa, sb};
        s.n++;
        if (s.n == 2)
            v = ReduceSegment(s);
        else if (s.n == 3)
            v = ReduceTriangle(s);
        else if (!ReduceTetrahedron(s, v)) {
            // The origin lies in the tetrahedron, or seems to: near the
            // answer a curved shape's support points crowd together, and a
            // sliver of a tetrahedron fails the side tests by rounding
            // alone. The weights that mix its corners into the origin tell
            // the two apart: a true hold gives weights in 0..1 from a
            // tetrahedron that is not flat. Otherwise the search is done
            // and answers its lower bound, as when it stops making way.
            const Vec3 w0 = s.v[0].w, e1 = s.v[1].w - w0, e2 = s.v[2].w - w0, e3 = s.v[3].w - w0;
            const double det = Dot(e1, Cross(e2, e3));
            const double spread = Length(e1) * Length(e2) * Length(e3);
            double b[4] = {0, 0, 0, 0};
            bool holds = det != 0 && std::fabs(det) > 1e-9 * spread;
            if (holds) {
                const Vec3 q = Vec3{} - w0;
                b[1] = Dot(q, Cross(e2, e3)) / det;
                b[2] = Dot(e1, Cross(q, e3)) / det;
                b[3] = Dot(e1, Cross(e2, q)) / det;
                b[0] = 1 - b[1] - b[2] - b[3];
                for (double x : b)
                    holds = holds && x >= -1e-9 && x <= 1 + 1e-9;
            }
            if (!holds) {
                s = before;
                break;
            }
            for (int i = 0; i < 4; ++i)
                s.lambda[i] = b[i];
            ClosestPair r{0, {}, {}};
            points(r);
            r.onFirst = r.onSecond = 0.5 * (r.onFirst + r.onSecond);
            return r;
        }
    }
    ClosestPair r{lower, {}, {}};
    points(r);
    return r;
}

} // namespace

ClosestPair ClosestPointsOfSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    // One fixed order of the two segments, so that swapping them gives the
    // same answer with the points traded.
    auto key = [](Vec3 a, Vec3 b) {
        return LexLess(b, a) ? std::make_pair(b, a) : std::make_pair(a, b);
    };
    const auto kp = key(p0, p1), kq = key(q0, q1);
    bool swapped = false;
    if (LexLess(kq.first, kp.first) ||
        (!LexLess(kp.first, kq.first) && LexLess(kq.second, kp.second)))
        swapped = true;
    if (!swapped) return SegmentsOrdered(kp.first, kp.second, kq.first, kq.second);
    return Swap(SegmentsOrdered(kq.first, kq.second, kp.first, kp.second));
}

void ConvexShape::MakeUnmeasurable() {
    measurable_ = false;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    vertices_ = {Vec3{nan, nan, nan}};
    faces_.clear();
    edges_ = {{0, 0}};
    dimension_ = 0;
    lower_ = upper_ = Vec3{nan, nan, nan};
}

ConvexShape ConvexShape::Ball(Vec3 c, double r) {
    ConvexShape s = Hull({c});
    if (!s.measurable_) return s;
    if (!std::isfinite(r) || r < 0 || r > kFarthest) {
        s.MakeUnmeasurable();
        return s;
    }
    s.allowance_ = r;
    s.FinishBounds();
    return s;
}

ConvexShape ConvexShape::Segment(Vec3 a, Vec3 b) {
    ConvexShape s;
    SegmentInto(a, b, s);
    return s;
}

void ConvexShape::SegmentInto(Vec3 a, Vec3 b, ConvexShape& out) {
    // The hull of the two points, step for step as Hull takes it, without
    // its lists: the same shape to the last bit. Whatever is not a plain
    // segment (a point, points out of range) is left to Hull itself.
    const Vec3 input[2] = {a, b};
    Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
    for (const Vec3& p : input) {
        if (!IsFinite(p) || std::fabs(p.x) > kFarthest || std::fabs(p.y) > kFarthest ||
            std::fabs(p.z) > kFarthest) {
            out = Hull({a, b});
            return;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const SetTolerances tolerances = TolerancesOf(lo, hi);
    const double tol = tolerances.tol, thin = tolerances.thin;
    if (Length(b - a) <= tol) {
        out = Hull({a, b});
        return;
    }
    const Vec3 pts[2] = {a, b};
    auto farthestFrom = [&](Vec3 o) { return FarthestFrom(pts, 2, o); };
    const Vec3 A = pts[farthestFrom(pts[0])];
    const Vec3 B = pts[farthestFrom(A)];
    const double lenAB = Length(B - A);
    if (lenAB <= thin) {
        out = Hull({a, b});
        return;
    }
    const Vec3 u = (1.0 / lenAB) * (B - A);
    double lineDev = 0;
    for (const Vec3& p : pts) {
        const Vec3 r = p - A;
        const double d = Length(r - Dot(r, u) * u);
        if (d > lineDev) lineDev = d;
    }
    if (lineDev > thin) {
        out = Hull({a, b});
        return;
    }
    double tmin = kInf, tmax = -kInf;
    for (const Vec3& p : pts) {
        tmin = std::min(tmin, Dot(p - A, u));
        tmax = std::max(tmax, Dot(p - A, u));
    }
    // A shape made afresh, in the room of out's lists.
    std::vector<Vec3> vertices = std::move(out.vertices_);
    std::vector<std::array<int, 2>> edges = std::move(out.edges_);
    out = ConvexShape{};
    ConvexShape& s = out;
    s.kind_ = Kind::Polytope;
    s.tolerance_ = tol;
    s.dimension_ = 1;
    vertices.assign({A + tmin * u, A + tmax * u});
    s.vertices_ = std::move(vertices);
    s.allowance_ = lineDev;
    edges.assign({{0, 1}});
    s.edges_ = std::move(edges);
    s.FinishBounds();
}

ConvexShape ConvexShape::Cylinder(Vec3 a, Vec3 b, double r, Vec3 axisDirection) {
    const Vec3 ax = Length(b - a) > 0 ? b - a : axisDirection;
    const Vec3 helper = std::fabs(Normalized(ax).x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return EllipticCylinder(a, b, r, r, Cross(helper, ax), axisDirection);
}

ConvexShape ConvexShape::EllipticCylinder(Vec3 a, Vec3 b, double ru, double rv, Vec3 across,
                                          Vec3 axisDirection) {
    if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(ru) || !std::isfinite(rv) ||
        !IsFinite(across) || !IsFinite(axisDirection)) {
        ConvexShape s;
        s.MakeUnmeasurable();
        return s;
    }
    const Vec3 ax = b - a;
    Vec3 dir = Length(ax) > 0 ? Normalized(ax) : Normalized(axisDirection);
    if (Length(dir) == 0) dir = {0, 1, 0};
    Vec3 cu = Normalized(across - Dot(across, dir) * dir);
    if (Length(cu) == 0) {
        const Vec3 helper = std::fabs(dir.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        cu = Normalized(Cross(helper, dir));
    }
    const Vec3 cv = Cross(dir, cu);
    ru = std::max(0.0, ru);
    rv = std::max(0.0, rv);
    const double mag = std::max({1.0, Length(a), Length(b), ru, rv});
    // A section with no width across one half-axis is the flat rectangle (or
    // the segment) the cylinder sweeps.
    if (!(ru > 1e-12 * mag) || !(rv > 1e-12 * mag)) {
        std::vector<Vec3> pts;
        for (double su : {-ru, ru})
            for (double sv : {-rv, rv}) {
                pts.push_back(a + su * cu + sv * cv);
                pts.push_back(b + su * cu + sv * cv);
            }
        return Hull(pts);
    }
    ConvexShape s;
    s.kind_ = Kind::Cylinder;
    s.axisA_ = a;
    s.axisB_ = b;
    s.axisDir_ = dir;
    s.crossU_ = cu;
    s.crossV_ = cv;
    s.radius_ = ru;
    s.radiusV_ = rv;
    s.dimension_ = Length(ax) > 0 ? 3 : 2;
    s.tolerance_ = 1e-10 * mag;
    // Bounds: across each axis the section reaches sqrt((ru u_k)^2 + (rv v_k)^2).
    const Vec3 grow{std::hypot(ru * cu.x, rv * cv.x), std::hypot(ru * cu.y, rv * cv.y),
                    std::hypot(ru * cu.z, rv * cv.z)};
    s.lower_ = Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - grow;
    s.upper_ = Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + grow;
    return s;
}

ConvexShape ConvexShape::Mapped(double k, Vec3 shift) const {
    ConvexShape m;
    MapInto(k, shift, m);
    return m;
}

void ConvexShape::MapInto(double k, Vec3 shift, ConvexShape& m) const {
    m = *this;
    if (!measurable_) return;
    auto place = [&](Vec3 p) { return k * p + shift; };
    for (Vec3& v : m.vertices_)
        v = place(v);
    for (Face& f : m.faces_)
        f.offset = k * f.offset + Dot(f.normal, shift);
    m.axisA_ = place(axisA_);
    m.axisB_ = place(axisB_);
    m.radius_ = k * radius_;
    m.radiusV_ = k * radiusV_;
    m.lower_ = place(lower_);
    m.upper_ = place(upper_);
    // Never below what rounding at the new distance from the origin makes.
    m.tolerance_ = std::max(k * tolerance_, 1e-14 * std::max(Length(m.lower_), Length(m.upper_)));
    m.allowance_ = k * allowance_;
}

void ConvexShape::FinishBounds() {
    Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
    for (const Vec3& p : vertices_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vec3 grow{allowance_, allowance_, allowance_};
    lower_ = lo - grow;
    upper_ = hi + grow;
}

Vec3 ConvexShape::Support(Vec3 d) const {
    if (kind_ == Kind::Cylinder) {
        const double h = Dot(d, axisDir_);
        const Vec3 end = h > 0 ? axisB_ : axisA_;
        const double du = Dot(d, crossU_), dv = Dot(d, crossV_);
        const double q = std::hypot(radius_ * du, radiusV_ * dv);
        if (q > 1e-300) {
            return end + (radius_ * radius_ * du / q) * crossU_ +
                   (radiusV_ * radiusV_ * dv / q) * crossV_;
        }
        return end;
    }
    std::size_t best = 0;
    double bd = -kInf;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const double v = Dot(vertices_[i], d);
        if (v > bd) {
            bd = v;
            best = i;
        }
    }
    return vertices_[best];
}

bool ConvexShape::Contains(Vec3 p) const {
    if (kind_ == Kind::Polytope && dimension_ == 3 && !faces_.empty()) {
        for (const Face& f : faces_)
            if (Dot(f.normal, p) - f.offset > tolerance_ + allowance_) return false;
        return true;
    }
    return CoreClosestTo(p).distance <= tolerance_ + allowance_;
}

ClosestPair ConvexShape::ClosestTo(Vec3 p) const {
    return TakeOffAllowance(CoreClosestTo(p), 0, allowance_);
}

ClosestPair ConvexShape::CoreClosestTo(Vec3 p) const {
    if (kind_ == Kind::Cylinder) {
        const Vec3 ap = p - axisA_;
        const double len = Length(axisB_ - axisA_);
        const double h = Dot(ap, axisDir_);
        const double hc = h < 0 ? 0 : (h > len ? len : h);
        double x = Dot(ap, crossU_), y = Dot(ap, crossV_);
        const bool inSection = NearestInEllipse(radius_, radiusV_, x, y);
        const Vec3 q = axisA_ + hc * axisDir_ + x * crossU_ + y * crossV_;
        const double d = (h >= 0 && h <= len && inSection) ? 0 : Length(p - q);
        return {d, p, d == 0 ? p : q};
    }
    if (dimension_ == 0) return {Length(p - vertices_[0]), p, vertices_[0]};
    if (dimension_ == 1) {
        const Vec3 q = NearestOnSegment(p, vertices_[0], vertices_[1]);
        return {Length(p - q), p, q};
    }
    if (dimension_ == 3 && faces_.empty()) {
        const ConvexShape point = Hull({p});
        ClosestPair g = Gjk(point, *this);
        g.onFirst = p;
        if (g.distance == 0) g.onSecond = p;
        return g;
    }
    if (dimension_ == 3) {
        bool inside = true;
        for (const Face& f : faces_)
            if (Dot(f.normal, p) - f.offset > tolerance_) inside = false;
        if (inside) return {0, p, p};
    }
    ClosestPair best{kInf, p, p};
    for (const Face& f : faces_) {
        const ClosestPair c = PointToPolygon(p, vertices_, f, tolerance_);
        if (c.distance < best.distance) best = c;
    }
    return best;
}

namespace {

ClosestPair MeasureCores(const ConvexShape& first, const ConvexShape& second) {
    using K = ConvexShape::Kind;
    if (first.kind() == K::Polytope && second.kind() == K::Polytope) {
        if (first.dimension() <= 1 && second.dimension() <= 1)
            return PolytopeToPolytope(first, second);
        // GJK converges on polytopes in a few steps and answers its lower
        // bound; where the two meet or all but touch, the feature search
        // names a common point.
        const ClosestPair g = Gjk(first, second);
        const double scale = std::max(
            {1.0, Length(first.upper() - first.lower()), Length(second.upper() - second.lower())});
        if (g.distance > 1e-9 * scale) return g;
        return PolytopeToPolytope(first, second);
    }
    if (first.kind() == K::Polytope && first.dimension() <= 1) {
        const auto& v = first.vertices();
        return SegmentToCylinder(v[0], v[v.size() > 1 ? 1 : 0], second);
    }
    if (second.kind() == K::Polytope && second.dimension() <= 1) {
        const auto& v = second.vertices();
        return Swap(SegmentToCylinder(v[0], v[v.size() > 1 ? 1 : 0], first));
    }
    return Gjk(first, second);
}

ClosestPair Unmeasurable() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, {nan, nan, nan}, {nan, nan, nan}};
}

} // namespace

ClosestPair MeasureShapes(const ConvexShape& first, const ConvexShape& second) {
    if (!first.measurable() || !second.measurable()) return Unmeasurable();
    return TakeOffAllowance(MeasureCores(first, second), first.allowance(), second.allowance());
}

ClosestPair MeasureSegmentToShape(Vec3 a, Vec3 b, const ConvexShape& shape) {
    if (!shape.measurable() || !IsFinite(a) || !IsFinite(b)) return Unmeasurable();
    const ClosestPair c = shape.kind() == ConvexShape::Kind::Cylinder
                              ? SegmentToCylinder(a, b, shape)
                              : SegmentToPolytope(a, b, shape, kInf);
    return TakeOffAllowance(c, 0, shape.allowance());
}

ClosestPair MeasureSegmentToShapeWithin(Vec3 a, Vec3 b, const ConvexShape& shape, double within) {
    if (shape.kind() == ConvexShape::Kind::Cylinder || !(within >= 0) ||
        !(within + shape.allowance() < kInf))
        return MeasureSegmentToShape(a, b, shape);
    if (!shape.measurable() || !IsFinite(a) || !IsFinite(b)) return Unmeasurable();
    const ClosestPair c = SegmentToPolytope(a, b, shape, within + shape.allowance());
    return TakeOffAllowance(c, 0, shape.allowance());
}

ClosestPair MeasurePointToShape(Vec3 p, const ConvexShape& shape) {
    if (!shape.measurable() || !IsFinite(p)) return Unmeasurable();
    return shape.ClosestTo(p);
}
} // namespace veltrano
