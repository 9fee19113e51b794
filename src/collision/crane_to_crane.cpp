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
    // Each crane's solids: its parts and load as kept, its segments made
    // solids once for all its pairs.
    std::vector<std::vector<ConvexShape>> segments(static_cast<std::size_t>(n) + 1);
    std::vector<std::vector<const ConvexShape*>> solids(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        auto& own = segments[uk];
        if (uk < s.CranePartSegments.size()) {
            own.reserve(s.CranePartSegments[uk].size());
            for (std::size_t m = 1; m < s.CranePartSegments[uk].size(); ++m)
                own.push_back(ConvexShape::Segment(V(s.CranePartSegments[uk][m].a),
                                                   V(s.CranePartSegments[uk][m].b)));
        }
        auto& all = solids[uk];
        if (uk < s.CranePartSolids.size())
            for (const ConvexShape& c : s.CranePartSolids[uk])
                all.push_back(&c);
        for (const ConvexShape& c : own)
            all.push_back(&c);
    }
    std::vector<Line> nearestLine(static_cast<std::size_t>(n) + 1);
    const double scale = in.view.DrawingScale;
    const float radius = 0.5f;
    // Whether solids whose bounds lie `bound` feet apart could still lower
    // or tie `best`, or collide.
    const auto couldMatter = [&](double bound, float best) {
        const float boundClearance =
            ClearanceFromDistance(static_cast<float>(bound * (1 - 1e-6)), radius);
        return !(boundClearance > best && boundClearance > in.CollisionClearance);
    };
    auto bounds = [](const std::vector<const ConvexShape*>& v, Vec3& lo, Vec3& hi) {
        lo = {1e300, 1e300, 1e300};
        hi = {-1e300, -1e300, -1e300};
        for (const ConvexShape* c : v) {
            lo = {std::min(lo.x, c->lower().x), std::min(lo.y, c->lower().y),
                  std::min(lo.z, c->lower().z)};
            hi = {std::max(hi.x, c->upper().x), std::max(hi.y, c->upper().y),
                  std::max(hi.z, c->upper().z)};
        }
    };
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            float best = kNothingFound;
            Line line;
            const auto& si = solids[static_cast<std::size_t>(i)];
            const auto& sj = solids[static_cast<std::size_t>(j)];
            std::vector<char> hitI(si.size(), 0), hitJ(sj.size(), 0);
            // Every pair whose bounds lie near enough to lower or tie the
            // best clearance, or to collide, is measured; ties go to the
            // first pair in (m, q) order, as measuring every pair in that
            // order would give them. A solid's gap to the other crane's
            // bounds is at most its gap to any solid of it, so with both
            // cranes' solids taken in order of that gap, the first solid too
            // far ends the run.
            Vec3 loI, hiI, loJ, hiJ;
            bounds(si, loI, hiI);
            bounds(sj, loJ, hiJ);
            struct Near {
                double gap; // feet
                std::size_t index;
            };
            std::vector<Near> nearI, nearJ;
            nearI.reserve(si.size());
            nearJ.reserve(sj.size());
            for (std::size_t m = 0; m < si.size(); ++m)
                nearI.push_back({BoundsGap(si[m]->lower(), si[m]->upper(), loJ, hiJ) * scale, m});
            for (std::size_t q = 0; q < sj.size(); ++q)
                nearJ.push_back({BoundsGap(sj[q]->lower(), sj[q]->upper(), loI, hiI) * scale, q});
            const auto nearer = [](const Near& a, const Near& b) {
                return a.gap != b.gap ? a.gap < b.gap : a.index < b.index;
            };
            std::sort(nearI.begin(), nearI.end(), nearer);
            std::sort(nearJ.begin(), nearJ.end(), nearer);
            std::size_t bestM = 0, bestQ = 0;
            const auto measure = [&](std::size_t m, std::size_t q) {
                const ClosestPair p = MeasureShapes(*si[m], *sj[q]);
                const float d = static_cast<float>(p.distance * scale);
                const float cl = ClearanceFromDistance(d, radius);
                if (cl < best || (cl == best && best < kNothingFound &&
                                  (m < bestM || (m == bestM && q < bestQ)))) {
                    best = cl;
                    bestM = m;
                    bestQ = q;
                    line = {P(p.onFirst), P(p.onSecond)};
                }
                if (cl <= in.CollisionClearance) {
                    r.collided = true;
                    hitI[m] = hitJ[q] = 1;
                }
            };
            // The pair nearest the other crane first, for a small best early.
            const bool seeded = !nearI.empty() && !nearJ.empty();
            if (seeded) measure(nearI.front().index, nearJ.front().index);
            for (const Near& a : nearI) {
                if (!couldMatter(a.gap, best)) break;
                const ConvexShape& sa = *si[a.index];
                for (const Near& b : nearJ) {
                    if (!couldMatter(b.gap, best)) break;
                    if (seeded && a.index == nearI.front().index && b.index == nearJ.front().index)
                        continue;
                    const ConvexShape& sb = *sj[b.index];
                    const double bound =
                        BoundsGap(sa.lower(), sa.upper(), sb.lower(), sb.upper()) * scale;
                    if (couldMatter(bound, best)) measure(a.index, b.index);
                }
            }
            for (std::size_t m = 0; m < si.size(); ++m)
                if (hitI[m]) DrawCollidingSolid(s, in, *si[m]);
            for (std::size_t q = 0; q < sj.size(); ++q)
                if (hitJ[q]) DrawCollidingSolid(s, in, *sj[q]);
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
