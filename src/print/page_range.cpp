#include "print/page_range.h"

#include <algorithm>

namespace veltrano {

namespace {
std::int16_t Clean(int v) {
    if (v < 1) return 0;
    return static_cast<std::int16_t>(std::min(v, 32767));
}
} // namespace

void PageRange::SetMin(int value) {
    const std::int16_t v = Clean(value);
    min_ = v;
    from_ = std::max(from_, v);
    to_ = std::max(to_, v);
    max_ = std::max(max_, v);
}

void PageRange::SetFromPage(int value) {
    const std::int16_t v = Clean(value);
    from_ = v;
    to_ = std::max(to_, v);
    max_ = std::max(max_, v);
    min_ = std::min(min_, v);
}

void PageRange::SetToPage(int value) {
    const std::int16_t v = Clean(value);
    to_ = v;
    max_ = std::max(max_, v);
    from_ = std::min(from_, v);
    min_ = std::min(min_, v);
}

void PageRange::SetMax(int value) {
    const std::int16_t v = Clean(value);
    max_ = v;
    to_ = std::min(to_, v);
    from_ = std::min(from_, v);
    min_ = std::min(min_, v);
}

void PageRange::TakeReturned(int from, int to) {
    from_ = static_cast<std::int16_t>(std::clamp(from, -32768, 32767));
    to_ = static_cast<std::int16_t>(std::clamp(to, -32768, 32767));
}

} // namespace veltrano
