#pragma once
// The load-radius search of the lift view on the open project.
#include "liftview/load_radius_search.h"

namespace veltrano {

// FindAngleForRadius on the open project's cranes, posed through the open
// project's scene update, with the program's scene services; the value-adjust
// tool of the lift view whose tools are `closingToolOf` closes when it shows
// the value searched (null keeps it).
RadiusSearchOutcome FindAngleForRadius(float wantedRadius, const LiftViewState* closingToolOf);

} // namespace veltrano
