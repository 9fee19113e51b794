#include "collision/crane_parts.h"

#include "geometry/angles.h"
#include "text/program_texts.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Points 1..8 of a 1-based group as a box (1..4 one end, 5..8 the other).
template <std::size_t N>
std::array<Point4, 8> Corners(const std::array<Point4, N>& g, std::size_t first = 1) {
    std::array<Point4, 8> c{};
    for (std::size_t i = 0; i < 8; ++i)
        c[i] = g[first + i];
    return c;
}

} // namespace

CheckResult CheckTowerParts(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CraneModelState& model, const CranePartInputs& crane) {
    CheckResult r;
    if (ScaledEntryMissing(model, 36, r)) return r;
    const auto& sd = model.ScaledDimensions;
    if (model.Tower.FirstMissingEntry != 0) {
        r.answer = CheckAnswer::Failed;
        r.reason = FillText(ProgramText(ProgramTextId::ClearanceDimensionEntryMissing),
                            {std::to_string(model.Tower.FirstMissingEntry)});
        return r;
    }
    const TowerPointSet& p = model.Tower.Page;
    PartRunner run{s, in, load, objects, cache, {}};
    const auto w = static_cast<std::int32_t>(
        std::nearbyint(AtLeastOne(crane.LineWidthFactor * sd[36] / 1.25f)));
    s.CollidingPartWidth = w;
    // The slewing unit carries the jib as a boom does; the cab rides on it.
    run.Test("CheckTowerSlewingUnitCollisions");
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        const TestingFlagScope boom(s.TestingBoomPart);
        run.Part(Corners(p.SlewingSectionCorner));
    }
    {
        // The cab as two boxes of its six-sided prism.
        const auto& C = p.CabCorner;
        run.Part({C[1], C[2], C[3], C[4], C[7], C[8], C[9], C[10]});
        run.Part({C[4], C[5], C[6], C[1], C[10], C[11], C[12], C[7]});
    }
    // The base: its four arms, three pieces each, as the base drawer draws them.
    run.Test("CheckTowerBaseCollisions");
    constexpr int kArmPieces[3][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}};
    for (int arm = 1; arm <= 4; ++arm) {
        const auto b = static_cast<std::size_t>(8 * (arm - 1));
        for (const auto& q : kArmPieces) {
            std::array<Point4, 8> c{};
            for (std::size_t i = 0; i < 4; ++i) {
                c[i] = p.TowerBaseArmLower[b + static_cast<std::size_t>(q[i])];
                c[i + 4] = p.TowerBaseArmUpper[b + static_cast<std::size_t>(q[i])];
            }
            run.Part(c);
        }
    }
    // The mast and the tower head on it, as a boom.
    run.Test("CheckTowerMastCollisions");
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        const TestingFlagScope boom(s.TestingBoomPart);
        run.Part(Corners(p.TowerHeadCorner));
        const auto& H = p.TowerHeadTop;
        run.Part({H[1], H[2], H[3], H[4], H[5], H[6], H[5], H[6]});
        run.Part(Corners(p.MastCorner));
    }
    // The jib structure behind the tower head: the counterweight as the five
    // boxes of its outline, the side walkways from their floors to their
    // rail tops, the box parts and the railed platforms from their
    // undersides to their handrail tops (so that a railing counts as part of
    // its solid), and the counter-jib ties.
    run.Test("CheckTowerJibStructureCollisions");
    {
        const auto& K = p.CounterweightOutline;
        constexpr int kBoxes[5][4] = {
            {1, 2, 1, 3}, {1, 3, 10, 9}, {3, 4, 9, 8}, {4, 6, 8, 7}, {4, 5, 4, 6}};
        for (const auto& q : kBoxes) {
            std::array<Point4, 8> c{};
            for (std::size_t i = 0; i < 4; ++i) {
                c[i] = K[static_cast<std::size_t>(q[i])];
                c[i + 4] = K[static_cast<std::size_t>(q[i] + 10)];
            }
            run.Part(c);
        }
        auto box = [&](const auto& lower, const auto& upper, std::size_t first) {
            std::array<Point4, 8> c{};
            for (std::size_t i = 0; i < 4; ++i) {
                c[i] = lower[first + i];
                c[i + 4] = upper[first + i];
            }
            run.Part(c);
        };
        box(p.WalkwayACorner, p.WalkwayARailTop, 1);
        box(p.WalkwayBCorner, p.WalkwayBRailTop, 1);
        for (std::size_t n = 0; n < 2; ++n)
            box(p.BoxPartBottom, p.BoxPartTop, 4 * n + 1);
        for (std::size_t n = 0; n < 4; ++n)
            box(p.RailedPlatformBase, p.RailedPlatformRailTop, 4 * n + 1);
        s.CollidingPartWidth = 1;
        for (std::size_t k = 1; k <= 2; ++k)
            run.Segment(p.CounterJibTieAnchor[k], p.TowerHeadTop[k]);
        s.CollidingPartWidth = w;
    }
    // The jib, the trolley and the ties to the tower head.
    const Point4 apex{(p.TowerHeadTop[5].x + p.TowerHeadTop[6].x) / 2,
                      (p.TowerHeadTop[5].y + p.TowerHeadTop[6].y) / 2,
                      (p.TowerHeadTop[5].z + p.TowerHeadTop[6].z) / 2, 1};
    run.Test("CheckTowerJibCollisions");
    {
        const TestingFlagScope jib(s.TestingJibPart);
        run.Part(Corners(p.JibChordEnd));
        run.Part(Corners(p.TrolleyCorner));
        s.CollidingPartWidth = 1;
        // A tie is fitted when its entry is more than a tenth of a foot.
        auto fitted = [&](std::size_t n) {
            return n < sd.size() && std::fabs(sd[n] * in.view.DrawingScale) > 0.1;
        };
        if (fitted(74)) run.Segment(p.JibTiePoint[1], apex);
        if (fitted(75)) run.Segment(p.JibTiePoint[2], apex);
    }
    // The outer jib section with its strut.
    if (model.Tower.TrolleyOnOuterJib || crane.LuffingJibLength >= 0.1f) {
        run.Test("CheckTowerLuffingJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        s.CollidingPartWidth = w;
        run.Part(Corners(p.OuterJibChordEnd));
        run.Part({p.JibStrut[1], p.JibStrut[2], p.JibStrut[1], p.JibStrut[2], p.JibStrut[3],
                  p.JibStrut[4], p.JibStrut[3], p.JibStrut[4]});
    }
    return run.result;
}

} // namespace veltrano
