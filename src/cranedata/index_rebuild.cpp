#include "cranedata/index_rebuild.h"

#include "cranedata/chart_file.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <map>

namespace veltrano {

namespace {
std::function<void(bool)> g_notifier;
} // namespace

void SetIndexRebuildNotifier(std::function<void(bool started)> notifier) {
    g_notifier = std::move(notifier);
}

void GatherChartFileList() {
    auto& cd = craneData();
    cd.ChartFileList.assign(1, std::string());
    for (const char* listName : {"lattice.cfg", "telescop.cfg"}) {
        auto path = DataFilePath(listName);
        if (!path) continue;
        auto text = ReadTextFile(*path);
        if (!text) continue;
        for (auto& chart : ParseChartList(std::move(text).value(), listName))
            if (DataFilePresent(chart)) cd.ChartFileList.push_back(chart);
    }
    cd.ChartFileCount = static_cast<int>(cd.ChartFileList.size()) - 1;
}

Result<int> RebuildChartIndex() {
    if (DataFilePresent("master.lst")) return 0;
    GatherChartFileList();
    const auto& cd = craneData();
    // Index name (lower case) -> its spelling and charts, in chart-list order.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> indexes;
    std::vector<std::string> order;
    for (int k = 1; k <= cd.ChartFileCount; ++k) {
        const std::string& chart = cd.ChartFileList[k];
        auto bytes = ReadDataFileBytes(chart);
        if (!bytes) return bytes.error();
        auto header = ParseChartHeader(*bytes, chart);
        if (!header) return header.error();
        // A chart that names no configuration file has no index to go in.
        std::string base = TextBefore(header->ConfigFile, ".cfg");
        if (base.empty()) continue;
        std::string lst = base + ".lst";
        if (!IsPlainDataFileName(lst)) continue;
        auto key = ToLowerAscii(lst);
        auto [it, added] = indexes.try_emplace(key, lst, std::vector<std::string>{});
        if (added) order.push_back(key);
        it->second.second.push_back(chart);
    }
    int written = 0;
    for (const auto& key : order) {
        const auto& [name, charts] = indexes[key];
        auto target = DataFileTarget(name);
        if (!target) continue;
        if (Status st = WriteFileAtomic(*target, Utf8ToWindows1252(WriteChartIndex(charts))); !st)
            return st.error();
        ++written;
    }
    auto master = DataFileTarget("master.lst");
    if (!master) return AppError{errnum::PathNotFound, "The crane data folder is not set."};
    if (Status st = WriteFileAtomic(*master, ""); !st) return st.error();
    return written;
}

std::vector<std::string> ReadConfigChartList(const std::string& configFile) {
    auto path = DataFilePath(CompanionName(configFile, ".lst"));
    if (!path) return {};
    auto text = ReadTextFile(*path);
    if (!text) return {};
    return ParseChartIndex(*text);
}

} // namespace veltrano

namespace veltrano {

void RebuildCraneIndex() {
    if (DataFilePresent("master.lst")) return;
    if (g_notifier) g_notifier(true);
    // A failed rebuild leaves "master.lst" unwritten, so the next call tries again.
    (void)RebuildChartIndex();
    if (g_notifier) g_notifier(false);
}

} // namespace veltrano
