#include "util/wrapped_text.h"

namespace veltrano {

namespace {
// Byte length of the UTF-8 character that starts at `i`.
std::size_t CharLength(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    return i + n <= s.size() ? n : s.size() - i;
}
} // namespace

std::vector<std::string> WrapTextLines(std::string_view text, double width,
                                       const std::function<double(std::string_view)>& measure) {
    std::vector<std::string> lines;
    if (measure(text) < width) {
        lines.emplace_back(text);
        return lines;
    }
    std::string_view rest = text;
    for (;;) {
        bool broke = false;
        std::size_t lastBlankEnd = 0; // end of the text up to and including the last blank
        std::size_t lastFitEnd = 0;   // end of the longest start that still fits
        std::size_t i = 0;
        while (i < rest.size()) {
            std::size_t end = i + CharLength(rest, i);
            if (end >= rest.size()) break; // the last character ends the scan
            if (measure(rest.substr(0, end)) > width) {
                std::size_t cut = lastBlankEnd;
                if (cut == 0) cut = lastFitEnd > 0 ? lastFitEnd : end;
                lines.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(cut);
                broke = true;
                break;
            }
            if (rest[i] == ' ') lastBlankEnd = end;
            lastFitEnd = end;
            i = end;
        }
        if (!broke) break;
    }
    lines.emplace_back(rest);
    return lines;
}

} // namespace veltrano
