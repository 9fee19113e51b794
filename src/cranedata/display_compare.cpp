#include "cranedata/display_compare.h"

#include "util/number_text.h"

#include <cmath>
#include <limits>
#include <string>

namespace veltrano {

namespace {
// A float times 100 (or 10) is exact in a double (24 + 7 bits), so rounding it
// gives exactly the digits the formatted text would show.
double Rounded(float v, double scale) {
    double r = std::round(static_cast<double>(v) * scale);
    return r == 0.0 ? 0.0 : r; // "-0.0" and "0.0" are both shown as zero
}
} // namespace

bool SameAtDisplayPrecision(float a, float b) {
    if (Rounded(a, 100.0) == Rounded(b, 100.0)) return true;
    return Rounded(a, 10.0) == Rounded(b, 10.0);
}

bool AboveAtDisplayPrecision(float a, float b) {
    if (Rounded(a, 100.0) > Rounded(b, 100.0)) return true;
    return Rounded(a, 10.0) > Rounded(b, 10.0);
}

std::optional<float> ReadDataNumber(std::string_view text) {
    std::string t = TrimBlanks(text);
    if (!t.empty() && t.back() == ',') t.pop_back();
    for (char& c : t)
        if (c == ',') c = '.';
    auto v = ParseNumber(t);
    if (!v) return std::nullopt;
    if (std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace veltrano
