#pragma once
// Codes of the built-in crane types that tools and fixtures build cranes of
// by name.
#include <cstdint>

namespace veltrano {

// The tower crane type.
inline constexpr std::int16_t kTowerCraneTypeCode = 300;

} // namespace veltrano
