/*
 * Moves numbered phrases between translation files and the program's texts. A file is a count line
 * followed by that many phrase lines; phrase k has index k in the list, and index 0 is a
 * placeholder. ReadTranslationFile decodes each line with ExpandLineBreaks, and ApplyLanguageFile
 * sets phrases only when the whole file could be read. WriteTranslationFile goes the other way
 * through TrimLineBreaks. The custom file is looked for in the user's folder before the program's,
 * while its path for writing is in the user's.
 */
#include "text/language_file.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <system_error>

namespace veltrano {

namespace {

// The count line: a whole decimal number, blanks around it allowed.
std::optional<std::int16_t> parseCount(std::string_view line) {
    std::string t = TrimBlanks(line);
    while (!t.empty() && (t.back() == '\t'))
        t.pop_back();
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return std::nullopt;
    long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        value = value * 10 + (t[i] - '0');
        // Stops the sum long before it could overflow, yet lets 32768 through because -32768 is
        // valid; a positive 32768 falls to the range check below.
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so that text is not scanned again. An empty
    // `from` would keep the loop from ending.
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

bool containsVbCrLfAnyCase(std::string_view text) {
    return ToLowerAscii(text).find("vbcrlf") != std::string::npos;
}

} // namespace

// Drops the first and last character, whatever they are, then turns line-break expressions into
// real breaks: "A" & vbCrLf & "B" becomes A, CR LF, B. The line "" gives an empty text, while a
// line too short to enclose anything gives nothing.
std::optional<std::string> ExpandLineBreaks(std::string_view line) {
    if (line.size() < 2) return std::nullopt;
    // The enclosing characters may be multi-byte in a file written as UTF-8.
    std::size_t first = 1;
    while (first < line.size() && (static_cast<unsigned char>(line[first]) & 0xC0) == 0x80)
        ++first;
    std::size_t last = line.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80)
        --last;
    if (last < first) return std::nullopt;
    std::string text(line.substr(first, last - first));
    if (containsVbCrLfAnyCase(text)) {
        // This pattern cannot match part of a doubled break, where another vbCrLf follows instead
        // of the quote, so the order of the passes does not matter.
        replaceAll(text, "\" & vbCrLf & \"", "\r\n");
        replaceAll(text, "\" & vbcrlf & \"", "\r\n");
        replaceAll(text, "\" & vbCrLf & vbCrLf & \"", "\r\n\r\n");
        replaceAll(text, "\" & vbcrlf & vbcrlf & \"", "\r\n\r\n");
    }
    return text;
}

bool ReadTranslationFile(PhraseList& phrases, const std::filesystem::path& path,
                         std::int16_t& count) {
    phrases.assign(1, std::string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // The whole file is read and closed here; nothing below keeps it open.
    auto lines = ReadTextLines(path, kLanguageFileKind);
    if (!lines || lines->empty()) return false;
    auto n = parseCount((*lines)[0]);
    if (!n) return false;
    // Set before the remaining checks, so after a false return the count may be filled in while
    // the list is incomplete.
    count = *n;
    if (*n < 0) return false;
    const std::size_t want = static_cast<std::size_t>(*n);
    for (std::size_t k = 1; k <= want; ++k) {
        // Too few lines fail the file; lines beyond the count are ignored.
        if (k >= lines->size()) return false;
        auto text = ExpandLineBreaks((*lines)[k]);
        if (!text) return false;
        phrases.push_back(std::move(*text));
    }
    return true;
}

void ApplyLanguageFile(const std::filesystem::path& path) {
    PhraseList phrases;
    std::int16_t count = 0;
    if (!ReadTranslationFile(phrases, path, count)) return;
    for (std::size_t k = 1; k < phrases.size(); ++k) {
        // Only space characters count as blank: a text of line breaks is set.
        if (phrases[k].find_first_not_of(' ') == std::string::npos) continue;
        SetPhraseVariable(static_cast<int>(k), phrases[k]);
    }
}

std::filesystem::path LanguageFilePath(int entry) {
    const auto& paths = texts().LanguageFilePaths;
    // An entry without a path yields the folder itself, which is no regular file, so
    // ReadTranslationFile turns it down.
    if (entry < 0 || entry >= static_cast<int>(paths.size()) ||
        paths[static_cast<std::size_t>(entry)].empty())
        return ProgramFolder();
    return ResolvePathNoCase(ProgramFolder(), paths[static_cast<std::size_t>(entry)]);
}

namespace {
std::string customEntry() {
    std::string entry =
        texts().LanguageFilePaths[static_cast<std::size_t>(LanguageFileEntry::Custom)];
    return entry.empty() ? std::string("\\Language\\Custom.lng") : entry;
}
} // namespace

std::filesystem::path CustomLanguageFileForReading() {
    if (auto inUser = FindPathNoCase(UserDataFolder(), customEntry())) return *inUser;
    if (auto inProgram = FindPathNoCase(ProgramFolder(), customEntry())) return *inProgram;
    // Neither folder has the file, so this path may name nothing yet, and applying it then changes
    // no text.
    return CustomLanguageFileForWriting();
}

std::filesystem::path CustomLanguageFileForWriting() {
    return ResolvePathNoCase(UserDataFolder(), customEntry());
}

void SetLabelsToCustom() {
    ApplyLanguageFile(CustomLanguageFileForReading());
}

// Encodes a phrase for its file line, losing the breaks at either end. CR LF, a lone CR and a lone
// LF each become one marker, so CR LF, A, LF, B is written as A, one marker and B in quotes.
std::string TrimLineBreaks(std::string_view phrase) {
    std::size_t b = 0, e = phrase.size();
    while (b < e && (phrase[b] == '\r' || phrase[b] == '\n'))
        ++b;
    while (e > b && (phrase[e - 1] == '\r' || phrase[e - 1] == '\n'))
        --e;
    std::string out = "\"";
    for (std::size_t i = b; i < e; ++i) {
        if (phrase[i] == '\r' && i + 1 < e && phrase[i + 1] == '\n') {
            out += kLineBreakMarker;
            ++i;
        } else if (phrase[i] == '\r' || phrase[i] == '\n') {
            out += kLineBreakMarker;
        } else {
            out += phrase[i];
        }
    }
    out += '"';
    return out;
}

Status WriteTranslationFile(const std::filesystem::path& path, const PhraseList& phrases,
                            std::int16_t count) {
    std::string bytes = std::to_string(count) + "\r\n";
    for (int k = 1; k <= count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // Phrases missing from the list are written as "", so the file has as many lines as its
        // count promises: count 3 with one phrase gives that phrase and two empty ones.
        bytes += TrimLineBreaks(i < phrases.size() ? std::string_view(phrases[i]) : "");
        bytes += "\r\n";
    }
    std::error_code ec;
    // The folder may not exist yet. An error here is not reported; the caller gets the status of
    // the write.
    std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomic(path, bytes);
}

} // namespace veltrano
