#pragma once
// One row of an invented outrigger pad-load table: the crane's own weight and
// the load shared by the four pads, the overturning moment (as a pad load at
// the pads' spread) shifted front to rear and side to side by the swing.
#include "charts/outrigger_loads.h"
#include "cranedata/chart_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The distinct radii of the chart's rows at `boom`, smallest first; `jib`
// takes the jib length of those rows (0 when there are none).
inline std::vector<float> RadiiAtBoom(const ChartFile& chart, float boom, float& jib) {
    std::vector<float> radii;
    jib = 0;
    for (const ChartRow& row : chart.Rows)
        if (row.BoomLength == boom) {
            radii.push_back(row.Radius);
            jib = row.JibLength;
        }
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
    return radii;
}

} // namespace veltrano::sample
