#pragma once
// Short-text editing: file paths, accelerator marks, quotes, blanks, crane
// names and the fields of a chart's working-area text. Every function returns
// a new text and leaves its arguments alone. Paths split at "\" or "/".
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// With keepSeparator: the path up to and including its last separator (empty
// when it has none). Without: the path before its last separator; a path with
// no separator is an invalid-argument failure.
Result<std::string> GetFolderName(std::string_view path, bool keepSeparator);
// The part after the last separator; the whole path when it has none.
std::string GetFileName(std::string_view path);
// 1-based position of the last occurrence of `find` in `text`, 0 when none;
// a position past 32,767 is an overflow failure.
Result<std::int16_t> InStrLast(std::string_view text, std::string_view find);
// The first occurrence of `find` replaced; later ones stay.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement);
std::string StripAmpersand(std::string_view text);
// A menu item's caption as a window title or heading: the access-key marks
// gone ("&&" stays one "&") and a closing "..." dropped.
std::string MenuCaptionAsTitle(std::string_view text);
// A message whose lines were broken for a narrow box of fixed width, as a
// message box that wraps its text shows it: a line break inside a sentence
// (after no ".", "!", "?" or ":") becomes one blank; the breaks between
// sentences stay.
std::string JoinBrokenSentences(std::string_view text);
// Every double quote becomes two apostrophes.
std::string EscapeQuotes(std::string_view text);
std::string RemoveSpaces(std::string_view text);
// Tabs and the separators "._.", "o-o-o" and "o-o" become single blanks.
std::string NormalizeCraneName(std::string_view text);
// The text before the first "(", trailing blanks kept.
std::string TextBeforeParen(std::string_view text);
// The counterweight field of a chart's working-area text; empty on failure.
std::string ParseWorkingArea(std::string_view text);
// True when `name` equals (case-sensitive) one of the installed fonts.
bool IsFontInstalled(const std::string& name, const std::vector<std::string>& installedFonts);

} // namespace veltrano
