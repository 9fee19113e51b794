#pragma once
// The wheeled carrier of the lattice truck cranes seen from above, part by
// part from the ground up: the four outriggers (front right, rear right,
// front left, rear left), all eighteen wheels, the carrier's end wheel, the
// body and the deck box, and the frame on the carrier.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

// `crane` colours the deck box and the frame. A part drawer not installed is
// told in the result while the rest is still drawn; the first failure is
// returned.
Status DrawLatticeCarrierPlan(const CraneTypeContext& context, DrawingTarget& target,
                              bool printLike, const WindowValues& w, Rgb crane);

} // namespace veltrano
