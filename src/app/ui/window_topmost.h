#pragma once
#include <cstdint>

class QWidget;

namespace veltrano {

// onTop exactly -1 (True) keeps the window above all others and returns 1;
// any other value releases it and returns 0.
std::int32_t SetTopMost(QWidget* window, std::int16_t onTop);

} // namespace veltrano
