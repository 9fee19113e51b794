// The box tree the crane-to-crane test walks gives every pair of elements of
// two trees whose boxes lie within the reach of each other, each pair once,
// whether the trees were built for the boxes or kept and refitted as the
// boxes moved; an element whose box is no numbers meets every element of the
// other tree.
#include "collision/crane_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

using Pairs = std::set<std::pair<std::size_t, std::size_t>>;

struct Boxes {
    std::vector<Vec3> lo, hi;
};

// `count` boxes about a crane's shape: a cluster of small ones at the
// foot, long thin ones up a slanting boom, a few flat ones out to the side.
Boxes MakeBoxes(std::mt19937& random, std::size_t count, double turn) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Boxes b;
    const double c = std::cos(turn), s = std::sin(turn);
    for (std::size_t k = 0; k < count; ++k) {
        Vec3 middle, half;
        switch (k % 3) {
        case 0:
            middle = {20 * unit(random) - 10, 5 * unit(random), 20 * unit(random) - 10};
            half = {unit(random), unit(random), unit(random)};
            break;
        case 1: {
            const double t = 120 * unit(random);
            middle = {0.6 * t, 0.8 * t, unit(random)};
            half = {3 * unit(random), 4 * unit(random), 0.3};
            break;
        }
        default:
            middle = {30 * unit(random), 2, 10 * unit(random)};
            half = {6 * unit(random), 0, 2 * unit(random)};
        }
        // Turned about the vertical: the box of the turned box.
        const Vec3 m{c * middle.x - s * middle.z, middle.y, s * middle.x + c * middle.z};
        const Vec3 h{std::fabs(c) * half.x + std::fabs(s) * half.z, half.y,
                     std::fabs(s) * half.x + std::fabs(c) * half.z};
        b.lo.push_back(m - h);
        b.hi.push_back(m + h);
    }
    return b;
}

bool Finite(const Boxes& b, std::size_t e) {
    return IsFinite(b.lo[e]) && IsFinite(b.hi[e]);
}

// The pairs within reach, by going through every pair.
Pairs EveryNearPair(const Boxes& x, const Boxes& y, double reach2) {
    Pairs near;
    for (std::size_t e = 0; e < x.lo.size(); ++e)
        for (std::size_t f = 0; f < y.lo.size(); ++f)
            if (!Finite(x, e) || !Finite(y, f) ||
                BoxGapSquared(x.lo[e], x.hi[e], y.lo[f], y.hi[f]) <= reach2)
                near.insert({e, f});
    return near;
}

// The pairs the walk gives must each be new and take in every near pair
// (it may give some beyond the reach too).
void ExpectWalkFindsEveryNearPair(const SolidBoxTree& tx, const SolidBoxTree& ty, const Boxes& x,
                                  const Boxes& y, double reach2) {
    Pairs given;
    SolidBoxTree::NearPairs(
        tx, ty, [&] { return reach2; },
        [&](std::size_t e, std::size_t f) {
            ASSERT_LT(e, x.lo.size());
            ASSERT_LT(f, y.lo.size());
            EXPECT_TRUE(given.insert({e, f}).second) << "pair " << e << ", " << f << " twice";
        });
    for (const auto& p : EveryNearPair(x, y, reach2))
        EXPECT_TRUE(given.count(p)) << "near pair " << p.first << ", " << p.second << " missed";
}

struct Case {
    const char* name;
    std::size_t countX, countY;
    double reach;
    std::size_t noNumberX; // an element of x whose box is no numbers, or none
    // x gains an element each time, so its tree is built again each time
    // (as a boom lengthened redraw by redraw), the quick way.
    bool growing = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SolidBoxTreeWalk : public ::testing::TestWithParam<Case> {};

TEST_P(SolidBoxTreeWalk, GivesEveryPairWithinReachOnceBuiltAndRefitted) {
    const Case c = GetParam();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        SolidBoxTree tx, ty;
        // Swung a little each time: the first fit builds the trees, the
        // others keep them and take the boxes anew.
        for (int step = 0; step < 4; ++step) {
            Boxes x = MakeBoxes(random, c.countX + (c.growing ? step : 0), 0.05 * step);
            Boxes y = MakeBoxes(random, c.countY, 2.1 + 0.07 * step);
            if (c.noNumberX != kNone) {
                const double nan = std::numeric_limits<double>::quiet_NaN();
                x.lo[c.noNumberX] = {nan, nan, nan};
                x.hi[c.noNumberX] = {nan, nan, nan};
            }
            tx.Fit(x.lo, x.hi, x.lo.size());
            ty.Fit(y.lo, y.hi, y.lo.size(), true);
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed << " step " << step);
            ExpectWalkFindsEveryNearPair(tx, ty, x, y, c.reach * c.reach);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolidBoxTreeWalk,
    ::testing::Values(Case{"one leaf each", 5, 7, 1.0, static_cast<std::size_t>(-1)},
                      Case{"touching only", 300, 280, 0.0, static_cast<std::size_t>(-1)},
                      Case{"a few feet", 300, 280, 3.0, static_cast<std::size_t>(-1)},
                      Case{"far reach", 120, 90, 40.0, static_cast<std::size_t>(-1)},
                      Case{"a box of no numbers", 200, 150, 2.0, 17},
                      Case{"built again each time", 300, 280, 3.0, static_cast<std::size_t>(-1),
                           true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ' || ch == ',') ch = '_';
        return name;
    });

} // namespace
} // namespace veltrano
