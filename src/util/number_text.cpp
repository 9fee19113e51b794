/*
 * Turns text into numbers and back without the user's locale, which from_chars and to_chars
 * ignore, and adds rounding, ASCII case and hash helpers. Parsing trims first and refuses a text
 * with anything left over; both whole-number conversions round through RoundHalfEven before they
 * test the range. Nothing here keeps state, and a failed parse or conversion gives an empty
 * optional.
 */
#include "util/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace veltrano {

std::string TrimBlanks(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string t = TrimBlanks(text);
    std::string_view s = t;
    // from_chars takes a leading minus but no plus, so a plus is taken off here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Stopping early fails too: "4,5" stops at the comma.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan".
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

double RoundHalfEven(double value) {
    double r = std::round(value);
    // A tie is halved, rounded and doubled: 2.5 gives 1.25, 1, then 2; 3.5 gives 1.75, 2, then 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

std::optional<std::int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = RoundHalfEven(value);
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and fails.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> ToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = RoundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// Each type keeps its own to_chars overload: the float 4.4 widened to double would print as
// 4.400000095367432.
template <class F> static std::string shortest(F value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

std::string FormatShortest(float value) {
    return shortest(value);
}
std::string FormatShortest(double value) {
    return shortest(value);
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace veltrano
