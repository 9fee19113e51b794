#pragma once
// The crane library: the user's folders and the cranes placed in them, kept
// between runs in "config.grp", one for each crane data folder, in the user's
// folder for that data folder (a "config.grp" the data folder itself holds is
// read when the user has none yet; it is never written). Five items per node, in library order:
// description, file name, key, owner key as quoted texts and the always-expand flag as #TRUE# or
// #FALSE#, one item a line, lines ended by CR LF. A double quote inside a
// text is written doubled, so any description survives a save and a load.
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

inline constexpr FileKind kCraneGroupFileKind{"a crane library folders file", 16 * kMegabyte};

// A node of the crane library: a folder or a crane.
struct CraneObject {
    std::string Description; // the folder name or the crane description shown
    std::string Filename;    // the crane's configuration file, lower case; empty for folders
    std::string Key;         // unique: "FOLDER_..." or "CRANE_..."
    std::string OwnerKey;    // the owning folder's key, or "Root"
    bool AlwaysExpand = false;
    bool operator==(const CraneObject&) const = default;
};

struct CraneLibraryState {
    std::vector<CraneObject> CraneLibrary; // in tree-building order
};

CraneLibraryState& craneLibrary();
void ResetCraneLibraryState();

// What a crane groups file holds, and what of it could not be read.
struct CraneGroupsContent {
    std::vector<CraneObject> Objects; // every whole, well-formed record
    int DamagedRecords = 0;           // records dropped as unreadable
    int FirstDamagedLine = 0;         // 1-based; 0 when nothing was damaged
};

// Reads the items five at a time. A record is kept only when it has four
// texts followed by a Boolean; a damaged record (a text without its closing
// quote, an item out of place, a record cut short at the end) is dropped,
// and reading picks up again after the next Boolean.
CraneGroupsContent ParseCraneGroups(std::string_view text);
// The file form of the objects.
std::string WriteCraneGroups(const std::vector<CraneObject>& objects);

// True when the user's folder for the data folder, or the data folder, holds
// "config.grp" (case ignored).
bool ConfigGroupFileExists();
// Replaces CraneLibrary with the objects of that "config.grp" (the user's first);
// the library stays empty when there is none. A file that cannot be read, or
// holds damaged records, is an error saying so; the library then holds every
// record that could be read, and a damaged file is first copied to
// "config.grp.bak" in the user's folder so that the next save cannot lose
// what it held.
Status LoadCraneGroups();
// Writes CraneLibrary to the user's "config.grp", replacing the old file only once the
// new one is complete. An empty library writes nothing.
Status SaveCraneGroups();

// At least two nodes carry the description (case and the spacing marks of
// crane names ignored).
bool IsDuplicateDescription(std::string_view description);
// No node carries the description (case ignored).
bool IsNewDescription(std::string_view description);
// No node carries the key (case ignored).
bool IsNewKey(std::string_view key);

// Lower case as the library compares names: ASCII and the Latin letters of
// Windows-1252.
std::string LibraryLowerCase(std::string_view text);

} // namespace veltrano
