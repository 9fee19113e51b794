#pragma once
// Small drawing helpers of the crane drawers: a line between two page points
// in the view, the width of what follows, a filled box of the side view, a
// filled quadrilateral of the plan and the filled outline of a solid part.
#include "geometry/matrix4.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <span>

namespace veltrano {

inline constexpr Rgb kBlack = RgbColor(0, 0, 0);

// Sets the width of every following line: the CAD width on the CAD target,
// the draw width on a canvas.
void SetPartWidth(DrawingTarget& target, float width);
// A line between page points: (x, y) in elevation, (x, z) in plan, a CAD line
// on the CAD target.
void PartLine(DrawingTarget& target, std::int16_t viewMode, const Point4& a, const Point4& b,
              Rgb colour);
// The axis-parallel rectangle between the (x, y) of two page points, filled in
// the colour with its border at the draw width in force (elevation only).
void PartFilledBox(DrawingTarget& target, const Point4& a, const Point4& b, Rgb colour);
// A filled quadrilateral through the (x, z) of four page points, no outline.
Status PartFilledQuad(DrawingTarget& target, const WindowValues& w, const Point4& a,
                      const Point4& b, const Point4& c, const Point4& d, Rgb colour);
// The filled silhouette of a solid given by its corners (at most 32): the
// convex outline of their (x, y) in elevation or (x, z) in plan, with an
// outline of the width (0 for none) in the outline colour.
Status PartFilledSolid(DrawingTarget& target, std::int16_t viewMode, const WindowValues& w,
                       std::span<const Point4> corners, Rgb fill, float outlineWidth,
                       Rgb outlineColour);

} // namespace veltrano
