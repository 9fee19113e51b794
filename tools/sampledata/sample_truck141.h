#pragma once
// The sample lattice truck crane with a luffing jib, a mast and a superlift
// counterweight (type 141).
#include "sample_data.h"

#include <cstdint>

namespace veltrano::sample {

// A 650-ton class lattice-boom truck crane (type 141) on a nine-axle carrier:
// main boom 140 to 260 ft, a luffing jib of 120, 160 or 200 ft at 10 to 70
// deg, a 40 ft fixed jib for the luffing jib's tip, masts (tower lengths) of
// 100 to 140 ft and a superlift counterweight on a wheeled tray at 60 ft (W).
// Charts: one luffing-jib chart per length with the superlift at W, the
// 160 ft luffing jib with the tray at Y and without the superlift, the fixed
// jib on the 160 ft luffing jib, the main boom with the luffing jib rigged
// lifted off the boom head (X 1), the main boom alone on outriggers 100 % and
// 50 % out (B to E) and on tyres; pad loads of every chart on outriggers in
// "PXJ_Outriggers". Every entry 1 to 278. `detailVariant` (entry 128): 226
// the tray on wheels, 225 hanging in slings.
SampleCrane SuperliftTruck141(std::int16_t detailVariant = 226);
std::vector<DimensionEntry> Truck141Dimensions(std::int16_t detailVariant = 226);

} // namespace veltrano::sample
