#pragma once
// What the shared model helpers read of the current crane besides the model
// state they write: its type code, its dimension vector in feet, the drawing
// scale and the page origin. Built from a crane's data and a view by
// ModelInputsOf (cranedata/current_model_inputs.h), or by a caller that poses
// a copy.
#include "geometry/matrix4.h"

#include <cstdint>
#include <vector>

namespace veltrano {

struct ModelInputs {
    std::int16_t CraneTypeCode = 0;
    const std::vector<float>* DimensionVector = nullptr; // element 0 holds the count
    double DrawingScale = 1.0 / 52.0;
    PageOrigin Origin;

    float D(int k) const;
};

} // namespace veltrano
