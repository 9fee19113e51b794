#include "util/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

NumberLocale& localeSlot() {
    static NumberLocale locale;
    return locale;
}

struct Pattern {
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool hasPoint = false;
    bool grouping = false;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            if (!afterPoint) p.hasPoint = afterPoint = true;
        } else if (c == '0') {
            if (afterPoint) {
                ++p.minFrac;
                ++p.maxFrac;
            } else {
                ++p.minInt;
            }
        } else if (c == '#') {
            if (afterPoint) ++p.maxFrac;
        } else if (c == ',' && !afterPoint) {
            p.grouping = true;
        }
    }
    return p;
}

// The exact decimal digits of a non-negative finite double: whole part and
// at least `minDecimals` decimals (every double has a finite expansion).
void exactDigits(double x, int minDecimals, std::string& whole, std::string& frac) {
    int exponent = 0;
    std::frexp(x, &exponent);
    int decimals = std::clamp(53 - exponent, minDecimals, 1100);
    std::string buf(static_cast<std::size_t>(decimals) + 400, '\0');
    auto [ptr, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
    std::string_view s(buf.data(),
                       ec == std::errc() ? static_cast<std::size_t>(ptr - buf.data()) : 0);
    auto point = s.find('.');
    whole = std::string(s.substr(0, point));
    frac = point == std::string_view::npos ? std::string() : std::string(s.substr(point + 1));
    if (frac.size() < static_cast<std::size_t>(minDecimals))
        frac.append(static_cast<std::size_t>(minDecimals) - frac.size(), '0');
}

std::string groupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

const NumberLocale& numberLocale() {
    return localeSlot();
}
void SetNumberLocale(const NumberLocale& locale) {
    localeSlot() = locale;
}
void ResetNumberLocale() {
    localeSlot() = NumberLocale{};
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatNumber(value, pattern, numberLocale());
}

std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale) {
    if (!std::isfinite(value)) {
        if (std::isnan(value)) return "NaN";
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const Pattern p = parsePattern(pattern);
    const bool negative = std::signbit(value);
    std::string whole, frac;
    exactDigits(std::fabs(value), p.maxFrac + 1, whole, frac);

    // Round at the last digit place, halves away from zero: the first dropped
    // digit decides, since the expansion is exact.
    std::string digits = whole + frac.substr(0, static_cast<std::size_t>(p.maxFrac));
    if (frac[static_cast<std::size_t>(p.maxFrac)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    std::string intDigits = digits.substr(0, digits.size() - static_cast<std::size_t>(p.maxFrac));
    std::string fracDigits = digits.substr(intDigits.size());
    const bool isZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });

    std::size_t firstSignificant = intDigits.find_first_not_of('0');
    intDigits =
        firstSignificant == std::string::npos ? std::string() : intDigits.substr(firstSignificant);
    if (intDigits.size() < static_cast<std::size_t>(p.minInt))
        intDigits.insert(0, static_cast<std::size_t>(p.minInt) - intDigits.size(), '0');
    while (fracDigits.size() > static_cast<std::size_t>(p.minFrac) && fracDigits.back() == '0')
        fracDigits.pop_back();

    std::string out;
    if (negative && !isZero) out += '-';
    out += p.grouping ? groupDigits(intDigits, locale.group) : intDigits;
    if (p.hasPoint) out += locale.decimal + fracDigits;
    return out;
}

std::optional<double> ReadLocaleNumber(std::string_view text) {
    return ReadLocaleNumber(text, numberLocale());
}

std::optional<double> ReadLocaleNumber(std::string_view text, const NumberLocale& locale) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    const std::string& dec = locale.decimal;
    const std::string& grp = locale.group;
    bool seenPoint = false, seenDigit = false;
    while (i < text.size()) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            normal += c;
            seenDigit = true;
            ++i;
        } else if (!seenPoint && !dec.empty() && text.substr(i, dec.size()) == dec) {
            normal += '.';
            seenPoint = true;
            i += dec.size();
        } else if (!seenPoint && seenDigit && !grp.empty() && grp != dec &&
                   text.substr(i, grp.size()) == grp) {
            i += grp.size();
        } else {
            break;
        }
    }
    if (!seenDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
        std::size_t digitsStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            exp += text[j++];
        if (j == digitsStart) return std::nullopt;
        normal += exp;
        i = j;
    }
    if (i != text.size()) return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string GetDecimalSeparator() {
    return FormatNumber(1.01, "0.0").find(',') != std::string::npos ? "," : ".";
}

Result<float> LocaleVal(std::string_view input) {
    std::string text(input);
    if (!text.empty() && text.back() == ',') text.pop_back();
    if (GetDecimalSeparator() == ",") {
        if (auto dot = text.find('.'); dot != std::string::npos) text[dot] = ',';
    }
    while (true) {
        if (auto v = ReadLocaleNumber(text)) {
            if (std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
                return AppError{errnum::Overflow, "Overflow: \"" + std::string(input) +
                                                      "\" is too large for a number"};
            return static_cast<float>(*v);
        }
        auto dot = text.find('.');
        if (dot == std::string::npos) break;
        text[dot] = ',';
    }
    return AppError{errnum::TypeMismatch,
                    "Type mismatch: \"" + std::string(input) + "\" is not a number"};
}

} // namespace veltrano
