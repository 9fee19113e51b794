#pragma once
// The registry keys below which the preferences are stored.

namespace veltrano {

inline constexpr const char* kDefaultsKey = "Software\\Veltrano\\Defaults";
inline constexpr const char* kDimensionsKey = "Software\\Veltrano\\Dimensions";
inline constexpr const char* kQuickButtonKey = "Software\\Veltrano\\QuickButton";

} // namespace veltrano
