#pragma once
// The three lattice jibs, each drawn with the lattice member scheme: the fixed
// jib at the boom head, the luffing jib, and the fixed jib that may sit on a
// luffing jib's head. Each reads the page points its crane type's kinematics
// wrote and draws in elevation (page x, y), plan (page x, z) or the CAD
// document, in the lattice crane colour at the member width.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

namespace veltrano {

// The fixed jib hinged at the boom head (the types without a luffing jib).
// Nothing without a fixed jib, the member width then left set. Lacing with
// the tip end, chords and foot pins, then the outline: 22 lines with a
// two-pin tip (tip pin line, tip taper, foot pin line, body); type 128's
// rectangular tip end adds the four foot brackets from the boom head's
// corners and the tip-end rectangle, 29 lines. Ends at width 1.
Status DrawLatticeJib(const CraneTypeContext& context, DrawingTarget& target);

// The luffing jib of the luffing types, drawn on every call: lacing, then 25
// lines (tip-end rectangle, tip taper, foot pin line, body). Its foot pins
// stay on the boom head while the chords turn with the luffing angle. Ends at
// width 1.
Status DrawLuffingJibFrame(const CraneTypeContext& context, DrawingTarget& target);

// The fixed jib on the luffing jib's head. Nothing without a fixed jib (a
// canvas back at width 1). Lacing with its two-pin tip, then 21 lines (tip
// pin line, tip taper, body); no line joins its foot pins. Type 131 hinges it
// on the luffing jib's tip pins. Ends at width 1.
Status DrawLuffingJib(const CraneTypeContext& context, DrawingTarget& target);

} // namespace veltrano
