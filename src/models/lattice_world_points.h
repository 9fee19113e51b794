#pragma once
// Checking that a frame of the pose came out finite before its points are
// rated.
#include "geometry/matrix4.h"

#include <cmath>

namespace veltrano {

// Whether every element of `m` is a finite number.
inline bool AllFinite(const Matrix4& m) {
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            if (!std::isfinite(m(r, k))) return false;
    return true;
}

} // namespace veltrano
