#pragma once
// The load chart and the outrigger-load table as the chart viewer and the
// chart printout show them: the cell texts of a row, the lettered chart
// values that shape them, the headings, and the table of the current
// configuration.
#include "charts/outrigger_loads.h"
#include "cranedata/chart_file.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace veltrano {

// The values of a chart's own configuration code that the table shows: A a
// second boom length, J a second jib length, P..Q a jib-offset range, V the
// kind of the data column (1 a weight, 2 a luffing-jib angle, else a note).
struct ChartTableValues {
    float A = 0, J = 0, P = 0, Q = 0;
    std::int16_t V = 0;
};

// Parses the chart's code into the folder's ChartParameters (the record the
// capacity check and the chart matching share) and takes the table's values
// from it. A chart without a code leaves the record as it was: A, J, P and Q
// count as 0 and V is the record's.
ChartTableValues ChartTableValuesOf(const ChartFile& chart, CraneDataState& folder);

using TableCells = std::array<std::string, 7>;

// The seven cells of a chart row in the units of the preferences.
TableCells ChartRowCells(const ChartRow& row, const ChartTableValues& values,
                         const PreferencesState& units);
// The seven cells of an outrigger-load row in the units of the preferences.
TableCells OutriggerRowCells(const OutriggerRow& row, const PreferencesState& units);

// The number each of those cells sorts by (feet, pounds, degrees), whatever
// the units and the language show; nothing for a cell without one ("*",
// empty).
using TableValues = std::array<std::optional<double>, 7>;
TableValues ChartRowValues(const ChartRow& row, const ChartTableValues& values);
TableValues OutriggerRowValues(const OutriggerRow& row);

// The top visible row that brings a highlighted row (0-based) of a table of
// n rows into view with some rows around it.
int TopRowForHighlight(int row, int n);

// The outrigger-load table of the crane's configuration (chart, boom, jib
// and angle as the outrigger loads take them): its bare name, and its path
// when it exists.
struct CurrentOutriggerTable {
    std::string Name;
    std::string Path; // empty when there is none
};
CurrentOutriggerTable FindCurrentOutriggerTable(const Crane& crane,
                                                const PadLoadSettings& settings);

// The crane type of the configuration a chart names; 0 when it cannot be read.
std::int16_t ChartCraneType(const ChartFile& chart);

} // namespace veltrano
