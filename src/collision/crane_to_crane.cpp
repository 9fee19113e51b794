#include "collision/crane_to_crane.h"

#include "collision/clearance_texts.h"
#include "collision/crane_shapes.h"
#include "scene/canvas_texts.h"
#include "scene/line_thickness.h"
#include "scene/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace veltrano {

namespace {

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
    if (label) WriteClearanceCaption(*t, ClearanceLabel(best, c.Metric), a.x, y1, b.x, y2);
    t->DrawWidth = saved;
}

const std::vector<ConvexShape>& PartSolidsOf(const CollisionState& s, int k) {
    static const std::vector<ConvexShape> none;
    const auto uk = static_cast<std::size_t>(k);
    return uk < s.CranePartSolids.size() ? s.CranePartSolids[uk] : none;
}

const std::vector<double>& PartRadiiOf(const CollisionState& s, int k) {
    static const std::vector<double> none;
    const auto uk = static_cast<std::size_t>(k);
    return uk < s.CranePartSolidRadii.size() ? s.CranePartSolidRadii[uk] : none;
}

const std::vector<double>& SegmentRadiiOf(const CollisionState& s, int k) {
    static const std::vector<double> none;
    const auto uk = static_cast<std::size_t>(k);
    return uk < s.CranePartSegmentRadii.size() ? s.CranePartSegmentRadii[uk] : none;
}

// Whether the drawn radii of the first `count` pieces are the same in the
// two lists, bit for bit (a radius past a list's end is 0).
bool SameRadii(const std::vector<double>& r, const std::vector<double>& kept, std::size_t count) {
    for (std::size_t m = 0; m < count; ++m) {
        const double a = m < r.size() ? r[m] : 0.0, b = m < kept.size() ? kept[m] : 0.0;
        if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b)) return false;
    }
    return true;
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
    if (memo.Radii.size() < size) memo.Radii.resize(size);
    if (memo.SegmentRadii.size() < size) memo.SegmentRadii.resize(size);
    if (memo.Version.size() < size) memo.Version.resize(size, 0);
    if (memo.Kept.size() < size) memo.Kept.resize(size, 0);
    if (memo.Bounds.size() < size) memo.Bounds.resize(size);
    if (memo.Bounded.size() < size) memo.Bounded.resize(size, 0);
    std::vector<char> same(size, 0);
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (!memo.Kept[uk]) continue;
        const std::vector<ConvexShape>& a = PartSolidsOf(s, k);
        const std::vector<ConvexShape>& b = memo.Solids[uk];
        const std::vector<PartSegment>& e = PartSegmentsOf(s, k);
        const std::vector<PartSegment>& f = memo.Segments[uk];
        bool equal = a.size() == b.size() && e.size() == f.size();
        for (std::size_t m = 0; equal && m < a.size(); ++m)
            equal = a[m].SameAs(b[m]);
        for (std::size_t m = 0; equal && m < e.size(); ++m)
            equal = SameBits(e[m].a, f[m].a) && SameBits(e[m].b, f[m].b);
        equal = equal && SameRadii(PartRadiiOf(s, k), memo.Radii[uk], a.size()) &&
                SameRadii(SegmentRadiiOf(s, k), memo.SegmentRadii[uk], e.size());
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

// Whether the bounds of `solids` and the segments are, bit for bit, those
// the memo holds for crane `k` (what it was last measured from).
bool SameBoundsAsKept(const std::vector<ConvexShape>& solids,
                      const std::vector<PartSegment>& segments, const CranePairMemo& memo,
                      std::size_t k) {
    const std::vector<Vec3>& bounds = memo.Bounds[k];
    const std::vector<PartSegment>& kept = memo.Segments[k];
    if (bounds.size() != 2 * solids.size() || kept.size() != segments.size()) return false;
    for (std::size_t m = 0; m < solids.size(); ++m) {
        const Vec3 lo = solids[m].lower(), hi = solids[m].upper();
        if (std::memcmp(&lo, &bounds[2 * m], sizeof lo) != 0 ||
            std::memcmp(&hi, &bounds[2 * m + 1], sizeof hi) != 0)
            return false;
    }
    return segments.empty() ||
           std::memcmp(segments.data(), kept.data(), segments.size() * sizeof(PartSegment)) == 0;
}

// After every pair is measured: the solids of each crane that changed kept
// anew once it may have stood still, else their bounds, and the first
// `count` pairs of `fresh`, measured afresh, kept with the solids they were
// measured from (each trading places with the one it stands for, whose room
// `fresh` keeps).
void Keep(const CollisionState& s, CranePairMemo& memo, int n, const std::vector<char>& same,
          std::vector<CranePairMemo::Pair>& fresh, std::size_t count) {
    static_assert(sizeof(Vec3) == 3 * sizeof(double) && sizeof(PartSegment) == 8 * sizeof(float),
                  "bounds and segments are compared by their bytes");
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (same[uk]) continue;
        ++memo.Version[uk];
        const std::vector<ConvexShape>& solids = PartSolidsOf(s, k);
        const std::vector<PartSegment>& segments = PartSegmentsOf(s, k);
        // Found changed against its copy, or moved again since its bounds
        // were kept: likely to change again, so its bounds are kept, not
        // its solids.
        if (memo.Kept[uk] || (memo.Bounded[uk] && !SameBoundsAsKept(solids, segments, memo, uk))) {
            memo.Kept[uk] = 0;
            memo.Bounded[uk] = 1;
            std::vector<Vec3>& bounds = memo.Bounds[uk];
            bounds.clear();
            for (const ConvexShape& solid : solids) {
                bounds.push_back(solid.lower());
                bounds.push_back(solid.upper());
            }
            memo.Segments[uk] = segments;
            continue;
        }
        memo.Kept[uk] = 1;
        memo.Bounded[uk] = 0;
        memo.Solids[uk] = solids;
        memo.Segments[uk] = segments;
        memo.Radii[uk] = PartRadiiOf(s, k);
        memo.SegmentRadii[uk] = SegmentRadiiOf(s, k);
    }
    for (std::size_t f = 0; f < count; ++f) {
        CranePairMemo::Pair& p = fresh[f];
        p.versionI = memo.Version[static_cast<std::size_t>(p.i)];
        p.versionJ = memo.Version[static_cast<std::size_t>(p.j)];
        auto at =
            std::find_if(memo.Pairs.begin(), memo.Pairs.end(),
                         [&](const CranePairMemo::Pair& q) { return q.i == p.i && q.j == p.j; });
        if (at != memo.Pairs.end())
            std::swap(*at, p);
        else
            memo.Pairs.push_back(p);
    }
}

// Whether solids whose bounds lie `bound` feet apart, their drawn surfaces
// `drawn` feet nearer, could still lower or tie the clearance `sofar`, or
// collide: unless the clearance of the bound (less a millionth) is above
// both. That clearance only grows with the bound, as a float, so the least
// float bound above both is found once for each `sofar` (by halving the
// floats' range) and each bound is compared with it: the same answer as
// working out the clearance of every bound.
class FarBound {
public:
    FarBound(float radius, float clearance, double drawn = 0)
        : radius_(radius), clearance_(clearance), drawn_(drawn) {}
    double Drawn() const { return drawn_; }
    bool CouldMatter(double bound, float sofar) {
        if (!known_ || !SameBits(sofar, for_)) Find(sofar);
        return !(static_cast<float>(bound * (1 - 1e-6)) >= least_);
    }
    // A gap in drawing units (at `scale` feet a unit) beyond which no bound
    // could matter: a little over the least far bound; infinite where none
    // is far.
    double FarGap(float sofar, double scale) {
        if (!known_ || !SameBits(sofar, for_)) Find(sofar);
        if (std::isnan(least_) || !(scale > 0)) return std::numeric_limits<double>::infinity();
        return static_cast<double>(least_) / (scale * (1 - 1e-6)) * (1 + 1e-9);
    }

private:
    bool Far(float f, float sofar) const {
        const float c = ClearanceOfDrawnPair(f, radius_, drawn_);
        return c > sofar && c > clearance_;
    }
    // Where the least far bound nearly lies: where both the rule's clearance
    // and the drawn surfaces' gap reach the larger of the two; no float
    // where that is not a number.
    std::uint32_t Guess(float sofar) const {
        const double most =
            std::max({static_cast<double>(sofar), static_cast<double>(clearance_), 0.0});
        const double r = radius_;
        const float g = static_cast<float>(std::max(std::sqrt(most * most + r * r), most + drawn_));
        return g >= 0 ? std::bit_cast<std::uint32_t>(g) : kNoFloat;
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
        // The floats one, two, four... away from the guess, towards the
        // least far bound, until the two last tried hold it between them;
        // then halving, as from the floats' whole range: the same float,
        // found in a few tries where the guess is near.
        const std::uint32_t guess = Guess(sofar);
        const auto far = [&](std::uint32_t f) { return Far(std::bit_cast<float>(f), sofar); };
        if (guess < hi) {
            if (far(guess)) {
                hi = guess;
                for (std::uint32_t step = 1; lo < hi; step *= 2) {
                    const std::uint32_t probe = hi - lo > step ? hi - step : lo;
                    if (!far(probe)) {
                        lo = probe + 1;
                        break;
                    }
                    hi = probe;
                }
            } else {
                lo = guess + 1;
                for (std::uint32_t step = 1; lo < hi; step *= 2) {
                    const std::uint32_t probe = hi - lo > step ? lo + step - 1 : hi;
                    if (far(probe)) {
                        hi = probe;
                        break;
                    }
                    lo = probe + 1;
                }
            }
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
    static constexpr std::uint32_t kNoFloat = static_cast<std::uint32_t>(-1);
    float radius_, clearance_;
    double drawn_;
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

// The room the pairs of one check work in, kept for the next: which pairs
// of solids the pair of cranes under way has taken, each marked with the
// count of the pair of cranes that took it last, so that nothing needs
// clearing between pairs.
struct PairRoom {
    std::vector<std::uint16_t> takenBy;
    std::uint16_t count = 0;
    // A new pair of cranes with `pairs` pairs of solids.
    void Begin(std::size_t pairs) {
        if (takenBy.size() < pairs) takenBy.resize(pairs, count);
        if (++count == 0) {
            std::fill(takenBy.begin(), takenBy.end(), std::uint16_t{0});
            count = 1;
        }
    }
};

// The solid of `c` whose box lies nearest the box lo-hi (the first of
// those), or none.
std::size_t NearestSolid(const CraneShapes& c, const Vec3& lo, const Vec3& hi) {
    std::size_t nearest = PairReading::kNoSolid;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < c.size(); ++k) {
        const double g = BoxGapSquared(c.lower(k), c.upper(k), lo, hi);
        if (g < least) {
            least = g;
            nearest = k;
        }
    }
    return nearest;
}

// Measures the pair (si, sj) afresh into `reading`, whose hit marks are
// sized to the two cranes' solids.
void MeasurePair(CraneShapes& si, CraneShapes& sj, const MeasureInputs& in, PairReading& reading,
                 PairRoom& room) {
    float& best = reading.best;
    Line& line = reading.line;
    bool& pairCollided = reading.collided;
    std::vector<char>& hitI = reading.hitI;
    std::vector<char>& hitJ = reading.hitJ;
    const double scale = in.view.DrawingScale;
    const float radius = kClearanceRuleRadiusFeet;
    // Whether solids m and q, whose bounds lie `bound` feet apart, could
    // still lower or tie `sofar`, or collide. The drawn radii of a pair are
    // 0, one line's or two lines'.
    FarBound far[3] = {{radius, in.CollisionClearance, 0.0},
                       {radius, in.CollisionClearance, kDrawnLineRadiusFeet},
                       {radius, in.CollisionClearance, 2 * kDrawnLineRadiusFeet}};
    const auto drawnOf = [&](std::size_t m, std::size_t q) {
        return si.drawnRadius(m) + sj.drawnRadius(q);
    };
    const auto farOf = [&](double drawn, auto&& ask) {
        for (FarBound& f : far)
            if (f.Drawn() == drawn) return ask(f);
        FarBound other(radius, in.CollisionClearance, drawn);
        return ask(other);
    };
    const auto couldMatter = [&](double bound, float sofar, double drawn) {
        return farOf(drawn, [&](FarBound& f) { return f.CouldMatter(bound, sofar); });
    };
    // Every pair whose bounds lie near enough to lower or tie the best
    // clearance, or to collide, is measured; ties go to the first pair in
    // (m, q) order, as measuring every pair in that order would give them.
    // The best only falls, so a pair too far for it when taken is too far
    // at the end: the order pairs are taken in changes nothing but the work.
    const std::size_t hintM = reading.bestM, hintQ = reading.bestQ;
    std::size_t bestM = 0, bestQ = 0;
    // The squared box gap, in drawing units, beyond which no pair can
    // lower or tie the best or collide: a little wider than the distance
    // whose clearance is the larger of the two, for two lines as much as
    // for two solids, so that couldMatter decides every pair near that
    // edge. Worked out again when the best changes.
    double reachSquared = 0;
    const auto fitReach = [&] {
        const double most =
            std::max(static_cast<double>(best), static_cast<double>(in.CollisionClearance));
        if (std::isnan(most) || !(scale > 0)) {
            reachSquared = std::numeric_limits<double>::infinity();
            return;
        }
        const double least = std::max(most, 0.0);
        const double feet =
            std::max(std::sqrt(least * least + static_cast<double>(radius) * radius),
                     least + 2 * kDrawnLineRadiusFeet) *
                (1 + 1e-4) +
            1e-6;
        const double reachUnits = feet / scale;
        reachSquared = reachUnits * reachUnits;
    };
    fitReach();
    const auto measure = [&](std::size_t m, std::size_t q) {
        const ClosestPair p = MeasureShapes(si[m], sj[q]);
        const float d = static_cast<float>(p.distance * scale);
        const float cl = ClearanceOfDrawnPair(d, radius, drawnOf(m, q));
        if (cl < best ||
            (cl == best && best < kNothingFound && (m < bestM || (m == bestM && q < bestQ)))) {
            const bool fell = cl != best;
            best = cl;
            bestM = m;
            bestQ = q;
            line = {P(p.onFirst), P(p.onSecond)};
            if (fell) fitReach();
        }
        if (cl <= in.CollisionClearance) {
            pairCollided = true;
            hitI[m] = hitJ[q] = 1;
        }
    };
    // Each pair of solids is taken once, by whichever pair of their
    // elements meets first.
    const std::size_t nj = sj.size();
    room.Begin(si.size() * nj);
    const auto take = [&](std::size_t m, std::size_t q) {
        std::uint16_t& by = room.takenBy[m * nj + q];
        if (by == room.count) return false;
        by = room.count;
        return true;
    };
    // A swinging crane moves little between redraws: the pair nearest last
    // time is likely near still, and measuring it first narrows the run
    // below; without one, the solid of each crane nearest the other's
    // bounds.
    if (hintM < si.size() && hintQ < nj) {
        take(hintM, hintQ);
        measure(hintM, hintQ);
    } else {
        const std::size_t m = NearestSolid(si, sj.lower(), sj.upper());
        const std::size_t q = NearestSolid(sj, si.lower(), si.upper());
        if (m < si.size() && q < nj) {
            take(m, q);
            measure(m, q);
        }
    }
    SolidBoxTree::NearPairs(
        si.tree(), sj.tree(), [&] { return reachSquared; },
        [&](std::size_t e, std::size_t f) {
            const std::size_t m = si.owner(e), q = sj.owner(f);
            if (!take(m, q)) return;
            // The capsules first: for a segment or cylinder all but its
            // distance, far closer than the boxes for long or slanting parts.
            const double drawn = drawnOf(m, q);
            const SolidCapsule &cm = si.capsule(m), &cq = sj.capsule(q);
            if (!couldMatter(SpanGap(cm, si.span(m), cq, sj.span(q)) * scale, best, drawn)) return;
            const bool bulkyM = si.bulky(m), bulkyQ = sj.bulky(q);
            if (!(bulkyM || bulkyQ)) {
                if (!couldMatter(CapsuleGap(cm, cq) * scale, best, drawn)) return;
            } else {
                // Solids with corners off their axis: the planes between
                // them, until one lies far enough apart for this pair, the
                // first square to the line between the capsules' axes, which
                // parts them about as far as the capsules do and often
                // farther; a solid without such corners stands as its
                // capsule.
                const double enough =
                    farOf(drawn, [&](FarBound& f) { return f.FarGap(best, scale); });
                double gap = 0;
                if (!bulkyQ)
                    gap = SeparationGap(si[m], si.aim(m), cq, enough, CapsuleDirection(cm, cq));
                else if (!bulkyM)
                    gap = SeparationGap(sj[q], sj.aim(q), cm, enough, CapsuleDirection(cq, cm));
                else
                    gap = SeparationGap(si[m], si.aim(m), sj[q], sj.aim(q), enough,
                                        CapsuleDirection(cm, cq));
                if (!couldMatter(gap * scale, best, drawn)) return;
            }
            measure(m, q);
        });
    if (best < kNothingFound) {
        reading.bestM = bestM;
        reading.bestQ = bestQ;
    } else {
        reading.bestM = reading.bestQ = PairReading::kNoSolid;
    }
}

// Each crane's solids as the test last made them (1-based), with the memo
// version of the solids they were made from, and the room its pairs work in.
// The reading of the pair under way and the pairs measured afresh are kept
// for their room too.
struct KeptShapes {
    std::vector<std::unique_ptr<CraneShapes>> shapes;
    std::vector<std::uint64_t> version;
    PairRoom room;
    PairReading reading;
    std::vector<CranePairMemo::Pair> fresh;
};

} // namespace

std::vector<ConvexShape> CraneSolids(const CollisionState& s, int crane) {
    std::vector<ConvexShape> out;
    const auto k = static_cast<std::size_t>(crane);
    if (k < s.CranePartSolids.size()) out = s.CranePartSolids[k];
    if (k < s.CranePartSegments.size())
        for (std::size_t m = 1; m < s.CranePartSegments[k].size(); ++m)
            out.push_back(ConvexShape::Segment(ToVec(s.CranePartSegments[k][m].a),
                                               ToVec(s.CranePartSegments[k][m].b)));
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
            // Taken afresh in the room the last ones left.
            if (!made.shapes[uk]) made.shapes[uk] = std::make_unique<CraneShapes>();
            made.shapes[uk]->Reset(parts, segments, &PartRadiiOf(s, k), &SegmentRadiiOf(s, k));
        }
        solids[uk] = made.shapes[uk].get();
    }
    std::vector<Line> nearestLine(static_cast<std::size_t>(n) + 1);
    const double scale = in.view.DrawingScale;
    std::size_t freshCount = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            float best = kNothingFound;
            Line line;
            CraneShapes& si = *solids[static_cast<std::size_t>(i)];
            CraneShapes& sj = *solids[static_cast<std::size_t>(j)];
            const std::vector<char>*hitI = nullptr, *hitJ = nullptr;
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
                hitI = &kept->hitI;
                hitJ = &kept->hitJ;
            } else {
                PairReading& reading = made.reading;
                reading.best = kNothingFound;
                reading.line = Line{};
                reading.collided = false;
                reading.bestM = reading.bestQ = PairReading::kNoSolid;
                reading.hitI.assign(si.size(), 0);
                reading.hitJ.assign(sj.size(), 0);
                for (const CranePairMemo::Pair& p : memo.Pairs)
                    if (p.i == i && p.j == j) {
                        reading.bestM = p.bestM;
                        reading.bestQ = p.bestQ;
                    }
                MeasurePair(si, sj, in, reading, made.room);
                bestM = reading.bestM;
                bestQ = reading.bestQ;
                best = reading.best;
                line = reading.line;
                pairCollided = reading.collided;
                hitI = &reading.hitI;
                hitJ = &reading.hitJ;
            }
            if (pairCollided) r.collided = true;
            if (!kept) {
                // Kept in the room of the pair of the list's last check.
                if (made.fresh.size() <= freshCount) made.fresh.emplace_back();
                CranePairMemo::Pair& p = made.fresh[freshCount++];
                p.i = i;
                p.j = j;
                p.versionI = p.versionJ = 0;
                p.scale = scale;
                p.clearance = in.CollisionClearance;
                p.best = best;
                p.lineA = line.a;
                p.lineB = line.b;
                p.collided = pairCollided;
                p.hitI = *hitI;
                p.hitJ = *hitJ;
                p.bestM = bestM;
                p.bestQ = bestQ;
            }
            for (std::size_t m = 0; m < si.size(); ++m)
                if ((*hitI)[m]) DrawCollidingSolid(s, in, si[m]);
            for (std::size_t q = 0; q < sj.size(); ++q)
                if ((*hitJ)[q]) DrawCollidingSolid(s, in, sj[q]);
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
    Keep(s, memo, n, same, made.fresh, freshCount);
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
