#include "cranedata/binary_io.h"

#include "platform/text_file.h"

#include <bit>
#include <cstring>

namespace veltrano {

bool ByteReader::fail(const std::string& what) {
    if (!failed_) {
        failed_ = true;
        error_ = {errnum::InputPastEnd, "The file " + fileName_ + " cannot be read: " + what + "."};
    }
    return false;
}

bool ByteReader::missing(std::size_t n, const char* what) {
    if (failed_) return false;
    if (bytes_.size() - pos_ < n)
        return fail(std::string("it ends before the ") + what + " (at byte " +
                    std::to_string(pos_) + ")");
    return true;
}

bool ByteReader::readInt32(std::int32_t& out, const char* what) {
    if (!need(4, what)) return false;
    std::uint32_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // The file's order is the machine's.
        std::memcpy(&v, bytes_.data() + pos_, 4);
    } else {
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<std::uint8_t>(bytes_[pos_ + i]);
    }
    out = static_cast<std::int32_t>(v);
    pos_ += 4;
    return true;
}

bool ByteReader::readFloat(float& out, const char* what) {
    std::int32_t bits = 0;
    if (!readInt32(bits, what)) return false;
    out = std::bit_cast<float>(bits);
    return true;
}

bool ByteReader::readFloats(float* out, std::size_t count, const char* what) {
    if (count > (bytes_.size() - pos_) / 4) return need(bytes_.size() - pos_ + 1, what);
    const char* at = bytes_.data() + pos_;
    if constexpr (std::endian::native == std::endian::little) {
        // The file's order is the machine's: the bytes are the floats.
        std::memcpy(out, at, count * 4);
        pos_ += count * 4;
        return true;
    }
    for (std::size_t k = 0; k < count; ++k, at += 4) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<std::uint8_t>(at[i]);
        out[k] = std::bit_cast<float>(v);
    }
    pos_ += count * 4;
    return true;
}

bool ByteReader::readChars(std::size_t count, std::string& out, const char* what) {
    if (!need(count, what)) return false;
    Windows1252ToUtf8(bytes_.substr(pos_, count), out);
    pos_ += count;
    return true;
}

bool ByteReader::readText(std::string& out, const char* what) {
    std::int16_t len = 0;
    if (!readInt16(len, what)) return false;
    if (len <= 0) {
        out.clear();
        return true;
    }
    return readChars(static_cast<std::size_t>(len), out, what);
}

bool ByteReader::skipText(const char* what) {
    std::int16_t len = 0;
    if (!readInt16(len, what)) return false;
    if (len <= 0) return true;
    if (!need(static_cast<std::size_t>(len), what)) return false;
    pos_ += static_cast<std::size_t>(len);
    return true;
}

void ByteWriter::writeInt16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<char>(u & 0xFF));
    out_.push_back(static_cast<char>(u >> 8));
}

void ByteWriter::writeInt32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void ByteWriter::writeFloat(float v) {
    writeInt32(std::bit_cast<std::int32_t>(v));
}

void ByteWriter::writeText(std::string_view text) {
    std::string raw = Utf8ToWindows1252(text);
    if (raw.size() > 32767) raw.resize(32767);
    writeInt16(static_cast<std::int16_t>(raw.size()));
    out_ += raw;
}

void ByteWriter::writeChars(std::string_view text) {
    out_ += Utf8ToWindows1252(text);
}

} // namespace veltrano
