/*
 * Turns load-chart rows and outrigger-load rows into display texts and sortable numbers, and finds
 * the outrigger-load table that fits a crane's current choice. ChartTableValuesOf comes first for
 * a chart, because its result shapes both the cells and the sort values of the rows. Cells follow
 * the unit preferences and sort values do not, so the cell and value functions for chart rows must
 * agree on which columns are blank.
 */
#include "charts/chart_table.h"

#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "util/number_format.h"

namespace veltrano {

namespace {

constexpr double kTonnesPerPound = 0.0004536;

std::string Length(double feet, const PreferencesState& units) {
    return FormatNumber(feet * units.LengthFactor, "##0.0#");
}

std::string Weight(double pounds, const PreferencesState& units) {
    if (units.MetricUnits == 1) return FormatNumber(pounds * kTonnesPerPound, "##0.0#");
    return FormatNumber(pounds, "###,##0");
}

} // namespace

ChartTableValues ChartTableValuesOf(const ChartFile& chart, CraneDataState& cd) {
    ChartTableValues v;
    if (chart.CodeLength > 0 && ParseConfigurationCode(chart.ConfigCode, cd.ChartParameters)) {
        const auto& p = cd.ChartParameters;
        v.A = p.A;
        v.J = p.J > 0 ? p.J : 0;
        v.P = p.P;
        v.Q = p.Q;
    }
    v.V = cd.ChartParameters.V;
    return v;
}

TableCells ChartRowCells(const ChartRow& r, const ChartTableValues& v,
                         const PreferencesState& units) {
    TableCells c;
    c[0] = Length(r.BoomLength, units);
    if (v.A != 0) c[0] += "  +  " + Length(v.A, units);
    c[1] = Length(r.Radius, units);
    c[2] = r.BoomAngle == 0 ? "*" : FormatNumber(r.BoomAngle, "##0.0#");
    if (r.JibLength == 0) {
        c[3] = '*';
        c[4] = '*';
    } else {
        c[3] = Length(r.JibLength, units);
        if (v.J > 0) c[3] += "  +  " + Length(v.J, units);
        // A positive Q replaces the row's own offset with the chart's range: P 5 and Q 30 show as
        // "5.0 - 30.0".
        c[4] = v.Q > 0 ? FormatNumber(v.P, "##0.0#") + " - " + FormatNumber(v.Q, "##0.0#")
                       : FormatNumber(r.JibOffset, "##0.0#");
    }
    c[5] = Weight(r.Capacity, units);
    // The order of the tests matters: 0 is blank whatever V is, and 1 shows as a bare "1" unless V
    // is 1 or 2. With V 0, a 2 shows as "2.0".
    if (r.DataColumn == 0)
        c[6].clear();
    else if (v.V == 1)
        c[6] = Weight(r.DataColumn, units);
    else if (v.V != 2 && r.DataColumn == 1)
        c[6] = '1';
    else
        c[6] = FormatNumber(r.DataColumn, "#0.0#");
    return c;
}

TableCells OutriggerRowCells(const OutriggerRow& r, const PreferencesState& units) {
    TableCells c;
    c[0] = Length(r.Radius, units);
    // Hook and pad loads are stored in thousands of pounds, so 12.5 becomes 12,500 before Weight
    // picks the unit.
    c[1] = Weight(r.HookLoad * 1000.0, units);
    c[2] = FormatNumber(r.Swing, "##0.0#");
    for (int k = 0; k < 4; ++k)
        c[3 + k] = Weight(r.Pads[k] * 1000.0, units);
    return c;
}

TableValues ChartRowValues(const ChartRow& r, const ChartTableValues& v) {
    TableValues out;
    out[0] = r.BoomLength;
    out[1] = r.Radius;
    if (r.BoomAngle != 0) out[2] = r.BoomAngle;
    if (r.JibLength != 0) {
        out[3] = r.JibLength;
        // A range sorts by its first number. The lengths A and J are left out, as they are the
        // same for the whole chart and cannot change the order.
        out[4] = v.Q > 0 ? v.P : r.JibOffset;
    }
    out[5] = r.Capacity;
    if (r.DataColumn != 0) out[6] = r.DataColumn;
    return out;
}

TableValues OutriggerRowValues(const OutriggerRow& r) {
    TableValues out;
    out[0] = r.Radius;
    out[1] = r.HookLoad;
    out[2] = r.Swing;
    for (int k = 0; k < 4; ++k)
        out[static_cast<std::size_t>(3 + k)] = r.Pads[static_cast<std::size_t>(k)];
    return out;
}

int TopRowForHighlight(int row, int n) {
    // The window is taken as 13 rows and the end is tested first: row 35 of 40 gives 27, so rows
    // 27 to 39 show. Row 20 gives 12, with eight rows above it.
    if (n - row <= 8) return n <= 13 ? 0 : n - 13;
    if (row <= 8) return 0;
    return row - 8;
}

CurrentOutriggerTable FindCurrentOutriggerTable(const Crane& crane,
                                                const PadLoadSettings& settings) {
    const CraneChoice& choice = crane;
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    const float jib = luffing ? choice.LuffingJibLength : choice.FixedJibLength;
    const float angle = luffing ? crane.BoomAngle : choice.FixedJibOffset;
    CurrentOutriggerTable t;
    std::string chartName = TextBefore(choice.CurrentChartFile, ".bin");
    if (chartName.empty()) chartName = choice.CurrentChartFile;
    t.Name = BuildOutriggerFileName(choice, chartName, choice.BoomLength, jib, angle);
    // The lookup takes the chart file name as stored, while the name above is built without its
    // ".bin" ending.
    t.Path = FindOutriggerFilePath(crane, choice.CurrentChartFile, choice.BoomLength, jib, angle,
                                   settings);
    return t;
}

std::int16_t ChartCraneType(const ChartFile& chart) {
    auto cfg = CachedCraneConfig(chart.ConfigFile);
    return cfg ? (*cfg)->TypeCode : 0;
}

} // namespace veltrano
