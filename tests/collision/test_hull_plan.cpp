// A part's hull built again in a new pose with the plan of its last build
// is the hull built from nothing, to the last bit: the plan only shortens
// the search for faces. Parts are swung about an upright axis through many
// headings, their corners rounded to floats as posed page points are.
#include "collision/clearance_kernel.h"
#include "collision/collision_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// The corners of a box of half-sizes a, b, c about the origin.
std::vector<Vec3> Box(double a, double b, double c) {
    std::vector<Vec3> v;
    for (double z : {-c, c})
        for (double y : {-b, b})
            for (double x : {-a, a})
                v.push_back({x, y, z});
    return v;
}

struct PartCase {
    std::string name;
    std::vector<Vec3> corners; // in the part's own frame
};

std::vector<PartCase> Parts() {
    std::vector<Vec3> wedge = Box(30, 4, 2);
    wedge[1] = wedge[0]; // one end drawn to an edge, as a boom tip is
    wedge[5] = wedge[4];
    std::vector<Vec3> tapered = Box(80, 3, 3);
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
    return {{"box", Box(20, 2, 2)},     {"wedge", wedge},     {"tapered chord", tapered},
            {"six-sided prism", prism}, {"segment", segment}, {"slab", Box(40, 10, 1e-9)},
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

// Whether a hull the memo carried into a new pose is the solid built from
// nothing: the same to the bit, or with the same corners, to the bit, and
// the same distance, to within 1e-9 of the part's size, from each of a few
// hundred seeded points in and around it (a carried solid may keep faces
// where rounding leaves the build's open, or split a face otherwise).
::testing::AssertionResult SameSolid(const ConvexShape& carried, const ConvexShape& fresh) {
    if (carried.SameAs(fresh)) return ::testing::AssertionSuccess();
    if (carried.dimension() != fresh.dimension() || carried.measurable() != fresh.measurable() ||
        carried.vertices().size() != fresh.vertices().size())
        return ::testing::AssertionFailure() << "another kind of solid";
    for (std::size_t i = 0; i < fresh.vertices().size(); ++i) {
        const Vec3 a = carried.vertices()[i], b = fresh.vertices()[i];
        if (!(a.x == b.x && a.y == b.y && a.z == b.z))
            return ::testing::AssertionFailure() << "corner " << i << " moved";
    }
    const Vec3 lo = fresh.lower(), hi = fresh.upper(), mid = 0.5 * (lo + hi);
    const double size = Length(hi - lo);
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 300; ++k) {
        const Vec3 p = mid + (0.8 * size) * Vec3{u(g), u(g), u(g)};
        const double a = carried.ClosestTo(p).distance, b = fresh.ClosestTo(p).distance;
        if (std::fabs(a - b) > 1e-9 * size)
            return ::testing::AssertionFailure() << "a point reads " << a << " from the carried "
                                                 << "solid, " << b << " from the built one";
    }
    return ::testing::AssertionSuccess();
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
            EXPECT_TRUE(SameSolid(memo.Hull(pts), ConvexShape::Hull(pts))) << part.name;
            // The load met by many parts: the same corners again in one check.
            EXPECT_TRUE(SameSolid(memo.Hull(pts), ConvexShape::Hull(pts))) << part.name;
        }
    }
    EXPECT_LE(memo.size(), 2 * parts.size());
}

// The hulls of crane parts moved through many rigid motions, to the last
// bit. Every clearance is measured against these solids, so the digests
// below pin the bits of each part's hulls as the build makes them: a change
// to the hull build that moves a single bit of one vertex, normal, offset,
// bound or tolerance changes a digest. Each hull is also built through a
// plan and through the memo, which must give the same shape.
namespace {

struct MovedPart {
    const char* name;
    std::vector<Vec3> corners; // in the part's own frame, drawing units
    bool asFloats;             // posed page points are Singles
    std::uint64_t digest;      // of every posed hull's bits
};

std::vector<MovedPart> MovedParts() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A boom section: long, square, its corners rounded to floats.
    std::vector<Vec3> wedge = Box(300, 40, 20);
    wedge[1] = wedge[0];
    wedge[5] = wedge[4];
    std::vector<Vec3> tapered = Box(800, 30, 30);
    for (Vec3& p : tapered)
        if (p.x > 0) p = {p.x, 0.4 * p.y, 0.4 * p.z};
    std::vector<Vec3> segment(8, Vec3{0, 0, 0});
    for (std::size_t i = 4; i < 8; ++i)
        segment[i] = {1500, 200, 50};
    // An upright panel as PanelPart gives it: each corner twice.
    const std::vector<Vec3> panel = {{0, 0, 0},   {0, 0, 0},   {400, 0, 90},   {400, 0, 90},
                                     {0, 250, 0}, {0, 250, 0}, {400, 250, 90}, {400, 250, 90}};
    // Around the merge tolerances, relative to the extent (about 2000): a
    // slab about as thin as the flat limit (1e-7 of the extent either side
    // of its middle plane), and corners about as close as the merge limit
    // (1e-10 of the extent), either side of it.
    const double kFlat = 1e-7 * std::sqrt(2000.0 * 2000 + 120 * 120);
    auto slab = [](double t) { return Box(1000, 60, t); };
    auto nearTwins = [](double d) {
        std::vector<Vec3> v = Box(1000, 60, 60);
        v[1] = {v[0].x + d, v[0].y, v[0].z};
        v[6] = {v[7].x, v[7].y - d, v[7].z + d};
        return v;
    };
    std::vector<Vec3> broken = Box(200, 20, 20);
    broken[3].y = nan;
    return {
        {"box", Box(1000, 50, 50), true, 7565141921251366680ull},
        {"cube", Box(60, 60, 60), true, 8682519526420292971ull},
        {"slab", Box(500, 200, 2), true, 10154000008311845960ull},
        {"zero-thickness panel", Box(500, 200, 0), true, 9540287475526348178ull},
        {"upright panel", panel, true, 15461691771671283284ull},
        {"wedge", wedge, true, 18155474281263943648ull},
        {"tapered chord", tapered, true, 10436576554249974796ull},
        {"segment", segment, true, 7569582971999549688ull},
        {"slab at half the flat limit", slab(0.5 * kFlat), false, 653113406949651049ull},
        {"slab at the flat limit", slab(kFlat), false, 16068476317982246795ull},
        {"slab at twice the flat limit", slab(2 * kFlat), false, 12052261826090994608ull},
        {"corners at half the merge limit", nearTwins(0.5e-10 * 2000), false,
         9339827470707165644ull},
        {"corners at the merge limit", nearTwins(1e-10 * 2000), false, 12406056718461692045ull},
        {"corners at twice the merge limit", nearTwins(2e-10 * 2000), false,
         2806356921630030435ull},
        {"box of doubles", Box(1000, 50, 50), false, 1929106871491896112ull},
        {"corner not a number", broken, true, 17431907221971093605ull},
    };
}

// A seeded rigid motion: a turn about a random axis, then a shift into the
// site's range, the points rounded to floats where the case asks.
struct Motion {
    double r[3][3];
    Vec3 shift;
};

double Unit(std::mt19937_64& g) {
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}

Motion RandomMotion(std::mt19937_64& g) {
    const double pi = 3.14159265358979323846;
    const double a = 2 * pi * Unit(g), b = std::acos(2 * Unit(g) - 1), t = 2 * pi * Unit(g);
    const Vec3 k{std::sin(b) * std::cos(a), std::sin(b) * std::sin(a), std::cos(b)};
    const double c = std::cos(t), s = std::sin(t), v = 1 - c;
    Motion m;
    m.r[0][0] = c + k.x * k.x * v;
    m.r[0][1] = k.x * k.y * v - k.z * s;
    m.r[0][2] = k.x * k.z * v + k.y * s;
    m.r[1][0] = k.y * k.x * v + k.z * s;
    m.r[1][1] = c + k.y * k.y * v;
    m.r[1][2] = k.y * k.z * v - k.x * s;
    m.r[2][0] = k.z * k.x * v - k.y * s;
    m.r[2][1] = k.z * k.y * v + k.x * s;
    m.r[2][2] = c + k.z * k.z * v;
    m.shift = {8000 * Unit(g), 600 * Unit(g), 6500 * Unit(g)};
    return m;
}

std::vector<Vec3> Moved(const std::vector<Vec3>& own, const Motion& m, bool asFloats) {
    std::vector<Vec3> out;
    for (const Vec3& p : own) {
        Vec3 q{m.r[0][0] * p.x + m.r[0][1] * p.y + m.r[0][2] * p.z + m.shift.x,
               m.r[1][0] * p.x + m.r[1][1] * p.y + m.r[1][2] * p.z + m.shift.y,
               m.r[2][0] * p.x + m.r[2][1] * p.y + m.r[2][2] * p.z + m.shift.z};
        if (asFloats)
            q = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z)};
        out.push_back(q);
    }
    return out;
}

std::uint64_t Fnv(std::uint64_t h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

constexpr int kMotions = 400;

} // namespace

TEST(HullBits, PartsMovedRigidlyKeepTheirHullBits) {
    for (const MovedPart& part : MovedParts()) {
        std::mt19937_64 g(20261229);
        ConvexShape::SolidPlan plan;
        HullMemo memo;
        std::uint64_t digest = 0xcbf29ce484222325ull;
        std::string bits;
        for (int i = 0; i < kMotions; ++i) {
            const std::vector<Vec3> pts = Moved(part.corners, RandomMotion(g), part.asFloats);
            const ConvexShape fresh = ConvexShape::Hull(pts);
            memo.NewCheck();
            ASSERT_TRUE(ConvexShape::Hull(pts, &plan).SameAs(fresh)) << part.name << " " << i;
            ASSERT_TRUE(SameSolid(memo.Hull(pts), fresh)) << part.name << " " << i;
            bits.clear();
            fresh.AppendBits(bits);
            digest = Fnv(digest, bits);
        }
        EXPECT_EQ(digest, part.digest) << part.name;
    }
}

// The hull carried from pose to pose through one plan, each pose a small
// swing and luff of the last as from one redraw to the next, is the hull
// built from nothing: to the bit wherever the build closes its faces.
TEST(HullCarry, PartSwungRedrawByRedrawIsTheHullOfItsCorners) {
    for (const MovedPart& part : MovedParts()) {
        ConvexShape::SolidPlan plan;
        ConvexShape carried;
        for (int step = 0; step < 200; ++step) {
            const double heading = 0.7 * step, raise = 20 + 5 * std::sin(0.05 * step);
            std::vector<Vec3> pts;
            const double h = heading * 3.14159265358979 / 180, r = raise * 3.14159265358979 / 180;
            for (const Vec3& p : part.corners) {
                const double x1 = p.x * std::cos(r) - p.y * std::sin(r);
                const double y1 = p.x * std::sin(r) + p.y * std::cos(r);
                Vec3 q{x1 * std::cos(h) - p.z * std::sin(h) + 4000, y1 + 300,
                       x1 * std::sin(h) + p.z * std::cos(h) + 3270};
                if (part.asFloats)
                    q = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z)};
                pts.push_back(q);
            }
            ConvexShape::CarryInto(pts, plan, carried);
            const ConvexShape fresh = ConvexShape::Hull(pts);
            ASSERT_TRUE(SameSolid(carried, fresh)) << part.name << " at step " << step;
            if (fresh.dimension() == 3 && !fresh.faces().empty()) {
                EXPECT_TRUE(carried.SameAs(fresh)) << part.name << " at step " << step;
            }
        }
    }
}

// A part swung back and forth between a heading where a face's corners lie
// exactly in one plane (its end faces square to the site, their corners of
// one depth) and headings where rounding leaves them a hair off it, as a
// part turned to and from a square heading is: carried through one plan,
// the face split into two triangles one redraw is one face again the next,
// and the hull is the one built from nothing, to the bit.
TEST(HullCarry, FaceLyingFlatAgainAfterASwingIsOneFace) {
    const double headings[] = {0, 0.7, 0, 3.1, 0, 90, 90.4, 90, 180, 181.3, 180, 0};
    for (const PartCase& part : Parts()) {
        ConvexShape::SolidPlan plan;
        ConvexShape carried;
        for (int round = 0; round < 3; ++round)
            for (double heading : headings) {
                const std::vector<Vec3> pts = Posed(part.corners, heading);
                ConvexShape::CarryInto(pts, plan, carried);
                const ConvexShape fresh = ConvexShape::Hull(pts);
                EXPECT_TRUE(carried.SameAs(fresh))
                    << part.name << " at " << heading << " degrees, round " << round;
                if (!fresh.faces().empty()) {
                    EXPECT_EQ(carried.faces().size(), fresh.faces().size()) << part.name;
                }
            }
    }
}

// Thin boxes, from thinner than the hull takes for flat to a few times
// that, carried redraw by redraw through small swings and luffs: each is
// the shape built from nothing, a flat polygon where that finds one, and
// to the bit wherever the build closes its faces.
TEST(HullCarry, ThinPartIsCarriedIntoTheShapeABuildFinds) {
    // The thickness as a share of the box's diagonal (about 41.2).
    const double shares[] = {0.5e-7, 1.5e-7, 2.5e-7, 3.5e-7, 5e-7, 1e-6, 1e-4};
    for (double share : shares) {
        const std::vector<Vec3> own = Box(20, 10, 0.5 * share * 41.2);
        ConvexShape::SolidPlan plan;
        ConvexShape carried;
        for (int step = 0; step < 60; ++step) {
            // Luffed about z, then swung about the upright, then set on the site.
            const double h = 0.9 * step * 3.14159265358979 / 180;
            const double r = (20 + 3 * std::sin(0.2 * step)) * 3.14159265358979 / 180;
            Motion m;
            m.r[0][0] = std::cos(h) * std::cos(r);
            m.r[0][1] = -std::cos(h) * std::sin(r);
            m.r[0][2] = -std::sin(h);
            m.r[1][0] = std::sin(r);
            m.r[1][1] = std::cos(r);
            m.r[1][2] = 0;
            m.r[2][0] = std::sin(h) * std::cos(r);
            m.r[2][1] = -std::sin(h) * std::sin(r);
            m.r[2][2] = std::cos(h);
            m.shift = {4000, 300, 3270};
            const std::vector<Vec3> pts = Moved(own, m, false);
            ConvexShape::CarryInto(pts, plan, carried);
            const ConvexShape fresh = ConvexShape::Hull(pts);
            ASSERT_TRUE(SameSolid(carried, fresh)) << share << " at step " << step;
            if (fresh.dimension() == 3 && !fresh.faces().empty()) {
                EXPECT_TRUE(carried.SameAs(fresh)) << share << " at step " << step;
            }
        }
    }
}
