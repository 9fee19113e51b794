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

#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// The user's decimal and group separators (UTF-8). The program sets them once
// from the platform's locale; the default is "." and ",".
struct NumberLocale {
    std::string decimal = ".";
    std::string group = ",";
};

const NumberLocale& numberLocale();
void SetNumberLocale(const NumberLocale& locale);
void ResetNumberLocale();

// `value` in `pattern` (e.g. "##0.0#", "###,###,##0.00") with the current
// locale's separators.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale);

// The whole text (blanks around it allowed) read by the locale's rules: an
// optional sign, digits that may carry group separators before the decimal
// separator, decimals, an optional exponent. Nothing when it spells no number.
std::optional<double> ReadLocaleNumber(std::string_view text);
std::optional<double> ReadLocaleNumber(std::string_view text, const NumberLocale& locale);

// "," when the locale writes 1.01 with a comma, else ".".
std::string GetDecimalSeparator();

// A number typed with "." or with the locale's separator; a trailing comma is
// dropped. A text that spells no number is a conversion failure.
Result<float> LocaleVal(std::string_view text);

// The value rounded as the display patterns round it: `value` times 10^decimals,
// halves away from zero, as a whole number held in a double (exact for every
// float; the patterns' texts are equal exactly when these are equal, and read
// back in the same order).
double DisplayUnits(float value, int decimals);

// Comparisons at display precision. Each runs two stages and stops at the
// first that answers true: two decimals ("##0.0#"), then one ("##0.0").
// Computed from DisplayUnits, never through text, so they are cheap enough
// for chart lookups and searches.
bool EqualAtDisplayPrecision(float a, float b);
bool GreaterAtDisplayPrecision(float a, float b);
// The first value lies below the second at display precision.
bool LessAtDisplayPrecision(float a, float b);
// Plain a > b.
bool IsGreater(float a, float b);

} // namespace veltrano
