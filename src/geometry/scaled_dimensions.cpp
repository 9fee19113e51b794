#include "geometry/scaled_dimensions.h"

#include "geometry/wide_lanes.h"

namespace veltrano {

AppError MissingDimensionError(const MissingDimension& m, const char* routine) {
    return AppError{errnum::SubscriptOutOfRange, std::string(routine) + ": the crane has no " +
                                                     (m.scaled ? "scaled " : "") +
                                                     "dimension entry " + std::to_string(m.index)};
}

namespace {

// Every entry but the count divided by the scale: one division per entry, so
// the entries go through the divider side by side.
VELTRANO_WIDE_LANES void DivideEntries(const float* feet, float* scaled, std::size_t count,
                                       double drawingScale) {
    for (std::size_t k = 0; k < count; ++k)
        scaled[k] = static_cast<float>(feet[k] / drawingScale);
}

} // namespace

void ScaleDimensions(const std::vector<float>& dimensionVector, double drawingScale,
                     std::vector<float>& scaled) {
    scaled.resize(dimensionVector.size());
    if (dimensionVector.empty()) return;
    scaled[0] = dimensionVector[0];
    DivideEntries(dimensionVector.data() + 1, scaled.data() + 1, dimensionVector.size() - 1,
                  drawingScale);
}

} // namespace veltrano
