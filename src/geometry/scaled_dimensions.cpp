#include "geometry/scaled_dimensions.h"

namespace veltrano {

AppError MissingDimensionError(const MissingDimension& m, const char* routine) {
    return AppError{errnum::SubscriptOutOfRange, std::string(routine) + ": the crane has no " +
                                                     (m.scaled ? "scaled " : "") +
                                                     "dimension entry " + std::to_string(m.index)};
}

void ScaleDimensions(const std::vector<float>& dimensionVector, double drawingScale,
                     std::vector<float>& scaled) {
    scaled.resize(dimensionVector.size());
    if (dimensionVector.empty()) return;
    scaled[0] = dimensionVector[0];
    for (std::size_t k = 1; k < dimensionVector.size(); ++k)
        scaled[k] = static_cast<float>(dimensionVector[k] / drawingScale);
}

} // namespace veltrano
