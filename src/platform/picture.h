#pragma once
// A decoded picture as the core holds it: its size and its pixels, row by
// row from the top, 0xAARRGGBB each. Site objects and drawers share one
// decoded picture through a PictureRef; the picture reader fills it.
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrano {

struct Picture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels; // width * height

    bool empty() const { return width <= 0 || height <= 0; }
};

// Shared and read-only; an empty reference is "no picture" (none named, or
// the named file could not be read).
using PictureRef = std::shared_ptr<const Picture>;

} // namespace veltrano
