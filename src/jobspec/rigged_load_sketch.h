#pragma once
// The custom rigged load in the job-specification sketch: drawn in elevation
// or plan, or measured for the boom-tip search.
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

// Drawing mode (scale above 0 and a target): draws the rigged load in the
// colour; view 1 elevation with x the load's centre line and y the ground
// line, view 2 plan with (x, y) the load centre, turned to face the slewing
// centre by (JobTipX, JobTipZ). Measuring mode (scale 0, no target, view 1):
// gives the horizontal offset from the first obstruction's face and the
// height of a point to clear: selector 0 the load's near top edge, selector 1
// a point of the rigging. Returns false, the outputs unchanged, when there is
// no such point (no rigging has been built).
bool DrawRiggedLoadSketch(std::int16_t view, double scale, Rgb colour, double x, double y,
                          DrawingTarget* target, std::int16_t pointSelector, float& out1,
                          float& out2);

} // namespace veltrano
