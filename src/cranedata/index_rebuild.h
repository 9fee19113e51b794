#pragma once
// The chart index of the data folder: one ".lst" file per configuration
// naming its charts, and "master.lst", whose presence means the index is
// complete. A data folder may ship its index; the program writes its own in
// the user's cache (DataFolderCacheCopies of the data folder), never in the
// data folder, and reads a ".lst" there before the data folder's.
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct CraneDataState;

// Gathers into the ChartFileList of `folder`, the program's data folder's
// lists, the charts named by "lattice.cfg" and then "telescop.cfg" that are
// present in the data folder, in that order (a chart in both lists comes twice).
void GatherChartFileList(CraneDataState& folder);

// The rebuild proper; RebuildCraneIndex reports nothing and runs this.
// Each configuration's ".lst" is replaced as a whole with its charts; ".lst"
// files of configurations no chart names are left alone. "master.lst" is
// written last, so a failed rebuild starts again next time. Returns the
// number of index files written.
Result<int> RebuildChartIndex(CraneDataState& folder);

class DataFolderIndex;
// The same for a given folder, touching no program-wide value (the crane
// search rebuilds the index of the folder it searches). `again` rebuilds
// even when a "master.lst" says the index is complete (the cache's own
// index is then replaced).
Result<int> RebuildChartIndexIn(const std::filesystem::path& folder, bool again = false);
// True when the folder's chart index is complete: "master.lst" in the folder
// or in its cache.
bool ChartIndexComplete(const std::filesystem::path& folder);
// The charts named by "lattice.cfg" and then "telescop.cfg" that the folder holds.
std::vector<std::string> GatherChartFilesIn(const DataFolderIndex& folder);

// The chart names of a configuration's ".lst" index; empty when it has none.
std::vector<std::string> ReadConfigChartList(const std::string& configFile);

} // namespace veltrano
