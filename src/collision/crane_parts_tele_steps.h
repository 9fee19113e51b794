#pragma once
// The steps the part tests of the telescopic cranes share: a part's pen width
// in whole pixels, the failed answer of a crane file whose dimension list
// ends before an entry the tests read, and the boom, carrier and upper works
// of a carrier whose jib its own part tests measure.
#include "collision/crane_parts.h"

#include <cstdint>

namespace veltrano {

// The line width factor times a scaled dimension, at least 1, to the
// nearest whole pixel.
std::int32_t TelePartWidth(float lineWidthFactor, float dimension);

// The telescopic parts (boom, carrier, upper works) measured with no jib of
// their own, for a crane whose jib assembly is measured apart.
CheckResult CheckTelescopicPartsWithoutJib(CollisionState& s, const MeasureInputs& in,
                                           const PartLoadInputs& load,
                                           const SiteObjectsState& objects, SiteSolidCache& cache,
                                           const CraneModelState& model,
                                           const CranePartInputs& crane);

} // namespace veltrano
