/*
 * Holds the one CraneDataState of the program and fills its crane list from the data folder.
 * BuildCraneList has LoadConfigList read three parallel lists, makes one entry per configuration
 * with its companion flags, then looks up the selected crane's file. Element 0 of these lists is a
 * blank, so index 0 can mean "not found".
 */
#include "cranedata/crane_data_state.h"

#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "platform/text_file.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <map>

namespace veltrano {

static CraneDataState g_craneData;

CraneDataState& craneData() {
    return g_craneData;
}

void ResetCraneDataState() {
    // The data folder and its lists only: each crane's choice of files and
    // the crane data read from them go with its record (ResetLiftProject).
    g_craneData = CraneDataState{};
    dataMessages() = DataMessageState{};
    // The program's way of telling stays; what it told goes.
    dataFolderNotice().Told = false;
    dataFolderNotice().Telling = false;
    ClearParseCaches();
}

void LoadConfigList() {
    auto& cd = g_craneData;
    // Two elements, the blank 0 and a blank entry 1, remain when no list can be found or read, or
    // when it has no entries.
    cd.CraneListFiles.assign(2, std::string());
    cd.CraneListDescriptions.assign(2, std::string());
    cd.CraneListFolders.assign(2, std::string());
    std::string name = ConfigListFileName(texts().UILanguage);
    auto path = DataFilePath(name);
    if (!path) {
        name = "config.cfg";
        path = DataFilePath(name);
    }
    if (!path) return;
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) return; // a damaged list gives fewer or no entries, never an error
    auto items = ParseConfigList(std::move(text).value(), name);
    if (items.empty()) return;
    // Drops the blank entry 1 so that the items start at index 1: three items give size 4.
    cd.CraneListFiles.assign(1, std::string());
    cd.CraneListDescriptions.assign(1, std::string());
    cd.CraneListFolders.assign(1, std::string());
    for (auto& item : items) {
        cd.CraneListFiles.push_back(std::move(item.ConfigFile));
        cd.CraneListDescriptions.push_back(std::move(item.Description));
        cd.CraneListFolders.push_back(std::move(item.Folder));
    }
}

void BuildCraneList() {
    auto& cd = g_craneData;
    if (!cd.CraneListReady) return;
    cd.CraneList.assign(1, CraneListEntry{});
    LoadConfigList();
    // Cannot wrap below 0, as LoadConfigList leaves at least element 0.
    const std::size_t n = cd.CraneListFiles.size() - 1;
    for (std::size_t j = 1; j <= n; ++j) {
        CraneListEntry e;
        e.ConfigFile = cd.CraneListFiles[j];
        if (!cd.IgnoreDataFiles) {
            e.HasChartIndex =
                MadeFilePresent(MadeFileKind::Remade, CompanionName(e.ConfigFile, ".lst"));
            e.UsesChartIndex = e.HasChartIndex;
            e.HasWizardFile =
                MadeFilePresent(MadeFileKind::Remade, CompanionName(e.ConfigFile, ".wzd"));
        }
        cd.CraneList.push_back(std::move(e));
    }
    // Has to follow the loop, because it searches the entries just added.
    FindCurrentCraneIndex();
}

void FindCurrentCraneIndex() {
    FindCraneListIndex(g_craneData, craneChoice().CurrentCraneFile);
}

void FindCraneListIndex(CraneDataState& cd, const std::string& configFile) {
    cd.CurrentCraneListIndex = 0;
    // An empty name would otherwise match the blank entry 1 of a folder without a list.
    if (configFile.empty()) return;
    // Runs on after a match: for a file at entries 2 and 5 it gives 5, while IndexInCraneList
    // gives 2.
    for (std::size_t i = 1; i < cd.CraneList.size(); ++i)
        if (EqualsNoCase(cd.CraneList[i].ConfigFile, configFile))
            cd.CurrentCraneListIndex = static_cast<int>(i);
}

int IndexInCraneList(const std::string& configFile) {
    if (configFile.empty()) return 0;
    for (std::size_t i = 1; i < g_craneData.CraneList.size(); ++i)
        if (EqualsNoCase(g_craneData.CraneList[i].ConfigFile, configFile))
            return static_cast<int>(i);
    return 0;
}

bool IsNonBinChart() {
    // Case counts here, and an empty chart name gives true.
    return craneChoice().CurrentChartFile.find(".bin") == std::string::npos;
}

std::string TextBefore(const std::string& text, const std::string& part) {
    // The position found in the lowered copy fits the original, since ASCII lowering keeps the
    // length: "Crane.CFG" with ".cfg" gives "Crane".
    auto pos = ToLowerAscii(text).find(ToLowerAscii(part));
    if (pos == std::string::npos) return {};
    return text.substr(0, pos);
}

} // namespace veltrano
