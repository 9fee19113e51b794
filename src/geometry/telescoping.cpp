#include "geometry/telescoping.h"

#include <algorithm>
#include <cmath>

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

// The extensions after `passes` whole passes of the trimming below, each
// taking one foot off every section that is out.
std::array<float, 6> AfterPasses(const std::array<float, 6>& c, int n, int passes) {
    std::array<float, 6> after = c;
    for (int k = 0; k < n; ++k) {
        float& v = after[static_cast<std::size_t>(k)];
        if (v > 0.0f) v = v - static_cast<float>(passes);
    }
    return after;
}

// How many whole passes of the trimming can be taken at once: passes after
// which every section that was out is still out by a foot or more (so each
// pass trims the same sections, and below 2^24 feet each foot comes off
// exactly, as one subtraction of them all does) and the sections still do
// not fit. The sum only falls from step to step, so when they do not fit
// after the last of those passes they fitted at no step before it.
int WholePassesToSkip(const std::array<float, 6>& c, int n, double room) {
    int out = 0;
    float least = 0.0f;
    for (int k = 0; k < n; ++k) {
        const float v = c[static_cast<std::size_t>(k)];
        if (!(v > 0.0f)) continue;
        if (!(v < 16777216.0f)) return 0;
        least = out == 0 ? v : std::min(least, v);
        ++out;
    }
    if (out == 0) return 0;
    const double excess = ExtendedSum(c, n) - room;
    if (!(excess > 0.0)) return 0;
    const double limit = std::floor(static_cast<double>(least)) - 1.0;
    int passes = static_cast<int>(std::max(0.0, std::min(std::floor(excess / out), limit)));
    while (passes > 0 && room > ExtendedSum(AfterPasses(c, n, passes), n))
        --passes;
    return passes;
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
        c = AfterPasses(c, n, WholePassesToSkip(c, n, room));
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
