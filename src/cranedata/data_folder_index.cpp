#include "cranedata/data_folder_index.h"

#include "cranedata/data_folder.h"
#include "util/number_text.h"

#include <system_error>

namespace veltrano {

DataFolderIndex::DataFolderIndex(std::filesystem::path folder) : folder_(std::move(folder)) {
    Refresh();
}

void DataFolderIndex::Refresh() {
    names_.clear();
    exact_.clear();
    std::error_code ec;
    if (folder_.empty()) return;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        std::string name = it->path().filename().string();
        exact_.emplace(name, name);
        names_.emplace(ToLowerAscii(name), std::move(name));
    }
}

std::optional<std::filesystem::path> DataFolderIndex::Find(std::string_view name) const {
    if (!IsPlainDataFileName(name)) return std::nullopt;
    if (auto it = exact_.find(std::string(name)); it != exact_.end()) return folder_ / it->second;
    auto it = names_.find(ToLowerAscii(name));
    if (it == names_.end()) return std::nullopt;
    return folder_ / it->second;
}

} // namespace veltrano
