#include "geometry/scaled_dimensions.h"

#include "geometry/wide_lanes.h"

#include <cstring>

namespace veltrano {

AppError MissingDimensionError(const MissingDimension& m, const char* routine) {
    return AppError{errnum::SubscriptOutOfRange, std::string(routine) + ": the crane has no " +
                                                     (m.scaled ? "scaled " : "") +
                                                     "dimension entry " + std::to_string(m.index)};
}

namespace {

typedef float FloatQuad __attribute__((vector_size(16)));
typedef double DoubleQuad __attribute__((vector_size(32)));

// Every entry but the count divided by the scale: one division per entry,
// four entries at a time through the divider side by side. Each lane widens
// the float exactly, divides in double and rounds to float, as the single
// entries of the tail do, so every entry is the same bit for bit.
VELTRANO_WIDE_LANES void DivideEntries(const float* feet, float* scaled, std::size_t count,
                                       double drawingScale) {
    const DoubleQuad scale = {drawingScale, drawingScale, drawingScale, drawingScale};
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        FloatQuad f;
        std::memcpy(&f, feet + k, sizeof f);
        const FloatQuad q =
            __builtin_convertvector(__builtin_convertvector(f, DoubleQuad) / scale, FloatQuad);
        std::memcpy(scaled + k, &q, sizeof q);
    }
    for (; k < count; ++k)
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
