#pragma once
// UTF-8 <-> UTF-32 for code that counts characters rather than bytes.
#include <string>
#include <string_view>

namespace veltrano {

// Invalid sequences become U+FFFD, one per bad byte.
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

} // namespace veltrano
