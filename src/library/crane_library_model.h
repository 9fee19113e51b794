#pragma once
// The crane library: the user's arrangement of the data folder's cranes into
// folders, held as one ordered collection of nodes linked by owner keys.
#include "util/app_error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

// One node of the library, a folder or a crane. An empty Filename is what
// makes an object a folder.
struct CraneLibraryNode {
    bool AlwaysExpand = false;
    bool Listed = false; // placed during the tree build now running
    std::string Key;
    std::string OwnerKey; // the holding folder's Key, or "Root"
    std::string Description;
    bool SaveToFile = false; // true leaves the object out of "config.grp"
    std::string Filename;    // configuration file of a crane; empty for a folder

    bool IsFolder() const { return Filename.empty(); }
};
using CraneObjectRef = std::shared_ptr<CraneLibraryNode>;

// Insertion-ordered collection of library objects. An object may be entered
// under a lookup key, unique without regard to case.
class CraneObjectCollection {
public:
    const std::vector<CraneObjectRef>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Appends; a lookup key already present is an error and adds nothing.
    Status Add(CraneObjectRef object, const std::string& lookupKey = {});
    void Remove(const CraneLibraryNode* object);
    void Clear();
    bool Contains(const CraneLibraryNode* object) const;
    // The first object whose Key equals `key` exactly; null when none.
    CraneObjectRef FindByKey(const std::string& key) const;

private:
    std::vector<CraneObjectRef> items_;
    std::vector<std::string> lookupKeys_; // lower case; empty = entered without one
};

struct CraneLibraryModelState {
    CraneObjectCollection CraneLibrary;
    // The accepted cranes of the crane list as last read, 1..count.
    std::vector<std::string> CraneListFiles{std::string()};
    std::vector<std::string> CraneListDescriptions{std::string()};
    std::int16_t ScratchCount = 0; // the count at the head of the crane list
};

CraneLibraryModelState& craneLibraryModel();
void ResetCraneLibraryModelState();

// Lookups over a library; keys and names compared without regard to case.
bool IsNewKey(const CraneObjectCollection& library, const std::string& key);
bool IsNewDescription(const CraneObjectCollection& library, const std::string& name);
// True when two or more objects (folders too) carry the name, compared in
// lower case after NormalizeCraneName.
bool IsDuplicateDescription(const CraneObjectCollection& library, const std::string& name);

// The name of a library node as the tree shows it. The crane list names
// nested folders as one path with "\\" ("Kestrand Sample\\Lattice
// Crawlers"); a folder shows it as "Kestrand Sample > Lattice Crawlers".
std::string LibraryNodeText(const CraneLibraryNode& node);

// "CRANE" in a key marks a crane node, "FOLDER" a folder (exact case).
bool IsCraneKey(const std::string& key);
bool IsFolderKey(const std::string& key);
// The key up to its first "#" (the whole key when it has none).
std::string KeyBase(const std::string& key);
// The crane-list number n of a crane key "CRANE_n" or "CRANE_n#k"; 0 when
// the key carries no number.
int CraneNumberOfKey(const std::string& key);
// `base` when free, else base + "#1", "#2", ... (the first that is free).
std::string FreeCopyKey(const CraneObjectCollection& library, const std::string& base);

} // namespace veltrano
