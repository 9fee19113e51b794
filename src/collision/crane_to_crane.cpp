#include "collision/crane_to_crane.h"

#include "collision/clearance_texts.h"
#include "scene/canvas_texts.h"

#include <algorithm>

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
    AddClearanceLine(s, a, b, c.LineColour, best, label);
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
    std::vector<std::vector<ConvexShape>> solids(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k)
        solids[static_cast<std::size_t>(k)] = CraneSolids(s, k);
    std::vector<Line> nearestLine(static_cast<std::size_t>(n) + 1);
    const double scale = in.view.DrawingScale;
    const float radius = 0.5f;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            float best = kNothingFound;
            Line line;
            const auto& si = solids[static_cast<std::size_t>(i)];
            const auto& sj = solids[static_cast<std::size_t>(j)];
            std::vector<char> hitI(si.size(), 0), hitJ(sj.size(), 0);
            // The pairs nearest by their bounds first; a pair whose bounds
            // lie farther apart than both the best clearance so far and the
            // collision distance can neither lower nor tie the best nor
            // collide, and neither can any pair after it. Ties go to the
            // first pair in (m, q) order, as measuring every pair in that
            // order would give them.
            struct Pair {
                double bound; // feet
                std::size_t m, q;
            };
            // First a reach: the distance of the pair nearest the other
            // crane's bounds, or the collision distance if that is farther.
            // A solid farther than it from the other crane's bounds is in no
            // pair that can matter.
            auto bounds = [](const std::vector<ConvexShape>& v, Vec3& lo, Vec3& hi) {
                lo = {1e300, 1e300, 1e300};
                hi = {-1e300, -1e300, -1e300};
                for (const ConvexShape& c : v) {
                    lo = {std::min(lo.x, c.lower().x), std::min(lo.y, c.lower().y),
                          std::min(lo.z, c.lower().z)};
                    hi = {std::max(hi.x, c.upper().x), std::max(hi.y, c.upper().y),
                          std::max(hi.z, c.upper().z)};
                }
            };
            Vec3 loI, hiI, loJ, hiJ;
            bounds(si, loI, hiI);
            bounds(sj, loJ, hiJ);
            std::vector<double> gapI(si.size()), gapJ(sj.size());
            std::size_t nearI = 0, nearJ = 0;
            for (std::size_t m = 0; m < si.size(); ++m) {
                gapI[m] = BoundsGap(si[m].lower(), si[m].upper(), loJ, hiJ) * scale;
                if (gapI[m] < gapI[nearI]) nearI = m;
            }
            for (std::size_t q = 0; q < sj.size(); ++q) {
                gapJ[q] = BoundsGap(sj[q].lower(), sj[q].upper(), loI, hiI) * scale;
                if (gapJ[q] < gapJ[nearJ]) nearJ = q;
            }
            double reach = 1e300;
            if (!si.empty() && !sj.empty()) {
                const double first = MeasureShapes(si[nearI], sj[nearJ]).distance * scale;
                reach = std::max(first, CollisionDistanceFor(in.CollisionClearance, radius));
                reach = reach * (1 + 1e-6) + 1e-6;
            }
            std::vector<Pair> pairs;
            for (std::size_t m = 0; m < si.size(); ++m) {
                if (gapI[m] > reach) continue;
                for (std::size_t q = 0; q < sj.size(); ++q) {
                    if (gapJ[q] > reach) continue;
                    pairs.push_back(
                        {BoundsGap(si[m].lower(), si[m].upper(), sj[q].lower(), sj[q].upper()) *
                             scale,
                         m, q});
                }
            }
            // A heap, nearest on top: only the few pairs measured are taken
            // off it in order.
            const auto farther = [](const Pair& a, const Pair& b) {
                if (a.bound != b.bound) return a.bound > b.bound;
                return a.m != b.m ? a.m > b.m : a.q > b.q;
            };
            std::make_heap(pairs.begin(), pairs.end(), farther);
            std::size_t bestM = 0, bestQ = 0;
            while (!pairs.empty()) {
                std::pop_heap(pairs.begin(), pairs.end(), farther);
                const Pair pr = pairs.back();
                pairs.pop_back();
                const float boundClearance =
                    ClearanceFromDistance(static_cast<float>(pr.bound * (1 - 1e-6)), radius);
                if (boundClearance > best && boundClearance > in.CollisionClearance) break;
                const ClosestPair p = MeasureShapes(si[pr.m], sj[pr.q]);
                const float d = static_cast<float>(p.distance * scale);
                const float cl = ClearanceFromDistance(d, radius);
                if (cl < best || (cl == best && best < kNothingFound &&
                                  (pr.m < bestM || (pr.m == bestM && pr.q < bestQ)))) {
                    best = cl;
                    bestM = pr.m;
                    bestQ = pr.q;
                    line = {P(p.onFirst), P(p.onSecond)};
                }
                if (cl <= in.CollisionClearance) {
                    r.collided = true;
                    hitI[pr.m] = hitJ[pr.q] = 1;
                }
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
