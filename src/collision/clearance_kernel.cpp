#include "collision/clearance_kernel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double Clamp01(double t) {
    if (!(t > 0)) return 0; // also NaN
    return t < 1 ? t : 1;
}

Vec3 Normalized(Vec3 a) {
    const double l = Length(a);
    return l > 0 ? (1.0 / l) * a : Vec3{};
}

// Nearest point of segment a-b to p.
Vec3 NearestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const double l2 = Dot(ab, ab);
    if (l2 <= 0) return a;
    return a + Clamp01(Dot(p - a, ab) / l2) * ab;
}

bool LexLess(Vec3 a, Vec3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Closest points of P0-P1 and Q0-Q1 in the order given. The interior case is
// solved in closed form; the four end-point cases are always measured too, so
// nearly parallel segments, whose closed form loses digits, still get the
// exact answer from one of their ends.
ClosestPair SegmentsOrdered(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    ClosestPair best;
    best.distance = kInf;
    auto consider = [&](Vec3 a, Vec3 b) {
        const double d = Length(a - b);
        if (d < best.distance) best = {d, a, b};
    };
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = Dot(d1, d1), e = Dot(d2, d2);
    if (a > 0 && e > 0) {
        const double b = Dot(d1, d2), c = Dot(d1, r), f = Dot(d2, r);
        const double denom = a * e - b * b;
        if (denom > 1e-12 * a * e) {
            double s = Clamp01((b * f - c * e) / denom);
            double t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
            consider(p0 + s * d1, q0 + t * d2);
        }
    }
    consider(p0, NearestOnSegment(p0, q0, q1));
    consider(p1, NearestOnSegment(p1, q0, q1));
    consider(NearestOnSegment(q0, p0, p1), q0);
    consider(NearestOnSegment(q1, p0, p1), q1);
    return best;
}

// A plane basis (u, v) with u x v = n.
void PlaneBasis(Vec3 n, Vec3& u, Vec3& v) {
    const Vec3 helper = std::fabs(n.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Normalized(Cross(helper, n));
    v = Cross(n, u);
}

// Indices of the 2-D convex hull of the points projected on the plane with
// normal n, counter-clockwise about n, points on the hull's sides dropped.
std::vector<int> PlanarHull(const std::vector<Vec3>& pts, const std::vector<int>& ids, Vec3 n,
                            double tol) {
    Vec3 u, v;
    PlaneBasis(n, u, v);
    struct P2 {
        double x, y;
        int id;
    };
    std::vector<P2> p;
    p.reserve(ids.size());
    for (int i : ids)
        p.push_back({Dot(pts[i], u), Dot(pts[i], v), i});
    std::sort(p.begin(), p.end(), [](const P2& a, const P2& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.id < b.id;
    });
    if (p.size() < 3) {
        std::vector<int> out;
        for (auto& q : p)
            out.push_back(q.id);
        return out;
    }
    auto cross = [](const P2& o, const P2& a, const P2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<P2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2) {
            const double len = std::hypot(p[i].x - h[k - 2].x, p[i].y - h[k - 2].y);
            if (cross(h[k - 2], h[k - 1], p[i]) <= tol * len)
                --k;
            else
                break;
        }
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t) {
            const double len = std::hypot(p[i].x - h[k - 2].x, p[i].y - h[k - 2].y);
            if (cross(h[k - 2], h[k - 1], p[i]) <= tol * len)
                --k;
            else
                break;
        }
        h[k++] = p[i];
    }
    h.resize(k - 1);
    std::vector<int> out;
    for (auto& q : h)
        out.push_back(q.id);
    return out;
}

// Whether q (on the face's plane) lies within the face.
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

// Segment against a polytope, the segment first.
ClosestPair SegmentToPolytope(Vec3 a, Vec3 b, const ConvexShape& s) {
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
    for (const auto& f : s.faces()) {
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
    auto f = [&](double t) { return c.ClosestTo(at(t)).distance; };
    double lo = 0, hi = 1;
    if (Dot(b - a, b - a) > 0) {
        const double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double f1 = f(x1), f2 = f(x2);
        for (int i = 0; i < 90 && hi - lo > 1e-17; ++i) {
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
    ClosestPair r = c.ClosestTo(p);
    if (r.distance == 0) r.onSecond = p;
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
    for (int it = 0; it < 200; ++it) {
        const double vv = Dot(v, v);
        if (vv <= tiny * tiny) {
            ClosestPair r{0, {}, {}};
            points(r);
            r.onSecond = r.onFirst;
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
        s.v[s.n] = {w, sa, sb};
        s.n++;
        if (s.n == 2)
            v = ReduceSegment(s);
        else if (s.n == 3)
            v = ReduceTriangle(s);
        else if (!ReduceTetrahedron(s, v)) {
            ClosestPair r{0, {}, {}};
            s.n = 1;
            s.lambda[0] = 1;
            points(r);
            r.onSecond = r.onFirst;
            return r;
        }
    }
    ClosestPair r{lower, {}, {}};
    points(r);
    return r;
}

} // namespace

double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}

bool IsFinite(Vec3 a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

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

// ---- shapes -----------------------------------------------------------------

ConvexShape ConvexShape::Hull(const std::vector<Vec3>& input) {
    ConvexShape s;
    s.kind_ = Kind::Polytope;
    Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
    for (const Vec3& p : input) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const double ext = input.empty() ? 0 : Length(hi - lo);
    const double mag = input.empty() ? 0 : std::max(Length(lo), Length(hi));
    const double tol = 1e-10 * std::max({1.0, ext, mag});
    s.tolerance_ = tol;
    std::vector<Vec3> pts;
    for (const Vec3& p : input) {
        bool dup = false;
        for (const Vec3& q : pts)
            if (Length(p - q) <= tol) dup = true;
        if (!dup) pts.push_back(p);
    }
    if (pts.empty()) pts.push_back(Vec3{});
    const Vec3 p0 = pts[0];
    std::size_t i1 = 0;
    double far = 0;
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (Length(pts[i] - p0) > far) {
            far = Length(pts[i] - p0);
            i1 = i;
        }
    if (far <= tol) {
        s.dimension_ = 0;
        s.vertices_ = {p0};
        s.edges_ = {{0, 0}};
        s.FinishBounds();
        return s;
    }
    const Vec3 u = Normalized(pts[i1] - p0);
    std::size_t i2 = 0;
    far = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec3 r = pts[i] - p0;
        const double d = Length(r - Dot(r, u) * u);
        if (d > far) {
            far = d;
            i2 = i;
        }
    }
    if (far <= tol) {
        std::size_t imin = 0, imax = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (Dot(pts[i], u) < Dot(pts[imin], u)) imin = i;
            if (Dot(pts[i], u) > Dot(pts[imax], u)) imax = i;
        }
        s.dimension_ = 1;
        s.vertices_ = {pts[imin], pts[imax]};
        s.edges_ = {{0, 1}};
        s.FinishBounds();
        return s;
    }
    const Vec3 n = Normalized(Cross(pts[i1] - p0, pts[i2] - p0));
    far = 0;
    for (const Vec3& p : pts)
        far = std::max(far, std::fabs(Dot(p - p0, n)));
    std::vector<int> all(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i)
        all[i] = static_cast<int>(i);
    if (far <= tol) {
        const std::vector<int> loop = PlanarHull(pts, all, n, tol);
        s.dimension_ = 2;
        for (int id : loop)
            s.vertices_.push_back(pts[id]);
        Face f;
        for (std::size_t i = 0; i < loop.size(); ++i)
            f.loop.push_back(static_cast<int>(i));
        f.normal = n;
        f.offset = Dot(n, s.vertices_[0]);
        s.faces_.push_back(f);
        for (std::size_t i = 0; i < loop.size(); ++i)
            s.edges_.push_back({static_cast<int>(i), static_cast<int>((i + 1) % loop.size())});
        s.FinishBounds();
        return s;
    }
    // A solid: every plane through three points with all points on one side.
    s.dimension_ = 3;
    std::vector<Face> faces;
    std::vector<char> used(pts.size(), 0);
    const std::size_t m = pts.size();
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j)
            for (std::size_t k = j + 1; k < m; ++k) {
                Vec3 nn = Cross(pts[j] - pts[i], pts[k] - pts[i]);
                const double nl = Length(nn);
                if (nl <= tol * std::max(Length(pts[j] - pts[i]), Length(pts[k] - pts[i])))
                    continue;
                nn = (1.0 / nl) * nn;
                double mx = -kInf, mn = kInf;
                for (const Vec3& p : pts) {
                    const double sd = Dot(nn, p - pts[i]);
                    mx = std::max(mx, sd);
                    mn = std::min(mn, sd);
                }
                if (mx <= 10 * tol) {
                } else if (mn >= -10 * tol) {
                    nn = Vec3{} - nn;
                } else {
                    continue;
                }
                const double off = Dot(nn, pts[i]);
                bool dup = false;
                for (const Face& f : faces)
                    if (Dot(f.normal, nn) > 1 - 1e-9 && std::fabs(f.offset - off) <= 100 * tol)
                        dup = true;
                if (dup) continue;
                std::vector<int> on;
                for (std::size_t q = 0; q < m; ++q)
                    if (std::fabs(Dot(nn, pts[q]) - off) <= 10 * tol)
                        on.push_back(static_cast<int>(q));
                std::vector<int> loop = PlanarHull(pts, on, nn, tol);
                if (loop.size() < 3) continue;
                Face f;
                f.loop = loop;
                f.normal = nn;
                f.offset = off;
                faces.push_back(f);
                for (int id : loop)
                    used[static_cast<std::size_t>(id)] = 1;
            }
    // Keep only the points on the hull, renumbered in their input order.
    std::vector<int> newId(m, -1);
    for (std::size_t i = 0; i < m; ++i)
        if (used[i]) {
            newId[i] = static_cast<int>(s.vertices_.size());
            s.vertices_.push_back(pts[i]);
        }
    for (Face& f : faces) {
        for (int& id : f.loop)
            id = newId[static_cast<std::size_t>(id)];
        s.faces_.push_back(f);
        for (std::size_t i = 0; i < f.loop.size(); ++i) {
            int a = f.loop[i], b = f.loop[(i + 1) % f.loop.size()];
            if (a > b) std::swap(a, b);
            bool dup = false;
            for (const auto& e : s.edges_)
                if (e[0] == a && e[1] == b) dup = true;
            if (!dup) s.edges_.push_back({a, b});
        }
    }
    s.FinishBounds();
    return s;
}

ConvexShape ConvexShape::Segment(Vec3 a, Vec3 b) {
    return Hull({a, b});
}

ConvexShape ConvexShape::Cylinder(Vec3 a, Vec3 b, double r, Vec3 axisDirection) {
    if (!(r > 0)) return Segment(a, b);
    ConvexShape s;
    s.kind_ = Kind::Cylinder;
    s.axisA_ = a;
    s.axisB_ = b;
    s.radius_ = r;
    const Vec3 ax = b - a;
    s.axisDir_ = Length(ax) > 0 ? Normalized(ax) : Normalized(axisDirection);
    if (Length(s.axisDir_) == 0) s.axisDir_ = {0, 1, 0};
    s.dimension_ = Length(ax) > 0 ? 3 : 2;
    const double mag = std::max({1.0, Length(a), Length(b), r});
    s.tolerance_ = 1e-10 * mag;
    // Bounds: each axis extent grows by r times the sine to that axis.
    const Vec3 u = s.axisDir_;
    const Vec3 grow{r * std::sqrt(std::max(0.0, 1 - u.x * u.x)),
                    r * std::sqrt(std::max(0.0, 1 - u.y * u.y)),
                    r * std::sqrt(std::max(0.0, 1 - u.z * u.z))};
    s.lower_ = Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - grow;
    s.upper_ = Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + grow;
    return s;
}

void ConvexShape::FinishBounds() {
    Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
    for (const Vec3& p : vertices_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    lower_ = lo;
    upper_ = hi;
}

Vec3 ConvexShape::Support(Vec3 d) const {
    if (kind_ == Kind::Cylinder) {
        const double h = Dot(d, axisDir_);
        const Vec3 end = h > 0 ? axisB_ : axisA_;
        const Vec3 dp = d - h * axisDir_;
        const double dl = Length(dp);
        if (dl > 1e-12 * Length(d)) return end + (radius_ / dl) * dp;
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
    if (kind_ == Kind::Polytope && dimension_ == 3) {
        for (const Face& f : faces_)
            if (Dot(f.normal, p) - f.offset > tolerance_) return false;
        return true;
    }
    return ClosestTo(p).distance <= tolerance_;
}

ClosestPair ConvexShape::ClosestTo(Vec3 p) const {
    if (kind_ == Kind::Cylinder) {
        const Vec3 ap = p - axisA_;
        const double len = Length(axisB_ - axisA_);
        const double h = Dot(ap, axisDir_);
        const Vec3 radial = ap - h * axisDir_;
        const double rho = Length(radial);
        const double hc = h < 0 ? 0 : (h > len ? len : h);
        const Vec3 rc = rho <= radius_ ? radial : (radius_ / rho) * radial;
        const Vec3 q = axisA_ + hc * axisDir_ + rc;
        const double d = (h >= 0 && h <= len && rho <= radius_) ? 0 : Length(p - q);
        return {d, p, d == 0 ? p : q};
    }
    if (dimension_ == 0) return {Length(p - vertices_[0]), p, vertices_[0]};
    if (dimension_ == 1) {
        const Vec3 q = NearestOnSegment(p, vertices_[0], vertices_[1]);
        return {Length(p - q), p, q};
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

ClosestPair MeasureShapes(const ConvexShape& first, const ConvexShape& second) {
    using K = ConvexShape::Kind;
    if (first.kind() == K::Polytope && second.kind() == K::Polytope) {
        if (first.dimension() <= 1 || second.dimension() <= 1)
            return PolytopeToPolytope(first, second);
        // Two polygons or solids: GJK converges on polytopes in a few steps and
        // answers its lower bound; where the two meet or all but touch, the
        // feature search names a common point.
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

ClosestPair MeasureSegmentToShape(Vec3 a, Vec3 b, const ConvexShape& shape) {
    if (shape.kind() == ConvexShape::Kind::Cylinder) return SegmentToCylinder(a, b, shape);
    return SegmentToPolytope(a, b, shape);
}

ClosestPair MeasurePointToShape(Vec3 p, const ConvexShape& shape) {
    return shape.ClosestTo(p);
}

double BoundsGap(Vec3 la, Vec3 ua, Vec3 lb, Vec3 ub) {
    const double dx = std::max({0.0, lb.x - ua.x, la.x - ub.x});
    const double dy = std::max({0.0, lb.y - ua.y, la.y - ub.y});
    const double dz = std::max({0.0, lb.z - ua.z, la.z - ub.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace veltrano
