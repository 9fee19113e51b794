/*
 * Splits a text held in memory into items and lines, and builds such text for output. The typed
 * reads all go through readItem, which moves one shared position past an item and its separator,
 * then convert what it returned. The first failure sticks and makes later reads return false, so a
 * caller can chain reads and look at the error once. The writer remembers only whether the current
 * line already has an item, which decides where commas go.
 */
#include "cranedata/text_items.h"

#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
} // namespace

// Keeps the first error only and returns false, so that a read can report and leave in one
// statement.
bool TextItemReader::fail(const std::string& what) {
    if (!failed_) {
        failed_ = true;
        error_ = {errnum::InputPastEnd, "The file " + fileName_ + " cannot be read: " + what + "."};
    }
    return false;
}

bool TextItemReader::atEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return false;
    return true;
}

// Line ends before an item are skipped but commas are not: "a,,b" gives "a", an empty item and
// "b", while an empty line gives no item.
bool TextItemReader::readItem(std::string& out, const char* what) {
    if (failed_) return false;
    // Blanks and empty lines before an item are passed over.
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_])))
        ++pos_;
    if (pos_ >= text_.size()) return fail(std::string("it ends before the ") + what);
    out.clear();
    if (text_[pos_] == '"') {
        std::size_t close = text_.find('"', pos_ + 1);
        std::size_t lineEnd = text_.find_first_of("\r\n", pos_ + 1);
        // A quote left open ends at the line end, or at the end of the text, so it cannot swallow
        // the following lines.
        if (close == std::string::npos || (lineEnd != std::string::npos && close > lineEnd))
            close = lineEnd == std::string::npos ? text_.size() : lineEnd;
        out = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close < text_.size() && text_[close] == '"' ? close + 1 : close;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
    } else {
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != ',' && !IsLineEnd(text_[end]))
            ++end;
        out = TrimBlanks(std::string_view(text_).substr(pos_, end - pos_));
        pos_ = end;
    }
    // Consume one separator: a comma, or a line end (CR LF counts as one).
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            // Without taking the LF too, a readLine after the last item of a line would return an
            // empty line.
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }
    return true;
}

bool TextItemReader::readNumber(double& out, const char* what) {
    std::string item;
    if (!readItem(item, what)) return false;
    auto v = ParseNumber(item);
    if (!v) return fail(std::string("the ") + what + " \"" + item + "\" is no number");
    out = *v;
    return true;
}

bool TextItemReader::readFloat(float& out, const char* what) {
    double v = 0;
    if (!readNumber(v, what)) return false;
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (std::fabs(v) > 3.4028234e38) return fail(std::string("the ") + what + " is out of range");
    out = static_cast<float>(v);
    return true;
}

bool TextItemReader::readInt16(std::int16_t& out, const char* what) {
    double v = 0;
    if (!readNumber(v, what)) return false;
    auto i = ToInt16(v);
    if (!i) return fail(std::string("the ") + what + " is out of range");
    out = *i;
    return true;
}

bool TextItemReader::readInt32(std::int32_t& out, const char* what) {
    double v = 0;
    if (!readNumber(v, what)) return false;
    auto i = ToInt32(v);
    if (!i) return fail(std::string("the ") + what + " is out of range");
    out = *i;
    return true;
}

// Unlike readItem, this skips nothing first: an empty line succeeds with an empty string, and
// after an item in mid-line it gives what follows the comma.
bool TextItemReader::readLine(std::string& out, const char* what) {
    if (failed_) return false;
    if (pos_ >= text_.size()) return fail(std::string("it ends before the ") + what);
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) end = text_.size();
    out = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

void TextItemWriter::separate() {
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
}

void TextItemWriter::number(double v) {
    separate();
    out_ += FormatShortest(v);
}

void TextItemWriter::number(float v) {
    separate();
    out_ += FormatShortest(v);
}

void TextItemWriter::integer(long long v) {
    separate();
    out_ += std::to_string(v);
}

void TextItemWriter::item(std::string_view text) {
    separate();
    // An unquoted empty item alone on its line would be skipped by the reader as an empty line.
    // Testing for empty first also keeps front() and back() valid.
    bool quote = text.empty() || text.find_first_of(",\"") != std::string_view::npos ||
                 IsBlank(text.front()) || IsBlank(text.back());
    if (quote) {
        out_ += '"';
        // The reader has no escape for an inner quote, so a"b is written as "ab".
        for (char c : text)
            if (c != '"' && c != '\r' && c != '\n') out_ += c;
        out_ += '"';
    } else {
        out_ += text;
    }
}

void TextItemWriter::endLine() {
    out_ += "\r\n";
    lineStarted_ = false;
}

void TextItemWriter::line(std::string_view text) {
    // Ends a line of items still open, so that the text starts on its own line.
    if (lineStarted_) endLine();
    for (char c : text)
        if (c != '\r' && c != '\n') out_ += c;
    out_ += "\r\n";
    lineStarted_ = false;
}

} // namespace veltrano
