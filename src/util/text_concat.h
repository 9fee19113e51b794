#pragma once
// Joining pieces of a message into one string.
#include <initializer_list>
#include <string>
#include <string_view>

namespace veltrano {

// The pieces one after the other, in one allocation. Messages are built this
// way rather than with a chain of std::string operator+, whose moves GCC 12
// reports as out-of-bounds copies once they are inlined at -O3 (GCC bug
// 105329, which a one-character literal assigned to a string meets too).
inline std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view p : pieces)
        size += p.size();
    std::string text;
    text.reserve(size);
    for (std::string_view p : pieces)
        text.append(p);
    return text;
}

} // namespace veltrano
