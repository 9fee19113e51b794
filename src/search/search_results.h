#pragma once
// The search result table the results window shows: the rows of the last
// search, kept here (the chart picker's list has its own rows), and the
// hand-over of a finished search's outcome to the program.
#include "search/search_job.h"

#include <vector>

namespace veltrano {

struct SearchResultTable {
    std::vector<SearchResultRow> Rows; // sorted by capacity ratio, highest first
    // Charts the search could not read: the list may be incomplete.
    std::vector<SearchError> Errors;
    int SkippedBaseCharts = 0;
    // Rows turned down beyond reach, and unrated by the capacity check.
    long long BeyondReachRows = 0, UnratedRows = 0;
};

SearchResultTable& searchResults();
void ResetSearchResults();

// Sorts the program-wide table: descending capacity ratio, equal ratios in
// the order they were found.
void SortSearchResults();

// Applies a search's outcome on the window thread: the result table, the
// discard statistics, the cancel flag, and the state the serial order of
// the search leaves (the configuration last made current and its code, the
// search's loaded crane file, the working area, the chart's display name and
// the setup distance of the last pose).
void ApplySearchOutcome(const SearchOutcome& outcome);

// A search of the program's present values, taken on the window thread: the
// job specification, the search settings and ticked cranes, the crane list,
// the data folder, the tower pose and the chart-header translation. The
// rigged load is the loads area's to add (CurrentRiggedLoadSketchInputs).
SearchJob CurrentSearchJob();

// What to tell the user after a search that was not cancelled: the charts
// that could not be searched, by name (the list is then incomplete), and the
// base charts left out for want of a base height. Empty when there is
// nothing to say.
std::string SearchOutcomeMessage(const SearchOutcome& outcome);

} // namespace veltrano
