#pragma once
// Numbers in crane data texts (configuration codes) are written with "." or
// "," as the decimal mark, whatever the user's locale says.
#include <optional>
#include <string_view>

namespace veltrano {

// The number the text spells with "." or "," as decimal mark; one trailing ","
// is ignored. Nothing when the text is no number. Never uses the locale.
std::optional<float> ReadDataNumber(std::string_view text);

} // namespace veltrano
