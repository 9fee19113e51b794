#include "library/crane_groups.h"

#include "cranedata/crane_data_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace veltrano {

static CraneLibraryState g_library;

CraneLibraryState& craneLibrary() {
    return g_library;
}
void ResetCraneLibraryState() {
    g_library = CraneLibraryState{};
}

Status LoadCraneGroups() {
    g_library.CraneLibrary.clear();
    const std::string& dir = craneData().DataDir;
    if (dir.empty()) return {};
    auto path = FindPathNoCase(dir, "config.grp");
    if (!path) return {}; // a data folder without user folders
    auto lines = ReadTextLines(*path);
    if (!lines) return lines.error();
    g_library.CraneLibrary = std::move(lines).value();
    return {};
}

Status SaveCraneGroups() {
    if (g_library.CraneLibrary.empty()) return {};
    const std::string& dir = craneData().DataDir;
    if (dir.empty())
        return AppError{errnum::PathNotFound, "Cannot save config.grp: no crane data folder"};
    std::string text;
    for (const auto& line : g_library.CraneLibrary)
        text += line + "\r\n";
    return WriteFileAtomic(ResolvePathNoCase(dir, "config.grp"), text);
}

} // namespace veltrano
