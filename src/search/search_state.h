#pragma once
// What the program keeps of the crane search run on a project's job: the
// last search's results, which the results window shows over and over as
// the user comes back to it, and what the search left for the lift viewed
// from them. Each project holds its own (LiftProject::Search); whoever
// reads or changes it is handed it.
#include "search/search_job.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// The result table the results window shows: the rows of the last search.
// The window is unloaded as the user leaves it and shown again over this
// table from the lift view.
struct SearchResultTable {
    std::vector<SearchResultRow> Rows; // sorted by capacity ratio, highest first
    // Charts the search could not read: the list may be incomplete.
    std::vector<SearchError> Errors;
    int SkippedBaseCharts = 0;
    // Rows turned down beyond reach, and unrated by the capacity check.
    long long BeyondReachRows = 0, UnratedRows = 0;
};

struct SearchState {
    // A search has run and its results can be shown.
    bool SearchResultsAvailable = false;
    // The last search's results (ApplySearchOutcome).
    SearchResultTable Results;
    // The setup distance in effect for the lift being evaluated, feet.
    float CurrentSetupDistance = 0.0f;
    // The configuration of the chart the search evaluated last; empty when a
    // search starts.
    std::string SearchCraneFile;
    // Per rejection reason of the search: how many configurations it turned
    // down for it, and the smallest amount by which one failed it.
    std::array<std::int64_t, 23> DiscardCounts{};
    std::array<float, 23> DiscardMinExcess{};
    bool SearchCancelled = false;
    bool SearchAdvancedMode = false; // the filter's Advanced section is open
    // The cranes the optimal-crane finder chose, as configuration file names
    // (1-based; element 0 unused): the finder's results window sets them as
    // it hands over to the search, and the search filter ticks them when any
    // is present. Empty until the finder has run.
    std::vector<std::string> OptimalCraneSelection{""};
};

} // namespace veltrano
