#pragma once
// The revolving upper works of the lattice types: the six-sided prism on top
// and the upper frame box with the wedge on its front end.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

// The prism from its twelve page points (two faces of the profile). Fills in
// the colour, outline at the boom width; leaves width 1 (CAD width 1.0).
Status DrawLatticeUpperWorks(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, bool printLike, const WindowValues& w,
                             Rgb colour);
// The upper frame box (corners 1 to 4 of the upper-works table) and its raised
// front (the four nose points). Lines and 3-D boxes in the lattice crane
// colour, fills in the colour; leaves width 1.
Status DrawLatticeUpperFrame(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, bool printLike, const WindowValues& w,
                             Rgb colour);

} // namespace veltrano
