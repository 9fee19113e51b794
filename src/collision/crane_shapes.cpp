#include "collision/crane_shapes.h"

#include "collision/segment_pair_candidates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// A length no shorter than v's, without the root.
inline double Taxicab(Vec3 v) {
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

double Largest(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// The slack of a capsule about the segment a-b: the closest points of two
// segments are found to within a few millionths of their lengths where the
// two lie all but parallel, and to a hair of their distance from the origin
// otherwise; twice that, and more.
double SlackOf(Vec3 a, Vec3 b, double reach) {
    return 2e-6 * Taxicab(b - a) + 1e-12 * (std::max(Largest(a), Largest(b)) + reach);
}

SolidCapsule Unknown() {
    return {{kNan, kNan, kNan}, {kNan, kNan, kNan}, kNan, 0};
}

// The axis of a cylinder, or a segment's (or point's) own ends, and how far
// the shape reaches beyond it. False for any other shape.
bool AxisOf(const ConvexShape& c, Vec3& a, Vec3& b) {
    if (c.kind() == ConvexShape::Kind::Cylinder) {
        a = c.axisStart();
        b = c.axisEnd();
        return true;
    }
    if (c.dimension() > 1) return false;
    const auto& v = c.vertices();
    a = v[0];
    b = v[v.size() > 1 ? 1 : 0];
    return true;
}

// How far apart the two shapes lie across planes square to the unit d: the
// least of d . p over b less the most of d . p over a, each shape taken with
// its allowance. Every point of one is at least that far from every point of
// the other, so it is a lower bound of their distance whichever d is taken.
double GapAlong(const ConvexShape& a, const ConvexShape& b, Vec3 d) {
    return Dot(d, b.Support(Vec3{} - d)) - Dot(d, a.Support(d)) - a.allowance() - b.allowance();
}

// A direction of separation worth trying from the shape to point p: from the
// nearest point of its axis to p; for a shape without one from its box's
// middle. Zero when p lies there.
Vec3 OutwardTo(const ShapeAim& c, Vec3 p) {
    Vec3 from = c.middle;
    if (c.axis) {
        const Vec3 a = c.a, b = c.b;
        const Vec3 ab = b - a;
        const double len2 = Dot(ab, ab);
        const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        from = a + t * ab;
    }
    const Vec3 d = p - from;
    const double len = Length(d);
    return len > 0 ? (1.0 / len) * d : Vec3{};
}

// A box holding the solid ConvexShape::Segment makes of a-b, its allowance
// included, and how far it was widened beyond the ends; not numbers where
// that solid cannot be measured (a coordinate that is no number or infinite).
// The made solid keeps its ends to within its hull tolerances (a
// ten-millionth of its length and a hair of its distance from the origin);
// twice that, and more, is added on every side (lengths taken no shorter
// than they are).
double SegmentBox(const Point4& pa, const Point4& pb, Vec3& lo, Vec3& hi) {
    constexpr double kFarthest = 1e100;
#if defined(__SSE2__)
    // The sums below, x and y side by side and z alone, in the same order.
    const __m128d axy = _mm_cvtps_pd(_mm_loadu_ps(&pa.x));
    const __m128d bxy = _mm_cvtps_pd(_mm_loadu_ps(&pb.x));
    const double az = pa.z, bz = pb.z;
    const __m128d absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d far = _mm_set1_pd(kFarthest);
    const int near = _mm_movemask_pd(_mm_cmple_pd(_mm_and_pd(axy, absMask), far)) &
                     _mm_movemask_pd(_mm_cmple_pd(_mm_and_pd(bxy, absMask), far));
    if (!((near == 3) & (std::fabs(az) <= kFarthest) & (std::fabs(bz) <= kFarthest))) {
        lo = hi = {kNan, kNan, kNan};
        return kNan;
    }
    const __m128d lxy = _mm_min_pd(bxy, axy), hxy = _mm_max_pd(bxy, axy);
    const double lz = std::min(az, bz), hz = std::max(az, bz);
    const auto taxicab = [&](__m128d xy, double z) {
        const __m128d a = _mm_and_pd(xy, absMask);
        return _mm_cvtsd_f64(a) + _mm_cvtsd_f64(_mm_unpackhi_pd(a, a)) + std::fabs(z);
    };
    const double ext = taxicab(_mm_sub_pd(hxy, lxy), hz - lz);
    const double mag = std::max(taxicab(lxy, lz), taxicab(hxy, hz));
    const double e = 2 * (1e-7 * ext + 1e-12 * (mag + ext)) + 1e-300;
    const __m128d exy = _mm_set1_pd(e);
    _mm_storeu_pd(&lo.x, _mm_sub_pd(lxy, exy));
    lo.z = lz - e;
    _mm_storeu_pd(&hi.x, _mm_add_pd(hxy, exy));
    hi.z = hz + e;
    return e;
#else
    const Vec3 a = ToVec(pa), b = ToVec(pb);
    auto inRange = [](Vec3 p) {
        return (std::fabs(p.x) <= kFarthest) & (std::fabs(p.y) <= kFarthest) &
               (std::fabs(p.z) <= kFarthest);
    };
    if (!(inRange(a) & inRange(b))) {
        lo = hi = {kNan, kNan, kNan};
        return kNan;
    }
    lo = Least(a, b);
    hi = Greatest(a, b);
    const double ext = Taxicab(hi - lo), mag = std::max(Taxicab(lo), Taxicab(hi));
    const double e = 2 * (1e-7 * ext + 1e-12 * (mag + ext)) + 1e-300;
    lo = lo - Vec3{e, e, e};
    hi = hi + Vec3{e, e, e};
    return e;
#endif
}

// The distance between the segments p0-p1 and q0-q1, taken in this order,
// as the kernel's closest points of two segments find it (the interior case
// in closed form where the two are not all but parallel, and each end
// against the other segment), without the points: the least of the squared
// distances, rooted once, which is the least of the roots to the bit.
double SegmentDistance(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    double least = std::numeric_limits<double>::infinity();
    segment_pairs::ForEachCandidate(p0, p1, q0, q1, [&](Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        const double dd = Dot(d, d);
        if (dd < least) least = dd;
    });
    return std::sqrt(least);
}

} // namespace

SolidCapsule CapsuleOfShape(const ConvexShape& c) {
    if (!c.measurable()) return Unknown();
    if (c.kind() == ConvexShape::Kind::Cylinder) {
        // Every point of the section lies within its larger half-axis of
        // the axis.
        const double reach = c.radius() + c.allowance();
        return {c.axisStart(), c.axisEnd(), reach, SlackOf(c.axisStart(), c.axisEnd(), reach)};
    }
    const std::vector<Vec3>& v = c.vertices();
    if (v.empty()) return Unknown();
    // The axis between two corners far apart (the farthest from the first,
    // then the farthest from that), cut to the corners' span along it; the
    // reach the farthest corner from it. The distance to a segment is
    // convex, so no point of the hull lies farther than its corners.
    auto farthestFrom = [&](Vec3 o) {
        std::size_t best = 0;
        double far = -1;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Vec3 d = v[i] - o;
            const double dd = Dot(d, d);
            if (dd > far) {
                far = dd;
                best = i;
            }
        }
        return v[best];
    };
    const Vec3 A = v.size() > 1 ? farthestFrom(v[0]) : v[0];
    const Vec3 B = v.size() > 1 ? farthestFrom(A) : v[0];
    const double len = Length(B - A);
    double reach2 = 0;
    Vec3 a = A, b = A;
    if (len > 0) {
        const Vec3 u = (1.0 / len) * (B - A);
        double tmin = 0, tmax = 0;
        for (const Vec3& p : v) {
            const Vec3 r = p - A;
            const double t = Dot(r, u);
            tmin = std::min(tmin, t);
            tmax = std::max(tmax, t);
            const Vec3 off = r - t * u;
            reach2 = std::max(reach2, Dot(off, off));
        }
        a = A + tmin * u;
        b = A + tmax * u;
    } else {
        for (const Vec3& p : v) {
            const Vec3 off = p - A;
            reach2 = std::max(reach2, Dot(off, off));
        }
    }
    double reach = std::sqrt(reach2);
    // The corners' own rounding against the axis, then the allowance.
    reach += 1e-12 * (len + std::max(Largest(a), Largest(b))) + 1e-9 * reach;
    reach += c.allowance();
    if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(reach)) return Unknown();
    return {a, b, reach, SlackOf(a, b, reach)};
}

SolidCapsule CapsuleOfSegment(Vec3 a, Vec3 b, double widen) {
    if (!std::isfinite(widen) || !IsFinite(a) || !IsFinite(b)) return Unknown();
    return {a, b, widen, SlackOf(a, b, widen)};
}

double CapsuleGap(const SolidCapsule& x, const SolidCapsule& y) {
    const double gap = SegmentDistance(x.a, x.b, y.a, y.b) - x.reach - y.reach - x.slack - y.slack;
    if (std::isnan(gap)) return kNan;
    return gap > 0 ? gap : 0;
}

CapsuleSpan SpanOf(const SolidCapsule& c) {
    CapsuleSpan s;
    s.half = 0.5 * (c.b - c.a);
    s.middle = c.a + s.half;
    s.halfSquared = Dot(s.half, s.half);
    s.halfTaxicab = Taxicab(s.half);
    s.middleTaxicab = Taxicab(s.middle);
    return s;
}

double SpanGap(const SolidCapsule& x, const CapsuleSpan& sx, const SolidCapsule& y,
               const CapsuleSpan& sy) {
    // Along any direction each axis spans its middle give or take its
    // half's share along it, and every point of the solid lies within its
    // reach and slack of its axis: the gap of the two spans, less those, is
    // a lower bound of the solids' distance. The direction taken is the line
    // between the middles square to the longer axis, along which that axis
    // spans nothing; the spans are taken along it before it is made a unit,
    // and their gap divided by its length once. The rounding of the
    // middles, spans and direction is far below the hair taken off (in
    // which the middles' distance is taken no shorter than it is).
    const Vec3 &hx = sx.half, &hy = sy.half;
    const Vec3 d = sy.middle - sx.middle;
    const double between = Taxicab(d);
    const double less = x.reach + x.slack + y.reach + y.slack +
                        1e-9 * (between + sx.halfTaxicab + sy.halfTaxicab + x.reach + y.reach) +
                        1e-12 * (sx.middleTaxicab + sy.middleTaxicab);
    if (std::isnan(less)) return kNan;
    const double xx = sx.halfSquared, yy = sy.halfSquared;
    const Vec3 h = xx >= yy ? hx : hy;
    const double hh = xx >= yy ? xx : yy;
    if (!(hh > 0)) return 0;
    const Vec3 u = d - (Dot(d, h) / hh) * h;
    const double len = Length(u);
    if (!(len > 0)) return 0;
    const double spans = std::fabs(Dot(d, u)) - std::fabs(Dot(hx, u)) - std::fabs(Dot(hy, u));
    const double gap = spans / len - less;
    return gap > 0 ? gap : 0;
}

ShapeAim AimOf(const ConvexShape& c) {
    ShapeAim g;
    g.middle = 0.5 * (c.lower() + c.upper());
    g.axis = AxisOf(c, g.a, g.b);
    return g;
}

Vec3 CapsuleDirection(const SolidCapsule& x, const SolidCapsule& y) {
    // Any direction gives a lower bound: the point of each axis nearest the
    // other's, found by going back and forth twice, is near enough.
    auto nearestOn = [](Vec3 p, Vec3 a, Vec3 b) {
        const Vec3 ab = b - a;
        const double l2 = Dot(ab, ab);
        if (!(l2 > 0)) return a;
        return a + std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) * ab;
    };
    Vec3 onY = nearestOn(0.5 * (x.a + x.b), y.a, y.b);
    Vec3 onX = nearestOn(onY, x.a, x.b);
    onY = nearestOn(onX, y.a, y.b);
    onX = nearestOn(onY, x.a, x.b);
    const Vec3 d = onY - onX;
    const double len = Length(d);
    if (!(len > 0) || !std::isfinite(len)) return {};
    return (1.0 / len) * d;
}

double SeparationGap(const ConvexShape& x, const ShapeAim& aimX, const ConvexShape& y,
                     const ShapeAim& aimY, double enough, Vec3 first) {
    if (!x.measurable() || !y.measurable()) return 0;
    // Two directions only: where the planes square to the line between the
    // two axes, or to the one from x's axis to y's middle, fail to part the
    // solids far enough, those square to their faces seldom do, and trying
    // them all costs more than measuring the pair.
    double gap = 0;
    auto along = [&](Vec3 d) {
        if (d.x == 0 && d.y == 0 && d.z == 0) return false;
        const double g = GapAlong(x, y, d);
        if (g > gap) gap = g;
        return gap > enough;
    };
    if (along(first)) return gap;
    along(OutwardTo(aimX, aimY.middle));
    return gap;
}

double SeparationGap(const ConvexShape& x, const ShapeAim& aimX, const SolidCapsule& y,
                     double enough, Vec3 first) {
    if (!x.measurable() || !(y.reach >= 0)) return 0;
    // Every point of y lies within its reach and slack of its axis, so along
    // a unit direction no nearer than the axis's nearer end less those (the
    // slack also covers a direction a hair longer than a unit).
    const double around = y.reach + y.slack;
    double gap = 0;
    auto along = [&](Vec3 d) {
        if (d.x == 0 && d.y == 0 && d.z == 0) return false;
        const double g =
            std::min(Dot(d, y.a), Dot(d, y.b)) - around - Dot(d, x.Support(d)) - x.allowance();
        if (g > gap) gap = g;
        return gap > enough;
    };
    if (along(first)) return gap;
    along(OutwardTo(aimX, 0.5 * (y.a + y.b)));
    return gap;
}

// ---- the crane's solids ---------------------------------------------------------

void CraneShapes::Reset(const std::vector<ConvexShape>* parts,
                        const std::vector<PartSegment>* segments,
                        const std::vector<double>* partRadii,
                        const std::vector<double>* segmentRadii) {
    parts_ = parts;
    segments_ = segments;
    const std::size_t np = parts ? parts->size() : 0;
    const std::size_t ns = segments && !segments->empty() ? segments->size() - 1 : 0;
    const std::size_t n = np + ns;
    lo_.resize(n);
    hi_.resize(n);
    capsules_.resize(n);
    spans_.resize(n);
    capsuleMade_.assign(n, 0);
    aims_.resize(n);
    aimMade_.assign(n, 0);
    // The drawn radii: part k's at k of its list, segment m's (from 1) at m
    // of its own; 0 past a list's end.
    drawn_.assign(n, 0.0);
    if (partRadii) std::copy_n(partRadii->begin(), std::min(partRadii->size(), np), drawn_.begin());
    if (segmentRadii && segmentRadii->size() > 1)
        std::copy_n(segmentRadii->begin() + 1, std::min(segmentRadii->size() - 1, ns),
                    drawn_.begin() + static_cast<std::ptrdiff_t>(np));
    bulky_.assign(n, 0);
    // The crane's bounds, taken with the boxes; no numbers when a solid's
    // box is none, so that every solid of another crane is measured against
    // that solid.
    Vec3 lower{1e300, 1e300, 1e300}, upper{-1e300, -1e300, -1e300};
    bool solidsFinite = true;
    const auto bound = [&](const Vec3& l, const Vec3& h) {
        lower = Least(lower, l);
        upper = Greatest(upper, h);
    };
    Vec3* const lo = lo_.data();
    Vec3* const hi = hi_.data();
    for (std::size_t k = 0; k < np; ++k) {
        const ConvexShape& c = (*parts)[k];
        const Vec3 l = c.lower(), h = c.upper();
        lo[k] = l;
        hi[k] = h;
        bulky_[k] = c.kind() == ConvexShape::Kind::Polytope && c.dimension() >= 2;
        if (solidsFinite && !(IsFinite(l) && IsFinite(h))) solidsFinite = false;
        bound(l, h);
    }
    made_.assign(ns, 0);
    if (segmentSolids_.size() < ns) segmentSolids_.resize(ns);
    SolidCapsule* const capsules = capsules_.data() + np;
    const PartSegment* const ends = ns ? segments->data() + 1 : nullptr;
    for (std::size_t m = 0; m < ns; ++m) {
        // Until the capsule is made, its reach holds how far the box was
        // widened, which the capsule's reach is. The box is numbers where
        // that is one.
        Vec3 l, h;
        const double widened = SegmentBox(ends[m].a, ends[m].b, l, h);
        lo[np + m] = l;
        hi[np + m] = h;
        capsules[m].reach = widened;
        if (std::isnan(widened)) solidsFinite = false;
        bound(l, h);
    }
    lower_ = lower;
    upper_ = upper;
    if (!solidsFinite) lower_ = upper_ = {kNan, kNan, kNan};
    // Long solids stand in the tree as pieces of a tenth or so of the
    // crane's size, so that a long boom or hoist line is not near every
    // solid of another crane that its box is.
    const double size = Length(upper_ - lower_);
    const double piece = std::isfinite(size) ? size / 10 : 0;
    first_.resize(n + 1);
    // Every solid has one element at least; the room only grows, and what
    // lies past the count is not looked at.
    if (elo_.size() < n) {
        elo_.resize(n);
        ehi_.resize(n);
        owner_.resize(n);
    }
    elementCount_ = 0;
    piecesFinite_ = true;
    // A solid whose box is short is one piece (its capsule's axis is no
    // longer than the box's diagonal), its own box; its capsule is not
    // needed for that.
    const double shortest2 = 2.25 * piece * piece;
    for (std::size_t k = 0; k < n; ++k) {
        first_[k] = elementCount_;
        const Vec3 box = hi_[k] - lo_[k];
        if (piece > 0 && Dot(box, box) > shortest2) {
            AddElements(k, piece, n - k - 1);
            continue;
        }
        const std::size_t e = elementCount_++;
        elo_[e] = lo_[k];
        ehi_[e] = hi_[k];
        owner_[e] = static_cast<std::uint32_t>(k);
    }
    first_[n] = elementCount_;
    // A solid's one element is its box; only the pieces of long ones may
    // come out otherwise.
    tree_.Fit(elo_, ehi_, elementCount_, solidsFinite && piecesFinite_);
}

const ShapeAim& CraneShapes::MakeAim(std::size_t k) {
    aims_[k] = AimOf((*this)[k]);
    aimMade_[k] = 1;
    return aims_[k];
}

const SolidCapsule& CraneShapes::MakeCapsule(std::size_t k) {
    const std::size_t np = parts_ ? parts_->size() : 0;
    if (k < np) {
        capsules_[k] = CapsuleOfShape((*parts_)[k]);
    } else {
        const PartSegment& e = (*segments_)[k - np + 1];
        capsules_[k] = CapsuleOfSegment(ToVec(e.a), ToVec(e.b), capsules_[k].reach);
    }
    spans_[k] = SpanOf(capsules_[k]);
    capsuleMade_[k] = 1;
    return capsules_[k];
}

void CraneShapes::AddElements(std::size_t k, double pieceLength, std::size_t after) {
    constexpr int kMostPieces = 32;
    int pieces = 1;
    const Vec3 box = hi_[k] - lo_[k];
    const double box2 = Dot(box, box);
    const SolidCapsule* cap = &capsule(k);
    if (finite(k) && std::isfinite(cap->reach)) {
        const SolidCapsule& c = *cap;
        const double each = std::max(4 * c.reach, pieceLength);
        if (box2 > 2.25 * each * each) {
            const double len = Length(c.b - c.a);
            if (len > 1.5 * each)
                pieces = static_cast<int>(std::min<double>(kMostPieces, len / each));
        }
    }
    // Room for the pieces and for one element of each solid after k.
    const std::size_t room = elementCount_ + static_cast<std::size_t>(pieces) + after;
    if (elo_.size() < room) {
        elo_.resize(room);
        ehi_.resize(room);
        owner_.resize(room);
    }
    if (pieces <= 1) {
        const std::size_t e = elementCount_++;
        elo_[e] = lo_[k];
        ehi_[e] = hi_[k];
        owner_[e] = static_cast<std::uint32_t>(k);
        return;
    }
    // Each piece of the axis widened by the reach (and its slack), cut to
    // the solid's own box: together they hold the solid.
    const SolidCapsule& c = *cap;
    const double grow = c.reach + c.slack + 1e-9 * (Taxicab(c.b - c.a) + c.reach);
    const Vec3 g{grow, grow, grow};
    const Vec3 d = c.b - c.a;
    Vec3 from = c.a;
    for (int p = 1; p <= pieces; ++p) {
        const Vec3 to = p == pieces ? c.b : c.a + (static_cast<double>(p) / pieces) * d;
        const Vec3 l = Least(from, to) - g;
        const Vec3 h = Greatest(from, to) + g;
        const std::size_t e = elementCount_++;
        elo_[e] = Greatest(l, lo_[k]);
        ehi_[e] = Least(h, hi_[k]);
        if (!IsFinite(elo_[e]) || !IsFinite(ehi_[e])) piecesFinite_ = false;
        owner_[e] = static_cast<std::uint32_t>(k);
        from = to;
    }
}

const ConvexShape& CraneShapes::Make(std::size_t m) {
    const PartSegment& e = (*segments_)[m + 1];
    ConvexShape::SegmentInto(ToVec(e.a), ToVec(e.b), segmentSolids_[m]);
    made_[m] = 1;
    return segmentSolids_[m];
}

// ---- the tree -------------------------------------------------------------------

void SolidBoxTree::Fit(const std::vector<Vec3>& lo, const std::vector<Vec3>& hi, std::size_t n,
                       bool allFinite) {
    lo_ = &lo;
    hi_ = &hi;
    bool keep = n == builtFor_;
    std::size_t loose = 0;
    for (std::size_t e = 0; keep && !allFinite && e < n; ++e)
        if (!(IsFinite(lo[e]) && IsFinite(hi[e]))) {
            // Kept only where the same elements stay out of the tree.
            keep = loose < loose_.size() && loose_[loose] == e;
            ++loose;
        }
    if (keep && loose == loose_.size()) {
        Refit();
        return;
    }
    // Only a first build takes the time to weigh its cuts; a tree whose
    // elements changed in number is likely to change again soon.
    const bool bySurface = builtFor_ == static_cast<std::size_t>(-1);
    builtFor_ = n;
    order_.clear();
    loose_.clear();
    nodes_.clear();
    for (std::size_t e = 0; e < n; ++e)
        (IsFinite(lo[e]) && IsFinite(hi[e]) ? order_ : loose_).push_back(e);
    // Each element's box centre (twice over), for the cuts.
    centres_.resize(n);
    for (std::size_t e = 0; e < n; ++e)
        centres_[e] = lo[e] + hi[e];
    if (!order_.empty()) Build(0, order_.size(), bySurface);
}

void SolidBoxTree::Refit() {
    // Children come after their parent, so from the last node back every
    // node's children are done before it.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& n = nodes_[i];
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        auto take = [&](const Vec3& l, const Vec3& h) {
            lo = Least(lo, l);
            hi = Greatest(hi, h);
        };
        if (n.count > 0) {
            for (std::size_t k = n.first; k < n.first + n.count; ++k)
                take((*lo_)[order_[k]], (*hi_)[order_[k]]);
        } else {
            take(nodes_[n.left].lo, nodes_[n.left].hi);
            take(nodes_[n.right].lo, nodes_[n.right].hi);
        }
        n.lo = lo;
        n.hi = hi;
    }
}

std::size_t SolidBoxTree::Build(std::size_t first, std::size_t end, bool bySurface, int level) {
    const std::size_t at = nodes_.size();
    nodes_.push_back({});
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t k = first; k < end; ++k) {
        const Vec3 &l = (*lo_)[order_[k]], &h = (*hi_)[order_[k]];
        lo = Least(lo, l);
        hi = Greatest(hi, h);
    }
    nodes_[at].lo = lo;
    nodes_[at].hi = hi;
    // Leaves at a few elements, or where the stack of Near would run out.
    if (end - first <= kLeaf || level >= 30) {
        nodes_[at].first = first;
        nodes_[at].count = end - first;
        return at;
    }
    const std::size_t mid =
        bySurface ? CutBySurface(first, end) : CutByCentres(first, end, hi - lo);
    const std::size_t left = Build(first, mid, bySurface, level + 1);
    const std::size_t right = Build(mid, end, bySurface, level + 1);
    nodes_[at].left = left;
    nodes_[at].right = right;
    return at;
}

std::size_t SolidBoxTree::CutByCentres(std::size_t first, std::size_t end, Vec3 size) {
    // Halved along the box's longest side, by the elements' box centres.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    const auto centre = [&](std::size_t k) {
        const Vec3& m = centres_[k];
        return axis == 0 ? m.x : (axis == 1 ? m.y : m.z);
    };
    const std::size_t mid = first + (end - first) / 2;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(first),
                     order_.begin() + static_cast<std::ptrdiff_t>(mid),
                     order_.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) { return centre(a) < centre(b); });
    return mid;
}

std::size_t SolidBoxTree::CutBySurface(std::size_t first, std::size_t end) {
    // Cut in two where the halves' boxes, each weighed by how many elements
    // it holds, have the least surface: small tight halves leave the least
    // to walk, as a pair of boxes is passed over on its gap. The cuts tried
    // lie between even bins of the elements' box centres along each axis.
    constexpr int kBins = 16;
    Vec3 cLo{1e300, 1e300, 1e300}, cHi{-1e300, -1e300, -1e300};
    for (std::size_t k = first; k < end; ++k) {
        const Vec3& m = centres_[order_[k]];
        cLo = {std::min(cLo.x, m.x), std::min(cLo.y, m.y), std::min(cLo.z, m.z)};
        cHi = {std::max(cHi.x, m.x), std::max(cHi.y, m.y), std::max(cHi.z, m.z)};
    }
    const auto along = [](const Vec3& v, int axis) {
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    const Vec3 span = cHi - cLo;
    const double spans[3] = {span.x, span.y, span.z};
    const double froms[3] = {cLo.x, cLo.y, cLo.z};
    double perSpan[3];
    for (int axis = 0; axis < 3; ++axis)
        perSpan[axis] = spans[axis] > 0 ? kBins / spans[axis] : 0.0;
    const auto binOf = [&](std::size_t e, int axis) {
        // (At or past the end, or no number where the span is a hair, the
        // last bin.)
        const double at = (along(centres_[e], axis) - froms[axis]) * perSpan[axis];
        return at < kBins - 1 ? static_cast<int>(at) : kBins - 1;
    };
    const auto surface = [](const Vec3& l, const Vec3& h) {
        const Vec3 d = h - l;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    };
    struct Bin {
        std::size_t count = 0;
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        void Take(const Vec3& l, const Vec3& h, std::size_t n) {
            count += n;
            lo = Least(lo, l);
            hi = Greatest(hi, h);
        }
    };
    Bin bins[3][kBins];
    for (std::size_t k = first; k < end; ++k) {
        const std::size_t e = order_[k];
        const Vec3 &l = (*lo_)[e], &h = (*hi_)[e];
        for (int axis = 0; axis < 3; ++axis)
            bins[axis][binOf(e, axis)].Take(l, h, 1);
    }
    double least = std::numeric_limits<double>::infinity();
    int cutAxis = -1, cutBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (!(spans[axis] > 0)) continue;
        // The cost of the bins from each one on, then of those before it.
        double after[kBins];
        Bin right;
        for (int i = kBins - 1; i > 0; --i) {
            const Bin& b = bins[axis][i];
            if (b.count) right.Take(b.lo, b.hi, b.count);
            after[i] =
                right.count ? surface(right.lo, right.hi) * static_cast<double>(right.count) : 0.0;
        }
        Bin left;
        for (int i = 0; i + 1 < kBins; ++i) {
            const Bin& b = bins[axis][i];
            if (b.count) left.Take(b.lo, b.hi, b.count);
            if (left.count == 0 || left.count == end - first) continue;
            const double cost =
                surface(left.lo, left.hi) * static_cast<double>(left.count) + after[i + 1];
            if (cost < least) {
                least = cost;
                cutAxis = axis;
                cutBin = i;
            }
        }
    }
    std::size_t mid = first + (end - first) / 2;
    if (cutAxis >= 0) {
        mid = static_cast<std::size_t>(
            std::partition(order_.begin() + static_cast<std::ptrdiff_t>(first),
                           order_.begin() + static_cast<std::ptrdiff_t>(end),
                           [&](std::size_t e) { return binOf(e, cutAxis) <= cutBin; }) -
            order_.begin());
    }
    // (Where every centre lies at one point, halved as they come.)
    return mid;
}

} // namespace veltrano
