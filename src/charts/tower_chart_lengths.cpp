/*
 * Gathers a tower chart's rated tower height and shared jib length in one pass over its rows.
 */
#include "charts/tower_chart_lengths.h"

#include <cmath>

namespace veltrano {

ChartLengths TowerChartLengths(const ChartFile& chart, float towerHeight) {
    constexpr float kSame = 0.05f;
    ChartLengths out;
    bool oneJib = !chart.Rows.empty();
    for (const ChartRow& r : chart.Rows) {
        if (towerHeight > 0 && std::abs(r.BoomLength - towerHeight) < kSame) out.boom = towerHeight;
        // The negated test also catches a NaN jib length, which "<= 0" would let through.
        if (!(r.JibLength > 0) || std::abs(r.JibLength - chart.Rows.front().JibLength) >= kSame)
            oneJib = false;
    }
    if (oneJib) out.jib = chart.Rows.front().JibLength;
    return out;
}

} // namespace veltrano
