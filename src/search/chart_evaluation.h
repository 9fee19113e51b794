#pragma once
// The evaluation of one load chart for the crane search: every row posed for
// the job, rejected with a counted reason or kept as the best of its chart
// (or of its jib length), in one or more passes over a jib-offset range.
#include "charts/chart_rating.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/current_configuration.h"
#include "cranedata/data_folder_index.h"
#include "cranedata/packed_chart.h"
#include "search/kept_ratings.h"
#include "search/rejection_tests.h"
#include "search/search_job.h"
#include "search/search_sketch.h"

#include <cstdint>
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
    std::int16_t TypeCode = 0;
    std::vector<float> Dimensions{0.0f}; // element 0 the count
    SearchKeyDimensionArray Keys{};
    // The dimensions as the parse cache holds them (what a chart's kept
    // verdict was found with).
    std::shared_ptr<const void> Source;
};

// One chart after the header pass: read, its configuration found, its code
// parsed, and whether the ignore flags or a missing base height leave it out.
struct PlannedChart {
    std::string FileName;
    std::shared_ptr<const PackedChart> Chart;          // null after an error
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
    bool TowerCrane = false; // the chart's crane is a tower crane
    bool SkippedBase = false;
    long long UnposableRows = 0;
    long long BeyondReachRows = 0;
    long long UnratedRows = 0;
    // With ShowTakenRow: the picture of the last row taken.
    std::unique_ptr<SketchedRow> TakenRow;
};

struct EvaluationContext {
    const SearchJob* Job = nullptr;
    RiggedLoadCorners Rigged;
    // The graphical search: the configuration tried recorded for its frames.
    SearchSketchRecorder* Sketch = nullptr;
    // The search pauses after each chart that gave results, showing the
    // picture of the last row taken: each chart is then evaluated afresh,
    // not taken from a kept verdict, so that the row is posed.
    bool ShowTakenRow = false;
    // EvaluationJobKey of the job: a chart's verdict kept for it is taken as
    // it stands (0: every chart evaluated afresh, nothing kept).
    std::uint64_t JobKey = 0;
};

// The buffers one worker's chart evaluations reuse from chart to chart (the
// grouping of a chart's rows for the rating, the pose cache), so that a
// chart costs no allocations of them once the largest chart met has been
// grouped, and no clearing of the pose cache. Owned by the worker and handed
// to each evaluation; never shared between threads.
struct alignas(64) EvaluationScratch { // on lines of its own beside another worker's
    struct PairSlot {
        std::uint64_t Key = 0;
        std::int32_t Pair = -1;
    };
    struct RowPair {
        float Boom = 0, Jib = 0;
        std::size_t Begin = 0, End = 0; // its own rows: of Order
        bool Found = false;
        std::span<const int> Near; // once found
        ListedRowValues Values;    // of the rows near
    };
    std::vector<PairSlot> Slots;
    std::vector<std::int32_t> PairOfPlaces; // of a boom and a jib place
    std::vector<RowPair> Pairs;
    std::vector<std::uint32_t> PairOf; // of each row
    std::vector<int> Order;            // row numbers, pair after pair
    // Sets of more than one pair; the first MergedUsed hold this chart's.
    std::vector<std::vector<int>> Merged;
    std::size_t MergedUsed = 0;
    std::vector<std::size_t> Picked;
    std::vector<std::size_t> ByBoom;   // pairs with a boom length, shortest first
    std::vector<std::size_t> SortedAt; // each pair's place in ByBoom
    // The rows of the chart being evaluated, when unpacked.
    std::vector<ChartRow> Rows;
    // What the poses of a chart's rows share; forgotten for each chart.
    PoseCache Poses;
    // The ratings this chart's evaluation worked out, to keep with the chart.
    std::vector<KeptRating> Rated;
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
// by their numbers (into `chartRows`, the chart's rows), in file order, for a
// tower crane's chart or another's.
float ListedCapacity(std::span<const ChartRow> chartRows, std::span<const int> rows, bool tower,
                     const ChartLiftMatch& rules, const ChartRow& row, const RowPose& pose,
                     const ListedRowValues& values = {});

// The values every row of a planned chart (read, with its configuration)
// is posed with for the job.
ChartPoseValues PoseValuesFor(const PlannedChart& planned, const JobSpecification& job);

// Evaluates one planned chart, with the buffers of the worker that runs it.
ChartOutcome find_optimal_capacity(const EvaluationContext& ctx, const PlannedChart& chart,
                                   EvaluationScratch& scratch);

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
