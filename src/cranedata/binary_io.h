#pragma once
// Little-endian reading and writing of the crane data files' binary fields:
// 16-bit signed integers, 4-byte IEEE floats and text fields (a 16-bit signed
// length followed by that many Windows-1252 bytes). The reader never reads past
// the end of its bytes: a short or malformed field is an error naming the file
// and the field.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

class ByteReader {
public:
    // `fileName` names the file in error messages.
    ByteReader(std::string_view bytes, std::string fileName)
        : bytes_(bytes), fileName_(std::move(fileName)) {}

    bool readInt16(std::int16_t& out, const char* what) {
        if (!need(2, what)) return false;
        auto b0 = static_cast<std::uint8_t>(bytes_[pos_]);
        auto b1 = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
        out = static_cast<std::int16_t>(static_cast<std::uint16_t>(b0 | (b1 << 8)));
        pos_ += 2;
        return true;
    }
    bool readInt32(std::int32_t& out, const char* what);
    bool readFloat(float& out, const char* what);
    // `count` floats one after another, as readFloat reads each.
    bool readFloats(float* out, std::size_t count, const char* what);
    // A text field; the bytes become UTF-8. A negative length is read as an
    // empty text, as the files' own tools wrote it.
    bool readText(std::string& out, const char* what);
    // `count` raw bytes as text (Windows-1252 to UTF-8).
    bool readChars(std::size_t count, std::string& out, const char* what);
    // Passes over a text field, checked as readText checks it.
    bool skipText(const char* what);

    bool failed() const { return failed_; }
    const AppError& error() const { return error_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    const std::string& fileName() const { return fileName_; }
    // Marks the read as failed with a message about the file's content.
    bool fail(const std::string& what);

private:
    // Whether `n` more bytes are there; when not, the read fails.
    bool need(std::size_t n, const char* what) {
        if (!failed_ && bytes_.size() - pos_ >= n) return true;
        return missing(n, what);
    }
    bool missing(std::size_t n, const char* what);

    std::string_view bytes_;
    std::string fileName_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    AppError error_;
};

// What `read` takes from the front of a file's bytes, or the fault that
// stopped it, naming the file.
template <class T, class Read>
Result<T> ReadFromFront(std::string_view bytes, const std::string& fileName, Read read) {
    ByteReader in(bytes, fileName);
    T value;
    if (!read(in, value)) return in.error();
    return value;
}

class ByteWriter {
public:
    void writeInt16(std::int16_t v);
    void writeInt32(std::int32_t v);
    void writeFloat(float v);
    // UTF-8 text as Windows-1252 bytes behind a 16-bit length; longer texts
    // are cut at 32,767 bytes.
    void writeText(std::string_view text);
    void writeChars(std::string_view text);
    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

} // namespace veltrano
