#pragma once
// Which sketch dimension lies under the mouse: the label boxes of the
// dimensions first, then the clearance and crane-base marks.
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"

#include <cstdint>

namespace veltrano {

// The dimension number at (x, y) in sketch units, 0 for none. Label boxes are
// hit strictly inside; of the marks the later in the order boom clearance,
// rear clearance, ceiling clearance, crane base wins.
std::int16_t SketchDimensionAt(const LiftSketchState& s, const JobSpecification& j, double x,
                               double y);

} // namespace veltrano
