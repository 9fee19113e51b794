/*
 * Checks an in-place sort of part of a float array, and the pivot choice and swap beside it.
 * Bounds are indexes and both ends are included; most inputs go through a helper that sorts from
 * index 1.
 */
#include "util/sort_singles.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace veltrano;

namespace {
std::vector<float> sorted(std::vector<float> values) {
    // Slot 0 is a filler outside the sorted range and is dropped again below. The upper bound is a
    // 16-bit number, so an input may hold at most 32767 values.
    std::vector<float> array{0.0f};
    array.insert(array.end(), values.begin(), values.end());
    QuickSortSingles(array, 1, static_cast<std::int16_t>(values.size()));
    return std::vector<float>(array.begin() + 1, array.end());
}
} // namespace

TEST(SortSingles, Cases) {
    test::TestEnv env;
    struct Case {
        std::vector<float> in, want;
    };
    const Case cases[] = {
        {{5, 3, 5, 1, 3}, {1, 3, 3, 5, 5}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}},
        {{2, 1}, {1, 2}},
        {{4}, {4}},
        {{-1.5f, 80, 0, -0.25f, 120, 40}, {-1.5f, -0.25f, 0, 40, 80, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        EXPECT_EQ(sorted(c.in), c.want);
    }
}

TEST(SortSingles, RangesOutsideAreLeftAlone) {
    test::TestEnv env;
    std::vector<float> array{0, 9, 8, 7, 6};
    // A range of one element, then one whose bounds are reversed: neither may change the array.
    QuickSortSingles(array, 3, 3);
    QuickSortSingles(array, 4, 2);
    EXPECT_EQ(array, (std::vector<float>{0, 9, 8, 7, 6}));
    QuickSortSingles(array, 2, 4);
    // Only 8, 7 and 6 at indexes 2 to 4 are sorted; the 9 before them stays.
    EXPECT_EQ(array, (std::vector<float>{0, 9, 6, 7, 8}));
}

TEST(SortSingles, RandomInputs) {
    test::TestEnv env;
    std::mt19937 rng(7);
    // Quarters of whole numbers are exact in a float, and with only 101 possible values the
    // longest input is full of duplicates.
    std::uniform_int_distribution<int> value(-50, 50);
    for (int n : {3, 10, 100, 2000}) {
        std::vector<float> in(static_cast<std::size_t>(n));
        for (auto& v : in)
            v = static_cast<float>(value(rng)) / 4.0f;
        auto want = in;
        std::sort(want.begin(), want.end());
        SCOPED_TRACE(n);
        EXPECT_EQ(sorted(in), want);
    }
}

TEST(SortSingles, PivotAndSwap) {
    EXPECT_EQ(RandomPivot(4, 4), 4);
    // The pivot is random, so many draws are made to give a wrong bound a chance to show.
    for (int i = 0; i < 200; ++i) {
        auto p = RandomPivot(1, 3);
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 3);
    }
    float a = 1, b = 2;
    SwapSingles(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}
