#pragma once
// Text files: read as UTF-8 when the bytes are valid UTF-8, else as
// Windows-1252 (the code page older files were written in); held as UTF-8.
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// The same into `out`, whose room is reused; `bytes` must not lie in `out`.
void Windows1252ToUtf8(std::string_view bytes, std::string& out);
// UTF-8 text to Windows-1252 bytes; characters it cannot hold become "?".
std::string Utf8ToWindows1252(std::string_view text);
// The bytes of a text file as UTF-8 text (a UTF-8 byte-order mark is dropped).
std::string DecodeText(std::string_view bytes);

// Every read is checked (platform/checked_read.h): a regular file only, no
// larger than its kind allows.
Result<std::string> ReadFileBytes(const std::filesystem::path& path,
                                  const FileKind& kind = kAnyFileKind);
Result<std::string> ReadTextFile(const std::filesystem::path& path,
                                 const FileKind& kind = kAnyFileKind);
// Lines without their CR LF / LF ends. A last line without an end still counts.
Result<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                               const FileKind& kind = kAnyFileKind);
std::vector<std::string> SplitLines(std::string_view text);

// Writes a whole file atomically: the bytes go to a temporary file of a unique
// name in the target's folder, which is flushed to the disk and renamed over
// the target; the folder is then flushed so the rename survives a power cut.
// An existing file keeps its permissions. Any failure removes the temporary
// file and leaves the old file as it was; the error names the path and why.
// A folder given as the path is refused.
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// What a write into a folder that is not there says when the folder above
// it that is there cannot be written (err: EROFS, EACCES): the folder cannot
// be made, for that one is read-only.
std::string FolderNotMadeText(const std::filesystem::path& path,
                              const std::filesystem::path& folder,
                              const std::filesystem::path& above, int err);
// A log's first lines, replacing the old log as WriteFileAtomic does (a
// reader sees the old file or the new one whole), but without waiting for
// the disk: the log's further lines are appended without flushes, and the
// logs are begun at every start, where each flush held up the first window.
Status StartLogFile(const std::filesystem::path& path, std::string_view bytes);

// Test seam: the stages of WriteFileAtomic, and a hook called before each.
// A hook that returns an error makes that stage fail as a real fault would;
// kHalfWritten runs after half the bytes are written. Nothing installed in
// normal running.
enum class AtomicWriteStage { Open, HalfWritten, Sync, Rename };
using AtomicWriteHook = Status (*)(AtomicWriteStage stage, const std::filesystem::path& temporary);
void SetAtomicWriteHook(AtomicWriteHook hook);
// Appends text to a file, creating it when missing.
Status AppendToFile(const std::filesystem::path& path, std::string_view text);

} // namespace veltrano
