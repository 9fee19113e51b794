#pragma once
// What stands on the telescopic boom of the carrier types besides its
// sections: the two boom-guying arms on the base section, the strut between
// them, and the guy ropes from the base section's foot over the arm tips to
// the head of the top section or to the boom-head frame.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

namespace veltrano {

// Draws nothing when the crane has no guying arms (scaled entry 79 is 0).
// The arms are AtLeastOne(LineWidthFactor x scaled entry 85) wide in the
// colour (cylinders of five times that radius on the CAD target); the strut
// is left out for the context's strutless guying configurations, for types
// 221 and 223 with spread arms (entry 148 above 0) and for type 225 with
// entry 191 above 0. The ropes and the frame are black; the front ropes end
// at the head of the section below the first one the crane lacks, or at the
// boom-head frame when it is built. In elevation the arms are painted before
// the ropes at a folded heading of 0 or less and after them above 0; in plan
// first. Leaves a canvas at width 1 after the arms and at the frame width
// after the frame.
Status DrawTeleBoom(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode,
                    Rgb colour);

// True when the guying strut is drawn for the context's crane.
bool GuyingStrutDrawn(const CraneTypeContext& context);

} // namespace veltrano
