#include "geometry/telescoping.h"

#include <algorithm>

namespace veltrano {

namespace {

// The sum of the extensions that are out; a trimmed share below 0 counts as 0,
// as it is held at 0 afterwards.
double ExtendedSum(const std::array<float, 6>& c, int n) {
    double sum = 0.0;
    for (int k = 0; k < n; ++k)
        sum += std::max(0.0f, c[static_cast<std::size_t>(k)]);
    return sum;
}

} // namespace

void TelescopeSections(float boomLength, const std::array<std::int16_t, 6>& percents,
                       int sectionCount, TelescopingState& state) {
    const int n = std::clamp(sectionCount, 0, 6);
    auto& c = state.CurrentSectionExtensions;
    const auto& full = state.SectionExtensions;
    c.fill(0.0f);
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        c[i] = static_cast<float>(static_cast<float>(percents[i]) * static_cast<double>(full[i]) /
                                  100.0);
    }
    const double room = static_cast<double>(boomLength) - state.RetractedBoomLength;
    if (!(room >= ExtendedSum(c, n))) {
        // One foot off each extended section in turn until they fit; every
        // pass takes at least one foot, so this ends once nothing is left out.
        bool fits = false;
        while (!fits) {
            bool trimmed = false;
            for (int k = 0; k < n && !fits; ++k) {
                float& v = c[static_cast<std::size_t>(k)];
                if (v > 0.0f) {
                    v = v - 1.0f;
                    trimmed = true;
                }
                fits = room > ExtendedSum(c, n);
            }
            if (!trimmed) break;
        }
    }
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (c[i] > full[i]) c[i] = full[i];
        if (c[i] < 0.0f) c[i] = 0.0f;
    }
}

} // namespace veltrano
