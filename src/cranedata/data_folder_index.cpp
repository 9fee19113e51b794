#include "cranedata/data_folder_index.h"

#include "cranedata/data_folder.h"
#include "util/number_text.h"

#include <dirent.h>
#include <sys/stat.h>

namespace veltrano {

DataFolderIndex::DataFolderIndex(std::filesystem::path folder) : folder_(std::move(folder)) {
    Refresh();
}

void DataFolderIndex::Refresh() {
    names_.clear();
    exact_.clear();
    if (folder_.empty()) return;
    // Listed with the entry types the folder gives, so that a folder of
    // thousands of charts is listed without a status call per file; links
    // and entries of no given type are looked at to see what they lead to.
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return;
    std::string linked;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            linked = folder_.native();
            linked += '/';
            linked += name;
            struct stat st {};
            regular = ::stat(linked.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular) continue;
        std::string spelled(name);
        auto [at, added] = names_.try_emplace(ToLowerAscii(spelled), spelled);
        // A second spelling of a name is kept apart, found by its spelling.
        if (!added && at->second != spelled) exact_.emplace(spelled, spelled);
    }
    ::closedir(dir);
}

std::optional<std::filesystem::path> DataFolderIndex::Find(std::string_view name) const {
    if (!IsPlainDataFileName(name)) return std::nullopt;
    const auto it = names_.find(ToLowerAscii(name));
    if (it != names_.end() && it->second == name) return folder_ / it->second;
    if (!exact_.empty())
        if (auto other = exact_.find(std::string(name)); other != exact_.end())
            return folder_ / other->second;
    if (it == names_.end()) return std::nullopt;
    return folder_ / it->second;
}

} // namespace veltrano
