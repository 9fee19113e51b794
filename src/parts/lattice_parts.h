#pragma once
// The shared part drawers of the lattice crane types, one header for the
// crane drawers: crawlers, the upper frame and upper-works prism, the lattice
// boom (each in its own file), and here the fixed jib and the boom-head
// sheaves. Each
// reads the page points a lattice kinematics wrote into the model state of the
// context and draws on the target: a canvas in elevation (page x, y) or plan
// (page x, z), or the CAD document.
#include "parts/crane_base.h"
#include "parts/crawlers.h"
#include "parts/hoist_point.h"
#include "parts/lattice_boom.h"
#include "parts/part_pen.h"
#include "parts/upper_works.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

// The fixed jib when one is rigged, then width 1; with none it draws nothing
// and leaves the boom width set.
Status DrawLatticeJib(const CraneTypeContext& context, DrawingTarget& target);
// The two boom-head sheaves of a jib-rigged crane; nothing without a jib.
Status DrawHeadSheaves(const CraneTypeContext& context, DrawingTarget& target,
                       std::int16_t viewMode, Rgb colour);

} // namespace veltrano
