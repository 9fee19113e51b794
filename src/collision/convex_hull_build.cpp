// The hull of a point set: its corner points, its faces and edges when they
// close into a solid, found from the points alone.
#include "collision/clearance_kernel.h"

#include "collision/convex_shape_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace veltrano {

using namespace shape_helpers;

namespace {

// Whether c <= tol * std::hypot(dx, dy), as that expression answers, found
// mostly without hypot: sqrt(dx * dx + dy * dy) is within a few units in the
// last place of the exact length and so is hypot, so where c lies clear of
// tol times the first by far more than those (1e-13 of it) the answer is
// known; near the line, and where squares could leave the normal range,
// hypot itself decides.
bool AtMostTolTimesHypot(double c, double tol, double dx, double dy) {
    const double s2 = dx * dx + dy * dy;
    if (s2 >= 1e-280 && s2 <= 1e280) {
        const double t = tol * std::sqrt(s2);
        if (t >= 1e-290) {
            if (c > t * (1 + 1e-13)) return false;
            if (c < t * (1 - 1e-13)) return true;
        }
    }
    return c <= tol * std::hypot(dx, dy);
}

// Indices of the 2-D convex hull of the points projected on the plane with
// normal n, counter-clockwise about n, points on the hull's sides dropped.
void PlanarHull(const std::vector<Vec3>& pts, const std::vector<int>& ids, Vec3 n, double tol,
                std::vector<int>& out) {
    out.clear();
    Vec3 u, v;
    PlaneBasis(n, u, v);
    struct P2 {
        double x, y;
        int id;
    };
    // A face has a handful of corners: its working lists stay on the stack.
    constexpr std::size_t kOnStack = 32;
    std::array<P2, kOnStack> pStack;
    std::array<P2, 2 * kOnStack> hStack;
    std::vector<P2> pHeap, hHeap;
    const std::size_t count = ids.size();
    if (count > kOnStack) {
        pHeap.resize(count);
        hHeap.resize(2 * count);
    }
    P2* const p = count > kOnStack ? pHeap.data() : pStack.data();
    P2* const h = count > kOnStack ? hHeap.data() : hStack.data();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& q = pts[static_cast<std::size_t>(ids[i])];
        p[i] = {Dot(q, u), Dot(q, v), ids[i]};
    }
    // The ids tell every two points apart, so the order is total and any
    // sort gives the same one; a face's handful are sorted in place.
    auto before = [](const P2& a, const P2& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.id < b.id;
    };
    if (count <= 8) {
        for (std::size_t i = 1; i < count; ++i) {
            const P2 x = p[i];
            std::size_t j = i;
            for (; j > 0 && before(x, p[j - 1]); --j)
                p[j] = p[j - 1];
            p[j] = x;
        }
    } else {
        std::sort(p, p + count, before);
    }
    if (count < 3) {
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(p[i].id);
        return;
    }
    auto cross = [](const P2& o, const P2& a, const P2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    if (count == 3) {
        // The two chains below as they run for three points: the lower one
        // keeps the middle point only where the three turn clearly counter-
        // clockwise, and the upper one takes it once more only where the
        // three, taken back from the last, turn clearly counter-clockwise.
        const bool dropMiddle =
            AtMostTolTimesHypot(cross(p[0], p[1], p[2]), tol, p[2].x - p[0].x, p[2].y - p[0].y);
        const bool closes =
            AtMostTolTimesHypot(cross(p[2], p[1], p[0]), tol, p[0].x - p[2].x, p[0].y - p[2].y);
        out.reserve(4);
        out.push_back(p[0].id);
        if (dropMiddle) {
            out.push_back(p[2].id);
            if (!closes) out.push_back(p[1].id);
        } else {
            out.push_back(p[1].id);
            out.push_back(p[2].id);
            if (!closes) out.push_back(p[1].id);
        }
        return;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i) {
        while (k >= 2) {
            if (AtMostTolTimesHypot(cross(h[k - 2], h[k - 1], p[i]), tol, p[i].x - h[k - 2].x,
                                    p[i].y - h[k - 2].y))
                --k;
            else
                break;
        }
        h[k++] = p[i];
    }
    for (std::size_t i = count - 1, t = k + 1; i-- > 0;) {
        while (k >= t) {
            if (AtMostTolTimesHypot(cross(h[k - 2], h[k - 1], p[i]), tol, p[i].x - h[k - 2].x,
                                    p[i].y - h[k - 2].y))
                --k;
            else
                break;
        }
        h[k++] = p[i];
    }
    out.reserve(k - 1);
    for (std::size_t i = 0; i + 1 < k; ++i)
        out.push_back(h[i].id);
}

} // namespace

// ---- shapes -----------------------------------------------------------------

ConvexShape ConvexShape::Hull(const std::vector<Vec3>& input) {
    return Hull(input, nullptr);
}

ConvexShape ConvexShape::Hull(const std::vector<Vec3>& input, SolidPlan* plan) {
    ConvexShape s;
    HullInto(input, plan, s);
    return s;
}

void ConvexShape::HullInto(const std::vector<Vec3>& input, SolidPlan* plan, ConvexShape& s) {
    Build(input, plan, false, s);
}

void ConvexShape::CarryInto(const std::vector<Vec3>& input, SolidPlan& plan, ConvexShape& s) {
    Build(input, &plan, true, s);
}

void ConvexShape::Build(const std::vector<Vec3>& input, SolidPlan* plan, bool carry,
                        ConvexShape& s) {
    // Every value as a new shape holds it; the lists keep their room.
    s.kind_ = Kind::Polytope;
    s.dimension_ = 0;
    s.measurable_ = true;
    s.vertices_.clear();
    s.edges_.clear();
    s.axisA_ = s.axisB_ = s.axisDir_ = s.crossU_ = s.crossV_ = Vec3{};
    s.radius_ = s.radiusV_ = 0;
    s.lower_ = s.upper_ = Vec3{};
    s.tolerance_ = s.allowance_ = 0;
    if (input.empty()) {
        s.faces_.clear();
        s.vertices_ = {Vec3{}};
        s.edges_ = {{0, 0}};
        s.FinishBounds();
        return;
    }
    Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
    for (const Vec3& p : input) {
        if (!IsFinite(p) || std::fabs(p.x) > kFarthest || std::fabs(p.y) > kFarthest ||
            std::fabs(p.z) > kFarthest) {
            s.MakeUnmeasurable();
            return;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // One tolerance for the whole set.
    const SetTolerances tolerances = TolerancesOf(lo, hi);
    const double tol = tolerances.tol, thin = tolerances.thin;
    s.tolerance_ = tol;

    SolidPlan scratch;
    SolidPlan& w = plan ? *plan : scratch;
    std::vector<Vec3>& pts = w.points;
    pts.clear();
    pts.reserve(input.size());
    const double far2 = 4 * tol * tol;
    for (const Vec3& p : input) {
        bool dup = false;
        for (const Vec3& q : pts) {
            // Points far apart by their squares pass without a root.
            const Vec3 d = p - q;
            if (far2 > 1e-300 && Dot(d, d) > far2) continue;
            if (Length(d) <= tol) {
                dup = true;
                break;
            }
        }
        if (!dup) pts.push_back(p);
    }
    // The two points farthest apart (nearly), then the one farthest from
    // their line: a well-shaped triangle to measure flatness from.
    auto farthestFrom = [&](Vec3 o) { return FarthestFrom(pts.data(), pts.size(), o); };
    const Vec3 A = pts[farthestFrom(pts[0])];
    const Vec3 B = pts[farthestFrom(A)];
    const double lenAB = Length(B - A);
    if (lenAB <= thin) {
        s.faces_.clear();
        const Vec3 c = 0.5 * (lo + hi);
        double slack = 0;
        for (const Vec3& p : pts)
            slack = std::max(slack, Length(p - c));
        s.dimension_ = 0;
        s.vertices_ = {pts.size() == 1 ? pts[0] : c};
        s.allowance_ = pts.size() == 1 ? 0 : slack;
        s.edges_ = {{0, 0}};
        s.FinishBounds();
        return;
    }
    const Vec3 u = (1.0 / lenAB) * (B - A);
    std::size_t ic = 0;
    double lineDev = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec3 r = pts[i] - A;
        const double d = Length(r - Dot(r, u) * u);
        if (d > lineDev) {
            lineDev = d;
            ic = i;
        }
    }
    if (lineDev <= thin) {
        s.faces_.clear();
        double tmin = kInf, tmax = -kInf;
        for (const Vec3& p : pts) {
            tmin = std::min(tmin, Dot(p - A, u));
            tmax = std::max(tmax, Dot(p - A, u));
        }
        s.dimension_ = 1;
        s.vertices_ = {A + tmin * u, A + tmax * u};
        s.allowance_ = lineDev;
        s.edges_ = {{0, 1}};
        s.FinishBounds();
        return;
    }
    const Vec3 n = Normalized(Cross(u, pts[ic] - A));
    double mn = kInf, mx = -kInf;
    for (const Vec3& p : pts) {
        mn = std::min(mn, Dot(p - A, n));
        mx = std::max(mx, Dot(p - A, n));
    }
    if (mx - mn <= 2 * thin) {
        // A flat polygon in the middle plane of the set, measured from both
        // sides; the points lie within half the set's thickness of it.
        const double mid = 0.5 * (mn + mx);
        std::vector<Vec3>& flat = w.flat;
        flat.clear();
        for (const Vec3& p : pts)
            flat.push_back(p - (Dot(p - A, n) - mid) * n);
        std::vector<int>& all = w.onPlane;
        all.resize(flat.size());
        for (std::size_t i = 0; i < flat.size(); ++i)
            all[i] = static_cast<int>(i);
        std::vector<int>& loop = w.loop;
        PlanarHull(flat, all, n, tol, loop);
        s.dimension_ = 2;
        s.allowance_ = 0.5 * (mx - mn);
        for (int id : loop)
            s.vertices_.push_back(flat[static_cast<std::size_t>(id)]);
        s.faces_.resize(1);
        Face& f = s.faces_[0];
        f.loop.clear();
        for (std::size_t i = 0; i < loop.size(); ++i)
            f.loop.push_back(static_cast<int>(i));
        f.normal = n;
        f.offset = Dot(n, A) + mid;
        for (std::size_t i = 0; i < loop.size(); ++i)
            s.edges_.push_back({static_cast<int>(i), static_cast<int>((i + 1) % loop.size())});
        s.FinishBounds();
        return;
    }
    // A solid. The faces must close; where rounding leaves them open (points
    // all but coplanar in fours), the solid keeps its points only and is
    // measured by its support alone, which needs no faces.
    s.dimension_ = 3;
    if (carry && s.CarrySolid(pts, tol, w)) {
        // The carry keeps the plan's faces itself.
    } else if (s.BuildSolid(pts, tol, plan ? &w : nullptr)) {
        if (carry) s.KeepFaces(pts, w);
    } else {
        s.vertices_ = pts;
        s.faces_.clear();
        s.edges_.clear();
        if (carry) w.carriedPoints = 0;
    }
    s.FinishBounds();
    return;
}

namespace {

// Whether the plane n . p = off is one of the first nf faces: its normal
// within 1e-9 of theirs and its offset within 100 tolerances.
bool SameAsAFace(const std::vector<ConvexShape::Face>& faces, std::size_t nf, Vec3 n, double off,
                 double faceTol) {
    for (std::size_t g = 0; g < nf; ++g) {
        const ConvexShape::Face& f = faces[g];
        if (Dot(f.normal, n) > 1 - 1e-9 && std::fabs(f.offset - off) <= 100 * faceTol) return true;
    }
    return false;
}

} // namespace

ConvexShape::Face& ConvexShape::FaceAt(std::size_t nf, SolidPlan* plan) {
    while (faces_.size() <= nf) {
        if (plan && !plan->spareFaces.empty()) {
            faces_.push_back(std::move(plan->spareFaces.back()));
            plan->spareFaces.pop_back();
        } else {
            faces_.emplace_back();
        }
    }
    return faces_[nf];
}

void ConvexShape::KeepFaceCount(std::size_t nf, SolidPlan* plan) {
    if (!plan) {
        faces_.resize(std::min(nf, faces_.size()));
        return;
    }
    while (faces_.size() > nf) {
        plan->spareFaces.push_back(std::move(faces_.back()));
        faces_.pop_back();
    }
}

// Every plane through three points with all points on one side (within
// faceTol) is a face; false when the faces do not close into a solid.
bool ConvexShape::BuildSolid(const std::vector<Vec3>& pts, double faceTol, SolidPlan* plan) {
    vertices_.clear();
    edges_.clear();
    SolidPlan scratch;
    SolidPlan& w = plan ? *plan : scratch;
    const std::size_t m = pts.size();
    // Witnesses name points by one byte; a larger set is searched in full.
    constexpr std::size_t kNoWitness = 0xFF;
    const bool witnessed = plan && m < kNoWitness;
    if (witnessed)
        w.cutWitnesses.resize(m * (m - 1) * (m - 2) / 6, {static_cast<std::uint8_t>(kNoWitness),
                                                          static_cast<std::uint8_t>(kNoWitness)});
    // The faces found are the first nf of faces_, built in the room of
    // those it held.
    std::vector<Face>& faces = faces_;
    std::size_t nf = 0;
    faces.reserve(2 * m); // a hull of m points has at most 2m - 4 faces
    w.used.assign(m, 0);
    // The length from each point to every later one, taken once.
    std::vector<double>& lengths = w.lengths;
    lengths.resize(m * m);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j)
            lengths[i * m + j] = Length(pts[j] - pts[i]);
    std::size_t triple = 0;
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j)
            for (std::size_t k = j + 1; k < m; ++k, ++triple) {
                Vec3 nn = Cross(pts[j] - pts[i], pts[k] - pts[i]);
                const double nl = Length(nn);
                if (nl <= faceTol * std::max(lengths[i * m + j], lengths[i * m + k])) continue;
                nn = (1.0 / nl) * nn;
                if (witnessed) {
                    // A point beyond each side: the plane cuts the solid, as
                    // the search over every point below would find.
                    const auto& cw = w.cutWitnesses[triple];
                    if (cw[0] < m && cw[1] < m && Dot(nn, pts[cw[0]] - pts[i]) > 10 * faceTol &&
                        Dot(nn, pts[cw[1]] - pts[i]) < -10 * faceTol)
                        continue;
                }
                double mx = -kInf, mn = kInf;
                std::size_t highest = 0, lowest = 0;
                for (std::size_t q = 0; q < m; ++q) {
                    const double sd = Dot(nn, pts[q] - pts[i]);
                    if (sd > mx) highest = q;
                    if (sd < mn) lowest = q;
                    mx = std::max(mx, sd);
                    mn = std::min(mn, sd);
                }
                if (mx <= 10 * faceTol) {
                } else if (mn >= -10 * faceTol) {
                    nn = Vec3{} - nn;
                } else {
                    if (witnessed)
                        w.cutWitnesses[triple] = {static_cast<std::uint8_t>(highest),
                                                  static_cast<std::uint8_t>(lowest)};
                    continue;
                }
                const double off = Dot(nn, pts[i]);
                if (SameAsAFace(faces, nf, nn, off, faceTol)) continue;
                w.onPlane.clear();
                for (std::size_t q = 0; q < m; ++q)
                    if (std::fabs(Dot(nn, pts[q]) - off) <= 10 * faceTol)
                        w.onPlane.push_back(static_cast<int>(q));
                Face& f = FaceAt(nf, plan ? &w : nullptr);
                PlanarHull(pts, w.onPlane, nn, faceTol, f.loop);
                if (f.loop.size() < 3) continue;
                f.normal = nn;
                f.offset = off;
                for (int id : f.loop)
                    w.used[static_cast<std::size_t>(id)] = 1;
                ++nf;
            }
    // Closed: every edge of a face loop is run once each way, and
    // V - E + F = 2. The runs are marked in a table of point pairs.
    if (nf < 4) return false;
    std::vector<char>& runs = w.runs;
    runs.assign(m * m, 0);
    std::size_t runCount = 0;
    for (std::size_t g = 0; g < nf; ++g) {
        const std::vector<int>& loop = faces[g].loop;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto a = static_cast<std::size_t>(loop[i]);
            const auto b = static_cast<std::size_t>(loop[(i + 1) % loop.size()]);
            char& run = runs[a * m + b];
            if (run) return false;
            run = 1;
            ++runCount;
        }
    }
    for (std::size_t g = 0; g < nf; ++g) {
        const std::vector<int>& loop = faces[g].loop;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto a = static_cast<std::size_t>(loop[i]);
            const auto b = static_cast<std::size_t>(loop[(i + 1) % loop.size()]);
            if (!runs[b * m + a]) return false;
        }
    }
    std::size_t vertexCount = 0;
    for (char c : w.used)
        vertexCount += c ? 1 : 0;
    const std::size_t edgeCount = runCount / 2;
    if (vertexCount + nf != edgeCount + 2) return false;
    // Keep only the points on the hull, renumbered in their input order.
    w.newId.assign(m, -1);
    vertices_.reserve(vertexCount);
    for (std::size_t i = 0; i < m; ++i)
        if (w.used[i]) {
            w.newId[i] = static_cast<int>(vertices_.size());
            vertices_.push_back(pts[i]);
        }
    // Each edge once, lower index first, in the order the loops first run
    // it; the table marks the edges taken.
    edges_.reserve(edgeCount);
    runs.assign(vertexCount * vertexCount, 0);
    KeepFaceCount(nf, plan ? &w : nullptr);
    for (Face& f : faces) {
        for (int& id : f.loop)
            id = w.newId[static_cast<std::size_t>(id)];
        for (std::size_t i = 0; i < f.loop.size(); ++i) {
            int a = f.loop[i], b = f.loop[(i + 1) % f.loop.size()];
            if (a > b) std::swap(a, b);
            char& taken =
                runs[static_cast<std::size_t>(a) * vertexCount + static_cast<std::size_t>(b)];
            if (!taken) edges_.push_back({a, b});
            taken = 1;
        }
    }
    return true;
}

} // namespace veltrano
