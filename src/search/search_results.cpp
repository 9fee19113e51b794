#include "search/search_results.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/current_configuration.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "search/crane_search.h"
#include "search/search_state.h"
#include "settings/program_values.h"
#include "text/chart_header.h"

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

SearchJob CurrentSearchJob() {
    SearchJob sj;
    const auto& cd = craneData();
    const auto& pv = programValues().search;
    sj.Job = jobSpec();
    sj.Settings.SearchChartPercentage = pv.SearchChartPercentage;
    sj.Settings.ResultGrouping = pv.ResultGrouping;
    sj.Settings.OffsetIncrement = pv.OffsetIncrement;
    sj.Settings.CheckOnlyLimits = pv.CheckOnlyLimits;
    sj.Settings.OptimizeRearClearance = jobSpec().OptimizeRearClearance;
    sj.Settings.IgnoreChartFlags = pv.IgnoreChartFlags;
    for (std::size_t i = 1; i < pv.SearchCraneList.size(); ++i)
        if (!pv.SearchCraneList[i].empty()) sj.Cranes.push_back(pv.SearchCraneList[i]);
    sj.CraneList = cd.CraneList;
    sj.DataFolder = cd.DataDir;
    const auto& ps = pose();
    sj.TowerPose = {ps.CarrierAngle,     ps.SwingAngle,
                    ps.BoomAngle,        static_cast<float>(view().JobsiteRotation),
                    cd.FixedJibLength,   cd.FixedJibOffset,
                    cd.LuffingJibLength, cd.LuffingOffset};
    sj.TranslateHeader = [](const std::string& text) {
        auto t = TranslateChartHeader(text, "find_optimal_capacity");
        return t ? *t : text;
    };
    return sj;
}

} // namespace veltrano
