#pragma once
// The outrigger data folder: a folder tree of its own that holds the
// outrigger-load files. Its root is kept in the registry value
// "Outrigger Directory"; a file is found by a breadth-first search below it.
#include "util/app_error.h"

#include <string>

namespace veltrano {

// The root: the registry value, else the one-time hand-over file
// "outriggers_directory.ini" of the data folder (taken into the registry; the
// file stays, the data folder is never written), else the data folder's "PXJ_Outriggers/" (stored).
// Failures end it quietly with the root as far as it got.
std::string GetOutriggerDirectory();

// The first folder, searched breadth first from `startFolder`, that holds
// `fileName`; empty when none does. Sub-folders are visited in name order;
// linked folders are not followed, so a link loop cannot trap the search. A
// start folder that cannot be read is an error.
Result<std::string> ListSubFolders(const std::string& startFolder, const std::string& fileName);

// The folder below the root (GetOutriggerDirectory) that holds the file,
// ending in "/". When the file is found nowhere an error names the file and
// the root, so the caller's message can say so.
Result<std::string> ResolveOutriggerFolder(const std::string& configFile,
                                           const std::string& chartFile,
                                           const std::string& outriggerFile);

// Lets the user pick the root (slot 1654 as the picker's title) and stores it;
// a cancelled or empty pick changes nothing.
void BrowseOutriggerDirectory();

} // namespace veltrano
