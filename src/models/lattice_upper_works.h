#pragma once
// Model points of the upper works that the lattice crawler types lay out
// alike: the upper frame box and its raised front, the boom-hoist anchors,
// the tail box, the counterweight octagon and the cab prism.
#include "geometry/crane_pose.h"
#include "geometry/lattice_points.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// Writes those points from the scaled dimensions. `rawTailBoxSideInset` is
// the tail box's side inset (entry 82) as the file gives it (its sign chooses
// the side the tail box is inset on);
// `tailBoxFrontX` is where the tail box starts; `variant` is the crane's model
// variant (332 takes the boom-hoist anchors to the counterweight top).
void SetLatticeUpperWorksPoints(const std::vector<float>& scaled, float rawTailBoxSideInset,
                                float tailBoxFrontX, std::int16_t variant,
                                LatticeCranePoints& points);

// The boom foot's centre and its two pins from the scaled entries 6, 7 and
// 65 (forward, height, half spacing).
void SetBoomFootPinPoints(const std::vector<float>& scaled, LatticeCranePoints& points);

// Where the crane stands, in drawing units.
Point4 LatticeBasePosition(const CranePose& pose, double drawingScale);

// The front of the counterweight, behind the slewing centre.
float LatticeCounterweightFrontX(const std::vector<float>& scaled);

} // namespace veltrano
