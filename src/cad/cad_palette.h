#pragma once
// The standard 256-colour palette of CAD drawings (colour indexes as DXF files
// store them) and the nearest palette colour of an RGB colour.
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

// Index 0 means "by block" and 256 "by layer" in a drawing; 7 is the
// foreground colour, drawn black on a light background.
inline constexpr std::int16_t kCadByBlock = 0;
inline constexpr std::int16_t kCadForeground = 7;

// The palette colour of index 0 to 255 as 0x00BBGGRR; an index outside the
// palette gives the foreground.
Rgb CadPaletteColour(int index);

// The palette index nearest to the colour by the sum of the three channel
// differences, searched over 1 to 255 so that no entity is "by block"; of
// equally near colours the lowest index wins. Black gives the foreground 7.
std::int16_t NearestCadColor(Rgb colour);

} // namespace veltrano
