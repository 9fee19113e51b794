// A part's hull built again in a new pose with the plan of its last build
// is the hull built from nothing, to the last bit: the plan only shortens
// the search for faces. Parts are swung about an upright axis through many
// headings, their corners rounded to floats as posed page points are.
#include "collision/clearance_kernel.h"
#include "collision/collision_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

struct PartCase {
    std::string name;
    std::vector<Vec3> corners; // in the part's own frame
};

std::vector<PartCase> Parts() {
    auto box = [](double a, double b, double c) {
        std::vector<Vec3> v;
        for (double z : {-c, c})
            for (double y : {-b, b})
                for (double x : {-a, a})
                    v.push_back({x, y, z});
        return v;
    };
    std::vector<Vec3> wedge = box(30, 4, 2);
    wedge[1] = wedge[0]; // one end drawn to an edge, as a boom tip is
    wedge[5] = wedge[4];
    std::vector<Vec3> tapered = box(80, 3, 3);
    for (Vec3& p : tapered)
        if (p.x > 0) p = {p.x, 0.4 * p.y, 0.4 * p.z};
    std::vector<Vec3> prism;
    for (int k = 0; k < 6; ++k) {
        const double t = k * 3.14159265358979 / 3;
        prism.push_back({12 * std::cos(t), 12 * std::sin(t), -40});
        prism.push_back({12 * std::cos(t), 12 * std::sin(t), 40});
    }
    // A drawn block of many corners: a twelve-sided drum, its two rims.
    std::vector<Vec3> drum;
    for (int k = 0; k < 12; ++k) {
        const double t = k * 3.14159265358979 / 6;
        drum.push_back({-6, 9 * std::cos(t), 9 * std::sin(t)});
        drum.push_back({6, 9 * std::cos(t), 9 * std::sin(t)});
    }
    std::vector<Vec3> segment(8, Vec3{0, 0, 0});
    for (int i = 4; i < 8; ++i)
        segment[static_cast<std::size_t>(i)] = {150, 20, 5};
    return {{"box", box(20, 2, 2)},     {"wedge", wedge},     {"tapered chord", tapered},
            {"six-sided prism", prism}, {"segment", segment}, {"slab", box(40, 10, 1e-9)},
            {"twelve-sided drum", drum}};
}

// The corners swung to `heading` degrees about the upright through the slew
// centre, raised 10 degrees, set on the site and rounded to floats.
std::vector<Vec3> Posed(const std::vector<Vec3>& own, double heading) {
    const double h = heading * 3.14159265358979 / 180, r = 10 * 3.14159265358979 / 180;
    std::vector<Vec3> out;
    for (const Vec3& p : own) {
        const double x1 = p.x * std::cos(r) - p.y * std::sin(r);
        const double y1 = p.x * std::sin(r) + p.y * std::cos(r);
        const double x = x1 * std::cos(h) - p.z * std::sin(h) + 4000;
        const double z = x1 * std::sin(h) + p.z * std::cos(h) + 3270;
        out.push_back({static_cast<float>(x), static_cast<float>(y1 + 300), static_cast<float>(z)});
    }
    return out;
}

} // namespace

TEST(HullPlan, SwungPartBuiltWithItsPlanIsTheHullOfItsCorners) {
    for (const PartCase& part : Parts()) {
        ConvexShape::SolidPlan plan;
        for (double heading = 0; heading < 360; heading += 7.3) {
            const std::vector<Vec3> pts = Posed(part.corners, heading);
            const ConvexShape planned = ConvexShape::Hull(pts, &plan);
            EXPECT_TRUE(planned.SameAs(ConvexShape::Hull(pts)))
                << part.name << " at " << heading << " degrees";
        }
    }
}

TEST(HullPlan, PlanOfAnotherPartChangesNothing) {
    const std::vector<PartCase> parts = Parts();
    ConvexShape::SolidPlan plan;
    // Every part built after every other, through one plan.
    for (int round = 0; round < 3; ++round)
        for (const PartCase& part : parts) {
            const std::vector<Vec3> pts = Posed(part.corners, 33.0 * round + 1);
            EXPECT_TRUE(ConvexShape::Hull(pts, &plan).SameAs(ConvexShape::Hull(pts))) << part.name;
        }
}

TEST(HullPlan, MemoOfASwingingCraneGivesTheHullsOfTheCorners) {
    const std::vector<PartCase> parts = Parts();
    HullMemo memo;
    for (double heading = 0; heading < 40; heading += 0.5) {
        memo.NewCheck();
        for (const PartCase& part : parts) {
            const std::vector<Vec3> pts = Posed(part.corners, heading);
            EXPECT_TRUE(memo.Hull(pts).SameAs(ConvexShape::Hull(pts))) << part.name;
            // The load met by many parts: the same corners again in one check.
            EXPECT_TRUE(memo.Hull(pts).SameAs(ConvexShape::Hull(pts))) << part.name;
        }
    }
    EXPECT_LE(memo.size(), 2 * parts.size());
}
