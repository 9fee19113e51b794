#pragma once
// The results window's capacity graph of one crane: its summary rows in
// display units, and the lines drawn through them. Each capacity is drawn as
// steps: a lift at a radius is rated by the next tabulated radius at or
// beyond it, so the line over the span up to a row's radius stands at that
// row's capacity and no point of the graph lies above what the charts give.
#include "wizard/finder/capacity_summary.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct GraphPoint {
    double X = 0, Y = 0;
    bool operator==(const GraphPoint&) const = default;
};

struct CapacityGraph {
    // One entry per row drawn, ascending radius, in display units.
    std::vector<float> GraphRadii;
    std::vector<double> Average, Maximum;
    std::vector<std::optional<double>> Load; // the load on the rows of the range
    // The lines.
    std::vector<GraphPoint> AverageSteps, MaximumSteps, LoadPoints;
};

// The smoothed rows: each capacity no more than the least one at a smaller
// radius, so the lines fall steadily and still never rise above the charts.
std::vector<SummaryRow> SmoothedGraphRows(const std::vector<SummaryRow>& rows);

// The graph of a summary. Radii compare in feet with the range; the load is
// shown at the rows inside the range, or at the first row beyond it when
// none lies inside.
CapacityGraph BuildCapacityGraph(const std::vector<SummaryRow>& rows, bool smooth,
                                 float grossLoadWeight, float minRadius, float maxRadius);

// The message of a click on a point: series 1 average, 2 maximum, 3 load,
// with the units named in metric or not; empty for any other series.
std::string GraphPointMessage(int series, double value, float radius, bool metric);

} // namespace veltrano
