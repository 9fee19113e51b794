#pragma once
// The main boom's chords, which every lattice type lays out alike.
#include "geometry/lattice_points.h"

#include <vector>

namespace veltrano {

// The boom's chords (boom frame, drawing units) from the scaled dimensions
// (entries 17 to 21: depth, height, half width, start from the foot and end
// short of the boom length) into BoomChain slots 1 to 8, their heads short of
// `boomLength`.
void SetLatticeBoomChordPoints(const std::vector<float>& scaled, float boomLength,
                               LatticeCranePoints& points);

} // namespace veltrano
