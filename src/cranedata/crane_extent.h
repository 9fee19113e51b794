#pragma once
// How far the current configuration reaches on its tail side and how far its
// base reaches toward the load, working over the front, the rear or the side;
// and the test of a configuration against the job's rear obstruction.
#include <cstdint>
#include <string>

namespace veltrano {

// The six working values: tail reach R and base extent E for the modes 1 over
// the front, 2 over the rear, 3 over the side (index 0 unused). Complete is
// false when the dimension vector lacks an entry they need.
struct CraneExtents {
    float R[4] = {0, 0, 0, 0};
    float E[4] = {0, 0, 0, 0};
    bool Complete = true;
};

// The working values of the current configuration (its type, dimensions and
// configuration code).
CraneExtents ComputeExtentValues();

// Makes configFile current unless the search evaluated it last, then returns
// the value the calling context (CallerForm) asks for; in the job and results
// contexts chooses the working direction for `room` behind the crane and
// writes it to `mode` with its base extent.
float ComputeCraneExtent(std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode);

// The value when the configuration keeps clear of the rear obstruction; 0
// when its tail reaches the obstruction, -1 when it reaches into the
// clearance. A configuration whose tail reach cannot be worked out counts as
// reaching the obstruction.
float CheckRearClearance(float value, bool enabled, std::string& configFile);

} // namespace veltrano
