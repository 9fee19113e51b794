#pragma once
// In-place ascending sort of the program-wide float array that the crane-data
// readers and the configuration lists fill.
#include <cstdint>
#include <vector>

namespace veltrano {

// Indexed 1..n by the callers; element 0 is unused.
std::vector<float>& SortArray();

// Sorts SortArray()[low..high] ascending (quick sort on a random pivot).
void QuickSortSingles(std::int16_t low, std::int16_t high);
// An index from low to high, uniformly at random.
std::int16_t RandomPivot(std::int16_t low, std::int16_t high);
void SwapSingles(float& a, float& b);

void ResetSortArray();

} // namespace veltrano
