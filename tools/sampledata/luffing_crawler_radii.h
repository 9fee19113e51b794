#pragma once
// What the sample lattice cranes with a luffing jib share when they write
// their files: the lists of lengths and angles, the radii of the hoist
// sheaves on level ground worked out from the crane's own dimensions
// (`entry(n)`, in feet), and the rows of their main-boom and luffing-jib
// charts.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "sample_data.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace veltrano::sample {

// Radius of the hoist sheave the load hangs from, for a block hook: the
// luffing jib's second tip sheave (or the tip of the jib on the luffing
// jib's tip, `tipJib` long) turned down by the luffing-jib angle about its
// foot pin on the boom head, the boom raised about its foot pin.
template <class Entry>
double LuffingJibSheaveRadius(Entry entry, float boom, float boomAngle, float luffingJib,
                              float luffing, float tipJib) {
    constexpr double kDegree = 3.141592654 / 180.0;
    const double lo = luffing * kDegree, b = boomAngle * kDegree;
    const double x = tipJib > 0 ? luffingJib + tipJib : luffingJib + entry(98);
    const double y = tipJib > 0 ? 0.0 : entry(99);
    const double bx = boom + entry(86) + x * std::cos(lo) + y * std::sin(lo);
    const double by = -(entry(87) + entry(78)) - x * std::sin(lo) + y * std::cos(lo);
    return entry(6) + bx * std::cos(b) - by * std::sin(b);
}

// The main boom's head sheave two with the luffing jib rigged.
template <class Entry> double LuffingRigBoomHeadRadius(Entry entry, float boom, float boomAngle) {
    constexpr double kDegree = 3.141592654 / 180.0;
    const double b = boomAngle * kDegree;
    const double bx = boom + entry(74), by = entry(75) - entry(78);
    return entry(6) + bx * std::cos(b) - by * std::sin(b);
}

// The boom lengths, luffing-jib lengths, luffing-jib angles and boom angles
// of a luffing-jib crane's file.
template <std::size_t B, std::size_t L, std::size_t A, std::size_t G>
void SetLuffingCraneLists(CraneConfigFile& c, const float (&boomLengths)[B],
                          const float (&luffingJibLengths)[L], const float (&luffingJibAngles)[A],
                          const float (&boomAngles)[G]) {
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(boomLengths), std::end(boomLengths))};
    c.LuffingJibLengths = {"Luffing Jib Lengths", std::vector<float>(std::begin(luffingJibLengths),
                                                                     std::end(luffingJibLengths))};
    c.LuffingJibAngles = {"Luffing Jib Angles", std::vector<float>(std::begin(luffingJibAngles),
                                                                   std::end(luffingJibAngles))};
    c.BoomAngles = CountedBlock{"Boom Angles",
                                std::vector<float>(std::begin(boomAngles), std::end(boomAngles))};
}

// The main-boom chart's rows with the luffing jib rigged: for counterweight
// columns 1 and 2 and each boom length, every listed radius the boom head's
// sheave reaches between the lowest and the highest boom angle (entries 35
// and 34), rated by `model` and rounded down to 100 lb; a radius it cannot
// lift at is left out.
template <class Entry>
void AddLuffingRigBoomHeadRows(ChartFile& ch, Entry entry, std::span<const float> boomLengths,
                               std::span<const float> radii, const CrawlerCapacityModel& model) {
    for (int column : {1, 2})
        for (float boom : boomLengths) {
            const double rMin = LuffingRigBoomHeadRadius(entry, boom, entry(35));
            const double rMax = LuffingRigBoomHeadRadius(entry, boom, entry(34));
            for (float r : radii) {
                if (r < rMin || r > rMax) continue;
                const float cap = RoundDown(CrawlerCapacity(model, boom, r, column), 100.0f);
                if (cap > 0) ch.Rows.push_back({boom, r, 0, 0, 0, cap, static_cast<float>(column)});
            }
        }
}

// A luffing-jib chart's rows, tabulated by boom angle and luffing-jib angle
// for counterweight columns 1 to `columnCount`: the luffing jib is rated down
// to 15 deg above level, and the radius is that of the hoist sheave (see
// `LuffingJibSheaveRadius`) rounded up to the whole foot, plus a foot for the
// ball's line. `capacity(boom, luffing, radius, column)` rates a row; a row
// rated 0 is left out.
template <class Entry, class Capacity>
void AddLuffingJibRows(ChartFile& ch, Entry entry, std::span<const float> boomLengths,
                       std::span<const float> boomAngles, std::span<const float> luffingJibAngles,
                       float luffingJib, float tipJib, int columnCount, Capacity capacity) {
    for (int column = 1; column <= columnCount; ++column)
        for (float boom : boomLengths)
            for (float angle : boomAngles)
                for (float luffing : luffingJibAngles) {
                    if (angle - luffing < 15.0f) continue;
                    const double radius = std::ceil(LuffingJibSheaveRadius(
                                              entry, boom, angle, luffingJib, luffing, tipJib)) +
                                          1.0;
                    const float cap = capacity(boom, luffing, radius, column);
                    if (cap > 0)
                        ch.Rows.push_back({boom, static_cast<float>(radius), angle, luffingJib,
                                           luffing, cap, static_cast<float>(column)});
                }
}

} // namespace veltrano::sample
