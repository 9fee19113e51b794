#include "search/search_results.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/current_configuration.h"
#include "search/crane_search.h"
#include "search/search_state.h"

namespace veltrano {

namespace {
SearchResultTable g_results;
} // namespace

SearchResultTable& searchResults() {
    return g_results;
}

void ResetSearchResults() {
    g_results = SearchResultTable{};
}

void SortSearchResults() {
    SortSearchResults(g_results.Rows);
}

void ApplySearchOutcome(const SearchOutcome& o) {
    g_results.Rows = o.Rows;
    auto& s = searchState();
    s.DiscardCounts = o.Discards.Counts;
    s.DiscardMinExcess = o.Discards.MinExcess;
    s.SearchCancelled = o.Status == SearchStatus::Cancelled;
    auto& cd = craneData();
    const auto& st = o.State;
    if (st.ConfigurationFile) {
        if (st.ConfigurationFile->empty()) {
            cd.CurrentCraneFile.clear();
            MakeConfigurationCurrent(std::string());
        } else if (*st.ConfigurationFile != s.SearchCraneFile ||
                   cd.CurrentCraneFile != *st.ConfigurationFile) {
            MakeConfigurationCurrent(*st.ConfigurationFile);
        }
        s.SearchCraneFile = *st.ConfigurationFile;
    }
    if (st.ConfigurationParameters) cd.ConfigurationParameters = *st.ConfigurationParameters;
    if (st.WorkingArea) cd.WorkingArea = *st.WorkingArea;
    if (st.ChartDisplayName) cd.ChartDisplayName = *st.ChartDisplayName;
    if (st.CurrentSetupDistance) s.CurrentSetupDistance = *st.CurrentSetupDistance;
}

} // namespace veltrano
