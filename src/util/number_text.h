#pragma once
// Locale-independent number text: files and stored settings always use "."
// as the decimal point, whatever the user's locale says.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// The whole text (blanks around it allowed) as a number; nothing when it
// spells no number. Accepts a sign, decimals and an exponent.
std::optional<double> ParseNumber(std::string_view text);

// Round to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Whole-number conversions that fail (nothing) outside the target range;
// the value is rounded halves to even first.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// Shortest text that reads back as the same value ("4.4" for the float 4.4).
std::string FormatShortest(float value);
std::string FormatShortest(double value);

// ASCII case helpers used for file-name and key comparisons.
std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string TrimBlanks(std::string_view text);
// The 64-bit FNV-1a hash of the text: a short, stable key for a path.
std::uint64_t Fnv1a(std::string_view text);

} // namespace veltrano
