/*
 * Looks up entries in feet; a null vector reads as empty, so MissingDimension is thrown.
 */
#include "geometry/model_inputs.h"

#include "geometry/scaled_dimensions.h"
#include "geometry/view_state.h"

namespace veltrano {

float ModelInputs::D(int k) const {
    static const std::vector<float> kNone;
    return DimensionAt(DimensionVector ? *DimensionVector : kNone, k, false);
}

} // namespace veltrano
