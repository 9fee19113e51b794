#pragma once
// In-place ascending sort of a float array (the configuration lists' distinct
// values), indexed 1..n by the callers; element 0 is unused.
#include <cstdint>
#include <vector>

namespace veltrano {

// Sorts a[low..high] ascending (quick sort on a random pivot); the rest of a
// is left alone.
void QuickSortSingles(std::vector<float>& a, std::int16_t low, std::int16_t high);
// An index from low to high, uniformly at random.
std::int16_t RandomPivot(std::int16_t low, std::int16_t high);
void SwapSingles(float& a, float& b);

} // namespace veltrano
