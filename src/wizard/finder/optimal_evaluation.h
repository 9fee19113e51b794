#pragma once
// The optimal-crane evaluation: each listed capacity summary of the job's
// crane class against the load over a radius range, by one of four criteria.
//
// A crane is listed only where its summary rates the load: at a tabulated
// radius inside the range whose maximum capacity is above the load, or, when
// no radius inside the range decides, at the first tabulated radius beyond
// the range (the one that rates a lift at the range's far end). Rows are
// taken as tabulated; no row is passed over for a larger capacity further
// out. Every criterion needs the load below the maximum capacity too.
#include "wizard/finder/capacity_summary.h"
#include "wizard/finder/summary_build.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// The criteria the criteria window sets.
struct LwcCriteria {
    int LwcOption = 2;       // 0 to 3; any other value: no criterion holds
    int LwcAvgPercent = 120; // percentage of the average capacity (criterion 2)
    int LwcMaxPercent = 90;  // percentage of the maximum capacity (criteria 2, 3)
    float LwcMinRadius = 0;  // ft
    float LwcMaxRadius = 0;  // ft
};

// The percentages as accepted and as read from the settings store.
inline constexpr int kLwcDefaultMaxPercent = 90;
inline constexpr int kLwcDefaultAvgPercent = 120;
// A maximum percentage is taken from 1 to 100; a stored value above 100 reads
// as 100 and 0 (or none) as the default.
int LwcMaxPercentFromStore(long long stored);
bool LwcMaxPercentAccepted(double answer);
// An average percentage is taken from 1 to 199; 0 (or none) reads as the
// default, a stored value out of range as the nearest end.
int LwcAvgPercentFromStore(long long stored);
bool LwcAvgPercentAccepted(double answer);
// The criterion a stored "LwcOptionIndex" selects: 1 to 4 criteria 0 to 3,
// anything else criterion 2.
int LwcOptionFromStore(long long stored);

// True when the load counts as carried at a row: below the maximum capacity.
// The maximum is a whole number rounded from the charts (it may lie up to half
// a unit above them), so the load must be below the maximum less one half.
bool LoadCarried(float load, float maximum);
// The chosen criterion at one row (the load below the maximum included).
bool LwcCriterionHolds(const LwcCriteria& criteria, float load, float average, float maximum);

enum class LwcVerdict { NotListed, NonOptimal, Optimal };

struct LwcRowVerdict {
    LwcVerdict Verdict = LwcVerdict::NotListed;
    int DecidingRow = -1; // index into the rows, -1 when none decided
};

// One crane's rows (ascending radius) against the load.
LwcRowVerdict EvaluateSummaryRows(const std::vector<SummaryRow>& rows, float load,
                                  const LwcCriteria& criteria);

// One crane of a result list.
struct LwcCraneEntry {
    std::string path;        // its summary file
    std::string description; // the configuration's title, else the summary's name
    std::string configFile;  // "XYZ.cfg"
    bool operator==(const LwcCraneEntry&) const = default;
};

// The radius range typed into the criteria window, checked.
struct RadiusRangeCheck {
    bool Ok = false;
    std::string Message; // why not, for the user
};
RadiusRangeCheck CheckRadiusRange(float minRadius, float maxRadius);

struct FinderResult {
    std::vector<LwcCraneEntry> Optimal;    // in listing order
    std::vector<LwcCraneEntry> NonOptimal; // in listing order
    // Summaries whose configuration file is missing or unreadable in the data
    // folder: passed over, named once.
    std::vector<std::string> MissingConfigs;
    // Summaries that could not be read: passed over, named once.
    std::vector<SummaryProblem> Unreadable;
};

// Every listed summary whose crane is of the crane class (1 telescopic: not a
// lattice type; else lattice and tower types), evaluated against the load.
// The configuration headers are read quietly from the data folder.
FinderResult FindOptimalCranes(const std::vector<ListedSummary>& summaries,
                               const std::string& dataDir, std::int16_t craneClass, float load,
                               const LwcCriteria& criteria);

// The configuration file names handed to the crane search: the ticked
// optimal cranes in list order, then the ticked others.
std::vector<std::string> SelectedConfigFiles(const std::vector<LwcCraneEntry>& optimal,
                                             const std::vector<bool>& optimalTicked,
                                             const std::vector<LwcCraneEntry>& nonOptimal,
                                             const std::vector<bool>& nonOptimalTicked);

// One run of the finder, as the criteria window hands it to the results
// window: the criteria Next took, the folder it evaluated, the summaries
// listed there and the result lists.
struct FinderRun {
    LwcCriteria Criteria;
    std::string LwcDataFolder;
    std::vector<ListedSummary> LwcSummaryNames;
    FinderResult Results;
};

} // namespace veltrano
