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

// Names of DataDir's files that match a pattern such as "*.bin" (case ignored),
// in directory order.
std::vector<std::string> MatchDataFiles(std::string_view pattern);

} // namespace veltrano
