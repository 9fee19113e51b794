#pragma once
// The load-chart file (".bin", binary, little-endian): a header naming the
// chart, its working area, its configuration file and configuration code, the
// boom heel position, and rows of rated capacities.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// One tabulated point of a chart, seven 4-byte floats in this order.
struct ChartRow {
    float BoomLength = 0; // ft
    float Radius = 0;     // ft
    float BoomAngle = 0;  // deg; 0 when the chart is not tabulated by angle
    float JibLength = 0;  // jib or luffing-jib length, ft
    float JibOffset = 0;  // jib offset or luffing-jib angle, deg
    float Capacity = 0;   // rated capacity
    float DataColumn = 0; // counterweight or boom-section code
    bool operator==(const ChartRow&) const = default;
};

struct ChartFile {
    std::string Description;
    std::string WorkingArea;
    std::string ConfigFile;
    // The stored code length: above 0 the code text follows; otherwise one
    // float (the transition value) stands in its place.
    std::int16_t CodeLength = 0;
    std::string ConfigCode;
    float TransitionValue = 0;
    float HeelDistance = 0;
    float HeelHeight = 0;
    std::vector<ChartRow> Rows;
    bool operator==(const ChartFile&) const = default;
};

// The fields before the rows.
struct ChartHeader {
    std::string Description, WorkingArea, ConfigFile;
    std::int16_t CodeLength = 0;
    std::string ConfigCode;
    float TransitionValue = 0;
};

Result<ChartFile> ParseChart(std::string_view bytes, const std::string& fileName);
// ParseChart with the rows read as `count` x 7 floats (a row's fields in
// order) into the front of `values`, grown when short and never cleared; the
// rest of the chart into `head`, whose Rows are left as they are. Gives the
// row count.
Result<std::size_t> ParseChartRowsInto(std::string_view bytes, const std::string& fileName,
                                       ChartFile& head, std::vector<float>& values);
// The same with the rows read into the front of `rows`.
Result<std::size_t> ParseChartRowsInto(std::string_view bytes, const std::string& fileName,
                                       ChartFile& head, std::vector<ChartRow>& rows);
Result<ChartHeader> ParseChartHeader(std::string_view bytes, const std::string& fileName);
// The binary form; CodeLength is taken from the code text (0 when empty, and
// then TransitionValue is written).
std::string WriteChart(const ChartFile& chart);

} // namespace veltrano
