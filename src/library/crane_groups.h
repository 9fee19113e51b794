#pragma once
// The crane library's user folders and groups, kept in the data folder's
// "config.grp".
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

struct CraneLibraryState {
    // The folders file as read, one line per entry; the library window gives
    // the lines their meaning.
    std::vector<std::string> CraneLibrary;
};

CraneLibraryState& craneLibrary();
void ResetCraneLibraryState();

// Empties CraneLibrary and reads the data folder's "config.grp" into it.
Status LoadCraneGroups();
// Writes "config.grp" in the data folder from CraneLibrary; writes nothing
// when the library is empty.
Status SaveCraneGroups();

} // namespace veltrano
