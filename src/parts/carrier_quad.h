#pragma once
// A box of the carrier frame given by two opposite corners, moved to the page
// through the carrier matrix.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

namespace veltrano {

// On a canvas the box's silhouette in the context's view, filled in the
// colour with black edges when `outline` is set; on the CAD target a box of
// six faces. Sets up the target's window itself.
Status DrawCarrierQuad(const CraneTypeContext& context, DrawingTarget& target, bool printLike,
                       const Point4& cornerA, const Point4& cornerB, Rgb colour, bool outline);

} // namespace veltrano
