#pragma once
// One crane's solids as the crane-to-crane test takes them: its parts and
// load as kept, then its recorded segments, with what bounds their distance
// to another crane's solids cheaply: each solid's box, a capsule about it
// (a segment and a reach) and, for long ones, the boxes of the capsule's
// pieces; and a tree of those boxes for finding the solids near another.
//
// Every bound here is a lower bound of what MeasureShapes gives for the two
// solids: a pair is passed over on a bound only where measuring it could
// not have changed the answer.
#include "collision/clearance_kernel.h"
#include "collision/collision_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veltrano {

// Every point of a solid, its allowance included, lies within `reach` of the
// segment a-b; `slack` covers what rounding may make of a distance between
// two such segments. reach is no number where the solid cannot be measured.
struct SolidCapsule {
    Vec3 a, b;
    double reach = 0;
    double slack = 0;
};

SolidCapsule CapsuleOfShape(const ConvexShape& c);
// The capsule of the solid ConvexShape::Segment makes of a-b, whose box is
// lo-hi widened by `widen` on every side.
SolidCapsule CapsuleOfSegment(Vec3 a, Vec3 b, double widen);
// A lower bound of the distance between the solids of the two capsules;
// no number where either is unknown, 0 at least.
double CapsuleGap(const SolidCapsule& x, const SolidCapsule& y);
// What SpanGap takes of one capsule, worked out once for all its pairs: half
// its axis, the axis's middle, and their sizes.
struct CapsuleSpan {
    Vec3 half, middle;
    double halfSquared = 0, halfTaxicab = 0, middleTaxicab = 0;
};
CapsuleSpan SpanOf(const SolidCapsule& c);
// A looser lower bound, for a fraction of CapsuleGap's work: how far apart
// the two capsules lie across planes square to one direction; sx and sy are
// their spans.
double SpanGap(const SolidCapsule& x, const CapsuleSpan& sx, const SolidCapsule& y,
               const CapsuleSpan& sy);

// What the directions of separation are aimed from: the shape's box middle
// and its axis (a cylinder's, or a segment's or point's own), if it has one.
struct ShapeAim {
    Vec3 middle;
    bool axis = false;
    Vec3 a, b;
};
ShapeAim AimOf(const ConvexShape& c);

// A lower bound of the distance between two measurable shapes from the
// planes square to two directions, the first that exceeds `enough` given at
// once; 0 where they tell nothing. `first`, a unit direction from x towards
// y (or zero for none), is tried before the one from x's axis (or its box's
// middle) towards y's box middle.
double SeparationGap(const ConvexShape& x, const ShapeAim& aimX, const ConvexShape& y,
                     const ShapeAim& aimY, double enough, Vec3 first = {});
// The same for a shape and the capsule of another, taken for its solid (so
// that a segment's solid need not be made, nor a cylinder's curve followed).
double SeparationGap(const ConvexShape& x, const ShapeAim& aimX, const SolidCapsule& y,
                     double enough, Vec3 first = {});
// A unit direction from the axis of x towards that of y, between points
// near their closest; zero where there is none.
Vec3 CapsuleDirection(const SolidCapsule& x, const SolidCapsule& y);

// The larger of 0, a and b; a NaN counts for nothing.
[[gnu::always_inline]] inline double GapOver(double a, double b) {
    double g = 0.0;
    if (g < a) g = a;
    if (g < b) g = b;
    return g;
}

// Per axis std::min(a, b) and std::max(a, b) (b where it is less, or
// greater; else a, also where either is no number), x and y side by side.
[[gnu::always_inline]] inline Vec3 Least(const Vec3& a, const Vec3& b) {
#if defined(__SSE2__)
    Vec3 r;
    _mm_storeu_pd(&r.x, _mm_min_pd(_mm_loadu_pd(&b.x), _mm_loadu_pd(&a.x)));
    r.z = std::min(a.z, b.z);
    return r;
#else
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
#endif
}
[[gnu::always_inline]] inline Vec3 Greatest(const Vec3& a, const Vec3& b) {
#if defined(__SSE2__)
    Vec3 r;
    _mm_storeu_pd(&r.x, _mm_max_pd(_mm_loadu_pd(&b.x), _mm_loadu_pd(&a.x)));
    r.z = std::max(a.z, b.z);
    return r;
#else
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
#endif
}

// The square of the gap between two boxes, per axis, without the root.
[[gnu::always_inline]] inline double BoxGapSquared(const Vec3& la, const Vec3& ua, const Vec3& lb,
                                                   const Vec3& ub) {
#if defined(__SSE2__)
    // The same sums, x and y side by side: max(p, g) is p where p > g,
    // else g (a NaN p too), as GapOver takes them; the squares are added
    // in the same order.
    const __m128d zero = _mm_setzero_pd();
    const __m128d p = _mm_sub_pd(_mm_loadu_pd(&lb.x), _mm_loadu_pd(&ua.x));
    const __m128d q = _mm_sub_pd(_mm_loadu_pd(&la.x), _mm_loadu_pd(&ub.x));
    const __m128d g = _mm_max_pd(q, _mm_max_pd(p, zero));
    const __m128d g2 = _mm_mul_pd(g, g);
    const double dz = GapOver(lb.z - ua.z, la.z - ub.z);
    return (_mm_cvtsd_f64(g2) + _mm_cvtsd_f64(_mm_unpackhi_pd(g2, g2))) + dz * dz;
#else
    const double dx = GapOver(lb.x - ua.x, la.x - ub.x);
    const double dy = GapOver(lb.y - ua.y, la.y - ub.y);
    const double dz = GapOver(lb.z - ua.z, la.z - ub.z);
    return dx * dx + dy * dy + dz * dz;
#endif
}

// A tree of element boxes, for finding those near another box, or the
// pairs of two trees' elements near each other, without going through them
// all. Elements whose boxes are not numbers stay out of the tree and are
// always given.
class SolidBoxTree {
public:
    // Built afresh for the first n boxes of lo-hi (kept by the caller, who
    // keeps them alive while the tree is used); or, where the boxes are as
    // many, and the same of them no numbers, as the tree was built for, the
    // tree kept and its boxes taken anew (a crane moves as one piece, so its groups stay
    // close together). `allFinite` tells that every box is numbers, which
    // is then not looked at again.
    void Fit(const std::vector<Vec3>& lo, const std::vector<Vec3>& hi, std::size_t n,
             bool allFinite = false);

    // Calls visit(e) for every element e whose box may lie within the reach
    // of the box lo-hi: every one whose box gap, squared, is not above
    // reach2() at the time, and some beyond. reach2() may fall between calls.
    template <class Reach, class Visit>
    void Near(const Vec3& lo, const Vec3& hi, Reach reach2, Visit visit) const {
        for (std::size_t e : loose_)
            visit(e);
        if (nodes_.empty()) return;
        std::size_t stack[64];
        std::size_t depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& n = nodes_[stack[--depth]];
            if (BoxGapSquared(lo, hi, n.lo, n.hi) > reach2()) continue;
            if (n.count > 0) {
                for (std::size_t k = n.first; k < n.first + n.count; ++k) {
                    const std::size_t e = order_[k];
                    if (BoxGapSquared(lo, hi, (*lo_)[e], (*hi_)[e]) > reach2()) continue;
                    visit(e);
                }
                continue;
            }
            stack[depth++] = n.right;
            stack[depth++] = n.left;
        }
    }

    // Calls visit(e, f) for every element e of x and f of y whose boxes may
    // lie within the reach of each other, as Near does, going down both
    // trees at once, the nearer pair of halves first.
    template <class Reach, class Visit>
    static void NearPairs(const SolidBoxTree& x, const SolidBoxTree& y, Reach reach2, Visit visit) {
        // An element out of a tree may lie anywhere: it meets every element
        // of the other crane.
        auto everyOf = [](const SolidBoxTree& t, auto&& take) {
            for (std::size_t e : t.order_)
                take(e);
            for (std::size_t e : t.loose_)
                take(e);
        };
        for (std::size_t e : x.loose_)
            everyOf(y, [&](std::size_t f) { visit(e, f); });
        for (std::size_t f : y.loose_)
            for (std::size_t e : x.order_)
                visit(e, f);
        if (x.nodes_.empty() || y.nodes_.empty()) return;
        struct Step {
            std::size_t a, b;
            double gap;
        };
        // Each step with the squared gap of its two boxes, worked out once
        // when it is pushed and compared with the reach when it is taken.
        Step stack[160];
        std::size_t depth = 0;
        stack[depth++] = {
            0, 0, BoxGapSquared(x.nodes_[0].lo, x.nodes_[0].hi, y.nodes_[0].lo, y.nodes_[0].hi)};
        while (depth > 0) {
            const Step s = stack[--depth];
            if (s.gap > reach2()) continue;
            const Node &na = x.nodes_[s.a], &nb = y.nodes_[s.b];
            if (na.count > 0 && nb.count > 0) {
                // The elements of each leaf within reach of the other leaf's
                // box, then the pairs of those (a leaf too big for the room
                // takes every element of b).
                std::size_t near[kNearRoom];
                std::size_t nearCount = 0;
                const bool sift = nb.count <= kNearRoom;
                // The box of b's elements taken: an element of a beyond the
                // reach of it is beyond that of each of them.
                Vec3 nearLo = nb.lo, nearHi = nb.hi;
                if (sift) {
                    nearLo = {1e300, 1e300, 1e300};
                    nearHi = {-1e300, -1e300, -1e300};
                    for (std::size_t k = nb.first; k < nb.first + nb.count; ++k) {
                        const std::size_t f = y.order_[k];
                        const Vec3 &fl = (*y.lo_)[f], &fh = (*y.hi_)[f];
                        if (BoxGapSquared(na.lo, na.hi, fl, fh) > reach2()) continue;
                        near[nearCount++] = f;
                        nearLo = Least(nearLo, fl);
                        nearHi = Greatest(nearHi, fh);
                    }
                    if (nearCount == 0) continue;
                }
                for (std::size_t i = na.first; i < na.first + na.count; ++i) {
                    const std::size_t e = x.order_[i];
                    const Vec3 &el = (*x.lo_)[e], &eh = (*x.hi_)[e];
                    if (BoxGapSquared(el, eh, nearLo, nearHi) > reach2()) continue;
                    // One element taken: its box is the one just tried.
                    if (nearCount == 1) {
                        visit(e, near[0]);
                        continue;
                    }
                    const std::size_t end = sift ? nearCount : nb.count;
                    for (std::size_t k = 0; k < end; ++k) {
                        const std::size_t f = sift ? near[k] : y.order_[nb.first + k];
                        if (BoxGapSquared(el, eh, (*y.lo_)[f], (*y.hi_)[f]) > reach2()) continue;
                        visit(e, f);
                    }
                }
                continue;
            }
            // The side to halve: the one not yet a leaf, or the larger box.
            const bool halveA = nb.count > 0 || (na.count == 0 && Extent(na) >= Extent(nb));
            const auto stepOf = [&](std::size_t a, std::size_t b) {
                const Node &p = x.nodes_[a], &q = y.nodes_[b];
                return Step{a, b, BoxGapSquared(p.lo, p.hi, q.lo, q.hi)};
            };
            Step near = halveA ? stepOf(na.left, s.b) : stepOf(s.a, nb.left);
            Step far = halveA ? stepOf(na.right, s.b) : stepOf(s.a, nb.right);
            if (far.gap < near.gap) std::swap(near, far);
            // A step already beyond the reach stays beyond it (the reach
            // only falls): it is not pushed.
            const double reach = reach2();
            if (!(far.gap > reach)) stack[depth++] = far;
            if (!(near.gap > reach)) stack[depth++] = near;
        }
    }

private:
    struct Node {
        Vec3 lo, hi;
        std::size_t first = 0, count = 0; // a leaf's elements in order_
        std::size_t left = 0, right = 0;
    };
    static constexpr std::size_t kLeaf = 16;
    static constexpr std::size_t kNearRoom = 4 * kLeaf;
    static double Extent(const Node& n) {
        const Vec3 d = n.hi - n.lo;
        return d.x + d.y + d.z;
    }
    // Cut where the halves' weighed surface is least (`bySurface`), or
    // halved by the centres along the longest side: a tenth of the work, for
    // a tree built again because its elements changed in number, as while a
    // boom is lengthened redraw by redraw.
    std::size_t Build(std::size_t first, std::size_t end, bool bySurface, int level = 0);
    // Where to cut the elements first..end of order_ in two, putting those
    // before the cut first: by their centres along the longest side of
    // their box (`size`), or where the halves' weighed surface is least.
    std::size_t CutByCentres(std::size_t first, std::size_t end, Vec3 size);
    std::size_t CutBySurface(std::size_t first, std::size_t end);
    void Refit();

    const std::vector<Vec3>*lo_ = nullptr, *hi_ = nullptr; // each element's box
    std::vector<std::size_t> order_, loose_;
    std::vector<Node> nodes_;
    std::vector<Vec3> centres_; // each element's box centre, twice over, for a build
    std::size_t builtFor_ = static_cast<std::size_t>(-1);
};

// One crane's solids: its parts and load as kept, then its recorded
// segments. A segment is made a solid only when a pair first needs it; until
// then its box, widened by more than the hair the solid made of it may lie
// beyond its ends, and its capsule stand in for the solid's.
class CraneShapes {
public:
    // Takes the crane's solids afresh, in the room the last ones left; the
    // drawn surface of part k stands (*partRadii)[k] feet out from it, that
    // of segment m (*segmentRadii)[m] (0 where none is given).
    void Reset(const std::vector<ConvexShape>* parts, const std::vector<PartSegment>* segments,
               const std::vector<double>* partRadii = nullptr,
               const std::vector<double>* segmentRadii = nullptr);
    // The same solids, now kept in `parts` and `segments`.
    void Repoint(const std::vector<ConvexShape>* parts, const std::vector<PartSegment>* segments) {
        parts_ = parts;
        segments_ = segments;
    }

    std::size_t size() const { return lo_.size(); }
    // The crane's bounds; no numbers when a solid's box is none.
    const Vec3& lower() const { return lower_; }
    const Vec3& upper() const { return upper_; }
    const Vec3& lower(std::size_t k) const { return lo_[k]; }
    const Vec3& upper(std::size_t k) const { return hi_[k]; }
    bool finite(std::size_t k) const {
        const Vec3 &l = lo_[k], &h = hi_[k];
        return std::isfinite(l.x) && std::isfinite(l.y) && std::isfinite(l.z) &&
               std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.z);
    }
    // Solid k's capsule, worked out when first asked for.
    [[gnu::always_inline]] const SolidCapsule& capsule(std::size_t k) {
        return capsuleMade_[k] ? capsules_[k] : MakeCapsule(k);
    }
    // Its span, once the capsule is made.
    const CapsuleSpan& span(std::size_t k) const { return spans_[k]; }
    // How far solid k's drawn surface stands out from it (feet).
    double drawnRadius(std::size_t k) const { return drawn_[k]; }
    // Whether the capsule may lie well wide of the solid: a polytope with
    // faces, whose corners stand off its axis.
    bool bulky(std::size_t k) const { return bulky_[k] != 0; }

    // The boxes standing in for solid k: its own, or for a long solid the
    // pieces of its capsule, each cut to its own box. Element e's boxes and
    // its solid.
    std::size_t elements() const { return elementCount_; }
    std::size_t firstElement(std::size_t k) const { return first_[k]; }
    std::size_t endElement(std::size_t k) const { return first_[k + 1]; }
    const Vec3& elementLower(std::size_t e) const { return elo_[e]; }
    const Vec3& elementUpper(std::size_t e) const { return ehi_[e]; }
    std::uint32_t owner(std::size_t e) const { return owner_[e]; }
    // The tree of the elements' boxes.
    const SolidBoxTree& tree() const { return tree_; }

    // Where solid k's directions of separation are aimed from, worked out
    // when first asked for.
    const ShapeAim& aim(std::size_t k) { return aimMade_[k] ? aims_[k] : MakeAim(k); }
    [[gnu::always_inline]] const ConvexShape& operator[](std::size_t k) {
        const std::size_t np = parts_ ? parts_->size() : 0;
        if (k < np) return (*parts_)[k];
        return made_[k - np] ? segmentSolids_[k - np] : Make(k - np);
    }

private:
    const ConvexShape& Make(std::size_t m);
    const SolidCapsule& MakeCapsule(std::size_t k);
    const ShapeAim& MakeAim(std::size_t k);
    // The elements of solid k, whose box is long for pieces of that length,
    // with room left for one element of each of the `after` solids after it.
    void AddElements(std::size_t k, double pieceLength, std::size_t after);
    const std::vector<ConvexShape>* parts_ = nullptr;
    const std::vector<PartSegment>* segments_ = nullptr;
    std::vector<Vec3> lo_, hi_;
    std::vector<SolidCapsule> capsules_;
    std::vector<CapsuleSpan> spans_;
    std::vector<char> capsuleMade_;
    std::vector<double> drawn_;
    std::vector<char> bulky_;
    std::vector<ConvexShape> segmentSolids_;
    std::vector<char> made_;
    std::vector<ShapeAim> aims_;
    std::vector<char> aimMade_;
    std::vector<std::size_t> first_;
    std::vector<Vec3> elo_, ehi_;
    std::vector<std::uint32_t> owner_;
    std::size_t elementCount_ = 0;
    bool piecesFinite_ = true;
    SolidBoxTree tree_;
    Vec3 lower_, upper_;
};

} // namespace veltrano
