#include "util/number_format.h"

#include "util/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <vector>

namespace veltrano {

namespace {

NumberLocale& localeSlot() {
    static NumberLocale locale;
    return locale;
}

std::uint64_t& localeChanges() {
    static std::uint64_t changes = 0;
    return changes;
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
    ++localeChanges();
}
void ResetNumberLocale() {
    localeSlot() = NumberLocale{};
    ++localeChanges();
}
std::uint64_t NumberLocaleChanges() {
    return localeChanges();
}

std::string WithUnitSymbol(std::string_view number, std::string_view unit) {
    std::string out(number);
    out += numberLocale().unitGap;
    out += unit;
    return out;
}

std::string WithPercent(std::string_view number) {
    std::string out(number);
    out += numberLocale().percentGap;
    out += '%';
    return out;
}

const std::string& PercentGap() {
    return numberLocale().percentGap;
}

void TakeUnitGaps(std::string_view language, NumberLocale& locale) {
    static constexpr std::string_view kNoBreakSpace = "\u00a0";
    static constexpr std::string_view kNarrowNoBreakSpace = "\u202f";
    // English writes "19m" and "91%"; the other languages keep a unit
    // apart, and German, French and Spanish the percent sign too.
    const bool english =
        language.empty() || language == "en" || language == "C" || language == "POSIX";
    locale.unitGap = english ? std::string() : std::string(kNoBreakSpace);
    if (language == "fr")
        locale.percentGap = kNarrowNoBreakSpace;
    else if (language == "de" || language == "es")
        locale.percentGap = kNoBreakSpace;
    else
        locale.percentGap.clear();
}

std::string FormatDate(int year, int month, int day) {
    return FormatDate(year, month, day, numberLocale());
}

std::string FormatDate(int year, int month, int day, const NumberLocale& locale) {
    char d[8], m[8], y[8];
    std::snprintf(d, sizeof d, "%02d", day);
    std::snprintf(m, sizeof m, "%02d", month);
    std::snprintf(y, sizeof y, "%04d", year);
    const std::string& sep = locale.dateSeparator;
    if (locale.dateOrder == "dmy") return d + sep + m + sep + y;
    if (locale.dateOrder == "ymd") return y + sep + m + sep + d;
    return std::string(m) + "-" + d + "-" + y;
}

void TakeDatePattern(std::string_view pattern, NumberLocale& locale) {
    locale.dateOrder = "mdy";
    locale.dateSeparator = '-';
    std::string order;
    std::string separator;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        const char field = c == 'd' ? 'd' : c == 'M' ? 'm' : c == 'y' ? 'y' : 0;
        // A month or day written as a name ("d MMM yyyy", the C locale's)
        // gives no numeric form to follow.
        if (field && i + 2 < pattern.size() && pattern[i + 1] == c && pattern[i + 2] == c &&
            c != 'y')
            return;
        if (field) {
            if (order.find(field) == std::string::npos) order += field;
            continue;
        }
        // The first mark between two fields; a weekday or era makes the
        // pattern no plain date.
        if (std::isalpha(static_cast<unsigned char>(c))) return;
        if (separator.empty() && !order.empty() && order.size() < 3) {
            std::size_t j = i;
            while (j < pattern.size() && !std::isalpha(static_cast<unsigned char>(pattern[j])))
                ++j;
            separator = std::string(pattern.substr(i, j - i));
        }
    }
    if (order.size() != 3 || separator.empty() || order == "mdy") return;
    if (order != "dmy" && order != "ymd") return;
    locale.dateOrder = order;
    locale.dateSeparator = separator;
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

namespace {

std::string_view trimmed(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The blanks a locale may group thousands with: a space, a no-break space and
// a narrow no-break space. Whoever writes "20 000" means the same whichever
// of them the keyboard gave.
constexpr std::string_view kSpaceGroups[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

bool isSpaceGroup(std::string_view s) {
    for (std::string_view g : kSpaceGroups)
        if (s == g) return true;
    return false;
}

// The length of the group separator that starts text, or 0.
std::size_t groupAt(std::string_view text, const std::vector<std::string_view>& groups) {
    for (std::string_view g : groups)
        if (!g.empty() && text.substr(0, g.size()) == g) return g.size();
    return 0;
}

// How a text is read: its decimal separator, the separators that may group
// its thousands, and whether groups must stand where a formatted number puts
// them (a first group of one to three digits not led by a zero, then groups
// of exactly three up to the decimal separator).
struct Convention {
    std::string_view decimal;
    std::vector<std::string_view> groups;
    bool strictGroups = true;
};

Convention conventionOf(const NumberLocale& locale) {
    Convention c;
    c.decimal = locale.decimal;
    if (!locale.group.empty() && locale.group != locale.decimal) {
        if (isSpaceGroup(locale.group))
            c.groups.assign(std::begin(kSpaceGroups), std::end(kSpaceGroups));
        else
            c.groups.push_back(locale.group);
    }
    return c;
}

std::optional<double> readWith(std::string_view text, const Convention& conv) {
    text = trimmed(text);
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    const std::string_view dec = conv.decimal;
    bool seenPoint = false, seenDigit = false, grouped = false;
    // Digits of the whole part since its start or its last group separator.
    std::size_t run = 0;
    bool leadingZero = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!seenPoint) {
                if (!seenDigit) leadingZero = c == '0';
                ++run;
            }
            normal += c;
            seenDigit = true;
            ++i;
        } else if (!seenPoint && !dec.empty() && text.substr(i, dec.size()) == dec) {
            if (grouped && conv.strictGroups && run != 3) return std::nullopt;
            normal += '.';
            seenPoint = true;
            i += dec.size();
        } else if (std::size_t g =
                       seenPoint || !seenDigit ? 0 : groupAt(text.substr(i), conv.groups);
                   g > 0) {
            if (conv.strictGroups) {
                if (grouped ? run != 3 : (run > 3 || leadingZero)) return std::nullopt;
            }
            grouped = true;
            run = 0;
            i += g;
        } else {
            break;
        }
    }
    if (!seenDigit) return std::nullopt;
    if (grouped && !seenPoint && conv.strictGroups && run != 3) return std::nullopt;
    if (grouped && run == 0) return std::nullopt; // a separator needs digits after it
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

void addReading(std::vector<double>& readings, std::optional<double> v) {
    if (v && std::find(readings.begin(), readings.end(), *v) == readings.end())
        readings.push_back(*v);
}

} // namespace

std::optional<double> ReadLocaleNumber(std::string_view text, const NumberLocale& locale) {
    return readWith(text, conventionOf(locale));
}

NumberEntry ReadNumberEntry(std::string_view text) {
    return ReadNumberEntry(text, numberLocale());
}

NumberEntry ReadNumberEntry(std::string_view input, const NumberLocale& locale) {
    NumberEntry e;
    std::string_view text = trimmed(input);
    e.text = std::string(text);
    if (text.empty()) return e;
    const Convention own = conventionOf(locale);
    if (text.back() == ',') {
        // Where the comma is the decimal separator, "12," is 12. Elsewhere a
        // comma at the end is a number not yet finished ("4," on the way to
        // "4,500"): it is refused, naming what it could be, never taken as 4.
        const std::string_view before = trimmed(text.substr(0, text.size() - 1));
        if (own.decimal != ",") {
            const std::optional<double> v = readWith(before, own);
            if (v) {
                e.kind = NumberEntry::Kind::Ambiguous;
                e.readings = {*v};
                return e;
            }
        }
        text = before;
    }

    if (auto v = readWith(text, own)) {
        e.kind = NumberEntry::Kind::Number;
        e.value = *v;
        return e;
    }

    // Where the locale writes decimals with another sign, a full stop is read
    // as the decimal point too ("2.5" on a German computer), unless it stands
    // where it could group thousands ("20.000"): then the entry could mean
    // either, and the user must say which.
    if (own.decimal != ".") {
        if (auto dotted = readWith(text, Convention{".", {}, true})) {
            const std::optional<double> grouped =
                readWith(text, Convention{own.decimal, {"."}, true});
            if (!grouped || *grouped == *dotted) {
                e.kind = NumberEntry::Kind::Number;
                e.value = *dotted;
                return e;
            }
            e.kind = NumberEntry::Kind::Ambiguous;
            e.readings = {*grouped, *dotted};
            return e;
        }
    }

    // Not a number as this locale writes one. When the separators could be
    // read another way, name the readings so that the user sees what was
    // typed; nothing is taken.
    std::vector<std::string_view> spaces(std::begin(kSpaceGroups), std::end(kSpaceGroups));
    std::vector<std::string_view> commaGroups = spaces, dotGroups = spaces;
    commaGroups.push_back(",");
    dotGroups.push_back(".");
    // Only readings a way of writing gives: groups of three ("4,5" is never
    // 45, "0,5" never 5); loose groups only when no strict reading exists.
    std::optional<double> dotDecimal = readWith(text, Convention{".", commaGroups, true});
    std::optional<double> commaDecimal = readWith(text, Convention{",", dotGroups, true});
    if (!dotDecimal && !commaDecimal) {
        dotDecimal = readWith(text, Convention{".", commaGroups, false});
        commaDecimal = readWith(text, Convention{",", dotGroups, false});
    }
    // The locale's own habit first: what the text was taken as before.
    if (own.decimal == ",") {
        addReading(e.readings, commaDecimal);
        addReading(e.readings, dotDecimal);
    } else {
        addReading(e.readings, dotDecimal);
        addReading(e.readings, commaDecimal);
    }
    e.kind = e.readings.empty() ? NumberEntry::Kind::NotNumber : NumberEntry::Kind::Ambiguous;
    return e;
}

std::optional<double> ReadEntryNumber(std::string_view text) {
    const NumberEntry e = ReadNumberEntry(text);
    if (e.kind != NumberEntry::Kind::Number) return std::nullopt;
    return e.value;
}

std::string EntryNumberText(double value) {
    std::string text = FormatShortest(value);
    if (auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, numberLocale().decimal);
    return text;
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
