#pragma once
// One row of an invented outrigger pad-load table: the crane's own weight and
// the load shared by the four pads, the overturning moment (as a pad load at
// the pads' spread) shifted front to rear and side to side by the swing.
#include "charts/outrigger_loads.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

// `share`: the even share of each pad, kips; `moment`: the moment over the
// pads' spread, kips; `swing` in degrees from over the front.
inline OutriggerRow SamplePadLoadRow(float radius, float load, int swing, double share,
                                     double moment) {
    const double a = swing * 3.141592654 / 180.0;
    const double front = std::cos(a), right = std::sin(a);
    auto kips = [](double v) {
        return static_cast<float>(std::round(std::max(0.0, v) * 10.0) / 10.0);
    };
    OutriggerRow row;
    row.Radius = radius;
    row.HookLoad = load;
    row.Swing = swing;
    row.Pads = {kips(share + moment * (front - right) / 2.0),
                kips(share + moment * (front + right) / 2.0),
                kips(share + moment * (-front - right) / 2.0),
                kips(share + moment * (-front + right) / 2.0)};
    return row;
}

} // namespace veltrano::sample
