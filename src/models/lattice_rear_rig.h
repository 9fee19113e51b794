#pragma once
// The rear rig of the lattice types with a leaning mast and a counterweight
// carried behind the house: the mast's lean over the counterweight, the mast
// as the rear frame with its head and the nodes at boom-foot height, the
// counterweight box with its hangers, its wagon wheels or tray straps and
// top box, and the backstays to the house roof.
#include "geometry/lattice_points.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// Leans the mast back from upright until its head, `towerLength` feet from
// its foot (scaled entry 115 behind the boom foot pin, entry 6), stands above
// the counterweight radius of scaled entry 104: sets MastAngle (radians).
// A tower of no length, or too short to reach that far back, stands the mast
// upright and records the tower length and the reach it lacked (feet) in
// MastUpright, MastTowerLength and MastReach.
void LeanMastOverCounterweight(const std::vector<float>& scaled, double towerLength,
                               double drawingScale, LatticeModelScalars& scalars);

// The mast as the rear frame (upper-works frame): `length` drawing units
// long from its foot, scaled entry 115 behind the boom foot pin (entry 6) at
// the height `footY`, leaning back by `angle` radians; its body from entry
// 109 above the foot to entry 110 below the top, its faces entries 106
// (back) and 107 (boom side) off its line, entry 108 to either side; its top
// pins and its foot pins, at x `footPinX`, entry 116 to either side
// (RearFrame, RearFramePins).
void SetLeaningRearFramePoints(const std::vector<float>& scaled, double length, float angle,
                               float footY, float footPinX, LatticeCranePoints& points);

// Writes the rig's model points (upper-works frame) from the scaled entries
// 6, 7, 29, 30, 48, 49 and 104 to 129, the counterweight box's and the top
// box's half lengths as the file gives them, `rawCounterweightHalfLength`
// and `rawTopBoxHalfLength` (whether the wheels stand inside the box's
// ends), the tower length (feet), the mast angle, the counterweight's radius
// `radius` behind the slewing centre (drawing units) and the sub-variant
// (225 hangs the counterweight on straps and has no top box, which then
// collapses onto the middle of the box's top; 400 hangs the backstays from
// the mast head). The nodes at boom-foot height take the y of
// `boomFootCentre`.
void SetLatticeRearRigPoints(const std::vector<float>& scaled, float rawCounterweightHalfLength,
                             float rawTopBoxHalfLength, double towerLength, double drawingScale,
                             float mastAngle, float radius, std::int16_t subVariant,
                             const Point4& boomFootCentre, LatticeCranePoints& points);

} // namespace veltrano
