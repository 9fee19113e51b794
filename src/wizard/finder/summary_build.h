#pragma once
// Building and finding the capacity summaries of a crane data folder.
//
// A summary lies in the user's cache folder, in a folder of its own for each
// folder of chart lists (a summary the data folder ships beside its list is
// read, never written). It is rebuilt whenever it is older
// than its list or than any chart the list names (modification or change
// time), and whenever the list names a chart that is not there, so a derated
// or replaced chart never leaves its old capacities in a summary. Every file
// is written whole (atomically). The marker "master.lwc" is written only after
// a walk over the whole data folder tree has finished.
//
// Chart names come from the lists: each must be a plain file name in the
// list's folder; a name with a folder part is skipped and reported.
#include "util/app_error.h"
#include "wizard/finder/capacity_summary.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

// Test seam: a hook that says whether a folder can take a summary (false:
// as if it could not be written). Nothing installed in normal running.
using SummaryStageHook = bool (*)(const std::filesystem::path& folder);
void SetSummaryStageHook(SummaryStageHook hook);

// Where the summaries of the lists in a folder go.
std::filesystem::path SummaryCacheFolder(const std::filesystem::path& listFolder);

// A fault met while summaries were built: the file and what went wrong.
struct SummaryProblem {
    std::string File;
    std::string Description;
};

struct SummaryBuildReport {
    bool WalkComplete = false; // every folder of the tree was listed
    int Lists = 0;             // chart lists found
    int Written = 0;           // summaries written
    int Fresh = 0;             // summaries already up to date
    std::vector<SummaryProblem> Problems;
};

struct SummaryBuildOptions {
    // Worker threads over the lists; 1 builds them one after another. The
    // files written do not depend on it.
    int Threads = 1;
    // Counts finished lists while the build runs (may be null).
    std::atomic<int>* Done = nullptr;
    std::atomic<int>* Total = nullptr;
};

// The summaries of one chart list: what it would hold now, from the charts
// as they stand (through the parse cache).
struct ListSummary {
    std::vector<SummaryRow> Rows;
    std::vector<SummaryProblem> Problems;
    bool NamesMissingChart = false;
};
ListSummary SummariseChartList(const std::filesystem::path& listPath);

// Brings the summary of one list up to date; false when it could not be
// written anywhere (the problem is reported).
enum class SummaryUpdate { Fresh, Written, Failed };
SummaryUpdate UpdateCapacitySummary(const std::filesystem::path& listPath,
                                    std::vector<SummaryProblem>& problems);

// Walks the folder and its sub-folders (symbolic links not followed), brings
// every chart list's summary up to date and writes the marker into the folder
// (or its cache) once the walk is complete.
SummaryBuildReport BuildCapacitySummaries(const std::filesystem::path& dataDir,
                                          const SummaryBuildOptions& options = {});

// True when the marker is present in the data folder or its cache.
bool HasSummaryMarker(const std::filesystem::path& dataDir);

// One summary of a listing: its file name and where it lies (beside the list
// or in the cache), and the configuration file it belongs to.
struct ListedSummary {
    std::string Name;       // "XYZ.lwc"
    std::string ConfigFile; // "XYZ.cfg"
    std::filesystem::path Path;
    bool operator==(const ListedSummary&) const = default;
};

// The up-to-date summaries of the chart lists in one folder (no sub-folders),
// by name without regard to case. A list whose summary is missing or out of
// date is summarised again first. A summary without its chart list is not
// listed, nor the marker.
std::vector<ListedSummary> ListCapacitySummaries(const std::filesystem::path& folder,
                                                 std::vector<SummaryProblem>* problems = nullptr);

// What the finder starts from: the summaries built when the data folder lacks
// the marker, then the listing of the folder to evaluate.
struct SummaryListing {
    bool Built = false; // the marker was missing and the data folder was walked
    SummaryBuildReport Build;
    std::vector<ListedSummary> Summaries;
    std::vector<SummaryProblem> Problems;
};
SummaryListing PrepareCapacitySummaries(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& folder,
                                        const SummaryBuildOptions& options = {});

} // namespace veltrano
