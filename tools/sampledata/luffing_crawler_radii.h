#pragma once
// What the sample lattice crawlers with a luffing jib share when they write
// their files: the lists of lengths and angles, the dimension list cut to a
// length from a numbered table, and
// the radii of the hoist sheaves on level ground worked out from the crane's
// own dimensions (`entry(n)`, in feet).
#include "cranedata/crane_config_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace veltrano::sample {

// The first `entryCount` dimension entries from a table of records with a
// number, label and value; entries not in the table are 0 ("Not used").
template <class Table>
std::vector<DimensionEntry> NumberedDimensions(const Table& table, int entryCount) {
    std::vector<DimensionEntry> v(static_cast<std::size_t>(std::max(entryCount, 0)),
                                  DimensionEntry{"Not used", 0.0f});
    for (const auto& e : table)
        if (e.number <= entryCount)
            v[static_cast<std::size_t>(e.number - 1)] = DimensionEntry{e.label, e.value};
    return v;
}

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

} // namespace veltrano::sample
