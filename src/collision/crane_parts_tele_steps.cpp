/*
 * Turns scaled dimensions into pen widths and reruns the shared telescopic tests on an altered
 * copy of the crane's inputs.
 */
#include "collision/crane_parts_tele_steps.h"

#include "geometry/angles.h"

#include <cmath>
#include <string>

namespace veltrano {

std::int32_t TelePartWidth(float lineWidthFactor, float dimension) {
    // In the default rounding mode ties go to the even pixel: 2.5 gives 2, 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(AtLeastOne(lineWidthFactor * dimension)));
}

CheckResult CheckTelescopicPartsWithoutJib(CollisionState& s, const MeasureInputs& in,
                                           const PartLoadInputs& load,
                                           const SiteObjectsState& objects, SiteSolidCache& cache,
                                           const CraneModelState& model,
                                           const CranePartInputs& crane) {
    CranePartInputs body = crane;
    // Zero skips the fixed-jib test in CheckTelescopicParts; LuffingJibLength stays, so a
    // luffing-jib crawler would still have its assembly measured there.
    body.FixedJibLength = 0;
    return CheckTelescopicParts(s, in, load, objects, cache, model, body);
}

} // namespace veltrano
