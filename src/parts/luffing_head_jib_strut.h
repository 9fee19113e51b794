#pragma once
// The strut on a luffing jib's tip that holds the fixed jib carried there,
// with its stays.
#include "geometry/lattice_points.h"
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

// The backstays from the luffing jib's top chords to the strut's top in
// black, the strut (its two legs from the luffing jib's tip pins and its top
// bar) in the colour at `strutWidth`, then the forestays from the fixed jib's
// tip to the strut's top in black at width 1. Elevation (page x, y), plan
// (page x, z) or the CAD document; ends at width 1. The caller draws it only
// when a fixed jib is fitted: without one its points all lie at the tip.
void DrawLuffingHeadJibStrut(DrawingTarget& target, std::int16_t viewMode,
                             const LatticeCranePoints& q, Rgb colour, float strutWidth);

} // namespace veltrano
