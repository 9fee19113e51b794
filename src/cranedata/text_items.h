#pragma once
// Reading the crane data's text files item by item: items are separated by
// commas or line ends, blanks around them are dropped, and an item in double
// quotes runs to its closing quote. Whole lines can be read too. Numbers use
// "." as the decimal point. Every read names the file in its error.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

class TextItemReader {
public:
    // `text` is the decoded file content; `fileName` names it in errors.
    TextItemReader(std::string text, std::string fileName)
        : text_(std::move(text)), fileName_(std::move(fileName)) {}

    // True when only blanks and line ends remain.
    bool atEnd() const;
    // True when nothing at all remains (not even a line end).
    bool exhausted() const { return pos_ >= text_.size(); }

    bool readItem(std::string& out, const char* what);
    bool readNumber(double& out, const char* what);
    bool readFloat(float& out, const char* what);
    bool readInt16(std::int16_t& out, const char* what);
    bool readInt32(std::int32_t& out, const char* what);
    // The rest of the current line (without its end).
    bool readLine(std::string& out, const char* what);

    bool failed() const { return failed_; }
    const AppError& error() const { return error_; }
    bool fail(const std::string& what);

private:
    std::string text_;
    std::string fileName_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    AppError error_;
};

// Writes items the way the reader reads them.
class TextItemWriter {
public:
    void number(double v);
    void number(float v);
    void integer(long long v);
    // A string item; quoted when it holds a comma, a quote or blanks at its ends.
    void item(std::string_view text);
    // Ends the line (CR LF).
    void endLine();
    // A whole line as it stands, with its end.
    void line(std::string_view text);
    const std::string& text() const { return out_; }

private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
};

} // namespace veltrano
