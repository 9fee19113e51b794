#pragma once
// Upright rectangular blocks turned about the vertical (a box load, the tower
// crane's hook block, tower parts) in elevation and plan, solid, outlined or
// as a laced truss box.
#include "scene/drawing_target.h"
#include "scene/lacing.h"
#include "scene/primitives.h"

#include <cstdint>

namespace veltrano {

// What the box drawers need of the crane for the truss chord width.
struct BoxLineValues {
    std::int16_t CraneTypeCode = 0;
    float LatticeWidthEntry = 0.0f;    // scaled dimension 36
    float TelescopicWidthEntry = 0.0f; // scaled dimension 35
    float LineWidthFactor = 1.0f;
    double DrawingScale = 1.0; // feet per drawing unit
};
float LatticeBoxChordWidth(const BoxLineValues& v);

// Which vertical edge the elevation leaves out (1 to 4) for a plan angle: the
// one hidden behind the box.
int HiddenBoxEdge(float angleDegrees);

// Elevation: centre (x, y) in page units, half length, width and height in
// drawing units; centre z only feeds the lacing's panel lengths. Plan: centre
// (x, z) in page units, half length and width in feet. The lacing of a truss
// box is drawn as `lacing`'s crane draws it.
Status DrawBoxElevation(DrawingTarget& target, const BoxLineValues& v, const LacingCrane& lacing,
                        double x, double y, double halfLength, double halfWidth, double halfHeight,
                        Rgb colour, float angle, bool outlineOnly, bool lattice, double z);
Status DrawBoxPlan(DrawingTarget& target, const BoxLineValues& v, const LacingCrane& lacing,
                   double x, double z, double halfLength, double halfWidth, bool printFlag,
                   const WindowValues& w, Rgb colour, float angle, bool outlineOnly, bool lattice);

} // namespace veltrano
