#pragma once
// Carrying a lattice crane's model points through its matrices to the site
// one point at a time, and checking that a frame of the pose came out finite
// before its points are rated.
#include "geometry/matrix4.h"

#include <cmath>

namespace veltrano {

// M . p, each row summed in double and stored as a float. Inlined: the
// chains make a hundred of these a pose.
[[gnu::always_inline]] inline Point4 ApplyToPoint(const Matrix4& m, const Point4& p) {
    return WideFrame(m).Apply(p);
}

// Whether every element of `m` is a finite number.
inline bool AllFinite(const Matrix4& m) {
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            if (!std::isfinite(m(r, k))) return false;
    return true;
}

} // namespace veltrano
