/*
 * Sorts part of a float array in place by quick sort around random pivots. The draws share one
 * engine, seeded at first use, so pivots differ between runs but the sorted values do not. An
 * empty or one-element range is left as it is.
 */
#include "util/sort_singles.h"

#include <random>

namespace veltrano {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

void SwapSingles(float& a, float& b) {
    float t = a;
    a = b;
    b = t;
}

std::int16_t RandomPivot(std::int16_t low, std::int16_t high) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float r = unit(generator());
    // For 3 to 7, a draw of 0.5 gives 5 * 0.5 = 2.5, cut to 2, so index 5.
    int offset = static_cast<int>(static_cast<float>(high - low + 1) * r);
    // A float draw can round up to 1.0; stay within the range.
    if (offset > high - low) offset = high - low;
    return static_cast<std::int16_t>(low + offset);
}

void QuickSortSingles(std::vector<float>& a, std::int16_t low, std::int16_t high) {
    while (low < high) {
        if (high - low == 1) {
            if (a[low] > a[high]) SwapSingles(a[low], a[high]);
            return;
        }
        std::int16_t p = RandomPivot(low, high);
        // The pivot waits at the end, where the downward scan steps over it because it equals v.
        SwapSingles(a[high], a[p]);
        const float v = a[high];
        std::int16_t i = low, j = high;
        do {
            while (i < j && a[i] <= v)
                ++i;
            while (j > i && a[j] >= v)
                --j;
            if (i < j) SwapSingles(a[i], a[j]);
        } while (i < j);
        // i and j have met on a value not below v, with nothing above v to its left, so the pivot
        // belongs here.
        SwapSingles(a[i], a[high]);
        // The shorter side first, by recursion; the longer one by the loop,
        // so the depth stays logarithmic.
        if (i - low < high - i) {
            QuickSortSingles(a, low, static_cast<std::int16_t>(i - 1));
            low = static_cast<std::int16_t>(i + 1);
        } else {
            QuickSortSingles(a, static_cast<std::int16_t>(i + 1), high);
            high = static_cast<std::int16_t>(i - 1);
        }
    }
}

} // namespace veltrano
