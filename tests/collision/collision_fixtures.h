#pragma once
// Small site objects for the clearance tests.
#include "site/site_objects.h"

namespace veltrano::test {

// A box between two corners (feet).
inline SiteObject BoxObject(float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1;
    o.Y1 = y1;
    o.Z1 = z1;
    o.X2 = x2;
    o.Y2 = y2;
    o.Z2 = z2;
    return o;
}

} // namespace veltrano::test
