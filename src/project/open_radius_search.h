#pragma once
// The load-radius search of the lift view on the open project.
#include "liftview/load_radius_search.h"

namespace veltrano {

// FindAngleForRadius on the open project's cranes, posed through the open
// project's scene update, with the program's scene services.
RadiusSearchOutcome FindAngleForRadius(float wantedRadius, bool keepTool);

} // namespace veltrano
