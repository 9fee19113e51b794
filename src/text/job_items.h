#pragma once
// The item layer of job-site and project files: every value is an item of one
// of six kinds (Integer, Long, Single, Double, Boolean, String), items of one
// statement are joined by "," and a statement ends its line with CR LF.
// Numbers use "." whatever the locale, in the shortest text that reads back
// to the same value in its kind; Booleans are #TRUE# and #FALSE#; a String
// stands between double quotes and holds none itself.
//
// JobTextWriter builds the text of a file statement by statement and refuses
// values no reader would accept (a number that is not finite, an Integer
// outside 16 bits), naming the field. TokenizeStatement splits one line back
// into its items for the readers.
#include "util/app_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The text of a Single or Double item ("4.4", "-0.25", "1E+07").
std::string FormatSingleItem(float value);
std::string FormatDoubleItem(double value);
// A String item with its quotes. A double quote inside becomes two
// apostrophes and a CR or LF a blank, so the item stays one item on one line.
std::string FormatStringItem(std::string_view text);
// The text as a String item stores it (without the quotes).
std::string StorableStringText(std::string_view text);

class JobTextWriter {
public:
    // Names what the following items belong to in a refusal ("box 3").
    void setContext(std::string context) { context_ = std::move(context); }

    void integer(long long value, const char* field);
    void longItem(long long value, const char* field);
    void single(float value, const char* field);
    void dbl(double value, const char* field);
    void boolean(bool value);
    void string(std::string_view text);
    // Ends the statement: CR LF.
    void end();
    // A whole statement of one item.
    void integerLine(long long value, const char* field) {
        integer(value, field);
        end();
    }
    void stringLine(std::string_view text) {
        string(text);
        end();
    }
    // A line as it is (already in the item form).
    void rawLine(std::string_view line);

    // The first refusal, empty while every value was writable.
    const std::string& refusal() const { return refusal_; }
    bool ok() const { return refusal_.empty(); }
    // False once a String held a character that Windows-1252 cannot.
    bool stringsFitWindows1252() const { return fits1252_; }
    std::size_t lineCount() const { return lines_; }
    // The text so far, UTF-8.
    const std::string& text() const { return text_; }
    std::string takeText() { return std::move(text_); }

private:
    void separate();
    void refuse(const char* field, const std::string& why);

    std::string text_;
    std::string context_;
    std::string refusal_;
    bool atLineStart_ = true;
    bool fits1252_ = true;
    std::size_t lines_ = 0;
};

// The bytes of a file whose text is `utf8`: Windows-1252 whenever every
// character fits that code page, else the text itself in UTF-8. The reader
// takes a file as UTF-8 when its bytes are valid UTF-8, so the rare text
// whose Windows-1252 bytes also spell UTF-8 ("\xC3\xA9tude") reads back as
// that UTF-8 text.
std::string EncodeJobFileText(const std::string& utf8, bool stringsFit1252);

// One item read back.
struct JobItem {
    enum Kind { Number, String, Boolean, Empty } kind = Empty;
    std::string text; // a String's characters, a Number's text
    double number = 0.0;
    bool flag = false;
};

// The items of one line. An unclosed quote, text after a closing quote, or an
// item that is neither number, String nor Boolean is an error naming the line
// (`lineNumber`, 1-based) and the item.
Result<std::vector<JobItem>> TokenizeStatement(std::string_view line, std::size_t lineNumber);

} // namespace veltrano
