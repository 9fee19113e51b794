#pragma once
// The object library: site objects a planner saved from the editor, alone or
// as a group, under a name, to be put into later job sites. One text file,
// "obj_lib.txt" in the project folder, of two-line entries in the job file's
// item syntax: a name line ("crate", 4.4) and a record line of 52 items, one
// site object. A group of n objects is n consecutive entries, the first under
// the name and the others under "_group_" + name; only the first is listed.
//
// Every change rewrites the whole file through a temporary file and a rename,
// so a failed write leaves the old library as it was.
#include "platform/checked_read.h"
#include "site/site_objects.h"
#include "util/app_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

inline constexpr FileKind kObjectLibraryFileKind{"an object library", 16 * kMegabyte};

inline constexpr const char* kObjectLibraryFileName = "obj_lib.txt";
inline constexpr const char* kOldObjectLibraryFileName = "obj_lib.old.txt";
inline constexpr const char* kLibraryGroupPrefix = "_group_";
inline constexpr double LibraryFormatVersion = 4.4;
// A library whose first line is a number below this is of an older format.
inline constexpr double kOldestLibraryFormat = 3.81;
inline constexpr int kLibraryRecordItems = 52;

// The library of a project folder, and of the current one (ProjectDir).
std::filesystem::path ObjectLibraryPath(const std::filesystem::path& projectDir);

// One entry as it stands in the file.
struct LibraryEntry {
    std::string name;
    std::string versionText;    // the format number as read ("4.4")
    std::string recordLine;     // the record line, unparsed
    std::size_t lineNumber = 0; // of the name line, 1-based
};

struct ObjectLibrary {
    std::vector<std::string> lines; // the file's lines as read
    std::vector<LibraryEntry> entries;
    // Entries that could not be read, each named with its line.
    std::vector<std::string> problems;
};

// The record line of an object, and the object of a record line. A string
// holding a double quote stores it as two apostrophes. A malformed line, a
// type code no site object has or an item of the wrong kind is an error
// naming the item.
Result<std::string> FormatLibraryRecord(const SiteObject& o);
Result<SiteObject> ParseLibraryRecord(const std::string& line);

// Reads the file: a missing or empty file is an empty library. Name lines
// are read with or without a blank after the comma; a line that is not a
// name line is reported and skipped with the line after it.
Result<ObjectLibrary> ReadObjectLibrary(const std::filesystem::path& file);

// An older library is set aside as "obj_lib.old.txt" (or a numbered name
// when that exists) and a notice saying so is returned; nothing otherwise.
Result<std::optional<std::string>> PurgeOldObjectLibrary(const std::filesystem::path& file);

// The names the library window lists, in file order.
std::vector<std::string> LibraryListNames(const ObjectLibrary& library);

// A name the user may save under: not empty, not starting with "_group_",
// no double quote. The refusal says why.
Status CheckLibraryName(const std::string& name);

bool LibraryEntryExists(const std::filesystem::path& file, const std::string& name);
// Adds one entry for the object.
Status WriteLibraryEntry(const std::filesystem::path& file, const std::string& name,
                         const SiteObject& o);
// Adds an entry for each selected object of the site in index order, the
// first under the name and the rest under "_group_" + name.
Status SaveSelectionToLibrary(const std::filesystem::path& file, const std::string& name,
                              const SiteObjectsState& site);
// Removes every entry of the name and its group; nothing when the file does
// not exist.
Status DeleteLibraryGroup(const std::filesystem::path& file, const std::string& name);
// The overwrite of Save Object: the old entries of the name out and the new
// ones in, in one write. `objects` as SaveSelectionToLibrary takes them.
Status ReplaceLibraryEntry(const std::filesystem::path& file, const std::string& name,
                           const std::vector<SiteObject>& objects);

struct LibraryInsertResult {
    int inserted = 0;
    std::int32_t lastIndex = 0;        // the last object added, 0 when none
    std::vector<std::string> problems; // entries skipped, pictures not read
};
// Appends the objects of the name and its group to the site: a group takes
// one new group number, an object alone none; the objects are not selected
// and belong to no crane; their side pictures are read again by name.
LibraryInsertResult InsertLibraryGroup(const std::filesystem::path& file, const std::string& name,
                                       SiteObjectsState& site);

} // namespace veltrano
