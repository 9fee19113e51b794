/*
 * Turns a number written with either decimal mark into a float, by changing commas to points
 * before ParseNumber sees the text.
 */
#include "cranedata/data_number.h"

#include "util/number_text.h"

#include <cmath>
#include <limits>
#include <string>

namespace veltrano {

std::optional<float> ReadDataNumber(std::string_view text) {
    std::string t = TrimBlanks(text);
    // Dropped before the change below, so "12,5," reads as 12.5.
    if (!t.empty() && t.back() == ',') t.pop_back();
    for (char& c : t)
        if (c == ',') c = '.';
    auto v = ParseNumber(t);
    if (!v) return std::nullopt;
    // The cast below is undefined for values outside float's range.
    if (std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace veltrano
