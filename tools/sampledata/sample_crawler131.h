#pragma once
// The sample crawler crane with a luffing jib, a rear frame and slew wheels
// (type 131).
#include "sample_data.h"

namespace veltrano::sample {

// A 300-ton class lattice-boom crawler crane with a luffing jib (type 131):
// main boom 120 to 200 ft, a luffing jib of 100, 140 or 180 ft at 10 to 70
// deg, a 30 ft fixed jib for the luffing jib's tip, a 48 ft rear frame and
// four slew wheels; a main-boom chart lifted off the boom head (X 1), one
// luffing-jib chart per length by boom angle (75, 80, 85 deg) and
// luffing-jib angle with two counterweight columns, and one of the fixed jib
// on the 140 ft luffing jib. All 163 entries; `entryCount` keeps only the
// first entries.
SampleCrane LuffingCrawler131(int entryCount = 163);
std::vector<DimensionEntry> Crawler131Dimensions(int entryCount = 163);
// Its main-boom capacity model; column 1 with the full counterweight.
extern const CrawlerCapacityModel kLuffingCrawler300;

} // namespace veltrano::sample
