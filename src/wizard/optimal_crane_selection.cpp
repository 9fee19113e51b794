/*
 * Keeps one process-wide list in which a reset leaves just the blank element 0, so entries stay
 * 1-based.
 */
#include "wizard/optimal_crane_selection.h"

namespace veltrano {

std::vector<std::string>& OptimalCraneSelection() {
    static std::vector<std::string> selection{""};
    return selection;
}

void ResetOptimalCraneSelection() {
    OptimalCraneSelection().assign(1, std::string());
}

} // namespace veltrano
