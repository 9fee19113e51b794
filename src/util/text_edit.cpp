/*
 * Cuts and rewrites short texts: paths, captions, messages, crane names and working-area
 * descriptions. The functions keep no state and leave their input unchanged, so they can be called
 * in any order. Both path functions split at the same last separator, slash or backslash, so the
 * folder with its separator followed by the file name gives the path again. Searches and positions
 * count bytes, not characters.
 */
#include "util/text_edit.h"

#include "util/number_text.h"

#include <algorithm>

namespace veltrano {

namespace {
std::size_t lastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}
} // namespace

Result<std::string> GetFolderName(std::string_view path, bool keepSeparator) {
    std::size_t pos = lastSeparator(path);
    // Without a separator the folder is empty if the separator was to be kept, but a failure if it
    // was to be cut off.
    if (pos == std::string_view::npos) {
        if (keepSeparator) return std::string();
        return AppError{errnum::InvalidCall, "Invalid procedure call: the path \"" +
                                                 std::string(path) + "\" has no folder part"};
    }
    return std::string(path.substr(0, keepSeparator ? pos + 1 : pos));
}

std::string GetFileName(std::string_view path) {
    std::size_t pos = lastSeparator(path);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

Result<std::int16_t> InStrLast(std::string_view text, std::string_view find) {
    // Positions count from 1, so 0 is free to mean "not found". An empty search text also gives 0,
    // where rfind would report the end of the text.
    if (find.empty()) return std::int16_t{0};
    std::size_t pos = text.rfind(find);
    if (pos == std::string_view::npos) return std::int16_t{0};
    if (pos + 1 > 32767) return AppError{errnum::Overflow, "Overflow: text position past 32,767"};
    return static_cast<std::int16_t>(pos + 1);
}

std::string ReplaceText(std::string_view text, std::string_view find,
                        std::string_view replacement) {
    std::string out(text);
    // An empty search text would match at position 0 and put the replacement in front.
    if (find.empty()) return out;
    // Only the first occurrence is replaced.
    if (std::size_t pos = out.find(find); pos != std::string::npos)
        out.replace(pos, find.size(), replacement);
    return out;
}

std::string StripAmpersand(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '&') out += c;
    return out;
}

// A single "&" is dropped and "&&" becomes one "&", then one closing "..." is cut: "Save &As..."
// gives "Save As".
std::string MenuCaptionAsTitle(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '&') {
            out += text[k];
            continue;
        }
        if (k + 1 < text.size() && text[k + 1] == '&') {
            out += '&';
            ++k;
        }
    }
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
    return out;
}

std::string JoinBrokenSentences(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool crlf = text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n';
        if (!crlf && text[k] != '\n') {
            out += text[k];
            continue;
        }
        // Spaces before the break are looked past, so "Done. " still counts as a finished
        // sentence.
        const std::size_t end = out.find_last_not_of(' ');
        const char last = end == std::string::npos ? '\0' : out[end];
        // The break stays after a sentence mark or a colon, after another kept break, and where no
        // text stands before it; otherwise the line goes on after a space.
        if (last == '.' || last == '!' || last == '?' || last == ':' || last == '\n' ||
            last == '\0') {
            out += crlf ? "\r\n" : "\n";
        } else {
            // end is a real position here, since npos gives '\0' and takes the branch above.
            out.resize(end + 1);
            out += ' ';
            while (k + 1 < text.size() && text[k + 1] == ' ')
                ++k;
        }
        if (crlf) ++k;
    }
    return out;
}

// A double quote becomes two apostrophes, so the result holds no double quote.
std::string EscapeQuotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "''";
        else
            out += c;
    }
    return out;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string NormalizeCraneName(std::string_view text) {
    std::string out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (text[i] == '\t') {
            out += ' ';
            ++i;
        } else if (text.substr(i, 3) == "._.") {
            out += ' ';
            i += 3;
        } else if (text.substr(i, 5) == "o-o-o") {
            out += ' ';
            i += 5;
        } else if (text.substr(i, 3) == "o-o") {
            out += ' ';
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string TextBeforeParen(std::string_view text) {
    // Without a parenthesis find gives npos, and min turns that into the whole length.
    return std::string(text.substr(0, std::min(text.find('('), text.size())));
}

// Drops the first two comma fields, everything from the first "[", the last three fields and, if a
// side word remains, one more. "a, b, 10 m, 360 Deg, x, y, z [t]" becomes "10 m, 360 Deg" after
// the three cuts, then "10 m".
std::string ParseWorkingArea(std::string_view text) {
    auto afterFirstComma = [](std::string_view t) -> std::string {
        std::size_t pos = t.find(',');
        // A text without a comma comes back whole and untrimmed.
        if (pos == std::string_view::npos) return std::string(t);
        return TrimBlanks(t.substr(pos + 1));
    };
    std::string field = afterFirstComma(afterFirstComma(text));
    while (true) {
        std::size_t bracket = field.rfind('[');
        if (bracket == std::string::npos) break;
        field.resize(bracket);
    }
    auto cutLastField = [&field]() {
        std::size_t comma = field.rfind(',');
        if (comma == std::string::npos) return false;
        field.resize(comma);
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!cutLastField()) return {};
    static const char* const kSideWords[] = {"Front", "Deg", "Rear", "Over", "End", "Side"};
    for (const char* word : kSideWords) {
        // Case matters, and the word may stand anywhere in what is left. One match ends the
        // search, so at most one field is cut here.
        if (field.find(word) != std::string::npos) {
            if (!cutLastField()) return {};
            break;
        }
    }
    return field;
}

bool IsFontInstalled(const std::string& name, const std::vector<std::string>& installedFonts) {
    // The name must match exactly, including case.
    return std::find(installedFonts.begin(), installedFonts.end(), name) != installedFonts.end();
}

} // namespace veltrano
