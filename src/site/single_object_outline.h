#pragma once
// One site object outlined in a given colour, placed as the site drawer
// places it (tilted and turned about its first corner, then turned with the
// job site about the view origin): a box or surface by its edges, an X or Y
// cylinder by its side lines and end lines. The clearance display uses it to
// mark an object a crane comes too close to.
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "site/site_objects.h"

#include <array>

namespace veltrano {

// The eight box corners as the site drawer prepares them (drawing units of
// the lift view): 0..3 the top corners over footprint corners 1..4, 4..7 the
// bottom ones. A surface's top corners are its own four corners.
std::array<Point4, 8> PreparedBoxCorners(const SiteObject& object, const ViewState& view);

// Draws the outline with the target's DrawWidth; other types draw nothing.
void DrawSiteObjectOutline(DrawingTarget* target, const SiteObject& object, const ViewState& view,
                           Rgb colour);

} // namespace veltrano
