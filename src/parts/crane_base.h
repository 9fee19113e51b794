#pragma once
// The base a crane stands on: matting, a pedestal or a tower, drawn under the
// undercarriage as a grey block from the ground up to the crane, or as an open
// lattice tower in the crane colour.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

#include <cstdint>
#include <vector>

namespace veltrano {

inline constexpr Rgb kCraneBaseGrey = RgbColor(120, 120, 120);

// What decides whether and how the base is drawn. The height comes with the
// crane's lift values; whether it is shown and drawn as a lattice tower are
// the lift view's options.
struct CraneBaseInputs {
    float MattingThickness = 0.0f; // feet; 0 = no base
    bool MattingVisible = true;
    bool MattingIsLattice = false;
    std::int16_t BaseKind = 0; // 1 pedestal, 2 tower, else matting
};
CraneBaseInputs CurrentCraneBaseInputs(const CraneTypeContext& context);

// Front, rear and half width of the base in feet, in the carrier frame.
struct CraneBaseExtent {
    float Front = 0.0f;
    float Rear = 0.0f;
    float HalfWidth = 0.0f;
};
// The extent for the crane type from its dimension entries (feet, 1-based);
// an error names a missing entry.
Result<CraneBaseExtent> CraneBaseExtents(std::int16_t craneTypeCode, std::int16_t baseKind,
                                         const std::vector<float>& dimensions);

// Draws the base when it has a height and is shown; otherwise nothing. The
// lattice tower leaves the width at 1.
Status DrawCraneBase(const CraneTypeContext& context, DrawingTarget& target, bool printLike,
                     const CraneBaseInputs& base);
// The crane base under the current crane, as the undercarriage drawers call
// it before their own parts.
Status DrawRotatedLatticePart(const CraneTypeContext& context, DrawingTarget& target,
                              bool printLike);

} // namespace veltrano
