#include "cad/dxf_memory_writer.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace veltrano {

void DxfMemoryWriter::SetLibraryVersion(DL_Dxf& dxf, DL_Codes::version version) {
    std::unique_ptr<DL_WriterA> none(dxf.out("", version));
}

void DxfMemoryWriter::GroupCode(int gc) const {
    // Group codes are right-aligned in three columns.
    if (gc < 10)
        out_ += "  ";
    else if (gc < 100)
        out_ += ' ';
    out_ += std::to_string(gc);
    out_ += '\n';
}

void DxfMemoryWriter::dxfReal(int gc, double value) const {
    char text[512];
    std::snprintf(text, sizeof text, version == DL_Codes::AC1009_MIN ? "%.6f" : "%.16f", value);
    // A decimal comma of the C library's locale is written as a point.
    for (char* c = text; *c; ++c)
        if (*c == ',') *c = '.';
    // Trailing zeros after the point go, one digit after it stays.
    bool dot = false;
    int end = -1;
    const int length = static_cast<int>(std::strlen(text));
    for (int i = 0; i < length; ++i) {
        if (text[i] == '.') {
            dot = true;
            end = i + 2;
        } else if (dot && text[i] != '0') {
            end = i + 1;
        }
    }
    if (end > 0 && end < length) text[end] = '\0';
    dxfString(gc, text);
}

void DxfMemoryWriter::dxfInt(int gc, int value) const {
    GroupCode(gc);
    out_ += std::to_string(value);
    out_ += '\n';
}

void DxfMemoryWriter::dxfHex(int gc, int value) const {
    char text[16];
    std::snprintf(text, sizeof text, "%0X", static_cast<unsigned>(value));
    dxfString(gc, text);
}

void DxfMemoryWriter::dxfString(int gc, const char* value) const {
    if (!value) return;
    GroupCode(gc);
    out_ += value;
    out_ += '\n';
}

void DxfMemoryWriter::dxfString(int gc, const std::string& value) const {
    GroupCode(gc);
    out_ += value;
    out_ += '\n';
}

} // namespace veltrano
