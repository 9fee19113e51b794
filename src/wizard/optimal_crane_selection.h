#pragma once
// The cranes the optimal-crane finder chose, as configuration file names
// (1-based; element 0 unused). Empty until the finder has run; the search
// filter ticks these when any is present.
#include <string>
#include <vector>

namespace veltrano {

std::vector<std::string>& OptimalCraneSelection();
void ResetOptimalCraneSelection();

} // namespace veltrano
