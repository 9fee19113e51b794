#pragma once
// Numbered dimension entries read by the model helpers. Entries are 1-based
// and element 0 holds the count, as in the crane's dimension vector; a read
// past the end is an error the helper reports, not a crash.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

namespace errnum {
// Classic numbers for the two ways a model computation fails.
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
} // namespace errnum

// Thrown inside a helper when an entry it needs is missing; every helper
// catches it at its own boundary and returns it as an AppError.
struct MissingDimension {
    int index;
    bool scaled;
};

// Entry k of a dimension vector (element 0 holds the count).
inline float DimensionAt(const std::vector<float>& v, int k, bool scaled) {
    if (k < 0 || static_cast<std::size_t>(k) >= v.size()) throw MissingDimension{k, scaled};
    return v[static_cast<std::size_t>(k)];
}

// The highest entry index of a dimension vector.
inline int HighestDimensionIndex(const std::vector<float>& v) {
    return v.empty() ? -1 : static_cast<int>(v.size()) - 1;
}

AppError MissingDimensionError(const MissingDimension& m, const char* routine);

// Fills `scaled` with the crane dimensions in drawing units (feet divided by
// the drawing scale). Reuses the vector's storage, so a repeated set-up of the
// same crane allocates nothing.
void ScaleDimensions(const std::vector<float>& dimensionVector, double drawingScale,
                     std::vector<float>& scaled);

} // namespace veltrano
