// Cranes whose parts are long and slanting (boom chords and hoist lines
// 150 ft long, a boom hull, a pendant cylinder, a flat plate) measured
// against each other read, bit for bit, what measuring every pair of their
// solids in order reads: each pair's nearest clearance and line, the
// collision flag and the parts drawn as colliding.
#include "boom_solids_fixture.h"
#include "collision/collision_state.h"
#include "collision/crane_to_crane.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace veltrano {
namespace {

constexpr double kUnitsPerFoot = 52;

Point4 ToPoint(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

// A crane standing at x0, z0 (feet) with its boom turned to `heading`
// (degrees), in drawing units.
void PlaceCrane(double x0, double z0, double heading, std::vector<ConvexShape>& solids,
                std::vector<PartSegment>& segments) {
    const double h = heading * 3.14159265358979 / 180, up = 55 * 3.14159265358979 / 180;
    const Vec3 along{std::cos(h) * std::cos(up), std::sin(up), std::sin(h) * std::cos(up)};
    const Vec3 across{-std::sin(h), 0, std::cos(h)};
    const Vec3 foot = kUnitsPerFoot * Vec3{x0, 8, z0};
    auto at = [&](double a, double y, double c) {
        return foot + (kUnitsPerFoot * a) * along + (kUnitsPerFoot * y) * Vec3{0, 1, 0} +
               (kUnitsPerFoot * c) * across;
    };
    // The boom as one hull, its four chords and the hoist line from its head.
    std::vector<Vec3> boom;
    for (int k = 0; k < 8; ++k)
        boom.push_back(at(k & 1 ? 150 : 0, k & 2 ? 2.5 : -2.5, k & 4 ? 2.5 : -2.5));
    solids.push_back(ConvexShape::Hull(boom));
    for (int k = 0; k < 4; ++k) {
        const double y = k & 1 ? 2.5 : -2.5, c = k & 2 ? 2.5 : -2.5;
        segments.push_back({ToPoint(at(0, y, c)), ToPoint(at(150, y, c))});
    }
    const Vec3 head = at(150, 0, 0);
    segments.push_back({ToPoint(head), ToPoint(head - (kUnitsPerFoot * 110) * Vec3{0, 1, 0})});
    // A pendant from the mast to the head, a counterweight plate, short lacing.
    solids.push_back(ConvexShape::Cylinder(at(-20, 30, 0), head, kUnitsPerFoot * 0.4));
    solids.push_back(
        ConvexShape::Hull({at(-25, -8, -6), at(-25, -8, 6), at(-15, -8, 6), at(-15, -8, -6)}));
    for (int k = 0; k < 12; ++k)
        segments.push_back({ToPoint(at(12 * k, -2.5, -2.5)), ToPoint(at(12 * k + 6, 2.5, 2.5))});
}

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Scene {
    double spread;     // ft between the cranes' feet
    double heading[3]; // degrees
};

TEST(CraneToCraneLongParts, ReadAsEveryPairMeasured) {
    const Scene scenes[] = {
        {150, {0, 120, 240}},   // booms turned apart
        {150, {10, 170, 90}},   // booms towards each other, lines crossing
        {150, {30, 150, 270}},  // the first two heads within feet
        {200, {0, 180, 0}},     // head to head
        {120, {45, 135, 300}},  // slanting across each other
        {300, {90, 90, 90}},    // all alike, far apart
        {150, {-30, 200, 200}}, // two that stand alike
    };
    bool anyCollided = false, anyClear = false;
    for (const Scene& sc : scenes) {
        SCOPED_TRACE("spread " + std::to_string(sc.spread) + " headings " +
                     std::to_string(sc.heading[0]) + " " + std::to_string(sc.heading[1]) + " " +
                     std::to_string(sc.heading[2]));
        CollisionState s;
        s.CranePartSolids.assign(4, {});
        s.CranePartSegments.assign(4, {PartSegment{}});
        for (int k = 1; k <= 3; ++k)
            PlaceCrane(sc.spread * (k - 1), 15.0 * (k % 2), sc.heading[k - 1],
                       s.CranePartSolids[static_cast<std::size_t>(k)],
                       s.CranePartSegments[static_cast<std::size_t>(k)]);
        RecordingTarget target;
        const test::ThreeCraneCheck check = test::ThreeCraneCheckOn(target, 1 / kUnitsPerFoot);
        const MeasureInputs& in = check.in;
        const CraneToCraneResult r = CheckCraneToCrane(s, check.in, check.c);

        // Every pair, in order: the first least clearance with its line.
        bool collided = false;
        int collidingEdges = 0;
        std::vector<float> nearest(4, kNothingFound);
        std::size_t line = 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = i + 1; j <= 3; ++j) {
                const std::vector<ConvexShape> a = CraneSolids(s, i), b = CraneSolids(s, j);
                std::vector<char> hitA(a.size(), 0), hitB(b.size(), 0);
                float best = kNothingFound;
                Point4 ends[2];
                for (std::size_t m = 0; m < a.size(); ++m)
                    for (std::size_t q = 0; q < b.size(); ++q) {
                        const ClosestPair p = MeasureShapes(a[m], b[q]);
                        const float cl = ClearanceFromDistance(
                            static_cast<float>(p.distance * in.view.DrawingScale), 0.5f);
                        if (cl < best) {
                            best = cl;
                            ends[0] = ToPoint(p.onFirst);
                            ends[1] = ToPoint(p.onSecond);
                        }
                        if (cl <= in.CollisionClearance) {
                            collided = true;
                            hitA[m] = hitB[q] = 1;
                        }
                    }
                auto edges = [](const ConvexShape& x) {
                    return x.kind() == ConvexShape::Kind::Cylinder
                               ? 1
                               : static_cast<int>(x.edges().size());
                };
                for (std::size_t m = 0; m < a.size(); ++m)
                    if (hitA[m]) collidingEdges += edges(a[m]);
                for (std::size_t q = 0; q < b.size(); ++q)
                    if (hitB[q]) collidingEdges += edges(b[q]);
                ASSERT_LT(best, kNothingFound);
                ++line;
                ASSERT_GE(s.ClearanceLines.Count(), line);
                SiteToView(ends[0], in.view);
                SiteToView(ends[1], in.view);
                EXPECT_EQ(s.ClearanceLines.Starts[line], ends[0]) << "cranes " << i << ", " << j;
                EXPECT_EQ(s.ClearanceLines.Ends[line], ends[1]) << "cranes " << i << ", " << j;
                EXPECT_TRUE(SameBits(s.ClearanceLines.Distances[line], best))
                    << "cranes " << i << ", " << j << ": " << s.ClearanceLines.Distances[line]
                    << " against " << best;
                for (int k : {i, j})
                    nearest[static_cast<std::size_t>(k)] =
                        std::min(nearest[static_cast<std::size_t>(k)], best);
            }
        for (std::size_t k = 1; k <= 3; ++k)
            EXPECT_TRUE(SameBits(r.nearest[k], nearest[k])) << "crane " << k;
        EXPECT_EQ(r.collided, collided);
        (collided ? anyCollided : anyClear) = true;
        int drawn = 0;
        for (const auto& p : target.primitives)
            if (p.kind == PrimitiveKind::Line && p.colour == in.CollidingPartColor) ++drawn;
        EXPECT_EQ(drawn, collidingEdges);
    }
    // The scenes met both a collision and clear cranes.
    EXPECT_TRUE(anyCollided);
    EXPECT_TRUE(anyClear);
}

} // namespace
} // namespace veltrano
