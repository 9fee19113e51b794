#pragma once
// The dimension vector of a typical lattice-boom crawler crane of type 126
// (about 250 t class), used by the sample crane data and the tests. Feet,
// element 0 holding the count.
#include <vector>

namespace veltrano {

std::vector<float> SampleDimensions126();

} // namespace veltrano
