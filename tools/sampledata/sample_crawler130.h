#pragma once
// The sample crawler crane with a luffing jib and an auxiliary mast (type
// 130).
#include "sample_data.h"

namespace veltrano::sample {

// A 600-ton class lattice-boom crawler crane with a luffing jib and an
// auxiliary mast (type 130): main boom 140 to 260 ft, a luffing jib of 140,
// 180 or 220 ft at 10 to 70 deg, a 40 ft fixed jib for the luffing jib's tip,
// towers of 90 to 130 ft, an auxiliary counterweight on a wheeled carrier at
// 60 ft (W); a main-boom chart lifted off the boom head (X 1), one luffing-jib
// chart per length by boom angle (75, 80, 85 deg) and luffing-jib angle, with
// the auxiliary counterweight (column 1) and without it (column 2), one with
// the carrier at 75 ft (Y) and one of the fixed jib on the 180 ft luffing jib.
// All 189 entries; `entryCount` keeps only the first entries (175: the
// extended layout without panel 4; 129 to 174: the older layout).
SampleCrane SuperliftCrawler130(int entryCount = 189);
std::vector<DimensionEntry> Crawler130Dimensions(int entryCount = 189);
// Its main-boom capacity model; column 1 with the auxiliary counterweight.
extern const CrawlerCapacityModel kSuperliftCrawler600;

} // namespace veltrano::sample
