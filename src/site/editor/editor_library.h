#pragma once
// The editor's way into the object library: Edit > Save Object (the name,
// the overwrite question, the object or the selection saved) and the
// library window's Import and Delete, with their undo, backup and flags.
#include "site/object_library.h"

#include <filesystem>
#include <string>

namespace veltrano {

enum class SaveObjectOutcome { Saved, Cancelled, Failed };

// Saves an object of `site`. Asks the name ("untitled" offered, in the
// interface language) until it is one the library takes or the planner
// cancels; an existing name asks Yes (overwrite in one write), No (another
// name) or Cancel. Saves the current object alone, or every selected object
// as a group when two or more are selected. A failure is told with the file
// and why.
SaveObjectOutcome SaveObjectToLibrary(const SiteObjectsState& site,
                                      const std::filesystem::path& file);

// The library window's Import: the entry's objects appended to `site`,
// Undo set to take back the last of them, the site marked changed and
// backed up, the selection's Copy, Delete and Properties off. Entries that
// could not be read and pictures that could not be found are told at once.
LibraryInsertResult ImportLibraryObject(SiteObjectsState& site, const std::filesystem::path& file,
                                        const std::string& name);

// The library window's Delete: asks first (No is the default). True when
// the entry was removed.
bool DeleteLibraryObject(const std::filesystem::path& file, const std::string& name);

// The names to list. An older library set aside is told (that happens once);
// lines that cannot be read are told when `tell` is set.
std::vector<std::string> LibraryNamesForWindow(const std::filesystem::path& file, bool tell);

// One message for what could not be read (at most ten lines named).
std::string LibraryProblemsMessage(const std::vector<std::string>& problems);

} // namespace veltrano
