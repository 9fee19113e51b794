/*
 * Converts between feet-inch text and numbers, and cuts marked pieces out of text. ParseFeetInches
 * returns inches while FormatFeetInches takes feet, so a caller that reads a length back has to
 * divide by 12.
 */
#include "loads/rigged/feet_inches.h"

#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>

namespace veltrano {

std::optional<double> ParseFeetInches(std::string_view text) {
    const std::string t = TrimBlanks(text);
    // Taken from the text because a feet part of -0 compares equal to 0 and would lose the sign.
    // It covers the inches too, so -0' 6'' gives -6.
    const bool negative = !t.empty() && t.front() == '-';
    const std::size_t mark = t.find('\'');
    if (mark == std::string::npos) return std::nullopt;
    const auto feet = ParseNumber(std::string_view(t).substr(0, mark));
    if (!feet) return std::nullopt;
    const std::string_view rest = std::string_view(t).substr(mark + 1);
    // Without a double quote, the first apostrophe of the closing pair ends the inches.
    const char inchMark = rest.find('"') != std::string_view::npos ? '"' : '\'';
    double inches = 0.0;
    if (const std::size_t end = rest.find(inchMark); end != std::string_view::npos) {
        const std::string inchText = TrimBlanks(rest.substr(0, end));
        if (!inchText.empty()) {
            const auto v = ParseNumber(inchText);
            if (!v) return std::nullopt;
            inches = *v;
        }
    }
    const double wholeFeet = RoundHalfEven(*feet);
    const double total =
        negative ? -(std::fabs(wholeFeet) * 12.0) - std::fabs(inches) : wholeFeet * 12.0 + inches;
    if (!std::isfinite(total)) return std::nullopt;
    return total;
}

std::string FormatFeetInches(double feet) {
    if (!std::isfinite(feet)) return "0' 0''";
    const double size = std::fabs(feet);
    double whole = std::trunc(size);
    double inches = RoundHalfEven((size - whole) * 12.0);
    if (inches >= 12.0) {
        whole += 1.0;
        inches -= 12.0;
    }
    // The sign is dropped when the rounded length is zero: -0.01 gives 0' 0''.
    const bool negative = feet < 0.0 && (whole > 0.0 || inches > 0.0);
    return Concat({negative ? "-" : "", FormatShortest(whole), "' ", FormatShortest(inches), "''"});
}

std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           std::string& rest) {
    const std::string copy(text); // text and rest may be the same string
    std::string_view s = copy;
    if (!start.empty()) {
        const std::size_t at = s.find(start);
        if (at == std::string_view::npos) {
            rest.clear();
            return {};
        }
        s.remove_prefix(at + start.size());
    }
    // An empty end marker counts as missing, so the result and rest both come back empty.
    const std::size_t stop = end.empty() ? std::string_view::npos : s.find(end);
    if (stop == std::string_view::npos) {
        rest.clear();
        return {};
    }
    rest = std::string(s.substr(stop + end.size()));
    return std::string(s.substr(0, stop));
}

} // namespace veltrano
