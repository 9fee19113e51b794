#pragma once
// The upper works of the lattice crawler types that ride on four wheels on a
// slew ring, laid out alike: the ring's sizes, the wheels, the drum, the
// blocks and plate on the deck with the braces under it.
#include "geometry/lattice_points.h"

#include <vector>

namespace veltrano {

// The named sizes from the dimension vector `raw` (feet) and its scaled copy:
// the wheels' angle from the upper works' axis (entry 158, degrees), radius
// and half width (half of entry 159, feet); the ring's base (entries 121 to
// 123), the ring on it (124 to 126) and the drum (155, 156), drawing units.
void SetSlewRingSizes(const std::vector<float>& raw, const std::vector<float>& scaled,
                      LatticeModelScalars& scalars);

// The deck's model points (upper-works frame): the rear side blocks
// SideBoxes (entries 127 to 132), the rear centre block RearBox (133 to 137),
// the block CornerBox (141 to 146), the plate with cut corners ChamferedBox
// (147 to 153), the drum centre DrumCentre (154, 157), the braces DrumFrames
// from the plate's far edge to the upper-works box front (8, 33, 62, 149 to
// 151, 156) and the wheels Rollers on the ring's mean radius, one wheel
// radius above its top (123 to 126, 159), at `wheelAngle` degrees.
void SetSlewDeckPoints(const std::vector<float>& scaled, float wheelAngle,
                       LatticeCranePoints& points);

// The page points of the deck's parts and of the rear frame, moved by the
// upper-works frame `upper`.
void PutSlewDeckOnPage(const Matrix4& upper, const PageOrigin& origin, LatticeCranePoints& points);

} // namespace veltrano
