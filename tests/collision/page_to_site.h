#pragma once
// A page point of the lift view brought into the site frame: the view's turn
// by the site rotation about the view origin undone, written out here apart
// from the program's own turn, for the references the drawings are held
// against.
#include "collision/clearance_kernel.h"
#include "geometry/view_state.h"

#include <cmath>

namespace veltrano::test {

inline Vec3 SiteOf(double x, double y, double z, const ViewState& v) {
    const double s = v.DrawingScale;
    const double dx = (x - v.ViewOriginX) * s, dz = (z - v.ViewOriginZ) * s;
    const double t = v.JobsiteRotation * 3.14159265358979323846 / 180.0;
    const double xs = dx * std::cos(t) + dz * std::sin(t);
    const double zs = -dx * std::sin(t) + dz * std::cos(t);
    return {xs / s + v.ViewOriginX, y, zs / s + v.ViewOriginZ};
}

} // namespace veltrano::test
