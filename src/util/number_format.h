#pragma once
// Numbers shown to the user: fixed digit patterns in the user's locale, the
// display-precision comparisons and reading a number the user typed.
//
// Patterns: "#" is a digit shown only when significant, "0" a digit always
// shown, "." the locale's decimal separator, "," between digit places groups
// thousands with the locale's group separator. A value is rounded at the
// pattern's last digit place, halves away from zero, from the exact binary
// value of the number (a float is widened to double exactly). A negative value
// gets a leading minus unless it rounds to zero.
#include "util/app_error.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The user's decimal and group separators (UTF-8) and how the user writes a
// date. The program sets them once from the platform's locale; the default is
// "." and ",", and dates month first as mm-dd-yyyy.
struct NumberLocale {
    std::string decimal = ".";
    std::string group = ",";
    // The order of day, month and year ("dmy", "mdy" or "ymd") and the mark
    // between them.
    std::string dateOrder = "mdy";
    std::string dateSeparator = "-";
    // What stands between a number and the unit symbol after it ("19 m")
    // and between a number and "%" ("91 %"): nothing where the locale
    // writes them together, as English does, else a no-break space (a
    // narrow one before "%" in French).
    std::string unitGap = {};
    std::string percentGap = {};
};

const NumberLocale& numberLocale();
void SetNumberLocale(const NumberLocale& locale);
void ResetNumberLocale();
// How often the locale has been set (or reset): a text written while the
// count stood at one value was written with the separators that stand as
// long as it does.
std::uint64_t NumberLocaleChanges();

// A date as the user writes it: two-digit day and month, four-digit year in
// the locale's order and with its mark ("28.12.2026", "28/12/2026"). A locale
// that writes the month first keeps the program's own form, "12-28-2026".
std::string FormatDate(int year, int month, int day);
std::string FormatDate(int year, int month, int day, const NumberLocale& locale);
// The order and mark of a short date pattern as Qt and CLDR write it
// ("dd.MM.yy", "d/M/yyyy", "y-MM-dd"); month-first and unreadable patterns
// give the program's own form.
void TakeDatePattern(std::string_view pattern, NumberLocale& locale);

// `value` in `pattern` (e.g. "##0.0#", "###,###,##0.00") with the current
// locale's separators.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale);

// The whole text (blanks around it allowed) read by the locale's rules: an
// optional sign, digits, the decimal separator and decimals, an optional
// exponent. Group separators may stand only where a formatted number puts
// them: after a first group of one to three digits (not led by a zero), then
// between groups of exactly three, up to the decimal separator. A locale that
// groups with a blank takes a space, a no-break space or a narrow no-break
// space alike. Nothing when the text spells no number this way, so "4,5" in
// an English locale is no number (neither 45 nor 4.5).
std::optional<double> ReadLocaleNumber(std::string_view text);
std::optional<double> ReadLocaleNumber(std::string_view text, const NumberLocale& locale);

// A number the user typed, read by the locale's rules (ReadLocaleNumber).
// Where the locale's decimal separator is not ".", a full stop is also taken
// as the decimal point ("2.5" on a German computer), except where it could as
// well group thousands ("20.000" on a French one). An entry that does not
// spell a number by these rules but would if its separators were read the
// other way ("4,5", "37,5", "1,5,0" in an English locale, "1,234.5" in a
// German one) is ambiguous: it is refused, and its readings are named for the
// user, only as a way of writing gives them (groups of three). A comma at the
// end is dropped where the comma is the decimal separator; elsewhere it marks
// a number not yet finished ("4,"), which is refused the same way.
struct NumberEntry {
    enum class Kind { Empty, Number, NotNumber, Ambiguous };
    Kind kind = Kind::Empty;
    double value = 0.0;           // Number
    std::vector<double> readings; // Ambiguous: one or two, the locale's own habit first
    std::string text;             // the entry without the blanks around it
};
NumberEntry ReadNumberEntry(std::string_view text);
NumberEntry ReadNumberEntry(std::string_view text, const NumberLocale& locale);
// The value of a typed entry that reads as one number, else nothing.
std::optional<double> ReadEntryNumber(std::string_view text);

// A number in all its digits with the locale's decimal separator and no
// grouping, as an input box proposes it: it reads back as the same value.
std::string EntryNumberText(double value);

// "," when the locale writes 1.01 with a comma, else ".".
std::string GetDecimalSeparator();

// A number followed by a unit symbol ("m", "t") or by "%", as the locale
// writes them: "19m", "91%" in English, "19 m", "91 %" in German.
std::string WithUnitSymbol(std::string_view number, std::string_view unit);
std::string WithPercent(std::string_view number);
// The locale's gap before "%", for a text that begins with the sign.
const std::string& PercentGap();
// The gaps of a locale whose language is `language` (an ISO 639 code:
// "en", "de", "fr", ...; "C" and "POSIX" write as English does).
void TakeUnitGaps(std::string_view language, NumberLocale& locale);

// A number written with "." or with the locale's separator, as configuration
// codes hold them: a trailing comma is dropped, and where the locale's
// decimal separator is a comma the first full stop is read as one. A text
// that spells no number is a conversion failure. Typed entries go through
// ReadNumberEntry, which refuses what could be read two ways.
Result<float> LocaleVal(std::string_view text);

// The value rounded as the display patterns round it: `value` times
// 10^decimals (0 to 6), halves away from zero, as a whole number held in a
// double. Exact for every float: a float times such a power of ten is exact in
// a double, so the fraction tested is the one the text rounding sees. The
// patterns' texts are equal exactly when these are equal, and read back in
// the same order.
inline double DisplayUnits(float value, int decimals) {
    constexpr double kPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    double scaled = static_cast<double>(value) * kPowers[decimals];
    double magnitude = scaled < 0 ? -scaled : scaled;
    // Truncation through a 64-bit integer is exact below 2^63 and cheaper
    // than floor; larger values are whole numbers already.
    double whole =
        magnitude < 9.0e18 ? static_cast<double>(static_cast<std::int64_t>(magnitude)) : magnitude;
    if (magnitude - whole >= 0.5) whole += 1.0;
    if (whole == 0.0) return 0.0;
    return value < 0 ? -whole : whole;
}

// Comparisons at display precision. Each runs two stages and stops at the
// first that answers true: two decimals ("##0.0#"), then one ("##0.0").
// Computed from DisplayUnits, never through text, so they are cheap enough
// for chart lookups and searches.
inline bool EqualAtDisplayPrecision(float a, float b) {
    return DisplayUnits(a, 2) == DisplayUnits(b, 2) || DisplayUnits(a, 1) == DisplayUnits(b, 1);
}
inline bool GreaterAtDisplayPrecision(float a, float b) {
    return DisplayUnits(a, 2) > DisplayUnits(b, 2) || DisplayUnits(a, 1) > DisplayUnits(b, 1);
}
// The first value lies below the second at display precision.
inline bool LessAtDisplayPrecision(float a, float b) {
    return DisplayUnits(b, 2) > DisplayUnits(a, 2) || DisplayUnits(b, 1) > DisplayUnits(a, 1);
}
// Plain a > b.
inline bool IsGreater(float a, float b) {
    return a > b;
}

} // namespace veltrano
