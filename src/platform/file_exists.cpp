/*
 * Tests whether paths exist: FolderExists asks the filesystem directly, FileExists goes through
 * the case-blind lookup of folders.h.
 */
#include "platform/file_exists.h"

#include "platform/folders.h"

#include <filesystem>

namespace veltrano {

namespace {
bool hasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

bool regularFileNoCase(const fs::path& folder, const std::string& name) {
    if (name.empty() || hasWildcard(name)) return false;
    auto found = FindPathNoCase(folder, name);
    std::error_code ec;
    // The lookup finds folders too; this test turns them away.
    return found && fs::is_regular_file(*found, ec);
}
} // namespace

bool FolderExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    std::string name = p.filename().string();
    // A bare name such as "a.txt" has no parent and is looked up in the current folder.
    fs::path folder = p.has_parent_path() ? p.parent_path() : fs::current_path();
    return regularFileNoCase(folder, name);
}

} // namespace veltrano
