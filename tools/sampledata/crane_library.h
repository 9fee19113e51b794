#pragma once
// An invented crane library of any size for the search's tests and
// benchmark: configurations of both crane classes, each with about a dozen
// load charts of every kind the search evaluates (main boom, fixed jib,
// luffing jib, lift off the main boom, jib-offset ranges, fixed jib on the
// jib, pedestal and tower bases, charts without a configuration code), on
// tires, outriggers and crawlers. Written with the program's own writers.
// Every value is made up and must never be used to plan a real lift.
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>

namespace veltrano::sample {

struct LibraryShape {
    int Configurations = 50;
    int ChartsPerConfiguration = 12; // about: 10 to 14
    int MinRows = 100, MaxRows = 300;
};

// Writes the library into the folder (created when missing): the
// configuration and chart files, "config.cfg", "lattice.cfg",
// "telescop.cfg", the chart indexes, "master.lst" and a README marking the
// data as invented. The same shape and seed always give the same files.
Status GenerateCraneLibrary(const std::filesystem::path& folder, const LibraryShape& shape,
                            std::uint32_t seed);

} // namespace veltrano::sample
