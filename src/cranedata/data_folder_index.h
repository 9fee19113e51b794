#pragma once
// A listing of one crane data folder, names folded to lower case, taken once
// so that a search over thousands of files finds each name without listing
// the folder again. Only plain names are found (see IsPlainDataFileName): a
// name read from a data file never leads outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace veltrano {

class DataFolderIndex {
public:
    DataFolderIndex() = default;
    explicit DataFolderIndex(std::filesystem::path folder);

    // Lists the folder again (after files were written into it).
    void Refresh();

    const std::filesystem::path& folder() const { return folder_; }
    // The regular file of that name, found without regard to case; the exact
    // spelling wins when two names differ only in case.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    std::size_t size() const { return names_.size(); }

private:
    std::filesystem::path folder_;
    // lower-case name -> its first spelling on disk
    std::unordered_map<std::string, std::string> names_;
    // the other spellings of names that differ only in case
    std::unordered_map<std::string, std::string> exact_;
};

} // namespace veltrano
