#pragma once
// Site objects as the solids the clearance kernel measures, placed exactly as
// the site drawer draws them: in drawing units of the site frame (depth
// negated), the corners taken as smallest and largest so that x1 > x2 is the
// same box, turned about the object's first corner and, for boxes,
// cylinders and surfaces, tilted about it first.
//
//   box 1           the eight corners, tilted and turned
//   cylinders 2-4   the box's end-face centres as the axis; the section is
//                   the ellipse holding every form the cylinder is drawn in
//                   (round for types 2 and 3; for type 4 half the width
//                   across and the larger of half the width and half the
//                   height upright)
//   lines 6-9       the diagonal of the corner box the type names, turned
//   wedge 30        the bottom rectangle and the high edge over x1 (flip 1:
//                   over x2), turned, not tilted
//   pyramid 31      the bottom rectangle and the apex over its middle, turned
//   surface 32      the hull of its four corners, tilted and turned
//
// Text labels, dimensions, lines 10-25 and unknown codes have no solid.
#include "collision/clearance_kernel.h"
#include "geometry/matrix4.h"
#include "site/site_objects.h"

#include <cstdint>

namespace veltrano {

struct SolidFrame {
    double DrawingScale = 1.0;
    float ViewOriginX = 0, ViewOriginY = 0, ViewOriginZ = 0;
    float ObjectMargin = 0; // feet, cylinders only
};

// NotFinite: a corner or angle is not a number, or the solid would lie out of
// range; nothing can be measured against the object.
enum class SolidBuild { Built, NoSolid, NotFinite };

// Builds the solid of `object`. `pivot` receives the first corner in drawing
// units (w = 0), the point the object turns about.
SolidBuild BuildSiteSolid(const SiteObject& object, const SolidFrame& frame, ConvexShape& solid,
                          Point4& pivot);

// A box the object's solid lies in, found without building a solid of a
// box, wedge, pyramid or surface (those are built when first measured
// against): within a hair of the exact bounds, never inside them. Cylinders
// and segments, cheap to build, are built at once into `solid`.
struct SiteSolidBounds {
    Vec3 lo, hi;
    bool solidBuilt = false; // `solid` holds the solid, lo..hi its exact bounds
};
// Built when BuildSiteSolid would build a solid, and the same NoSolid or
// NotFinite otherwise.
SolidBuild BoundSiteSolid(const SiteObject& object, const SolidFrame& frame,
                          SiteSolidBounds& bounds, ConvexShape& solid, Point4& pivot);

// Whether the object's type has a solid at all.
bool HasSiteSolid(std::int16_t typeCode);

// How far the surface the 3-D view draws of the object stands out from its
// solid, in feet: the line tube's radius for a line and for a lattice box
// (drawn as its edges and lacing, lines all), 0 for the rest.
double DrawnRadiusOfSiteObject(const SiteObject& object);

// Drawing-unit helpers shared with the colliding-object display.
Vec3 PagePoint(double x, double y, double z, const SolidFrame& f);
// Turns p about the vertical through c by `degrees` (x and z change).
Vec3 TurnAboutVertical(Vec3 p, double degrees, Vec3 c);
// Turns p in the elevation plane about c by `degrees` (x and y change).
Vec3 TurnInElevation(Vec3 p, double degrees, Vec3 c);

} // namespace veltrano
