#include "library/crane_library_store.h"

#include "library/crane_groups.h"

namespace veltrano {

// The groups file's reader and writer work on plain records; the library
// window's nodes carry a little more (the build's marks).
Status LoadLibraryFromGroupsFile(CraneObjectCollection& library) {
    library.Clear();
    Status st = LoadCraneGroups();
    for (const auto& r : craneLibrary().CraneLibrary) {
        auto o = std::make_shared<CraneLibraryNode>();
        o->Description = r.Description;
        o->Filename = r.Filename;
        o->Key = r.Key;
        o->OwnerKey = r.OwnerKey;
        o->AlwaysExpand = r.AlwaysExpand;
        (void)library.Add(std::move(o));
    }
    return st;
}

Status SaveLibraryToGroupsFile(const CraneObjectCollection& library) {
    if (library.empty()) return {};
    std::vector<CraneObject> records;
    for (const auto& o : library) {
        if (o->SaveToFile) continue;
        records.push_back({o->Description, o->Filename, o->Key, o->OwnerKey, o->AlwaysExpand});
    }
    craneLibrary().CraneLibrary = std::move(records);
    return SaveCraneGroups();
}

} // namespace veltrano
