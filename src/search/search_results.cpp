/*
 * Carries a search's input out of the program's state and its outcome back in. CurrentSearchJob
 * copies settings and lists by value, so changes made while the search runs do not reach it.
 * ApplySearchOutcome replaces the previous results and then brings the crane to the state in which
 * the search ended. SearchOutcomeMessage and SkippedBaseChartsNote word what is left to tell the
 * user.
 */
#include "search/search_results.h"

#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/current_configuration.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/search_state.h"
#include "settings/program_values.h"
#include "text/chart_header.h"
#include "text/program_texts.h"
#include "util/text_concat.h"

#include <algorithm>

namespace veltrano {

void ApplySearchOutcome(const SearchOutcome& o, SearchState& s, Crane& crane,
                        CraneDataState& folder) {
    SearchResultTable& table = s.Results;
    table.Rows = o.Rows;
    table.Errors = o.Errors;
    table.SkippedBaseCharts = o.SkippedBaseCharts;
    table.BeyondReachRows = o.BeyondReachRows;
    table.UnratedRows = o.UnratedRows;
    s.DiscardCounts = o.Discards.Counts;
    s.DiscardMinExcess = o.Discards.MinExcess;
    s.SearchCancelled = o.Status == SearchStatus::Cancelled;
    // A search completed with errors still counts as available. A cancelled one hands over its
    // rows too, but they are not marked as available.
    s.SearchResultsAvailable = !s.SearchCancelled;
    CraneData& cd = crane.Data;
    const auto& st = o.State;
    if (st.ConfigurationFile) {
        // An empty name is a value of its own, not the same as an unset one: the last chart's file
        // could not be loaded, so the crane is left with an empty configuration.
        if (st.ConfigurationFile->empty()) {
            crane.CurrentCraneFile.clear();
            MakeConfigurationCurrent(std::string(), folder, crane, cd);
        } else if (*st.ConfigurationFile != s.SearchCraneFile ||
                   crane.CurrentCraneFile != *st.ConfigurationFile) {
            // Reached when either the search's loaded file or the crane's own file differs. If
            // both already match, the configuration is not made current again.
            MakeConfigurationCurrent(*st.ConfigurationFile, folder, crane, cd);
        }
        s.SearchCraneFile = *st.ConfigurationFile;
    }
    // These values are written after MakeConfigurationCurrent, which is handed the same crane
    // data, so that the search's values are the ones that remain.
    if (st.ConfigurationParameters) {
        // The code of the last chart the search rated.
        cd.ConfigurationParameters = *st.ConfigurationParameters;
        NoteConfigurationSource(crane, cd, true);
    }
    // An unset value means that no chart changed it, so the program keeps its own.
    if (st.WorkingArea) cd.WorkingArea = *st.WorkingArea;
    if (st.ChartDisplayName) cd.ChartDisplayName = *st.ChartDisplayName;
    if (st.CurrentSetupDistance) s.CurrentSetupDistance = *st.CurrentSetupDistance;
}

SearchJob CurrentSearchJob(const SearchJobSources& sources) {
    SearchJob sj;
    const CraneDataState& cd = sources.Data;
    const SearchValues& pv = sources.Search;
    const JobSpecification& job = sources.Job;
    sj.Job = JobLiftedBy(job, sources.Lifting, sources.Rigging);
    sj.Settings.SearchChartPercentage = pv.SearchChartPercentage;
    sj.Settings.ResultGrouping = pv.ResultGrouping;
    sj.Settings.OffsetIncrement = pv.OffsetIncrement;
    sj.Settings.CheckOnlyLimits = pv.CheckOnlyLimits;
    sj.Settings.OptimizeRearClearance = job.OptimizeRearClearance;
    sj.Settings.IgnoreChartFlags = pv.IgnoreChartFlags;
    // Element 0 is unused and blanks are dropped, so the job's list is 0-based: {"", "a.cfg", ""}
    // becomes {"a.cfg"}, and {"", ""} becomes an empty list.
    for (std::size_t i = 1; i < pv.SearchCraneList.size(); ++i)
        if (!pv.SearchCraneList[i].empty()) sj.Cranes.push_back(pv.SearchCraneList[i]);
    sj.CraneList = cd.CraneList;
    sj.DataFolder = cd.DataDir;
    sj.TowerPose = TowerExtentPoseOf(sources.Lifting, sources.Lifting,
                                     static_cast<float>(sources.JobsiteRotation));
    // Neither lambda captures anything, so the job may outlive the references in sources.
    sj.TranslateHeader = [](const std::string& text) {
        return ChartHeaderToShow(text, "find_optimal_capacity");
    };
    sj.TranslateDescription = [](const std::string& text, bool tower) {
        return ChartDescriptionToShow(text, tower);
    };
    return sj;
}

std::string SearchOutcomeMessage(const SearchOutcome& o) {
    std::string text;
    if (!o.Errors.empty()) {
        // When no chart was gathered or evaluated and the first error names no file, the search as
        // a whole failed. Its reason then stands alone, without the heading about unread charts.
        if (o.ChartFiles.empty() && o.ChartsEvaluated == 0 && o.Errors.front().File.empty())
            return o.Errors.front().Reason;
        text = ProgramText(ProgramTextId::SearchChartsUnread) + "\n";
        // With 15 errors, 12 are listed and the closing line gives the remaining 3.
        const std::size_t shown = std::min<std::size_t>(o.Errors.size(), 12);
        for (std::size_t k = 0; k < shown; ++k) {
            const auto& e = o.Errors[k];
            text += Concat({"\n", e.File, e.File.empty() ? "" : ": ", e.Reason});
        }
        if (o.Errors.size() > shown)
            text += Concat({"\n", FillText(ProgramText(ProgramTextId::SearchMoreUnread),
                                           {std::to_string(o.Errors.size() - shown)})});
    }
    return text;
}

std::string SkippedBaseChartsNote(int skipped) {
    if (skipped <= 0) return {};
    return FillText(ProgramText(skipped == 1 ? ProgramTextId::SearchOneBaseChartSkipped
                                             : ProgramTextId::SearchBaseChartsSkipped),
                    {std::to_string(skipped)});
}

} // namespace veltrano
