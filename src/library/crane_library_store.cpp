#include "library/crane_library_store.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/text_items.h"
#include "library/crane_groups.h"
#include "platform/folders.h"

namespace veltrano {

bool ConfigGroupFileExists() {
    const std::string& dir = craneData().DataDir;
    return !dir.empty() && FindPathNoCase(dir, "config.grp").has_value();
}

// The groups file keeps its records as lines; each object is five items:
// description, file name, key and owner key in quotes, and #TRUE# or #FALSE#.
Status LoadLibraryFromGroupsFile(CraneObjectCollection& library) {
    library.Clear();
    if (Status st = LoadCraneGroups(); !st) return st;
    std::string text;
    for (const auto& line : craneLibrary().CraneLibrary)
        text += line + "\n";
    TextItemReader in(std::move(text), "config.grp");
    while (!in.atEnd()) {
        auto o = std::make_shared<CraneObject>();
        std::string expand;
        if (!in.readItem(o->Description, "description") || !in.readItem(o->Filename, "file name") ||
            !in.readItem(o->Key, "key") || !in.readItem(o->OwnerKey, "owner key") ||
            !in.readItem(expand, "always-expand flag"))
            return in.error();
        if (expand != "#TRUE#" && expand != "#FALSE#")
            return AppError{errnum::TypeMismatch, "config.grp: the always-expand flag of " +
                                                      o->Key + " is not #TRUE# or #FALSE#"};
        o->AlwaysExpand = expand == "#TRUE#";
        (void)library.Add(std::move(o));
    }
    return {};
}

Status SaveLibraryToGroupsFile(const CraneObjectCollection& library) {
    if (library.empty()) return {};
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    std::vector<std::string> lines;
    for (const auto& o : library) {
        if (o->SaveToFile) continue;
        lines.push_back(quoted(o->Description));
        lines.push_back(quoted(o->Filename));
        lines.push_back(quoted(o->Key));
        lines.push_back(quoted(o->OwnerKey));
        lines.push_back(o->AlwaysExpand ? "#TRUE#" : "#FALSE#");
    }
    craneLibrary().CraneLibrary = std::move(lines);
    return SaveCraneGroups();
}

} // namespace veltrano
