#pragma once
// The lengths a tower crane's chart is listed with in the chart picker. A
// tower chart is named by its jib ("TC50 Jib 50 m - 360 Deg") and rates its
// rows by tower height, so its line carries neither length in the form the
// grid splits; the chart's own rows do.
#include "cranedata/chart_file.h"

namespace veltrano {

struct ChartLengths {
    float boom = -1.0f; // ft; below 0 when not known
    float jib = -1.0f;  // ft; below 0 when not known
};

// boom: the tower height the crane is configured with when the chart rates
// it (within 0.05 ft); jib: the chart's jib length when all its rows carry
// the same one above 0. Either stays below 0 otherwise.
ChartLengths TowerChartLengths(const ChartFile& chart, float towerHeight);

} // namespace veltrano
