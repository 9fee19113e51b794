#pragma once
// What the rest of the program knows of the crane search.
namespace veltrano {

struct SearchState {
    // A search has run and its results can be shown.
    bool SearchResultsAvailable = false;
};

SearchState& searchState();
void ResetSearchState();

} // namespace veltrano
