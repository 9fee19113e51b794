#pragma once
// The carrier frame of the carrier-mounted types: a prism with a six-cornered
// profile on the carrier, drawn whole by the crane drawers or side by side by
// the swung-crane drawing.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <array>

namespace veltrano {

struct CarrierFrameFlags {
    bool HideInner = false;
    bool HideOuter = false;
    bool FarEdgesOnly = false;
};

// Moves the twelve carrier-frame model points through the carrier matrix and
// draws them. `frameTopPage` are the four page corners of the profile's upper
// band (far waist, far top, near top, near waist) that the carrier kinematics
// works out; they are given by the caller because only the carrier-mounted
// types write them, and when all four share one x the part has no length and
// nothing is drawn. Leaves width 1 (CAD width 1.0).
Status DrawCarrierFrame(const CraneTypeContext& context, DrawingTarget& target,
                        std::int16_t viewMode, bool printLike, WindowValues& w, Rgb colour,
                        const std::array<Point4, 4>& frameTopPage,
                        const CarrierFrameFlags& flags = {});

} // namespace veltrano
