#include "cranedata/data_folder_index.h"

#include "cranedata/data_folder.h"
#include "util/number_text.h"

#include <dirent.h>
#include <sys/stat.h>

namespace veltrano {

DataFolderIndex::DataFolderIndex(std::filesystem::path folder) : folder_(std::move(folder)) {
    List();
}

DataFolderIndex::DataFolderIndex(std::filesystem::path folder, ListedWhenNeeded)
    : folder_(std::move(folder)) {
    // An index of no folder finds nothing, and never tries a name.
    listed_.store(folder_.empty(), std::memory_order_relaxed);
}

void DataFolderIndex::Refresh() {
    std::lock_guard lock(listing_);
    List();
    listed_.store(true, std::memory_order_release);
}

void DataFolderIndex::ListWhenNeeded() const {
    if (listed_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(listing_);
    if (listed_.load(std::memory_order_relaxed)) return;
    List();
    listed_.store(true, std::memory_order_release);
}

void DataFolderIndex::List() const {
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

std::filesystem::path DataFolderIndex::PathOf(std::string_view file) const {
    // Joined as folder_ / file joins a plain name, and parsed once.
    std::string joined = folder_.native();
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += file;
    return std::filesystem::path(std::move(joined));
}

std::optional<std::filesystem::path> DataFolderIndex::Spelled(std::string_view name) const {
    if (!IsPlainDataFileName(name)) return std::nullopt;
    return PathOf(name);
}

std::optional<std::filesystem::path> DataFolderIndex::Find(std::string_view name) const {
    if (!IsPlainDataFileName(name)) return std::nullopt;
    ListWhenNeeded();
    const auto it = names_.find(ToLowerAscii(name));
    if (it != names_.end() && it->second == name) return PathOf(it->second);
    if (!exact_.empty())
        if (auto other = exact_.find(std::string(name)); other != exact_.end())
            return PathOf(other->second);
    if (it == names_.end()) return std::nullopt;
    return PathOf(it->second);
}

bool DataFolderIndex::Contains(std::string_view name) const {
    // Before the listing, a regular file of the name's own spelling is the
    // file Find would find.
    if (!listed_.load(std::memory_order_acquire))
        if (auto spelled = Spelled(name)) {
            struct stat st {};
            if (::stat(spelled->c_str(), &st) == 0 && S_ISREG(st.st_mode)) return true;
        }
    return Find(name).has_value();
}

std::size_t DataFolderIndex::size() const {
    ListWhenNeeded();
    return names_.size();
}

} // namespace veltrano
