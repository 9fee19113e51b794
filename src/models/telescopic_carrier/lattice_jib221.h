#pragma once
// The fixed lattice jib of the type-221 crane: its lacing, its backstay strut
// with the stays, and the outline of its head, adapter and foot parts.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

namespace veltrano {

// Nothing without a fixed jib. The twelve lacing panels (black), then, when
// the crane has a jib backstay (entry 157), the strut at
// AtLeastOne(LineWidthFactor x scaled entry 35) with the front stays to the
// jib head and the back stays to the jib foot (adapter distance above 0) or
// to the head of the section below the top section, then the outline at
// AtLeastOne(LineWidthFactor x scaled entry 35 / 1.25) with the lines from the
// boom head to the jib foot. Every line black; leaves width 1. Elevation
// draws page (x, y), any other view (x, z); the CAD target gets 3-D lines.
Status DrawLatticeJib221(const CraneTypeContext& context, DrawingTarget& target,
                         std::int16_t viewMode);

} // namespace veltrano
