#pragma once
// How well one colour reads on another: the relative luminance of an sRGB
// colour and the contrast ratio of two, as the accessibility guidelines
// measure them (1:1 for a colour on itself, 21:1 for black on white). Text
// reads well at 4.5:1 and above.
#include <cstdint>

namespace veltrano {

struct SrgbColour {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr double kReadableContrast = 4.5;

// 0 for black, 1 for white.
double RelativeLuminance(SrgbColour c);

// From 1 up to 21; the same whichever colour is named first.
double ContrastRatio(SrgbColour a, SrgbColour b);

// `wanted` when it reads on `background`; otherwise the nearest mix of
// `wanted` toward black or white (whichever contrasts more with the
// background) that reads there, so a blue note stays bluish on a dark
// window.
SrgbColour ReadableOn(SrgbColour wanted, SrgbColour background, double ratio = kReadableContrast);

} // namespace veltrano
