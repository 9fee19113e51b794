// The cranes measured against each other redraw after redraw in one
// clearance state, some swinging and some standing, read, line for line and
// bit for bit, what a state that keeps nothing reads for the same solids;
// and a copy of the state, going on with other cranes, does too.
#include "boom_solids_fixture.h"
#include "collision/collision_state.h"
#include "collision/crane_to_crane.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A crane of a few hundred seeded solids standing at x0, z0, its boom
// turned to `heading` (radians) about the crane's foot.
void PlaceCrane(unsigned seed, double x0, double z0, double heading,
                std::vector<ConvexShape>& solids, std::vector<PartSegment>& segments) {
    std::mt19937 rng(seed);
    solids.clear();
    segments.assign(1, PartSegment{});
    test::AddSeededBoomSolids(rng, x0, z0, heading, solids, segments);
}

struct Reading {
    CraneToCraneResult result;
    ClearanceLineList lines;
    std::vector<RecordedPrimitive> drawn;
};

// The headings of the three cranes, about feet 140 ft apart in a row.
struct Swings {
    double h[4];
};

Reading Measure(CollisionState& s, const Swings& w) {
    s.CranePartSolids.assign(4, {});
    s.CranePartSegments.assign(4, {PartSegment{}});
    PlaceCrane(11, 0, 0, w.h[1], s.CranePartSolids[1], s.CranePartSegments[1]);
    PlaceCrane(12, 140, 0, w.h[2], s.CranePartSolids[2], s.CranePartSegments[2]);
    PlaceCrane(13, 280, 0, w.h[3], s.CranePartSolids[3], s.CranePartSegments[3]);
    s.ClearanceLines = ClearanceLineList{};
    RecordingTarget target;
    const test::ThreeCraneCheck check = test::ThreeCraneCheckOn(target, 1.0);
    Reading r;
    r.result = CheckCraneToCrane(s, check.in, check.c);
    r.lines = s.ClearanceLines;
    r.drawn = target.primitives;
    return r;
}

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void ExpectSame(const Reading& kept, const Reading& fresh) {
    ASSERT_EQ(kept.result.nearest.size(), fresh.result.nearest.size());
    for (std::size_t k = 1; k < fresh.result.nearest.size(); ++k)
        EXPECT_TRUE(SameBits(kept.result.nearest[k], fresh.result.nearest[k]))
            << "crane " << k << ": " << kept.result.nearest[k] << " against "
            << fresh.result.nearest[k];
    EXPECT_EQ(kept.result.collided, fresh.result.collided);
    ASSERT_EQ(kept.lines.Count(), fresh.lines.Count());
    for (std::size_t k = 1; k <= fresh.lines.Count(); ++k) {
        EXPECT_EQ(kept.lines.Starts[k], fresh.lines.Starts[k]) << "line " << k;
        EXPECT_EQ(kept.lines.Ends[k], fresh.lines.Ends[k]) << "line " << k;
        EXPECT_TRUE(SameBits(kept.lines.Distances[k], fresh.lines.Distances[k])) << "line " << k;
    }
    ASSERT_EQ(kept.drawn.size(), fresh.drawn.size());
    for (std::size_t k = 0; k < fresh.drawn.size(); ++k) {
        EXPECT_EQ(kept.drawn[k].xs, fresh.drawn[k].xs) << "primitive " << k;
        EXPECT_EQ(kept.drawn[k].ys, fresh.drawn[k].ys) << "primitive " << k;
        EXPECT_EQ(kept.drawn[k].colour, fresh.drawn[k].colour) << "primitive " << k;
    }
}

TEST(CraneToCraneKept, SwingingAndStandingCranesReadAsAStateThatKeepsNothing) {
    CollisionState kept;
    Swings w{{0, 0.2, 2.9, 1.6}};
    bool anyCollided = false, anyClear = false;
    for (int redraw = 0; redraw < 40; ++redraw) {
        SCOPED_TRACE("redraw " + std::to_string(redraw));
        // Crane 1 swings a degree a redraw, through the boom of crane 2 and
        // out; crane 3 stands, then swings too; crane 2 stands throughout.
        w.h[1] += 0.0175;
        if (redraw >= 25) w.h[3] -= 0.03;
        CollisionState fresh;
        const Reading a = Measure(kept, w);
        const Reading b = Measure(fresh, w);
        ExpectSame(a, b);
        (a.result.collided ? anyCollided : anyClear) = true;
    }
    // The run met both a collision and clear cranes.
    EXPECT_TRUE(anyCollided);
    EXPECT_TRUE(anyClear);
}

TEST(CraneToCraneKept, ACopyOfTheStateGoesOnWithItsOwnCranes) {
    CollisionState kept;
    Swings w{{0, 0.4, 2.9, 1.6}};
    for (int redraw = 0; redraw < 5; ++redraw) {
        w.h[1] += 0.02;
        (void)Measure(kept, w);
    }
    // Both go on from the same memo, each turning crane 1 as often as the
    // other, the other way, and holding it in between: in each, crane 1's
    // solids change as many times, to other places.
    CollisionState copy = kept;
    Swings wc = w;
    for (int redraw = 0; redraw < 6; ++redraw) {
        SCOPED_TRACE("redraw " + std::to_string(redraw));
        if (redraw % 2 == 0) {
            w.h[1] += 0.02;
            wc.h[1] -= 0.02;
        }
        CollisionState fresh, freshCopy;
        ExpectSame(Measure(kept, w), Measure(fresh, w));
        ExpectSame(Measure(copy, wc), Measure(freshCopy, wc));
    }
}

// The cranes of a scene for each redraw, measured in one state and in a
// state that keeps nothing: each redraw reads the same in both. The
// readings of the first, one a redraw.
template <class Place>
std::vector<Reading> ExpectSameAsFreshEachRedraw(int redraws, const Place& place) {
    std::vector<Reading> readings;
    CollisionState kept;
    for (int redraw = 0; redraw < redraws; ++redraw) {
        SCOPED_TRACE("redraw " + std::to_string(redraw));
        CollisionState fresh;
        Reading a, b;
        for (auto* r : {&a, &b}) {
            CollisionState& s = r == &a ? kept : fresh;
            s.CranePartSolids.assign(4, {});
            s.CranePartSegments.assign(4, {PartSegment{}});
            place(redraw, s);
            s.ClearanceLines = ClearanceLineList{};
            RecordingTarget target;
            const test::ThreeCraneCheck check = test::ThreeCraneCheckOn(target, 1.0);
            r->result = CheckCraneToCrane(s, check.in, check.c);
            r->lines = s.ClearanceLines;
            r->drawn = target.primitives;
        }
        ExpectSame(a, b);
        readings.push_back(a);
    }
    return readings;
}

TEST(CraneToCraneKept, CranesThatStandAndSwingInTurnsReadAsAStateThatKeepsNothing) {
    // Crane 1 swings ('s') or stands ('-') each redraw, crane 3 the other way
    // round; crane 2 stands throughout.
    const char* const crane1 = "s-s--sss---s-ss-";
    const char* const crane3 = "-s-ss---sss-s--s";
    ExpectSameAsFreshEachRedraw(16, [&](int redraw, CollisionState& s) {
        double h1 = 0.3, h3 = 1.6;
        for (int k = 0; k <= redraw; ++k) {
            if (crane1[k] == 's') h1 += 0.05;
            if (crane3[k] == 's') h3 -= 0.05;
        }
        PlaceCrane(11, 0, 0, h1, s.CranePartSolids[1], s.CranePartSegments[1]);
        PlaceCrane(12, 140, 0, 2.9, s.CranePartSolids[2], s.CranePartSegments[2]);
        PlaceCrane(13, 280, 0, h3, s.CranePartSolids[3], s.CranePartSegments[3]);
    });
}

TEST(CraneToCraneKept, ASolidChangedWithinTheSameBoundsIsMeasuredAgain) {
    // Crane 2 is a 10 ft cube or the tetrahedron of four of its corners,
    // whose bounds are the cube's; crane 1 stands off the corner the
    // tetrahedron leaves out, crane 3 far off. Each redraw crane 2 is the
    // cube ('c') or the tetrahedron ('t').
    const std::string shapes = "ctccttcttcctct";
    const std::vector<Vec3> cube{{0, 0, 0},  {10, 0, 0},  {0, 10, 0},  {10, 10, 0},
                                 {0, 0, 10}, {10, 0, 10}, {0, 10, 10}, {10, 10, 10}};
    const std::vector<Vec3> tetrahedron{{0, 0, 0}, {10, 10, 0}, {10, 0, 10}, {0, 10, 10}};
    const std::vector<Vec3> off{{12, -4, -4}, {14, -4, -4}, {12, -2, -4}, {14, -2, -4},
                                {12, -4, -2}, {14, -4, -2}, {12, -2, -2}, {14, -2, -2}};
    const ConvexShape c = ConvexShape::Hull(cube), t = ConvexShape::Hull(tetrahedron);
    for (auto bound : {&ConvexShape::lower, &ConvexShape::upper})
        for (auto axis : {&Vec3::x, &Vec3::y, &Vec3::z})
            ASSERT_TRUE(SameBits((c.*bound)().*axis, (t.*bound)().*axis));
    const std::vector<Reading> readings = ExpectSameAsFreshEachRedraw(
        static_cast<int>(shapes.size()), [&](int redraw, CollisionState& s) {
            const bool isCube = shapes[static_cast<std::size_t>(redraw)] == 'c';
            s.CranePartSolids[1].push_back(ConvexShape::Hull(off));
            s.CranePartSolids[2].push_back(ConvexShape::Hull(isCube ? cube : tetrahedron));
            s.CranePartSolids[3].push_back(ConvexShape::Hull({{500, 0, 0}, {501, 1, 1}}));
        });
    // The two shapes read apart.
    for (std::size_t k = 0; k < shapes.size(); ++k)
        EXPECT_EQ(readings[k].result.nearest[1] == readings[0].result.nearest[1],
                  shapes[k] == shapes[0])
            << "redraw " << k;
}

} // namespace
} // namespace veltrano
