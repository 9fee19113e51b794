// Seeded cranes of solids of every kind (boxes turned every way, flat
// plates, cylinders, balls, points and segments), their drawn surfaces
// standing out by differing radii, measured against each other at several
// clearances and redrawn as they swing: each pair reads, bit for bit, what
// measuring every pair of their solids in order reads.
#include "collision/collision_state.h"
#include "collision/crane_to_crane.h"
#include "scene/line_thickness.h"
#include "scene/recording_target.h"

#include "boom_solids_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// Scenes are laid out in feet times this, and the check is handed the reciprocal as its scale, so
// a gap of 104 units is 2 ft.
constexpr double kUnitsPerFoot = 52;

// Segment ends and expected line ends both pass through this narrowing to float, which is what
// lets line ends be compared exactly.
Point4 ToPoint(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

// Compares the stored bits, so 0.0 and -0.0 count as different, where == would take them as equal.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Every draw advances the one generator, so adding, dropping or reordering a draw changes all
// solids and scenes that come after it.
struct Rng {
    std::mt19937_64 g;
    explicit Rng(std::uint64_t seed) : g(seed) {}
    double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }
    int I(int n) { return static_cast<int>(g() % static_cast<std::uint64_t>(n)); }
    // Points outside the unit ball are drawn again, which keeps directions even instead of
    // crowding towards the cube's corners; very short ones are dropped before the division. A draw
    // of (0.3, 0, 0.4) has length 0.5 and returns (0.6, 0, 0.8).
    Vec3 Unit() {
        for (;;) {
            const Vec3 v{U(-1, 1), U(-1, 1), U(-1, 1)};
            const double l = std::sqrt(Dot(v, v));
            if (l > 0.1 && l < 1) return (1 / l) * v;
        }
    }
};

// A drawn radius: none, a line's, or wider.
double DrawnRadius(Rng& r) {
    // Zero is listed twice, so about half the parts have no drawn radius.
    const double radii[] = {0.0, 0.0, kDrawnLineRadiusFeet, 0.7};
    return radii[r.I(4)];
}

// One crane's solids and segments about `at` (feet), in drawing units.
void MakeCrane(Rng& r, Vec3 at, CollisionState& s, int k) {
    const auto uk = static_cast<std::size_t>(k);
    auto& solids = s.CranePartSolids[uk];
    auto& segments = s.CranePartSegments[uk];
    auto& radii = s.CranePartSolidRadii[uk];
    auto& segmentRadii = s.CranePartSegmentRadii[uk];
    // Heights run from 0 to spread, never below the foot, while x and z go both ways.
    const auto point = [&](double spread) {
        return kUnitsPerFoot *
               (at + Vec3{r.U(-spread, spread), r.U(0, spread), r.U(-spread, spread)});
    };
    // Ten solids over five cases give two of each case; the ball case differs between its two
    // turns.
    for (int m = 0; m < 10; ++m) {
        const Vec3 c = point(30);
        switch (m % 5) {
        case 0: { // a box turned every way
            const Vec3 u = r.Unit();
            // The cross product is square to u but not of unit length, so it is scaled; w, the
            // product of two square unit vectors, needs no scaling.
            Vec3 v = Cross(u, r.Unit());
            v = (1 / std::sqrt(Dot(v, v))) * v;
            const Vec3 w = Cross(u, v);
            const double a = r.U(1, 20), b = r.U(0.5, 6), h = r.U(0.5, 6);
            std::vector<Vec3> corners;
            // The three low bits of n pick the signs: n = 5 (binary 101) gives +a, -b, +h.
            for (int n = 0; n < 8; ++n)
                corners.push_back(c + (kUnitsPerFoot * (n & 1 ? a : -a)) * u +
                                  (kUnitsPerFoot * (n & 2 ? b : -b)) * v +
                                  (kUnitsPerFoot * (n & 4 ? h : -h)) * w);
            solids.push_back(ConvexShape::Hull(corners));
            break;
        }
        case 1: { // a flat plate
            const Vec3 u = r.Unit();
            Vec3 v = Cross(u, r.Unit());
            v = (1 / std::sqrt(Dot(v, v))) * v;
            const double a = kUnitsPerFoot * r.U(1, 10), b = kUnitsPerFoot * r.U(1, 10);
            solids.push_back(ConvexShape::Hull(
                {c - a * u - b * v, c + a * u - b * v, c + a * u + b * v, c - a * u + b * v}));
            break;
        }
        case 2: // a cylinder
            solids.push_back(ConvexShape::Cylinder(c, c + (kUnitsPerFoot * r.U(2, 40)) * r.Unit(),
                                                   kUnitsPerFoot * r.U(0.2, 2)));
            break;
        case 3: // a ball, or a point
            // This case sees m = 3, which makes a ball, and m = 8, which makes a point of radius
            // zero.
            solids.push_back(ConvexShape::Ball(c, m < 5 ? kUnitsPerFoot * r.U(0.5, 3) : 0.0));
            break;
        default: // a few corners of a solid
            solids.push_back(ConvexShape::Hull({c, point(30), point(30), point(30), point(30)}));
            break;
        }
        // Pushed once per solid, whatever its kind, so that radii[m] belongs to solids[m]; the
        // expected clearances rely on this.
        radii.push_back(DrawnRadius(r));
    }
    for (int m = 0; m < 12; ++m) {
        const Vec3 a = point(30);
        segments.push_back({ToPoint(a), ToPoint(a + (kUnitsPerFoot * r.U(1, 60)) * r.Unit())});
        segmentRadii.push_back(DrawnRadius(r));
    }
}

// Every crane turned by `turn` radians about its own foot `at`.
void Turn(CollisionState& s, int k, Vec3 at, double turn) {
    const double c = std::cos(turn), sn = std::sin(turn);
    const Vec3 o = kUnitsPerFoot * at;
    const auto spin = [&](Vec3 p) {
        const Vec3 d = p - o;
        // Turns about the vertical through the foot and leaves the height alone: at a quarter turn
        // an offset of (1, 5, 0) becomes (0, 5, 1).
        return o + Vec3{c * d.x - sn * d.z, d.y, sn * d.x + c * d.z};
    };
    const auto uk = static_cast<std::size_t>(k);
    for (ConvexShape& shape : s.CranePartSolids[uk]) {
        // Each shape is rebuilt from its turned points with its size carried over, so the drawn
        // radii kept beside it still hold.
        if (shape.kind() == ConvexShape::Kind::Cylinder) {
            shape = ConvexShape::Cylinder(spin(shape.axisStart()), spin(shape.axisEnd()),
                                          shape.radius());
        } else if (shape.allowance() > 0 && shape.dimension() == 0) {
            // A ball keeps its radius as an allowance about one vertex. A ball of radius zero goes
            // to the last branch and comes back as a hull of that vertex.
            shape = ConvexShape::Ball(spin(shape.vertices()[0]), shape.allowance());
        } else {
            std::vector<Vec3> corners;
            for (const Vec3& v : shape.vertices())
                corners.push_back(spin(v));
            shape = ConvexShape::Hull(corners);
        }
    }
    // Entry 0 is the placeholder the scene starts with; real segments begin at 1.
    for (std::size_t m = 1; m < s.CranePartSegments[uk].size(); ++m) {
        PartSegment& e = s.CranePartSegments[uk][m];
        e = {ToPoint(spin(ToVec(e.a))), ToPoint(spin(ToVec(e.b)))};
    }
}

// The readings of every pair measured in order, held against the check's.
void ExpectAsEveryPairMeasured(const CollisionState& s, const CraneToCraneResult& r,
                               const MeasureInputs& in, std::size_t firstLine,
                               const std::string& scene) {
    std::size_t line = firstLine;
    std::vector<float> nearest(4, kNothingFound);
    bool collided = false;
    // Joins the radii in the order CraneSolids is taken to list the shapes, solids first and then
    // segments without the placeholder: with 10 solids, index 10 is segment 1.
    const auto radiiOf = [&](int k) {
        std::vector<double> radii = s.CranePartSolidRadii[static_cast<std::size_t>(k)];
        const auto& segments = s.CranePartSegmentRadii[static_cast<std::size_t>(k)];
        radii.insert(radii.end(), segments.begin() + 1, segments.end());
        return radii;
    };
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) {
            const std::vector<ConvexShape> a = CraneSolids(s, i), b = CraneSolids(s, j);
            const std::vector<double> ra = radiiOf(i), rb = radiiOf(j);
            float best = kNothingFound;
            Point4 ends[2];
            for (std::size_t m = 0; m < a.size(); ++m)
                for (std::size_t q = 0; q < b.size(); ++q) {
                    const ClosestPair p = MeasureShapes(a[m], b[q]);
                    // The scaled distance is narrowed to float before the radii come in; narrowing
                    // at another point could change the last bits.
                    const float cl =
                        ClearanceOfDrawnPair(static_cast<float>(p.distance * in.view.DrawingScale),
                                             kClearanceRuleRadiusFeet, ra[m] + rb[q]);
                    // Strictly less, so on a tie the first pair in order keeps the line; with <=
                    // the expected ends would be the last pair's.
                    if (cl < best) {
                        best = cl;
                        ends[0] = ToPoint(p.onFirst);
                        ends[1] = ToPoint(p.onSecond);
                    }
                    if (cl <= in.CollisionClearance) collided = true;
                }
            ASSERT_LT(best, kNothingFound) << scene;
            ++line;
            ASSERT_GE(s.ClearanceLines.Count(), line) << scene;
            // The ends are measured in the site frame and changed in place to the view's, in which
            // the check's lines are compared.
            SiteToView(ends[0], in.view);
            SiteToView(ends[1], in.view);
            EXPECT_EQ(s.ClearanceLines.Starts[line], ends[0]) << scene << ", cranes " << i << j;
            EXPECT_EQ(s.ClearanceLines.Ends[line], ends[1]) << scene << ", cranes " << i << j;
            EXPECT_TRUE(SameBits(s.ClearanceLines.Distances[line], best))
                << scene << ", cranes " << i << j << ": " << s.ClearanceLines.Distances[line]
                << " against " << best;
            // A pair's clearance counts for both its cranes, so each ends with the least of its
            // two pairs.
            for (int k : {i, j})
                nearest[static_cast<std::size_t>(k)] =
                    std::min(nearest[static_cast<std::size_t>(k)], best);
        }
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(SameBits(r.nearest[k], nearest[k])) << scene << ", crane " << k;
    EXPECT_EQ(r.collided, collided) << scene;
}

TEST(CraneToCraneSeeded, ReadAsEveryPairMeasuredAsTheCranesSwing) {
    const float clearances[] = {-1.0f, 0.0f, 2.0f, 6.0f};
    Rng r(20261230);
    int collidedScenes = 0, clearScenes = 0;
    for (int scene = 0; scene < 24; ++scene) {
        // One state lasts through all swings of a scene, so what the check keeps in it is put to
        // use; a new scene starts empty.
        CollisionState s;
        s.CranePartSolids.assign(4, {});
        s.CranePartSegments.assign(4, {PartSegment{}});
        s.CranePartSolidRadii.assign(4, {});
        // Cranes count from 1, so entry 0 stays unused. The single 0.0 pairs with the placeholder
        // segment and keeps both lists in step.
        s.CranePartSegmentRadii.assign(4, {0.0});
        const double spread = r.U(20, 90);
        const Vec3 feet[3] = {{0, 0, 0}, {spread, 0, r.U(-20, 20)}, {r.U(-20, 20), 0, spread}};
        for (int k = 1; k <= 3; ++k)
            MakeCrane(r, feet[k - 1], s, k);
        RecordingTarget target;
        test::ThreeCraneCheck check = test::ThreeCraneCheckOn(target, 1 / kUnitsPerFoot);
        // Replaces the fixture's clearance; 24 scenes give each of the four values six times. At
        // -1 a pair collides only when its clearance is -1 or less.
        check.in.CollisionClearance = clearances[scene % 4];
        // Redrawn as every crane swings a little, so that each check starts
        // from the pair the last one found nearest.
        for (int swing = 0; swing < 3; ++swing) {
            const std::string name =
                "scene " + std::to_string(scene) + ", swing " + std::to_string(swing);
            // Must be read before the check, which adds its own lines.
            const std::size_t lines = s.ClearanceLines.Count();
            const CraneToCraneResult result = CheckCraneToCrane(s, check.in, check.c);
            ExpectAsEveryPairMeasured(s, result, check.in, lines, name);
            // A fatal assertion leaves only the helper it stands in, so the test has to stop
            // itself here.
            if (HasFatalFailure()) return;
            (result.collided ? collidedScenes : clearScenes) += 1;
            // The cranes turn by 0.02, 0.04 and 0.06 radians, so their poses change relative to
            // each other as well.
            for (int k = 1; k <= 3; ++k)
                Turn(s, k, feet[k - 1], 0.02 * k);
        }
    }
    // The scenes met both collisions and clear cranes.
    EXPECT_GT(collidedScenes, 0);
    EXPECT_GT(clearScenes, 0);
}

} // namespace
} // namespace veltrano
