#pragma once
// A crane search as one call: everything it reads is copied into a SearchJob
// before it starts, and everything it finds comes back as a SearchOutcome.
// The search touches no program-wide value while it runs, so it can run on a
// worker thread, in tests and on copies; the caller applies the outcome
// (ApplySearchOutcome) when it is done.
#include "cranedata/config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "jobspec/job_spec.h"
#include "jobspec/rigged_load_sketch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// The search settings of the job specification's Results and Options menus
// and the search filter.
struct SearchSettings {
    float SearchChartPercentage = 1.0f; // fraction of the chart capacity that may be used
    std::int16_t ResultGrouping = 1;    // 1 one result per chart, 2 one per jib length
    float OffsetIncrement = 5.0f;       // jib-offset range step, degrees
    std::int16_t CheckOnlyLimits = 1;   // 1 only the range limits, 2 step by the increment
    bool OptimizeRearClearance = false;
    // 0 jibs, 1 main boom only, 2 on tires or pick, 3-6 outriggers 0 %, 50 %,
    // 75 %, 100 % out, 7 retracted crawlers, 8 extended crawlers.
    std::array<bool, 9> IgnoreChartFlags{};
    bool operator==(const SearchSettings&) const = default;
};

struct SearchJob {
    // The job searched for, with the load weight to search for (net and
    // gross, as the crane the search is started for lifts it).
    // PedestalHeight: the base height asked for up front (0 none).
    LiftedJob Job;
    SearchSettings Settings;
    // The configuration files ticked in the filter, in order.
    std::vector<std::string> Cranes;
    // The crane list as built at start-up (element 0 unused): a configuration
    // whose ".lst" existed then but is missing now forces one index rebuild.
    std::vector<CraneListEntry> CraneList{CraneListEntry{}};
    std::string DataFolder;
    // The rigged load (LoadType 3).
    RiggedLoadSketchInputs RiggedLoad;
    // The pose a tower crane's extents follow.
    TowerExtentPose TowerPose;
    // The chart header (working-area text) in the interface language; none
    // leaves it unchanged. Called on the searching thread, never concurrently.
    std::function<std::string(const std::string&)> TranslateHeader;
    // The chart's description in the interface language, a tower crane's
    // in its own words; none leaves it unchanged. Called as TranslateHeader.
    std::function<std::string(const std::string&, bool tower)> TranslateDescription;
};

// One accepted configuration: three texts and nine values.
struct SearchResultRow {
    // 0 description (title, " - ", translated working-area text), 1 chart
    // file, 2 configuration file.
    std::array<std::string, 3> Texts;
    // 0 chart row (1-based), 1 boom length, 2 boom angle, 3 jib length, 4 jib
    // offset, 5 capacity ratio, 6 radius, 7 tip height (to 0.1), 8 setup distance.
    std::array<float, 9> Values{};
    bool operator==(const SearchResultRow&) const = default;
};

constexpr int kDiscardReasons = 23;

// Per rejection reason (index reason - 1): configurations turned down for it
// and the smallest shortfall seen (999 when none; square feet for reason 23).
struct DiscardStatistics {
    std::array<std::int64_t, kDiscardReasons> Counts{};
    std::array<float, kDiscardReasons> MinExcess = Filled(999.0f);
    void Count(int reason, float shortfall);
    void Add(const DiscardStatistics& other);
    bool operator==(const DiscardStatistics&) const = default;

private:
    static std::array<float, kDiscardReasons> Filled(float v) {
        std::array<float, kDiscardReasons> a;
        a.fill(v);
        return a;
    }
};

// A chart or list that could not be searched, and why.
struct SearchError {
    std::string File;
    std::string Reason;
    bool operator==(const SearchError&) const = default;
};

// What the serial order of the search leaves behind for the program: set
// only when some chart changed it.
struct SearchEndState {
    // The configuration the last chart made current ("" when its file could
    // not be loaded); also the search's loaded crane file.
    std::optional<std::string> ConfigurationFile;
    std::optional<ConfigurationValues> ConfigurationParameters;
    std::optional<std::string> WorkingArea;
    std::optional<std::string> ChartDisplayName;
    std::optional<float> CurrentSetupDistance;
    bool operator==(const SearchEndState&) const = default;
};

enum class SearchStatus { Completed, CompletedWithErrors, Cancelled };

struct SearchOutcome {
    SearchStatus Status = SearchStatus::Completed;
    // In chart order; sorted by capacity ratio unless the search was cancelled.
    std::vector<SearchResultRow> Rows;
    DiscardStatistics Discards;
    std::vector<SearchError> Errors;
    SearchEndState State;
    std::vector<std::string> ChartFiles; // gathered, in order
    int ChartsEvaluated = 0;             // charts taken in order before the end
    int SkippedBaseCharts = 0;           // pedestal or tower charts without a base height
    long long UnposableRows = 0;         // rows the solvers could not pose
    // Rows whose radius no boom angle or jib offset of theirs reaches.
    long long BeyondReachRows = 0;
    // Rows that passed every test and would have been kept, but that the
    // capacity check does not rate for the load at the posed radius (no
    // governing row there, or its capacity below the load).
    long long UnratedRows = 0;
    bool IndexRebuilt = false;
    bool operator==(const SearchOutcome&) const = default;
};

} // namespace veltrano
