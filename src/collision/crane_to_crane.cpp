#include "collision/crane_to_crane.h"

#include "collision/clearance_texts.h"
#include "scene/canvas_texts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace veltrano {

namespace {

Vec3 V(const Point4& p) {
    return {p.x, p.y, p.z};
}

Point4 P(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

// The edges a solid is drawn by when it collides.
void DrawCollidingSolid(const CollisionState& s, const MeasureInputs& in, const ConvexShape& c) {
    if (c.kind() == ConvexShape::Kind::Cylinder) {
        DrawCollidingPart(s, in, P(c.axisStart()), P(c.axisEnd()));
        return;
    }
    const auto& v = c.vertices();
    for (const auto& e : c.edges())
        DrawCollidingPart(s, in, P(v[static_cast<std::size_t>(e[0])]),
                          P(v[static_cast<std::size_t>(e[1])]));
}

struct Line {
    Point4 a, b;
};

void DrawCraneLine(CollisionState& s, const MeasureInputs& in, const CraneToCraneInputs& c,
                   const Line& l, float best, bool label) {
    DrawingTarget* t = in.target;
    Point4 a = l.a, b = l.b;
    SiteToView(a, in.view);
    SiteToView(b, in.view);
    AddClearanceLine(s, in.view, a, b, c.LineColour, best, label);
    if (!t) return;
    const float saved = t->DrawWidth;
    t->DrawWidth = 2;
    const bool elevation = in.view.ViewMode == kElevationView;
    const double y1 = elevation ? a.y : a.z, y2 = elevation ? b.y : b.z;
    t->Line(a.x, y1, b.x, y2, c.LineColour);
    if (label)
        DrawClippedText(t, ClearanceLabel(best, c.Metric), static_cast<float>((a.x + b.x) / 2),
                        static_cast<float>((y1 + y2) / 2), 0);
    t->DrawWidth = saved;
}

// The axis of a cylinder, or a segment's (or point's) own ends, and how far
// the shape reaches beyond it: every point of a cylinder lies within its
// larger half-axis of its axis. False for any other shape.
bool AxisOf(const ConvexShape& c, Vec3& a, Vec3& b, double& reach) {
    if (c.kind() == ConvexShape::Kind::Cylinder) {
        a = c.axisStart();
        b = c.axisEnd();
        reach = c.radius() + c.allowance();
        return true;
    }
    if (c.dimension() > 1) return false;
    const auto& v = c.vertices();
    a = v[0];
    b = v[v.size() > 1 ? 1 : 0];
    reach = c.allowance();
    return true;
}

// A lower bound of the distance between a cylinder and a segment or another
// cylinder, from their axes, cheap beside the search a cylinder is measured
// by; 0 where it tells nothing (either shape is no cylinder or segment, or
// not measurable).
double AxisGap(const ConvexShape& x, const ConvexShape& y) {
    if (x.kind() != ConvexShape::Kind::Cylinder && y.kind() != ConvexShape::Kind::Cylinder)
        return 0;
    if (!x.measurable() || !y.measurable()) return 0;
    Vec3 xa, xb, ya, yb;
    double rx = 0, ry = 0;
    if (!AxisOf(x, xa, xb, rx) || !AxisOf(y, ya, yb, ry)) return 0;
    const double gap = ClosestPointsOfSegments(xa, xb, ya, yb).distance - rx - ry;
    return gap > 0 ? gap : 0;
}

// How far apart the two shapes lie across planes square to the unit d: the
// least of d . p over b less the most of d . p over a, each shape taken with
// its allowance. Every point of one is at least that far from every point of
// the other, so it is a lower bound of their distance whichever d is taken.
double GapAlong(const ConvexShape& a, const ConvexShape& b, Vec3 d) {
    return Dot(d, b.Support(Vec3{} - d)) - Dot(d, a.Support(d)) - a.allowance() - b.allowance();
}

Vec3 Middle(const ConvexShape& c) {
    return 0.5 * (c.lower() + c.upper());
}

// What the directions of separation are aimed from: the shape's box middle
// and its axis (a cylinder's, or a segment's or point's own), if it has one;
// worked out once a solid for all its pairs.
struct ShapeAim {
    Vec3 middle;
    bool axis = false;
    Vec3 a, b;
};

ShapeAim AimOf(const ConvexShape& c) {
    ShapeAim g;
    g.middle = Middle(c);
    double reach = 0;
    g.axis = AxisOf(c, g.a, g.b, reach);
    return g;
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

// A lower bound of the distance between two measurable shapes, much closer
// than their boxes' gap for long or slanting parts and cheap beside
// measuring them: the widest gap across the planes square to a few
// directions (each shape's axis or middle towards the other's middle, then
// the face normals of small solids), the first that exceeds `enough` given
// at once. 0 where it tells nothing.
double SeparationGap(const ConvexShape& x, const ShapeAim& aimX, const ConvexShape& y,
                     const ShapeAim& aimY, double enough) {
    if (!x.measurable() || !y.measurable()) return 0;
    constexpr std::size_t kMostFaces = 8;
    double gap = 0;
    auto along = [&](Vec3 d) {
        if (d.x == 0 && d.y == 0 && d.z == 0) return false;
        const double g = GapAlong(x, y, d);
        if (g > gap) gap = g;
        return gap > enough;
    };
    if (along(OutwardTo(aimX, aimY.middle))) return gap;
    if (along(Vec3{} - OutwardTo(aimY, aimX.middle))) return gap;
    auto faces = [&](const ConvexShape& c, double sign) {
        if (c.kind() != ConvexShape::Kind::Polytope || c.faces().size() > kMostFaces) return false;
        for (const ConvexShape::Face& f : c.faces()) {
            if (along(sign * f.normal)) return true;
            // A flat polygon is met from either side.
            if (c.dimension() == 2 && along(-sign * f.normal)) return true;
        }
        return false;
    };
    if (!faces(x, 1.0)) faces(y, -1.0);
    return gap;
}

// The square of the gap between two boxes, per axis, without the root.
[[gnu::always_inline]] inline double BoxGapSquared(const Vec3& la, const Vec3& ua, const Vec3& lb,
                                                   const Vec3& ub) {
    const double dx = std::max({0.0, lb.x - ua.x, la.x - ub.x});
    const double dy = std::max({0.0, lb.y - ua.y, la.y - ub.y});
    const double dz = std::max({0.0, lb.z - ua.z, la.z - ub.z});
    return dx * dx + dy * dy + dz * dz;
}

// One crane's solids for the crane-to-crane test: its parts and load as
// kept, then its recorded segments. A segment is made a solid only when a
// pair first needs it; until then its box, widened by more than the hair
// the solid made of it may lie beyond its ends, stands in for the solid's.
class CraneShapes {
public:
    CraneShapes(const std::vector<ConvexShape>* parts, const std::vector<PartSegment>* segments)
        : parts_(parts), segments_(segments) {
        const std::size_t np = parts ? parts->size() : 0;
        const std::size_t ns = segments && !segments->empty() ? segments->size() - 1 : 0;
        lo_.reserve(np + ns);
        hi_.reserve(np + ns);
        for (std::size_t k = 0; k < np; ++k) {
            lo_.push_back((*parts)[k].lower());
            hi_.push_back((*parts)[k].upper());
        }
        made_.resize(ns);
        for (std::size_t m = 1; m <= ns; ++m) {
            const Vec3 a = V((*segments)[m].a), b = V((*segments)[m].b);
            Vec3 lo, hi;
            SegmentBox(a, b, lo, hi);
            lo_.push_back(lo);
            hi_.push_back(hi);
        }
        aims_.resize(np + ns);
        for (std::size_t k = 0; k < np; ++k)
            aims_[k] = AimOf((*parts)[k]);
        // The crane's bounds; no numbers when a solid's box is none, so
        // that every solid of another crane is measured against that solid.
        lower_ = {1e300, 1e300, 1e300};
        upper_ = {-1e300, -1e300, -1e300};
        for (std::size_t k = 0; k < size(); ++k) {
            if (!finite(k)) {
                const double nan = std::numeric_limits<double>::quiet_NaN();
                lower_ = upper_ = {nan, nan, nan};
                break;
            }
            const Vec3 &l = lo_[k], &h = hi_[k];
            lower_ = {std::min(lower_.x, l.x), std::min(lower_.y, l.y), std::min(lower_.z, l.z)};
            upper_ = {std::max(upper_.x, h.x), std::max(upper_.y, h.y), std::max(upper_.z, h.z)};
        }
    }
    const Vec3& lower() const { return lower_; }
    const Vec3& upper() const { return upper_; }
    // Where solid k's directions of separation are aimed from, once the
    // solid is made (taken through operator[]).
    const ShapeAim& aim(std::size_t k) const { return aims_[k]; }
    // The same solids, now kept in `parts` and `segments`.
    void Repoint(const std::vector<ConvexShape>* parts, const std::vector<PartSegment>* segments) {
        parts_ = parts;
        segments_ = segments;
    }
    std::size_t size() const { return lo_.size(); }
    const Vec3& lower(std::size_t k) const { return lo_[k]; }
    const Vec3& upper(std::size_t k) const { return hi_[k]; }
    bool finite(std::size_t k) const { return IsFinite(lo_[k]) && IsFinite(hi_[k]); }
    [[gnu::always_inline]] const ConvexShape& operator[](std::size_t k) {
        const std::size_t np = parts_ ? parts_->size() : 0;
        if (k < np) return (*parts_)[k];
        const std::optional<ConvexShape>& m = made_[k - np];
        return m ? *m : Make(k - np);
    }

private:
    [[gnu::noinline]] const ConvexShape& Make(std::size_t m) {
        const PartSegment& e = (*segments_)[m + 1];
        made_[m] = ConvexShape::Segment(V(e.a), V(e.b));
        aims_[(parts_ ? parts_->size() : 0) + m] = AimOf(*made_[m]);
        return *made_[m];
    }
    // A box holding the solid ConvexShape::Segment makes of a-b, its
    // allowance included; not numbers where that solid cannot be measured.
    static void SegmentBox(Vec3 a, Vec3 b, Vec3& lo, Vec3& hi) {
        constexpr double kFarthest = 1e100;
        auto inRange = [](Vec3 p) {
            return IsFinite(p) && std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest &&
                   std::fabs(p.z) <= kFarthest;
        };
        if (!inRange(a) || !inRange(b)) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            lo = hi = {nan, nan, nan};
            return;
        }
        lo = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        hi = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        // The made solid keeps its ends to within its hull tolerances (a
        // ten-millionth of its length and a hair of its distance from the
        // origin); twice that, and more, is added on every side.
        const double ext = Length(hi - lo), mag = std::max(Length(lo), Length(hi));
        const double e = 2 * (1e-7 * ext + 1e-12 * (mag + ext)) + 1e-300;
        lo = lo - Vec3{e, e, e};
        hi = hi + Vec3{e, e, e};
    }
    const std::vector<ConvexShape>* parts_;
    const std::vector<PartSegment>* segments_;
    std::vector<Vec3> lo_, hi_;
    std::vector<std::optional<ConvexShape>> made_;
    std::vector<ShapeAim> aims_;
    Vec3 lower_, upper_;
};

// One crane's solids in a tree of their boxes, for finding those within a
// reach of another solid without going through them all. Solids whose boxes
// are not numbers stay out of the tree and are always given.
class SolidBoxTree {
public:
    explicit SolidBoxTree(const CraneShapes& solids) {
        lo_.reserve(solids.size());
        hi_.reserve(solids.size());
        for (std::size_t k = 0; k < solids.size(); ++k) {
            lo_.push_back(solids.lower(k));
            hi_.push_back(solids.upper(k));
            (solids.finite(k) ? order_ : loose_).push_back(k);
        }
        if (!order_.empty()) Build(0, order_.size());
    }

    // Calls visit(k) for every solid k whose box may lie within the reach of
    // the box lo-hi: every one whose box gap, squared, is not above reach2()
    // at the time, and some beyond. reach2() may fall between calls.
    template <class Reach, class Visit>
    void Near(const Vec3& lo, const Vec3& hi, Reach reach2, Visit visit) const {
        for (std::size_t k : loose_)
            visit(k);
        if (nodes_.empty()) return;
        std::size_t stack[64];
        std::size_t depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& n = nodes_[stack[--depth]];
            if (BoxGapSquared(lo, hi, n.lo, n.hi) > reach2()) continue;
            if (n.count > 0) {
                for (std::size_t k = n.first; k < n.first + n.count; ++k) {
                    const std::size_t solid = order_[k];
                    if (BoxGapSquared(lo, hi, lo_[solid], hi_[solid]) > reach2()) continue;
                    visit(solid);
                }
                continue;
            }
            stack[depth++] = n.right;
            stack[depth++] = n.left;
        }
    }

private:
    struct Node {
        Vec3 lo, hi;
        std::size_t first = 0, count = 0; // a leaf's solids in order_
        std::size_t left = 0, right = 0;
    };
    static constexpr std::size_t kLeaf = 4;

    std::size_t Build(std::size_t first, std::size_t end, int level = 0) {
        const std::size_t at = nodes_.size();
        nodes_.push_back({});
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        for (std::size_t k = first; k < end; ++k) {
            const Vec3 &l = lo_[order_[k]], &h = hi_[order_[k]];
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y), std::min(lo.z, l.z)};
            hi = {std::max(hi.x, h.x), std::max(hi.y, h.y), std::max(hi.z, h.z)};
        }
        nodes_[at].lo = lo;
        nodes_[at].hi = hi;
        // Leaves at a few solids, or where the stack of Near would run out.
        if (end - first <= kLeaf || level >= 30) {
            nodes_[at].first = first;
            nodes_[at].count = end - first;
            return at;
        }
        // Halved along the box's longest side, by the solids' box centres.
        const Vec3 size = hi - lo;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        auto centre = [&](std::size_t k) {
            const Vec3 m = lo_[k] + hi_[k];
            return axis == 0 ? m.x : (axis == 1 ? m.y : m.z);
        };
        const std::size_t mid = first + (end - first) / 2;
        std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(first),
                         order_.begin() + static_cast<std::ptrdiff_t>(mid),
                         order_.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](std::size_t a, std::size_t b) { return centre(a) < centre(b); });
        const std::size_t left = Build(first, mid, level + 1);
        const std::size_t right = Build(mid, end, level + 1);
        nodes_[at].left = left;
        nodes_[at].right = right;
        return at;
    }

    std::vector<Vec3> lo_, hi_; // each solid's box
    std::vector<std::size_t> order_, loose_;
    std::vector<Node> nodes_;
};

// Each crane's solids as the test last made them (1-based), with the memo
// version of the solids they were made from.
struct KeptShapes {
    std::vector<std::unique_ptr<CraneShapes>> shapes;
    std::vector<std::unique_ptr<SolidBoxTree>> trees;
    std::vector<std::uint64_t> version;
};

const std::vector<ConvexShape>& PartSolidsOf(const CollisionState& s, int k) {
    static const std::vector<ConvexShape> none;
    const auto uk = static_cast<std::size_t>(k);
    return uk < s.CranePartSolids.size() ? s.CranePartSolids[uk] : none;
}

const std::vector<PartSegment>& PartSegmentsOf(const CollisionState& s, int k) {
    static const std::vector<PartSegment> none;
    const auto uk = static_cast<std::size_t>(k);
    return uk < s.CranePartSegments.size() ? s.CranePartSegments[uk] : none;
}

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(const Point4& a, const Point4& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

// For each crane 1..n, whether its solids and segments are, bit for bit,
// the ones the memo keeps for it.
std::vector<char> SameAsKept(const CollisionState& s, CranePairMemo& memo, int n) {
    const auto size = static_cast<std::size_t>(n) + 1;
    if (memo.Solids.size() < size) memo.Solids.resize(size);
    if (memo.Segments.size() < size) memo.Segments.resize(size);
    if (memo.Version.size() < size) memo.Version.resize(size, 0);
    std::vector<char> same(size, 0);
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        const std::vector<ConvexShape>& a = PartSolidsOf(s, k);
        const std::vector<ConvexShape>& b = memo.Solids[uk];
        const std::vector<PartSegment>& e = PartSegmentsOf(s, k);
        const std::vector<PartSegment>& f = memo.Segments[uk];
        bool equal = a.size() == b.size() && e.size() == f.size();
        for (std::size_t m = 0; equal && m < a.size(); ++m)
            equal = a[m].SameAs(b[m]);
        for (std::size_t m = 0; equal && m < e.size(); ++m)
            equal = SameBits(e[m].a, f[m].a) && SameBits(e[m].b, f[m].b);
        same[uk] = equal;
    }
    return same;
}

// The pair (i, j) as last measured, when both its cranes' solids are the
// ones it was measured from and the scale and clearance are the same; null
// otherwise.
const CranePairMemo::Pair* KeptPair(const CranePairMemo& memo, int i, int j,
                                    const std::vector<char>& same, double scale, float clearance,
                                    std::size_t sizeI, std::size_t sizeJ) {
    const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
    if (!same[ui] || !same[uj]) return nullptr;
    for (const CranePairMemo::Pair& p : memo.Pairs)
        if (p.i == i && p.j == j)
            return p.versionI == memo.Version[ui] && p.versionJ == memo.Version[uj] &&
                           std::bit_cast<std::uint64_t>(p.scale) ==
                               std::bit_cast<std::uint64_t>(scale) &&
                           SameBits(p.clearance, clearance) && p.hitI.size() == sizeI &&
                           p.hitJ.size() == sizeJ
                       ? &p
                       : nullptr;
    return nullptr;
}

// After every pair is measured: the solids of each crane that changed kept
// anew, and the pairs measured afresh kept with the solids they were
// measured from.
void Keep(const CollisionState& s, CranePairMemo& memo, int n, const std::vector<char>& same,
          std::vector<CranePairMemo::Pair> fresh) {
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (same[uk]) continue;
        memo.Solids[uk] = PartSolidsOf(s, k);
        memo.Segments[uk] = PartSegmentsOf(s, k);
        ++memo.Version[uk];
    }
    for (CranePairMemo::Pair& p : fresh) {
        p.versionI = memo.Version[static_cast<std::size_t>(p.i)];
        p.versionJ = memo.Version[static_cast<std::size_t>(p.j)];
        auto at =
            std::find_if(memo.Pairs.begin(), memo.Pairs.end(),
                         [&](const CranePairMemo::Pair& q) { return q.i == p.i && q.j == p.j; });
        if (at != memo.Pairs.end())
            *at = std::move(p);
        else
            memo.Pairs.push_back(std::move(p));
    }
}

// Whether solids whose bounds lie `bound` feet apart could still lower or
// tie the clearance `sofar`, or collide: unless the clearance of the bound
// (less a millionth) is above both. That clearance only grows with the
// bound, as a float, so the least float bound above both is found once for
// each `sofar` (by halving the floats' range) and each bound is compared
// with it: the same answer as working out the clearance of every bound.
class FarBound {
public:
    FarBound(float radius, float clearance) : radius_(radius), clearance_(clearance) {}
    bool CouldMatter(double bound, float sofar) {
        if (!known_ || !SameBits(sofar, for_)) Find(sofar);
        return !(static_cast<float>(bound * (1 - 1e-6)) >= least_);
    }

private:
    bool Far(float f, float sofar) const {
        const float c = ClearanceFromDistance(f, radius_);
        return c > sofar && c > clearance_;
    }
    void Find(float sofar) {
        known_ = true;
        for_ = sofar;
        // A bound below 0 has a clearance of 0, which is above neither
        // unless both are below 0: then every bound is far, and comparing
        // with the least of those at or above 0 only measures more.
        std::uint32_t lo = 0,
                      hi = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
        if (!Far(std::bit_cast<float>(hi), sofar)) {
            least_ = std::numeric_limits<float>::quiet_NaN(); // none: every bound matters
            return;
        }
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            if (Far(std::bit_cast<float>(mid), sofar))
                hi = mid;
            else
                lo = mid + 1;
        }
        least_ = std::bit_cast<float>(lo);
    }
    float radius_, clearance_;
    bool known_ = false;
    float for_ = 0;
    float least_ = 0;
};

// What one pair of cranes reads: its least clearance and the line that
// shows it, whether it collides, and which solids of each crane collide.
struct PairReading {
    float best = kNothingFound;
    Line line;
    bool collided = false;
    std::vector<char> hitI, hitJ;
    // The pair of solids the best was read from (none while nothing is
    // found); handed in, the pair that gave the best last time, measured
    // early as a likely near one.
    std::size_t bestM = kNoSolid, bestQ = kNoSolid;
    static constexpr std::size_t kNoSolid = static_cast<std::size_t>(-1);
};

// Measures the pair (si, sj) afresh into `reading`, whose hit marks are
// sized to the two cranes' solids; `treeJ` holds sj's solids.
void MeasurePair(CraneShapes& si, CraneShapes& sj, const SolidBoxTree& treeJ,
                 const MeasureInputs& in, PairReading& reading) {
    float& best = reading.best;
    Line& line = reading.line;
    bool& pairCollided = reading.collided;
    std::vector<char>& hitI = reading.hitI;
    std::vector<char>& hitJ = reading.hitJ;
    const double scale = in.view.DrawingScale;
    const float radius = 0.5f;
    // Whether solids whose bounds lie `bound` feet apart could still lower
    // or tie `sofar`, or collide.
    FarBound far(radius, in.CollisionClearance);
    const auto couldMatter = [&](double bound, float sofar) {
        return far.CouldMatter(bound, sofar);
    };
    // Every pair whose bounds lie near enough to lower or tie the
    // best clearance, or to collide, is measured; ties go to the
    // first pair in (m, q) order, as measuring every pair in that
    // order would give them. A solid's gap to the other crane's
    // bounds is at most its gap to any solid of it, so with the first
    // crane's solids taken in order of that gap, the first solid too
    // far ends the run; for each, the second crane's tree gives the
    // solids near enough.
    Vec3 loI, hiI, loJ, hiJ;
    loI = si.lower();
    hiI = si.upper();
    loJ = sj.lower();
    hiJ = sj.upper();
    struct Near {
        double gap; // feet
        std::size_t index;
    };
    std::vector<Near> nearI, nearJ;
    nearI.reserve(si.size());
    nearJ.reserve(sj.size());
    for (std::size_t m = 0; m < si.size(); ++m)
        nearI.push_back({BoundsGap(si.lower(m), si.upper(m), loJ, hiJ) * scale, m});
    for (std::size_t q = 0; q < sj.size(); ++q)
        nearJ.push_back({BoundsGap(sj.lower(q), sj.upper(q), loI, hiI) * scale, q});
    // A solid whose gap is no number (it cannot be measured) comes
    // first, so it is measured against every solid of the other
    // crane, as every pair measured would have it.
    const auto nearer = [](const Near& a, const Near& b) {
        const bool aNan = std::isnan(a.gap), bNan = std::isnan(b.gap);
        if (aNan != bNan) return aNan;
        if (!aNan && a.gap != b.gap) return a.gap < b.gap;
        return a.index < b.index;
    };
    if (!nearI.empty())
        std::iter_swap(nearI.begin(), std::min_element(nearI.begin(), nearI.end(), nearer));
    if (!nearJ.empty())
        std::iter_swap(nearJ.begin(), std::min_element(nearJ.begin(), nearJ.end(), nearer));
    const std::size_t hintM = reading.bestM, hintQ = reading.bestQ;
    std::size_t bestM = 0, bestQ = 0;
    const auto measure = [&](std::size_t m, std::size_t q) {
        const ClosestPair p = MeasureShapes(si[m], sj[q]);
        const float d = static_cast<float>(p.distance * scale);
        const float cl = ClearanceFromDistance(d, radius);
        if (cl < best ||
            (cl == best && best < kNothingFound && (m < bestM || (m == bestM && q < bestQ)))) {
            best = cl;
            bestM = m;
            bestQ = q;
            line = {P(p.onFirst), P(p.onSecond)};
        }
        if (cl <= in.CollisionClearance) {
            pairCollided = true;
            hitI[m] = hitJ[q] = 1;
        }
    };
    // The pair nearest the other crane first, for a small best early.
    const bool seeded = !nearI.empty() && !nearJ.empty();
    if (seeded) measure(nearI.front().index, nearJ.front().index);
    // A swinging crane moves little between redraws: the pair nearest last
    // time is likely near still, and measuring it early narrows the run
    // below. Measured again there, a pair reads the same, so the order
    // changes nothing but the work.
    if (hintM < si.size() && hintQ < sj.size()) measure(hintM, hintQ);
    // The run below takes the first crane's solids in order of their
    // gap and ends at the first too far for the best so far. The best
    // only falls, so a solid too far now is too far then, and so are
    // all after it: those are dropped before the order is made, which
    // leaves the run the same.
    if (!nearI.empty()) {
        const auto kept = std::partition(nearI.begin() + 1, nearI.end(),
                                         [&](const Near& a) { return couldMatter(a.gap, best); });
        std::sort(nearI.begin() + 1, kept, nearer);
        nearI.erase(kept, nearI.end());
    }
    // The squared box gap, in drawing units, beyond which no pair can
    // lower or tie the best or collide: a little wider than the
    // distance whose clearance is the larger of the two, so that
    // couldMatter decides every pair near that edge.
    // Worked out again only when the best has changed.
    bool reachKnown = false;
    float reachFor = 0;
    double reachSquared = 0, reachUnits = 0;
    const auto reach2 = [&] {
        if (reachKnown && best == reachFor) return reachSquared;
        const double most =
            std::max(static_cast<double>(best), static_cast<double>(in.CollisionClearance));
        if (std::isnan(most) || !(scale > 0)) {
            reachKnown = false;
            reachUnits = reachSquared = std::numeric_limits<double>::infinity();
            return reachSquared;
        }
        const double feet = std::sqrt(std::max(most, 0.0) * std::max(most, 0.0) +
                                      static_cast<double>(radius) * radius) *
                                (1 + 1e-4) +
                            1e-6;
        reachUnits = feet / scale;
        reachSquared = reachUnits * reachUnits;
        reachKnown = true;
        reachFor = best;
        return reachSquared;
    };
    for (const Near& a : nearI) {
        if (!couldMatter(a.gap, best)) break;
        const Vec3 &la = si.lower(a.index), &ua = si.upper(a.index);
        treeJ.Near(la, ua, reach2, [&](std::size_t q) {
            if (seeded && a.index == nearI.front().index && q == nearJ.front().index) return;
            const double bound = BoundsGap(la, ua, sj.lower(q), sj.upper(q)) * scale;
            if (!couldMatter(bound, best)) return;
            const ConvexShape &sa = si[a.index], &sb = sj[q];
            // A cylinder's axis tells far more than its box.
            if (!couldMatter(AxisGap(sa, sb) * scale, best)) return;
            // Then planes between them, for parts lying askew.
            reach2();
            if (!couldMatter(SeparationGap(sa, si.aim(a.index), sb, sj.aim(q), reachUnits) * scale,
                             best))
                return;
            measure(a.index, q);
        });
    }
    if (best < kNothingFound) {
        reading.bestM = bestM;
        reading.bestQ = bestQ;
    } else {
        reading.bestM = reading.bestQ = PairReading::kNoSolid;
    }
}

} // namespace

std::vector<ConvexShape> CraneSolids(const CollisionState& s, int crane) {
    std::vector<ConvexShape> out;
    const auto k = static_cast<std::size_t>(crane);
    if (k < s.CranePartSolids.size()) out = s.CranePartSolids[k];
    if (k < s.CranePartSegments.size())
        for (std::size_t m = 1; m < s.CranePartSegments[k].size(); ++m)
            out.push_back(ConvexShape::Segment(V(s.CranePartSegments[k][m].a),
                                               V(s.CranePartSegments[k][m].b)));
    return out;
}

CraneToCraneResult CheckCraneToCrane(CollisionState& s, const MeasureInputs& in,
                                     const CraneToCraneInputs& c) {
    CraneToCraneResult r;
    const int n = c.CraneCount;
    r.nearest.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, kNothingFound);
    r.known.assign(r.nearest.size(), true);
    if (n <= 1) return r;
    auto flags = [&](int k) {
        return static_cast<std::size_t>(k) < c.Flags.size() ? c.Flags[static_cast<std::size_t>(k)]
                                                            : CraneLineFlags{};
    };
    auto complete = [&](int k) {
        return static_cast<std::size_t>(k) >= c.Complete.size() ||
               c.Complete[static_cast<std::size_t>(k)];
    };
    // Which cranes' solids and segments are, bit for bit, those the memo
    // keeps; the pairs measured afresh, kept once every pair is measured.
    CranePairMemo& memo = s.CranePairs;
    const std::vector<char> same = SameAsKept(s, memo, n);
    // Each crane's solids: its parts and load as kept, its segments made
    // solids once for all its pairs, when first needed; and, for its pairs
    // with the cranes before it, a tree of their boxes. A crane whose solids
    // are those of the last check keeps what was made of them then.
    if (!memo.Work.work) memo.Work.work = std::make_shared<KeptShapes>();
    KeptShapes& made = *static_cast<KeptShapes*>(memo.Work.work.get());
    const auto slots = static_cast<std::size_t>(n) + 1;
    if (made.shapes.size() < slots) {
        made.shapes.resize(slots);
        made.trees.resize(slots);
        made.version.resize(slots, 0);
    }
    std::vector<CraneShapes*> solids(slots, nullptr);
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        const auto* parts = uk < s.CranePartSolids.size() ? &s.CranePartSolids[uk] : nullptr;
        const auto* segments = uk < s.CranePartSegments.size() ? &s.CranePartSegments[uk] : nullptr;
        if (same[uk] && made.shapes[uk] && made.version[uk] == memo.Version[uk]) {
            made.shapes[uk]->Repoint(parts, segments);
        } else {
            made.shapes[uk] = std::make_unique<CraneShapes>(parts, segments);
            made.trees[uk].reset();
        }
        if (k >= 2 && !made.trees[uk])
            made.trees[uk] = std::make_unique<SolidBoxTree>(*made.shapes[uk]);
        solids[uk] = made.shapes[uk].get();
    }
    std::vector<Line> nearestLine(static_cast<std::size_t>(n) + 1);
    const double scale = in.view.DrawingScale;
    std::vector<CranePairMemo::Pair> fresh;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            float best = kNothingFound;
            Line line;
            CraneShapes& si = *solids[static_cast<std::size_t>(i)];
            CraneShapes& sj = *solids[static_cast<std::size_t>(j)];
            std::vector<char> hitI(si.size(), 0), hitJ(sj.size(), 0);
            // A pair neither of whose cranes changed since it was last
            // measured reads as it did then.
            bool pairCollided = false;
            std::size_t bestM = PairReading::kNoSolid, bestQ = PairReading::kNoSolid;
            const CranePairMemo::Pair* kept =
                KeptPair(memo, i, j, same, scale, in.CollisionClearance, si.size(), sj.size());
            if (kept) {
                best = kept->best;
                line = {kept->lineA, kept->lineB};
                pairCollided = kept->collided;
                hitI = kept->hitI;
                hitJ = kept->hitJ;
            } else {
                PairReading reading;
                reading.hitI.assign(si.size(), 0);
                reading.hitJ.assign(sj.size(), 0);
                for (const CranePairMemo::Pair& p : memo.Pairs)
                    if (p.i == i && p.j == j) {
                        reading.bestM = p.bestM;
                        reading.bestQ = p.bestQ;
                    }
                MeasurePair(si, sj, *made.trees[static_cast<std::size_t>(j)], in, reading);
                bestM = reading.bestM;
                bestQ = reading.bestQ;
                best = reading.best;
                line = reading.line;
                pairCollided = reading.collided;
                hitI = std::move(reading.hitI);
                hitJ = std::move(reading.hitJ);
            }
            if (pairCollided) r.collided = true;
            if (!kept) {
                fresh.push_back({i, j, 0, 0, scale, in.CollisionClearance, best, line.a, line.b,
                                 pairCollided, hitI, hitJ});
                fresh.back().bestM = bestM;
                fresh.back().bestQ = bestQ;
            }
            for (std::size_t m = 0; m < si.size(); ++m)
                if (hitI[m]) DrawCollidingSolid(s, in, si[m]);
            for (std::size_t q = 0; q < sj.size(); ++q)
                if (hitJ[q]) DrawCollidingSolid(s, in, sj[q]);
            // A crane measured only in part: what the pair reads may be wider
            // than it is, for both cranes of the pair.
            if (!complete(i) || !complete(j))
                r.known[static_cast<std::size_t>(i)] = r.known[static_cast<std::size_t>(j)] = false;
            if (best >= kNothingFound) continue;
            if (c.LinesToAllCranes) {
                const CraneLineFlags fi = flags(i), fj = flags(j);
                if (fi.lines || fj.lines) DrawCraneLine(s, in, c, line, best, fi.text || fj.text);
            }
            for (int k : {i, j}) {
                auto& nk = r.nearest[static_cast<std::size_t>(k)];
                if (best < nk) {
                    nk = best;
                    nearestLine[static_cast<std::size_t>(k)] = line;
                }
            }
        }
    }
    Keep(s, memo, n, same, std::move(fresh));
    // What was made of each crane's solids now stands for the solids the
    // memo keeps.
    for (int k = 1; k <= n; ++k)
        made.version[static_cast<std::size_t>(k)] = memo.Version[static_cast<std::size_t>(k)];
    if (!c.LinesToAllCranes)
        for (int k = 1; k <= n; ++k) {
            const CraneLineFlags f = flags(k);
            if (f.lines && r.nearest[static_cast<std::size_t>(k)] < kNothingFound)
                DrawCraneLine(s, in, c, nearestLine[static_cast<std::size_t>(k)],
                              r.nearest[static_cast<std::size_t>(k)], f.text);
        }
    return r;
}

} // namespace veltrano
