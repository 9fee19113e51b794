/*
 * Builds and reads the per-configuration chart index. A rebuild gathers the listed charts that are
 * present, takes the configuration name from each chart's header, groups the charts by it and
 * writes one ".lst" per group into the cache, then "master.lst" as the mark of completion.
 * RebuildCraneIndex and RebuildChartIndex work on the program's state and pass the work on to
 * RebuildChartIndexIn, which needs only a folder path. ReadConfigChartList reads one group back.
 */
#include "cranedata/index_rebuild.h"

#include "cranedata/chart_file.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_folder_index.h"
#include "cranedata/list_files.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <map>

namespace veltrano {

void GatherChartFileList(CraneDataState& cd) {
    // Entry 0 stays an empty string so that charts count from 1; with three charts found the list
    // has four entries and ChartFileCount is 3.
    cd.ChartFileList.assign(1, std::string());
    for (const char* listName : {"lattice.cfg", "telescop.cfg"}) {
        auto path = DataFilePath(listName);
        if (!path) continue;
        auto text = ReadTextFile(*path, kCraneDataFileKind);
        if (!text) continue;
        for (auto& chart : ParseChartList(std::move(text).value(), listName))
            if (DataFilePresent(chart)) cd.ChartFileList.push_back(chart);
    }
    cd.ChartFileCount = static_cast<int>(cd.ChartFileList.size()) - 1;
}

std::vector<std::string> GatherChartFilesIn(const DataFolderIndex& folder) {
    std::vector<std::string> charts;
    for (const char* listName : {"lattice.cfg", "telescop.cfg"}) {
        auto path = folder.Find(listName);
        // A missing or unreadable list is passed over, so the other one still gives its charts.
        if (!path) continue;
        auto text = ReadTextFile(*path, kCraneDataFileKind);
        if (!text) continue;
        for (auto& chart : ParseChartList(std::move(text).value(), listName))
            if (folder.Contains(chart)) charts.push_back(chart);
    }
    return charts;
}

bool ChartIndexComplete(const std::filesystem::path& folderPath) {
    // An unset folder counts as incomplete, so RebuildChartIndex goes on to return the error for
    // it rather than 0.
    if (folderPath.empty()) return false;
    if (FindPathNoCase(folderPath, "master.lst")) return true;
    return FindPathNoCase(DataFolderCacheCopies(folderPath), "master.lst").has_value();
}

Result<int> RebuildChartIndex(CraneDataState& folder) {
    if (ChartIndexComplete(folder.DataDir)) return 0;
    GatherChartFileList(folder);
    return RebuildChartIndexIn(folder.DataDir);
}

Result<int> RebuildChartIndexIn(const std::filesystem::path& folderPath, bool again) {
    if (folderPath.empty())
        return AppError{errnum::PathNotFound, "The crane data folder is not set."};
    if (!again && ChartIndexComplete(folderPath)) return 0;
    const DataFolderIndex folder(folderPath);
    const std::filesystem::path cache = DataFolderCacheCopies(folderPath);
    {
        // A rebuild starts from nothing: the cache's earlier index goes.
        std::error_code ec;
        // Only the completion mark is removed here; older ".lst" files stay until the loop below
        // writes over them.
        if (auto old = FindPathNoCase(cache, "master.lst")) std::filesystem::remove(*old, ec);
        std::filesystem::create_directories(cache, ec);
    }
    const DataFolderIndex cachedIndex(cache);
    const std::vector<std::string> charts = GatherChartFilesIn(folder);
    // Index name (lower case) -> its spelling and charts, in chart-list order.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> indexes;
    std::vector<std::string> order;
    // Grouping is finished before the first ".lst" is written, so one missing or unreadable chart
    // ends the rebuild with the earlier ".lst" files unchanged.
    for (const std::string& chart : charts) {
        auto path = folder.Find(chart);
        if (!path)
            return AppError{errnum::FileNotFound,
                            "The file " + chart + " is not in the crane data folder."};
        auto bytes = ReadFileBytes(*path, kCraneDataFileKind);
        if (!bytes) return bytes.error();
        auto header = ParseChartHeader(*bytes, chart);
        if (!header) return header.error();
        // A chart that names no configuration file has no index to go in.
        std::string base = TextBefore(header->ConfigFile, ".cfg");
        if (base.empty()) continue;
        std::string lst = base + ".lst";
        // The name comes from the chart's header and becomes a path under the cache; one that
        // fails this test is skipped without an error, and its chart enters no index.
        if (!IsPlainDataFileName(lst)) continue;
        auto key = ToLowerAscii(lst);
        // Charts naming "A.cfg" and then "a.cfg" share the key "a.lst"; the first spelling,
        // "A.lst", names the file.
        auto [it, added] = indexes.try_emplace(key, lst, std::vector<std::string>{});
        if (added) order.push_back(key);
        it->second.second.push_back(chart);
    }
    int written = 0;
    for (const auto& key : order) {
        const auto& [name, names] = indexes[key];
        const auto existing = cachedIndex.Find(name);
        const std::filesystem::path target = existing ? *existing : cache / name;
        if (Status st = WriteFileAtomic(target, Utf8ToWindows1252(WriteChartIndex(names))); !st)
            return st.error();
        ++written;
    }
    // Written even when no chart was found, so a result of 0 can mean an empty index as well as
    // one already complete.
    if (Status st = WriteFileAtomic(cache / "master.lst", ""); !st) return st.error();
    return written;
}

std::vector<std::string> ReadConfigChartList(const std::string& configFile) {
    // An index that is absent and one that can't be read both give an empty list, so callers can't
    // tell them apart.
    auto path = MadeFileToRead(MadeFileKind::Remade, CompanionName(configFile, ".lst"));
    if (!path) return {};
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) return {};
    return ParseChartIndex(*text);
}

} // namespace veltrano

namespace veltrano {

void RebuildCraneIndex(CraneDataState& folder, const std::function<void(bool started)>& notice) {
    if (ChartIndexComplete(folder.DataDir)) return;
    if (notice) notice(true);
    // A failed rebuild leaves "master.lst" unwritten, so the next call tries again.
    (void)RebuildChartIndex(folder);
    // Runs after a failed rebuild too, so a notice of true is followed by one of false.
    if (notice) notice(false);
}

} // namespace veltrano
