#pragma once
// Language files: a phrase count on the first line, then one text per line
// between two enclosing characters (double quotes when the program writes
// them), line k+1 filling slot k. Inner line breaks are written as the
// marker " & vbCrLf & ".
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

inline constexpr FileKind kLanguageFileKind{"a language file", 16 * kMegabyte};

// Entry k holds the text of phrase k; entry 0 stays empty.
using PhraseList = std::vector<std::string>;

// The line-break marker between two texts of one line.
inline constexpr std::string_view kLineBreakMarker = "\" & vbCrLf & \"";

// Reads a whole language file. `count` receives the phrase count as soon as
// the first line is read, also when a later line fails. False on any failure
// (no file, a folder, a bad count, too few lines, a line shorter than two
// characters); `phrases` then holds at most what was read before it. The
// file is closed whatever happens.
bool ReadTranslationFile(PhraseList& phrases, const std::filesystem::path& path,
                         std::int16_t& count);

// One raw file line as the text it holds: the enclosing characters dropped,
// the markers turned into CR LF. Nothing for a line shorter than two
// characters.
std::optional<std::string> ExpandLineBreaks(std::string_view line);

// Lays a file over the text slots, whole or not at all: nothing changes when
// the file cannot be read completely. Blank texts leave their slot as it is.
void ApplyLanguageFile(const std::filesystem::path& path);

// Lays the custom language's file over the texts in force.
void SetLabelsToCustom();

// The full path of an entry of LanguageFilePaths below the program folder,
// letter case of the file name not mattering; the program folder itself when
// the entry is empty or out of range.
std::filesystem::path LanguageFilePath(int entry);

// The custom language's file is written by the program, so it lives in the
// user data folder. Reading looks there first, then beside the program.
std::filesystem::path CustomLanguageFileForReading();
std::filesystem::path CustomLanguageFileForWriting();

// One phrase in file-line form: line breaks at either end dropped, inner
// CR LF as the marker, a double quote added at each end. A lone CR or LF
// also becomes the marker, so that a phrase never breaks its line.
std::string TrimLineBreaks(std::string_view phrase);

// Writes a language file: the count, then phrases 1..count (an entry missing
// from the list is written as an empty text). Atomic: a failure leaves the
// old file as it was.
Status WriteTranslationFile(const std::filesystem::path& path, const PhraseList& phrases,
                            std::int16_t count);

} // namespace veltrano
