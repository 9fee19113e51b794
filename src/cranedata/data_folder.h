#pragma once
// Files of the crane data folder (DataDir). A name read from a data file or a
// list is a plain file name: it may not name a folder, go up with "..", or be
// an absolute path, so no data file can make the program read or write outside
// the data folder. Names are matched without regard to case.
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The most a file of the crane data folder (a chart, a configuration, a
// list) may hold; a larger one is refused unread.
inline constexpr FileKind kCraneDataFileKind{"a crane data file", 64 * kMegabyte};

// True for a name that stays inside the folder: not empty, no "/" or "\",
// no ":" and not "." or "..".
bool IsPlainDataFileName(std::string_view name);

// The existing file of that name in DataDir (found without regard to case);
// nothing when the name is not plain or no such file exists.
std::optional<std::filesystem::path> DataFilePath(std::string_view name);
// The path a plain name should have in DataDir for writing: the existing
// entry when one matches without regard to case, else the name as given.
// Nothing for a name that is not plain.
std::optional<std::filesystem::path> DataFileTarget(std::string_view name);

// A name below DataDir that may pass through subfolders ("pics\\logo.bmp")
// but never above it: no "..", no absolute path, no drive. Found without
// regard to case; nothing when it does not exist or would leave the folder.
std::optional<std::filesystem::path> DataRelativePath(std::string_view name);

// True when the name is present in DataDir (case ignored); errors count as absent.
bool DataFilePresent(std::string_view name);

// The bytes of a data file; an error names the file when it is missing or
// cannot be read.
Result<std::string> ReadDataFileBytes(std::string_view name);

// True when the crane data folder holds a file of this name (compared without
// regard to case). A name with a folder part or wildcards is never found;
// anything that goes wrong while looking counts as "not there".
bool DataFileExists(const std::string& name);
// True when the crane data folder holds the marker file "v.310".
bool HasV310Marker();

// What the program makes from DataDir's files (configuration and chart
// indexes, the crane library's folders, the default crane type, diagnostic
// logs) lives in the user's folders, never in DataDir: `Remade` files (what
// can be made again from the crane data) below the user cache folder, `Kept`
// files below the user data folder, each in DataDir's own folder there
// (DataFolderCacheCopies, DataFolderUserCopies). A maker may still ship such
// a file in the data folder: a reader takes the user's copy first, then
// DataDir's.
enum class MadeFileKind { Remade, Kept };

// The user's folder for DataDir's made files of that kind; empty while no
// data folder is set.
std::filesystem::path MadeFilesFolder(MadeFileKind kind);
// The user's copy of a made file (found without regard to case); nothing
// when there is none or the name is not plain.
std::optional<std::filesystem::path> UserMadeFile(MadeFileKind kind, std::string_view name);
// The file to read: the user's copy, else DataDir's file of that name.
std::optional<std::filesystem::path> MadeFileToRead(MadeFileKind kind, std::string_view name);
// True when MadeFileToRead finds a file.
bool MadeFilePresent(MadeFileKind kind, std::string_view name);
// Where the user's copy is written: the existing copy's spelling, else the
// name as given; nothing while no data folder is set or for a name that is
// not plain.
std::optional<std::filesystem::path> MadeFileTarget(MadeFileKind kind, std::string_view name);
// Writes the user's copy at once (WriteFileAtomic), its folder made first.
Status WriteMadeFile(MadeFileKind kind, std::string_view name, std::string_view bytes);

// Names of DataDir's files that match a pattern such as "*.bin" (case ignored),
// in directory order.
std::vector<std::string> MatchDataFiles(std::string_view pattern);

} // namespace veltrano
