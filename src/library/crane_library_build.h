#pragma once
// Building the crane library from the data folder's crane list, and the
// library tree from the library.
#include "library/crane_library_tree.h"

#include <cstdint>
#include <string>

namespace veltrano {

// Reads the crane list of the data folder (the UI language's variant, else
// "config.cfg") into the loaded crane list. When the library is empty and no
// "config.grp" exists, or when a rebuild was asked for, it makes the
// library's folders and cranes from the list and logs what it does. A
// failure shows the invalid-crane-list message; what was read stays. -1.
std::int16_t open_config();

// Rebuilds the tree from the library. Returns the index of the node of the
// crane that was current when the window opened, -1 when there is none.
int Open_Config_For_Tree(LibraryTree& tree);

// The type code of a configuration file in the data folder, read from its
// header once and kept while the file's size and time stay the same; 0 when
// the file is missing or unreadable.
std::int16_t CachedCraneFileType(const std::string& configFile);
void ClearCraneTypeCache();
long long CraneTypeCacheReads(); // headers actually read, for tests

// The node image of a crane by its type code: "tower", "lattice" or "telescop".
std::string CraneImageKey(std::int16_t typeCode);

} // namespace veltrano
