#pragma once
// A crane's working values (tail reach and base extent in each working
// direction) from its own record as it was posed last: no crane is selected
// and no file is read.
#include "cranedata/crane_extent.h"

namespace veltrano {

struct Crane;

// The working values of crane r's configuration from its own crane data as
// they stand (the counterweight radii of its code written into a copy of its
// dimensions, not into its data), for its own pose with the site turned by
// `jobsiteRotation` degrees.
CraneExtents RecordedExtentValues(const Crane& r, float jobsiteRotation);

} // namespace veltrano
