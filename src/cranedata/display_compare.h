#pragma once
// Numbers as the crane data and the windows compare and read them: two values
// are equal "at display precision" when they show alike with two decimals, or
// else with one. Computed on the numbers themselves (exactly what formatting
// with "##0.0#" / "##0.0" and comparing the texts gives), so hot paths never
// format text.
#include <optional>
#include <string_view>

namespace veltrano {

// True when a and b round alike to two decimals, else when they round alike to
// one decimal (halves away from zero, as the display formats round).
bool SameAtDisplayPrecision(float a, float b);
// True when a, rounded to two decimals, is greater than b so rounded; else the
// same test at one decimal.
bool AboveAtDisplayPrecision(float a, float b);

// A number written with "." or "," as the decimal mark whatever the locale;
// one trailing "," is ignored. Nothing when the text is no number.
std::optional<float> ReadDataNumber(std::string_view text);

} // namespace veltrano
