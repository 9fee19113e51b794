#pragma once
// A site cylinder (types 2, 3, 4) painted as a solid on a flat target: the
// far end's ellipse, the side face, the two silhouette lines and the near
// end's ellipse over them. The caller has worked out the rim points and the
// ellipse for the present view; the 3-D view draws cylinders its own way.
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <cstdint>

namespace veltrano {

struct CylinderPoint {
    float x = 0, y = 0; // drawing units
};

struct CylinderShape {
    // The two rim points of end A and of end B; an end's centre is the
    // middle of its two points.
    CylinderPoint A1, A2, B1, B2;
    // Half axes of the end ellipse before it is turned, drawing units.
    float rx = 0, ry = 0;
    float turn = 0;        // turn of the end ellipse, degrees
    float objectAngle = 0; // the object's Angle
    float objectTilt = 0;  // the object's Tilt
    float tiltOffset = 0;  // added to the tilt
};

// How it is painted, and the view it is seen in.
struct CylinderPaint {
    WindowValues window;           // the target's window, as the fills take it
    bool windowRelative = false;   // handed to the fills unchanged
    Rgb fill = 0;                  // fill colour of the ends and the side
    std::int16_t outlineWidth = 0; // pixels; drawn at least 1 wide
    bool transparent = false;      // the object's TransparentElevation
    Rgb outlineColour = 0;         // 0 black
    std::int16_t viewMode = kElevationView;
    float jobsiteRotation = 0;
};

// True when end B is the far end in the view: in elevation when the turned
// direction of the object lies within 0 .. 180 degrees, in plan when the
// cylinder does not tilt up.
bool CylinderEndBIsFar(const CylinderShape& shape, std::int16_t viewMode, float jobsiteRotation);

void DrawCylinderShape(DrawingTarget* target, const CylinderShape& shape,
                       const CylinderPaint& paint);

} // namespace veltrano
