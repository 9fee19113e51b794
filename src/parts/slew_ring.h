#pragma once
// The round parts at the slewing centre of the crawler cranes that ride on a
// slew ring: the ring stack (car body base, ring, ring core and centre post),
// the wheels or rollers standing on the ring and the drum on the upper works,
// and the two dark plates of the lower works under the crawlers.
#include "geometry/matrix4.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>

namespace veltrano {

inline constexpr Rgb kSlewRingDarkGrey = RgbColor(70, 70, 70);
inline constexpr Rgb kSlewWheelGrey = RgbColor(155, 155, 155);

// The sizes of the ring stack, drawing units: radii and heights.
struct SlewRingSizes {
    float BaseRadius = 0.0f; // the car body base
    float BaseHeight = 0.0f;
    float PostRadius = 0.0f; // the centre post inside the base
    float RingRadius = 0.0f; // the ring on the base
    float RingHeight = 0.0f;
    float CoreRadius = 0.0f; // the ring's core
};

// The ring stack about the slewing centre (a page point). On the CAD target
// four upright cylinders, each one a tenth of a unit above the one before it
// so that the post shows through; in plan four filled circles, black base,
// dark ring, black core and white post, in that covering order (a ring seen
// from above is round); in elevation the base and the ring as filled boxes,
// the fill colour left black. A plan canvas is left at draw width 1 with a
// transparent fill.
Status DrawSlewRingStack(DrawingTarget& target, std::int16_t viewMode, const Point4& centre,
                         const SlewRingSizes& sizes);

// The two plates of the lower works, plan only: each a rectangle fixed to the
// carrier from the slewing centre's page point and two of the four corner
// points about it (x of the first, z of the second), filled dark grey and
// edged two pixels wide. Ends at draw width 1.
Status DrawLowerWorksPlates(DrawingTarget& target, const WindowValues& w, bool printLike,
                            const Matrix4& carrier, const PageOrigin& origin, const Point4& centre,
                            const std::array<Point4, 4>& corners);

// A level cylinder about its centre for the CAD document, its axis turned to
// the plan angle (degrees: the sine moves x, the cosine z), in a block of its
// own. Nothing without a radius and a length.
Status AddLevelCylinder(DrawingTarget& target, const Point4& centre, double halfLength,
                        double radius, Rgb colour, float angle);

} // namespace veltrano
