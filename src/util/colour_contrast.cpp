#include "util/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}
} // namespace

double RelativeLuminance(SrgbColour c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(SrgbColour a, SrgbColour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SrgbColour ReadableOn(SrgbColour wanted, SrgbColour background, double ratio) {
    if (ContrastRatio(wanted, background) >= ratio) return wanted;
    const SrgbColour black{0, 0, 0}, white{255, 255, 255};
    const SrgbColour end =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // The least step toward the end colour that reads; the end colour
    // itself when none does.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const SrgbColour mixed{Mix(wanted.r, end.r, t), Mix(wanted.g, end.g, t),
                               Mix(wanted.b, end.b, t)};
        if (ContrastRatio(mixed, background) >= ratio) return mixed;
    }
    return end;
}

} // namespace veltrano
