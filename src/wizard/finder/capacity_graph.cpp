/*
 * Builds the graph's figures by formatting each one for display and reading the text back, so they
 * carry the display's units and rounding. Smoothing, when asked for, comes first, on the
 * unconverted rows. Rows must arrive in ascending radius: the running minimum, the steps and the
 * choice of load rows all rely on it.
 */
#include "wizard/finder/capacity_graph.h"

#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>

namespace veltrano {

namespace {

double ReadBack(const std::string& text) {
    return ReadLocaleNumber(text).value_or(0.0);
}

// Drops at the previous radius, then runs level to the row's own. Radii 10, 20 with values 9, 7
// give (10,9), (10,7), (20,7). `values` must be at least as long as `radii`.
void AddSteps(std::vector<GraphPoint>& line, const std::vector<float>& radii,
              const std::vector<double>& values) {
    for (std::size_t i = 0; i < radii.size(); ++i) {
        if (i > 0) line.push_back({radii[i - 1], values[i]});
        line.push_back({radii[i], values[i]});
    }
}

std::string PlainNumber(double v) {
    return FormatShortest(v);
}
std::string PlainNumber(float v) {
    return FormatShortest(v);
}

} // namespace

std::vector<SummaryRow> SmoothedGraphRows(const std::vector<SummaryRow>& rows) {
    std::vector<SummaryRow> out = rows;
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The row before is already lowered, so the cap carries on: 50, 40, 45, 42 becomes 50, 40,
        // 40, 40.
        out[i].Maximum = std::min(out[i].Maximum, out[i - 1].Maximum);
        out[i].Average = std::min(out[i].Average, out[i - 1].Average);
    }
    return out;
}

CapacityGraph BuildCapacityGraph(const std::vector<SummaryRow>& input, bool smooth,
                                 float grossLoadWeight, float minRadius, float maxRadius) {
    const std::vector<SummaryRow> rows = smooth ? SmoothedGraphRows(input) : input;
    CapacityGraph g;
    const double load = ReadBack(FormatWeightInUnits(grossLoadWeight));
    bool loadShown = false;
    for (const SummaryRow& r : rows) {
        g.GraphRadii.push_back(static_cast<float>(ReadBack(FormatScaledValue(r.Radius))));
        g.Average.push_back(ReadBack(FormatWeightInUnits(r.Average)));
        g.Maximum.push_back(ReadBack(FormatWeightInUnits(r.Maximum)));
        const bool inRange = minRadius <= r.Radius && r.Radius <= maxRadius;
        // With radii 20, 30, 40 and a range of 22 to 28, only 30 takes the load. Rows without it
        // get an empty entry, keeping Load in step with GraphRadii.
        const bool firstBeyond = r.Radius > maxRadius && !loadShown;
        if (inRange || firstBeyond) {
            g.Load.emplace_back(load);
            loadShown = true;
            g.LoadPoints.push_back({g.GraphRadii.back(), load});
        } else {
            g.Load.emplace_back(std::nullopt);
        }
    }
    AddSteps(g.AverageSteps, g.GraphRadii, g.Average);
    AddSteps(g.MaximumSteps, g.GraphRadii, g.Maximum);
    return g;
}

// `metric` picks unit names only; the figures are printed as passed, without conversion.
std::string GraphPointMessage(int series, double value, float radius, bool metric) {
    int first = 0, second = 0;
    switch (series) {
    case 1:
        first = 1491, second = 1492;
        break;
    case 2:
        first = 1493, second = 1492;
        break;
    case 3:
        first = 1494, second = 1495;
        break;
    default:
        return {};
    }
    return UIText(first) + PlainNumber(value) + " " + UIText(metric ? 169 : 168) + UIText(second) +
           PlainNumber(radius) + " " + UIText(metric ? 167 : 166) + ".";
}

} // namespace veltrano
