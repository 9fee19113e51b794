#include "print/page_text.h"

#include "util/text_edit.h"

#include <cmath>
#include <vector>

namespace veltrano {

namespace {

int ToWholeUnits(double v) {
    return static_cast<int>(std::nearbyint(v)); // the default rounding: halves to even
}

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t CharLength(const std::string& s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    return i + n > s.size() ? s.size() - i : n;
}

std::string TrimSpaces(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ')
        ++a;
    while (b > a && s[b - 1] == ' ')
        --b;
    return s.substr(a, b - a);
}

} // namespace

PageTextSize MeasureTextOnPage(const DrawingTarget& target, const std::string& text,
                               double correction) {
    const PixelExtent px = target.MeasureTextPixels(text);
    PageTextSize size;
    if (target.PixelWidth() <= 0 || target.PixelHeight() <= 0) return size;
    const double w = px.cx * std::abs(target.ScaleWidth) / target.PixelWidth();
    const double h = px.cy * std::abs(target.ScaleHeight) / target.PixelHeight();
    if (!(correction > 0) || !std::isfinite(correction)) correction = 1.0;
    size.width = ToWholeUnits(w * correction);
    size.height = ToWholeUnits(h * correction);
    return size;
}

void PrintTextAt(DrawingTarget& target, double x, double y, const std::string& text,
                 double correction) {
    const PageTextSize s = MeasureTextOnPage(target, text, correction);
    // The text is drawn from its top-left corner; on a y-up page the top is
    // the larger y.
    const double up = target.ScaleHeight < 0 ? 1.0 : -1.0;
    target.CurrentX = x - s.width / 2.0;
    target.CurrentY = y + up * s.height / 2.0;
    target.Print(text);
}

std::vector<std::string> BreakTextCell(const DrawingTarget& target, const std::string& text,
                                       double width, double correction, bool breakAtHyphens) {
    std::vector<std::string> lines;
    std::string rest = TrimSpaces(text);
    auto fits = [&](const std::string& part) {
        return MeasureTextOnPage(target, part, correction).width <= width;
    };
    while (true) {
        if (fits(rest)) {
            lines.push_back(rest);
            break;
        }
        // The longest leading part that fits, and the last break inside it.
        std::size_t end = 0; // bytes of the part that fits
        std::size_t breakAt = std::string::npos;
        while (end < rest.size()) {
            // The part before `end` fits: a blank or hyphen next is a break.
            if (rest[end] == ' ' || (breakAtHyphens && rest[end] == '-')) breakAt = end;
            const std::size_t next = end + CharLength(rest, end);
            if (!fits(rest.substr(0, next))) break;
            end = next;
        }
        if (breakAt == 0) {
            // The rest starts with a break character: drop it, print no empty line.
            rest = rest.substr(1);
            continue;
        }
        std::string line;
        if (breakAt != std::string::npos) {
            line = rest.substr(0, breakAt);
            rest = rest.substr(breakAt + 1);
        } else {
            // No break inside the part: break inside the word. A cell too
            // narrow for even one character still takes one per line.
            if (end == 0) end = CharLength(rest, 0);
            line = rest.substr(0, end);
            rest = rest.substr(end);
            if (!rest.empty() && (rest[0] == ' ')) rest = rest.substr(1);
        }
        lines.push_back(line);
        if (rest.empty()) break;
    }
    return lines;
}

int PrintTextCell(DrawingTarget& target, const std::string& text, double x, double top,
                  double width, double step, const TextCellStyle& style) {
    const std::vector<std::string> lines = BreakTextCell(target, text, width, style.correction);
    double position = top - step;
    int count = 0;
    for (const std::string& line : lines) {
        position += step;
        if (style.blankLines) {
            const FillStyle fill = target.fillStyle;
            target.fillStyle = FillStyle::Solid;
            target.Box(30, position, x + width + 20, position + step, RgbColor(255, 255, 255),
                       true);
            target.fillStyle = fill;
            target.ForeColor = 0;
        }
        target.CurrentX = x;
        target.CurrentY = position;
        target.Print(line);
        ++count;
    }
    return count;
}

} // namespace veltrano
