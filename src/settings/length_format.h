#pragma once
// Lengths and weights as the user sees them. Lengths inside the program are
// feet and weights pounds; these show them in the display units that the
// unit settings given (MetricUnits, LengthFactor and DimensionDigits of the
// preferences) choose. Each has a form without them that shows the units of
// the program's preferences.
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

struct PreferencesState;

// A length factor (display units a foot), 1 where it is unset (0 or below),
// so that a length entered is never scaled to nothing.
double LengthFactorOrOne(double lengthFactor);
// FormatLengthValue of the length in display units, then the unit mark
// ("'" for feet, the metre mark of the texts in metric).
std::string FormatLength(float lengthFeet, const PreferencesState& units);
std::string FormatLength(float lengthFeet);
// The length unit as the interface language names it ("ft", "m"); the
// English name before any texts are loaded.
std::string LengthUnitName(bool metric);
// DimensionDigits -1: "##0"; 1: "###.0"; 2: "###.00"; any other: empty text.
std::string FormatLengthValue(float value, std::int32_t dimensionDigits);
std::string FormatLengthValue(float value);
// length x LengthFactor: "0" for a whole number, else "0.0#"; no unit mark.
std::string FormatScaledValue(float lengthFeet, double lengthFactor);
std::string FormatScaledValue(float lengthFeet);
// "###,###,##0.00" without a trailing "0" and then without a trailing ".0".
std::string FormatWeight(float weight);
// FormatWeight of the weight in tonnes when `metric`.
std::string FormatWeightInUnits(float weightPounds, bool metric);
std::string FormatWeightInUnits(float weightPounds);
// Pounds in a metric tonne's thousandths: the exact factor, so a capacity
// shown in tonnes is the pounds' own.
constexpr double kTonnesPerPoundExact = 0.00045359237;
// A capacity in pounds shown in tonnes in `pattern` (e.g. "##0.0#"), cut
// down at the pattern's last decimal place rather than rounded: a shown
// capacity never stands above what the chart rates.
std::string FormatCapacityInTonnes(double pounds, std::string_view pattern);
// The leading length or length range of a grid cell text replaced by the
// given length in display units; a text without a unit mark is returned as is.
std::string ConvertLengthsInText(const std::string& text, float lengthFeet,
                                 const PreferencesState& units);
std::string ConvertLengthsInText(const std::string& text, float lengthFeet);

} // namespace veltrano
