#pragma once
// A site object drawn again over the finished lift view in the colliding-
// object colour. Boxes, X and Y cylinders and surfaces are drawn by the site
// drawer's one-object outline; Z cylinders, lines, wedges and pyramids as
// outlines whose edges depend on the direction they are seen from. Text
// labels, dimensions and the other line types are not drawn.
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "site/site_objects.h"

#include <cstdint>

namespace veltrano {

// Draws `object` on `target` (nothing when target is null) with lines of
// `width` pixels, its box grown by `margin` feet for Z cylinders, wedges and
// pyramids. The target's DrawWidth is given back as it was.
void DrawCollidingObject(DrawingTarget* target, const SiteObject& object, const ViewState& view,
                         Rgb colour, std::int32_t width, float margin);

} // namespace veltrano
