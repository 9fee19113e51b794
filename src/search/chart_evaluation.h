#pragma once
// The evaluation of one load chart for the crane search: every row posed for
// the job, rejected with a counted reason or kept as the best of its chart
// (or of its jib length), in one or more passes over a jib-offset range.
#include "charts/chart_rating.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/current_configuration.h"
#include "cranedata/data_folder_index.h"
#include "search/rejection_tests.h"
#include "search/search_job.h"

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrano {

// A configuration as the search reads it: its own dimensions (every chart
// starts from these) and the key dimensions taken from them.
struct SearchConfiguration {
    std::string FileName;
    std::shared_ptr<const CraneConfigFile> File;
    std::int16_t TypeCode = 0;
    std::vector<float> Dimensions{0.0f}; // element 0 the count
    SearchKeyDimensionArray Keys{};
};

// One chart after the header pass: read, its configuration found, its code
// parsed, and whether the ignore flags or a missing base height leave it out.
struct PlannedChart {
    std::string FileName;
    std::shared_ptr<const ChartFile> Chart;            // null after an error
    std::shared_ptr<const SearchConfiguration> Config; // null when it could not be loaded
    std::optional<SearchError> Error;
    bool ConfigurationTried = false; // the header named a configuration that was looked for
    bool Ignored = false;            // left out by the ignore flags
    bool CodeRead = false;           // the configuration code was read (not ignored)
    ConfigurationValues Parameters;  // the chart's code; all 0 when it has none
    float Transfer = 0;
    bool NeedsBase = false; // pedestal or tower chart without a base height
};

// The reading of charts and configurations for one search. Plan may be
// called from several threads at once: each configuration is read once, by
// the first chart that needs it, and the others wait for it.
class ChartPlanner {
public:
    ChartPlanner(const SearchJob& job, const DataFolderIndex& folder)
        : job_(job), folder_(folder) {}
    PlannedChart Plan(const std::string& chartFile);
    // Reads a configuration ahead of the charts that name it (its errors are
    // reported by those charts, as without it), so that workers planning
    // charts of one crane side by side do not wait for each other.
    void Prepare(const std::string& configFile);

private:
    struct ConfigSlot {
        std::once_flag Once;
        std::shared_ptr<const SearchConfiguration> Config;
        std::string Error;
    };
    struct Loaded {
        std::shared_ptr<const SearchConfiguration> Config;
        std::string Error;
    };
    std::shared_ptr<const SearchConfiguration> Configuration(const std::string& name,
                                                             std::string& error);
    Loaded Load(const std::string& name) const;
    const SearchJob& job_;
    const DataFolderIndex& folder_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<ConfigSlot>> configs_;
    // Read ahead, by the name as spelled.
    std::unordered_map<std::string, Loaded> prepared_;
};

// What one chart's evaluation adds to the search. The rows carry no
// description yet: the merge translates the working-area text once.
struct ChartOutcome {
    std::vector<SearchResultRow> Rows;
    DiscardStatistics Discards;
    std::optional<SearchError> Error;
    SearchEndState State;
    bool Taken = false; // a row was taken: the working area is the text alone
    std::string Title, WorkingAreaText;
    bool SkippedBase = false;
    long long UnposableRows = 0;
    long long BeyondReachRows = 0;
    long long UnratedRows = 0;
};

struct EvaluationContext {
    const SearchJob* Job = nullptr;
    RiggedLoadCorners Rigged;
    DrawingTarget* Sketch = nullptr;
};

// The chart percentage's share of a capacity covers the gross load (the
// whole capacity when the percentage is 1).
bool CoversLoad(float capacity, float percentage, float gross);

// What the capacity check asks of a lift on the planned chart: the rules of
// its crane type and code, the column free.
ChartLiftMatch ListingRules(const PlannedChart& planned);

// The capacity a kept row is listed with: what the capacity check rates the
// lift of the row's boom and jib lengths at the pose's jib offset, boom angle
// and radius on the planned chart (a free column), and never more than the
// row's own capacity; 0 when the check does not rate it. `rows` are the
// chart's rows, or those of them a lift of that boom and jib can match.
float ListedCapacity(const ChartFile& rows, const PlannedChart& planned,
                     const ChartLiftMatch& rules, const ChartRow& row, const RowPose& pose);
// The same with the chart's rows a lift of that boom and jib can match given
// by their numbers, in file order.
float ListedCapacity(const ChartFile& chart, std::span<const int> rows, const PlannedChart& planned,
                     const ChartLiftMatch& rules, const ChartRow& row, const RowPose& pose);

// The values every row of a planned chart (read, with its configuration)
// is posed with for the job.
ChartPoseValues PoseValuesFor(const PlannedChart& planned, const JobSpecification& job);

// Evaluates one planned chart.
ChartOutcome find_optimal_capacity(const EvaluationContext& ctx, const PlannedChart& chart);

// The jib offsets of the passes over a chart: with a range (Q above 0) P,
// then Q alone (CheckOnlyLimits 1) or P plus each increment up to Q, the last
// step cut at Q; without one a single pass (0: the rows' own offsets).
std::vector<float> SteppedJibOffsets(const ConfigurationValues& code,
                                     const SearchSettings& settings);

// The key under which results grouped by configuration share a candidate:
// the jib length to four decimals (as "###.0000" shows it).
long long JibLengthKey(float jibLength);

// The tip height as the table keeps it: rounded to 0.1 (as "0.0" shows it).
float TipHeightToTenth(float height);

} // namespace veltrano
