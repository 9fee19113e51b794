/*
 * Writes and reads the item lines of job files. JobTextWriter appends items to one UTF-8 buffer
 * until end() closes the line. A value it refuses is written as 0 and the first refusal is kept,
 * so a caller can write everything and check ok() once before using the text. Strings and raw
 * lines also update the flag by which EncodeJobFileText chooses the encoding. TokenizeStatement is
 * the way back, one line at a time.
 */
#include "text/job_items.h"

#include "platform/text_file.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>

namespace veltrano {

namespace {

std::string upperExponent(std::string s) {
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A round trip decides: a character the code page lacks does not come back as itself. ASCII is the
// same in both encodings and skips the conversion.
bool fitsWindows1252(std::string_view utf8) {
    if (isAscii(utf8)) return true;
    return Windows1252ToUtf8(Utf8ToWindows1252(utf8)) == utf8;
}

} // namespace

std::string FormatSingleItem(float value) {
    return upperExponent(FormatShortest(value));
}
std::string FormatDoubleItem(double value) {
    return upperExponent(FormatShortest(value));
}

// Quotes must go because TokenizeStatement takes a quote before a comma as the end of the item. 6"
// becomes 6'', and a CR LF pair becomes two blanks, one for each character.
std::string StorableStringText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"')
            out += "''";
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string FormatStringItem(std::string_view text) {
    return Concat({"\"", StorableStringText(text), "\""});
}

void JobTextWriter::separate() {
    // The comma goes in front of an item, so end() has none to take back.
    if (!atLineStart_) text_ += ',';
    atLineStart_ = false;
}

void JobTextWriter::refuse(const char* field, const std::string& why) {
    // Only the first refusal survives, for example "box 3: width is 40000, outside -32768 to
    // 32767".
    if (!refusal_.empty()) return;
    refusal_ = (context_.empty() ? std::string() : context_ + ": ") + field + " " + why;
}

void JobTextWriter::integer(long long value, const char* field) {
    if (value < INT16_MIN || value > INT16_MAX) {
        refuse(field, "is " + std::to_string(value) + ", outside -32768 to 32767");
        // The 0 still fills the place, so the items after it keep their positions in the line.
        value = 0;
    }
    separate();
    text_ += std::to_string(value);
}

void JobTextWriter::longItem(long long value, const char* field) {
    if (value < INT32_MIN || value > INT32_MAX) {
        refuse(field, "is " + std::to_string(value) + ", outside the range of a whole number");
        value = 0;
    }
    separate();
    text_ += std::to_string(value);
}

void JobTextWriter::single(float value, const char* field) {
    if (!std::isfinite(value)) {
        refuse(field, "is not a finite number");
        value = 0;
    }
    separate();
    text_ += FormatSingleItem(value);
}

void JobTextWriter::dbl(double value, const char* field) {
    if (!std::isfinite(value)) {
        refuse(field, "is not a finite number");
        value = 0;
    }
    separate();
    text_ += FormatDoubleItem(value);
}

void JobTextWriter::boolean(bool value) {
    separate();
    text_ += value ? "#TRUE#" : "#FALSE#";
}

void JobTextWriter::string(std::string_view text) {
    separate();
    if (fits1252_ && !fitsWindows1252(text)) fits1252_ = false;
    text_ += FormatStringItem(text);
}

void JobTextWriter::end() {
    text_ += "\r\n";
    atLineStart_ = true;
    ++lines_;
}

void JobTextWriter::rawLine(std::string_view line) {
    // An open statement is closed first, so the raw line does not run into its items.
    if (!atLineStart_) end();
    if (fits1252_ && !fitsWindows1252(line)) fits1252_ = false;
    text_ += line;
    end();
}

std::string EncodeJobFileText(const std::string& utf8, bool stringsFit1252) {
    // Pure ASCII has the same bytes either way, so it needs no conversion.
    if (!stringsFit1252 || isAscii(utf8)) return utf8;
    return Utf8ToWindows1252(utf8);
}

Result<std::vector<JobItem>> TokenizeStatement(std::string_view line, std::size_t lineNumber) {
    std::vector<JobItem> items;
    const std::string where = "line " + std::to_string(lineNumber);
    // A CR left here would follow the last closing quote and keep it from being recognised.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto skipBlanks = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
    };
    while (true) {
        skipBlanks();
        JobItem item;
        if (i < n && line[i] == '"') {
            // The closing quote is the one followed by a comma or the end of
            // the line; a quote anywhere else is part of the text (older files
            // hold inch marks).
            std::size_t close = line.find('"', i + 1);
            // In "12" jib",5 the quote after 12 is followed by j, so the search goes on to the
            // quote before the comma and the text is 12" jib.
            while (close != std::string_view::npos) {
                std::size_t after = close + 1;
                while (after < n && (line[after] == ' ' || line[after] == '\t'))
                    ++after;
                if (after >= n || line[after] == ',') break;
                close = line.find('"', close + 1);
            }
            // Text behind a closing quote also ends here: in "abc" x no quote is followed by a
            // comma or the line's end.
            if (close == std::string_view::npos)
                return AppError{errnum::TypeMismatch, where + ": text item " +
                                                          std::to_string(items.size() + 1) +
                                                          " has no closing quote"};
            item.kind = JobItem::String;
            item.text = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
            // Leaves i on the comma or at the end of the line, as the step to the next item
            // expects.
            skipBlanks();
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t stop = comma == std::string_view::npos ? n : comma;
            const std::string raw = TrimBlanks(line.substr(i, stop - i));
            i = stop;
            if (raw.empty()) {
                item.kind = JobItem::Empty;
            } else if (raw == "#TRUE#" || raw == "#FALSE#") {
                item.kind = JobItem::Boolean;
                item.flag = raw == "#TRUE#";
            } else if (auto v = ParseNumber(raw)) {
                item.kind = JobItem::Number;
                item.number = *v;
                item.text = raw;
            } else {
                return AppError{errnum::TypeMismatch,
                                where + ": item " + std::to_string(items.size() + 1) + " \"" + raw +
                                    "\" is neither a number, a text nor #TRUE#/#FALSE#"};
            }
        }
        items.push_back(std::move(item));
        // A comma at the end still has an item behind it: "1," gives a Number and an Empty item,
        // and an empty line gives one Empty item.
        if (i >= n) break;
        ++i; // the comma
    }
    return items;
}

} // namespace veltrano
