#pragma once
// The upper works of a lattice carrier crane at their place in the carrier's
// depth order: the upper frame, then four boxes at the rear of the upper
// works between the frame's corners and the four rear points the lattice
// kinematics writes.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <array>

namespace veltrano {

// The upper frame (DrawLatticeUpperFrame); then on the CAD target four boxes
// in the lattice crane colour; on a canvas twelve filled page-aligned boxes,
// each spanning the (x, y) of one edge of two closed chains: U1-U2-U3-U4 and
// W4-U8-U5-W1-W2-U6-U7-W3 (U the upper-works corners 1 to 8, W the rear
// points). No outline. A failure of the frame ends the call.
Status DrawLatticeSuperstructure(const CraneTypeContext& context, DrawingTarget& target,
                                 bool printLike, const WindowValues& w,
                                 const std::array<Point4, 4>& rearPoints);

} // namespace veltrano
