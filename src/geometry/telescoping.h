#pragma once
// How far each telescopic section is out at a boom length: the sections'
// shares of the extension from their percents, trimmed until the extended
// sections fit between the retracted boom and the boom length. Shared by the
// telescopic types with four and with six sections.
#include "geometry/telescopic_points.h"

#include <array>
#include <cstdint>

namespace veltrano {

// Fills state.CurrentSectionExtensions (feet) for sections 1 to sectionCount
// (4 or 6; the rest 0) from state.SectionExtensions and the percents:
// section k is out percent k of its full extension. When the sections add up
// to more than the boom length less the retracted length, one foot is taken
// off each extended section in turn, from section 1 up, until they fit; each
// result is then held between 0 and the section's full extension. A boom
// length at or below the retracted length leaves every section in.
void TelescopeSections(float boomLength, const std::array<std::int16_t, 6>& percents,
                       int sectionCount, TelescopingState& state);

} // namespace veltrano
