#pragma once
// Single parts of the carrier of a carrier-mounted crane, drawn in the
// carrier frame wherever the carrier stands: one outrigger (beam, jack and
// float) and one of the eighteen wheels.
#include "geometry/crane_model_state.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

inline constexpr Rgb kOutriggerGrey = RgbColor(110, 110, 110);
inline constexpr Rgb kTyreGrey = RgbColor(50, 50, 50);
inline constexpr Rgb kHubWhite = RgbColor(255, 255, 255);

// One outrigger as its record holds it: the model set-up has built the beam
// (retracted on a tyres or pick chart) and the kinematics has placed the
// float (the root page height); this drawer only reads the record. A beam
// depth of 0 draws nothing on a canvas. Elevation: beam and jack (or a
// slanted leg for a leg style other than 0) and the float, filled grey with a
// black outline; plan: the float as a circle of the pad size (scaled entry
// 47) and the beam over it; CAD: the float cylinder, beam and jack boxes.
Status DrawOutrigger(const CraneTypeContext& context, const OutriggerRecord& record,
                     DrawingTarget& target, bool printLike);

// Wheel 1 to 9 (the positive-z side) or 10 to 18 (the other side) at its
// axle: a dark grey tyre with a white hub on the face toward the viewer in
// elevation; a cylinder on the CAD target. Another number draws nothing.
Status DrawWheel(const CraneTypeContext& context, int wheel, DrawingTarget& target, bool printLike,
                 const WindowValues& w);

} // namespace veltrano
