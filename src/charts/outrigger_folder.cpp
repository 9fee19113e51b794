#include "charts/outrigger_folder.h"

#include "cranedata/crane_data_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace veltrano {

namespace {
const char* kDefaultsKey = "Software\\Veltrano\\Defaults";
const char* kValue = "Outrigger Directory";

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

// Folds runs of "/" into one, as the old paths folded doubled backslashes.
std::string FoldSlashes(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

// First item of the hand-over file: up to a comma or the line end, quotes removed.
std::string FirstItem(const std::string& text) {
    std::string line = SplitLines(text).empty() ? std::string() : SplitLines(text).front();
    std::string item = TrimBlanks(line);
    if (!item.empty() && item.front() == '"') {
        auto close = item.find('"', 1);
        return item.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    if (auto comma = item.find(','); comma != std::string::npos) item.resize(comma);
    return TrimBlanks(item);
}
} // namespace

// What a start with no crane data folder yet used to store: the default
// below an empty folder name, which names no real folder.
const char* kWithoutDataFolder = "/PXJ_Outriggers/";

std::string GetOutriggerDirectory() {
    CRegAPI& reg = AppRegistry();
    std::string dir = reg.QueryValue(kDefaultsKey, kValue).ToText();
    std::error_code ec;
    if (!dir.empty() && !(dir == kWithoutDataFolder && !std::filesystem::is_directory(dir, ec)))
        return dir;
    dir.clear();
    const std::string& dataDir = craneData().DataDir;
    // The first start asks for the crane data folder after this is first
    // read; the default is settled once a folder is known.
    if (dataDir.empty()) return dir;
    auto ini = dataDir.empty() ? std::nullopt : FindPathNoCase(dataDir, "outriggers_directory.ini");
    if (ini) {
        auto text = ReadTextFile(*ini);
        if (!text) return dir;
        // Taken into the settings once; the file stays in the data folder,
        // which the program never writes.
        dir = FoldSlashes(FirstItem(text.value()));
    } else {
        dir = WithSlash(FoldSlashes(dataDir + "/PXJ_Outriggers"));
    }
    reg.SetKeyValue(kDefaultsKey, kValue, dir, 1);
    return dir;
}

Result<std::string> ListSubFolders(const std::string& startFolder, const std::string& fileName) {
    namespace fs = std::filesystem;
    std::string start = FoldSlashes(startFolder);
    while (start.size() > 1 && start.back() == '/')
        start.pop_back();
    std::error_code ec;
    if (!fs::is_directory(start, ec))
        return AppError{errnum::PathNotFound,
                        "The outrigger folder \"" + start + "\" cannot be found."};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        std::string folder = queue.front();
        queue.pop_front();
        if (fs::is_regular_file(fs::path(folder) / fileName, ec)) return folder;
        std::vector<std::string> subs;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            std::error_code e2;
            if (it->is_symlink(e2)) continue;
            if (it->is_directory(e2)) subs.push_back(it->path().filename().string());
        }
        if (ec && folder == start)
            return AppError{errnum::PathFileAccess, "The outrigger folder \"" + start +
                                                        "\" cannot be read: " + ec.message()};
        ec.clear();
        std::sort(subs.begin(), subs.end());
        for (const auto& s : subs)
            queue.push_back(folder + "/" + s);
    }
    return std::string();
}

Result<std::string> ResolveOutriggerFolder(const std::string&, const std::string&,
                                           const std::string& outriggerFile) {
    const std::string root = GetOutriggerDirectory();
    auto found = ListSubFolders(root, outriggerFile);
    if (!found) return found.error();
    if (found.value().empty()) {
        return AppError{errnum::FileNotFound, "The outrigger-load file \"" + outriggerFile +
                                                  "\" is not in the outrigger folder \"" + root +
                                                  "\" or any folder below it."};
    }
    return FoldSlashes(WithSlash(found.value()));
}

void BrowseOutriggerDirectory() {
    const std::string root = GetOutriggerDirectory();
    auto picked = dialogs().PickFolder(UIText(1654), root);
    if (!picked || TrimBlanks(*picked).empty()) return;
    const std::string dir = WithSlash(FoldSlashes(*picked));
    AppRegistry().SetKeyValue(kDefaultsKey, kValue, dir, 1);
}

} // namespace veltrano
