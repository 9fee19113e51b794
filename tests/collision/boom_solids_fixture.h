#pragma once
// A crane's solids as the crane-to-crane test meets them, drawn from a
// seeded generator: lacing-like segments along a boom rising from 20 ft at
// 0.6 ft a foot, sheave-like cylinders and boxes along it.
#include "collision/clearance_kernel.h"
#include "collision/collision_state.h"
#include "collision/crane_to_crane.h"
#include "collision/site_measure.h"
#include "scene/recording_target.h"

#include <cmath>
#include <random>
#include <vector>

namespace veltrano::test {

// Appends to `solids` and `segments` the solids of a crane standing at x0,
// z0 with its boom turned to `heading` (radians): 200 segments, 20
// cylinders and 30 boxes within 120 ft of its foot.
inline void AddSeededBoomSolids(std::mt19937& rng, double x0, double z0, double heading,
                                std::vector<ConvexShape>& solids,
                                std::vector<PartSegment>& segments) {
    std::uniform_real_distribution<double> u(0, 1);
    const double cx = std::cos(heading), cz = std::sin(heading);
    auto at = [&](double along, double up, double across) {
        return Vec3{x0 + along * cx - across * cz, up, z0 + along * cz + across * cx};
    };
    for (int k = 0; k < 200; ++k) {
        const double a = 120 * u(rng), b = a + 1 + 8 * u(rng);
        const Vec3 p = at(a, 20 + 0.6 * a + 3 * u(rng), 6 * u(rng) - 3);
        const Vec3 q = at(b, 20 + 0.6 * b + 3 * u(rng), 6 * u(rng) - 3);
        segments.push_back(
            {Point4{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 0},
             Point4{static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), 0}});
    }
    for (int k = 0; k < 20; ++k) {
        const double a = 120 * u(rng);
        const Vec3 c = at(a, 20 + 0.6 * a, 0);
        solids.push_back(
            ConvexShape::Cylinder(c - Vec3{0, 0, 1.5}, c + Vec3{0, 0, 1.5}, 0.5 + 2 * u(rng)));
    }
    for (int k = 0; k < 30; ++k) {
        const double a = 120 * u(rng), w = 1 + 4 * u(rng);
        std::vector<Vec3> corners;
        for (int c = 0; c < 8; ++c)
            corners.push_back(
                at(a + (c & 1 ? w : 0), 20 + 0.6 * a + (c & 2 ? w : 0), (c & 4 ? w : 0) - w / 2));
        solids.push_back(ConvexShape::Hull(corners));
    }
}

// The inputs of a crane-to-crane test of three cranes drawn in elevation at
// `scale` into `target`: a 2 ft clearance, lines to every crane.
struct ThreeCraneCheck {
    MeasureInputs in;
    CraneToCraneInputs c;
};

inline ThreeCraneCheck ThreeCraneCheckOn(RecordingTarget& target, double scale) {
    ThreeCraneCheck t;
    t.in.view.DrawingScale = scale;
    t.in.view.ViewMode = kElevationView;
    t.in.target = &target;
    t.in.CraneCount = 3;
    t.in.CollisionClearance = 2;
    t.c.CraneCount = 3;
    t.c.Flags.assign(4, {});
    t.c.LinesToAllCranes = true;
    return t;
}

} // namespace veltrano::test
