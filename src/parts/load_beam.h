#pragma once
// The box load drawn as a beam: from the side in elevation and as a turned
// rectangle in plan, with lacing when the load is a lattice piece.
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

namespace veltrano {

// Elevation: a box centred on page (x, y), half length and half depth in
// drawing units along and across its heading (degrees), half height; seen
// from the side it spans the heading's projection onto page x. Filled in the
// colour with a black edge; a lattice load adds its lacing.
Status DrawLatticeBeam(DrawingTarget& target, float x, float y, float halfLength, float halfDepth,
                       float halfHeight, Rgb colour, float heading, bool lattice);
// Plan: the rectangle of half width and half depth in feet centred on page
// (x, z), turned by the heading, filled in the colour with a black edge.
Status DrawLatticeBeamPlan(DrawingTarget& target, float x, float z, float halfWidthFeet,
                           float halfDepthFeet, bool printLike, const WindowValues& w, Rgb colour,
                           float heading, bool lattice);

} // namespace veltrano
