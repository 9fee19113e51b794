#include "print/page_range.h"

#include <algorithm>

namespace veltrano {

namespace {
std::int16_t Clean(int v) {
    if (v < 1) return 0;
    return static_cast<std::int16_t>(std::min(v, 32767));
}
} // namespace

// The four numbers in their order: the one set at `place` takes the value,
// those after it are raised to it and those before it lowered to it.
void PageRange::Set(int place, int value) {
    const std::int16_t v = Clean(value);
    std::int16_t* const inOrder[] = {&min_, &from_, &to_, &max_};
    for (int k = 0; k < 4; ++k) {
        std::int16_t& n = *inOrder[k];
        n = k == place ? v : k > place ? std::max(n, v) : std::min(n, v);
    }
}

void PageRange::SetMin(int value) {
    Set(0, value);
}

void PageRange::SetFromPage(int value) {
    Set(1, value);
}

void PageRange::SetToPage(int value) {
    Set(2, value);
}

void PageRange::SetMax(int value) {
    Set(3, value);
}

void PageRange::TakeReturned(int from, int to) {
    from_ = static_cast<std::int16_t>(std::clamp(from, -32768, 32767));
    to_ = static_cast<std::int16_t>(std::clamp(to, -32768, 32767));
}

} // namespace veltrano
