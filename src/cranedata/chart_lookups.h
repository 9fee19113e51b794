#pragma once
// Questions about a crane's load chart for its lift: the rated capacity, the
// lowest tabulated radius, the governing row and data column, the luffing-jib
// angle range and the working area. Each takes the crane's own record (the
// parts of it, CraneFileParts) and what it reads of the data folder.
//
// A capacity is always read at the first tabulated radius not below the load
// radius (or, for a chart looked up by boom angle, at the nearest tabulated
// angle not above the boom angle), for the boom length the lift uses. A boom
// length the chart does not list is rated, when asked to, with the next
// longer boom length of the chart; never with a shorter one.
#include "cranedata/chart_file.h"
#include "cranedata/chart_orientation.h"
#include "cranedata/config_code.h"
#include "cranedata/data_messages.h"
#include "util/app_error.h"
#include "util/number_format.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CraneDataState;
struct CraneFileParts;

// Equal at display precision (EqualAtDisplayPrecision), with a cheap first
// test: values that show alike differ by less than a tenth, so most rows of
// a chart are passed over without the rounding work.
inline bool ShownAlike(float a, float b) {
    const double d = static_cast<double>(a) - static_cast<double>(b);
    return d <= 0.1 && d >= -0.1 && EqualAtDisplayPrecision(a, b);
}

// What a capacity lookup compares a chart's rows with.
struct ChartLiftQuery {
    float BoomLength = 0;
    float BoomAngle = 0;
    float LoadRadius = 0;
    float JibLength = 0; // fixed jib, or luffing jib for the luffing types
    float JibOffset = 0; // fixed-jib offset, or luffing-jib angle
    bool LuffingType = false;
    bool UseNextHigherBoomLength = false;
    std::int16_t U = 0, X = 0, l = 0; // of the current configuration
    float OffsetWaiver = 0;           // Q of the chart when it waives the offset match
    // "-" free, "a".."m" a locked column, "z" the rows of DataColumnValue.
    std::string LockedDataColumn = "-";
    std::int32_t DataColumnValue = -1;
};

// The most capacities one chart position may list (data columns a to g). The
// capacity check, the data-column choice and the capacity lookup all refuse a
// position that lists more, so no path rates a lift from a column another
// path could not check.
inline constexpr int kMaxDataColumns = 7;

struct ChartCapacityResult {
    bool Found = false;
    bool TooManyColumns = false; // the position lists more than kMaxDataColumns
    float Capacity = 0;          // before any rigging deduction
    ChartRow Row;                // the row that gives it
};

// The capacity the chart rates for the lift: the largest capacity among the
// rows of the governing radius (the locked data column's, when one is
// locked; with "z" the smallest of the rows of DataColumnValue). Not found
// when no row qualifies or the position lists more than kMaxDataColumns.
ChartCapacityResult FindChartCapacity(const ChartFile& chart, const ChartLiftQuery& query);
// The boom length whose rows rate the lift: the lift's own when the chart
// lists it (at display precision), else the next longer one when allowed,
// else 0 (no row qualifies).
float RatedBoomLength(const ChartFile& chart, float boomLength, bool useNextHigher);

struct RiggingState;

// Capacity of the crane's lift from its CurrentChartFile, with the deduction
// of the rigging handed in (and the crane's attached jib) applied; -1 with
// the invalid-data-file message; 0 (less the deduction) when no row
// qualifies or when a configuration without a chart index (the folder's
// current one) has no chart. The chart's code is read into the folder's
// ChartParameters. Shows no message (a pedestal chart may still ask for the
// pedestal height).
Reported<float> ChartCapacityReported(const CraneFileParts& crane, CraneDataState& folder,
                                      bool deductOnly, RiggingState& rigging);
float ChartCapacity(const CraneFileParts& crane, CraneDataState& folder, bool deductOnly,
                    RiggingState& rigging); // told
// Smallest radius of the chart's rows for the boom and jib, as the crane
// data `data` of the crane rating it allows; 1000 when none matches; -1 with
// the invalid-data-file message. Shows nothing.
Reported<float> LowestChartRadiusReported(const CraneData& data, const std::string& chartFile,
                                          float boomLength, float boomAngle, float jibLength,
                                          float jibOffset);
float LowestChartRadius(const CraneData& data, const std::string& chartFile, float boomLength,
                        float boomAngle, float jibLength, float jibOffset); // told
// Chooses the crane's CapacityChartRow (and DataColumnLetter while the column
// is free) for its lift as it is posed now (the commands of
// scene/selected_chart_column.h pose it first); false when the chart is
// missing or cannot be read. A damaged chart is reported; no message is shown.
Reported<bool> ChooseDataColumnAsPosedReported(const CraneFileParts& crane);

// The working-area code of the crane data: value R when non-zero, else from
// the chart's working-area text (1 over front or end, 2 over rear, 3 side, 4
// side with rear, 0 none of these).
int GetWorkingArea(const CraneData& data);
// The same from a code and a working-area text: the code's R when set, else
// 1 over the front or end, 2 over the rear, 3 the side, 4 side and rear, 0 none.
int WorkingAreaCode(const ConfigurationValues& parameters, const std::string& workingArea);
// Turns the crane's carrier and swing for the chart just loaded as
// `orientation` says; returns what reading the configuration for it
// reports, and shows nothing.
[[nodiscard]] DataReport OrientCraneForChart(const CraneFileParts& crane,
                                             ChartOrientation orientation);

} // namespace veltrano
