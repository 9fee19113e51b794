#pragma once
// A model point of the lattice set-ups from its three coordinates (w = 1),
// each coordinate rounded to float.
#include "geometry/matrix4.h"

namespace veltrano::model_point {

template <class X, class Y, class Z> Point4 P(X x, Y y, Z z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

} // namespace veltrano::model_point
