#pragma once
// Plane geometry of boom and jib in the vertical plane through the boom, for
// testing a lift against charts without posing the 3-D model. Lengths are
// feet; radius is horizontal from the slewing centre.
#include "util/app_error.h"

namespace veltrano {

// Offsets of the current configuration that the geometry needs: the boom-head
// offset g and jib-foot offset e across the boom's axis, and the chart's
// adapter distance A.
struct BoomTipOffsets {
    float BoomHeadOffset = 0.0f;  // g
    float JibFootOffset = 0.0f;   // e
    float AdapterDistance = 0.0f; // A
};

// Boom angle (radians) that puts the boom tip (no jib) or the jib tip at
// radius R; jibAngle in degrees. A zero length in a divisor is an error.
Result<float> BoomAngleForRadius(float boomLength, float radius, float jibLength, float jibAngle,
                                 float heelDistance, const BoomTipOffsets& offsets);

// Jib angle relative to the boom (degrees) that puts the jib tip at radius R
// for a boom angle in degrees.
Result<float> JibAngleForRadius(float heelDistance, float boomLength, float radius, float boomAngle,
                                float jibLength, const BoomTipOffsets& offsets);

// The same for a jib that carries an extension of length K set at gamma degrees.
Result<float> JibAngleForRadiusWithOffset(float heelDistance, float boomLength, float radius,
                                          float boomAngle, float jibLength, float extensionLength,
                                          float extensionOffset, const BoomTipOffsets& offsets);

// a when a >= b, else b.
float LargerOf(float a, float b);

// Signed distance of (px, py) from the line through (x1, y1) and (x2, y2):
// positive to the right of the direction from the first point to the second.
// 9999 when the second point lies below the first, 1000 when they coincide.
float DistanceToLine(float x1, float y1, float z1, float x2, float y2, float z2, float px, float py,
                     float pz);

} // namespace veltrano
