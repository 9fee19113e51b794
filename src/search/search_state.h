#pragma once
// What the rest of the program knows of the crane search.
#include <string>

namespace veltrano {

struct SearchState {
    // A search has run and its results can be shown.
    bool SearchResultsAvailable = false;
    // The setup distance in effect for the lift being evaluated, feet.
    float CurrentSetupDistance = 0.0f;
    // The configuration of the chart the search evaluated last; empty when a
    // search starts.
    std::string SearchCraneFile;
};

SearchState& searchState();
void ResetSearchState();

} // namespace veltrano
