#pragma once
// The rating of one lift against one load chart, as the capacity check does
// it: the rows of the lift's boom length, jib length and jib offset, the
// nearest tabulated radius at or beyond the load radius (or, for a chart by
// boom angle, the steepest angle not above the boom's), and one capacity
// among the rows there by the data-column rule. Reads nothing else, so the
// capacity strip and the crane search rate a lift alike.
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/config_code.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veltrano {

// The candidate rows at one radius are at most this many (columns a..g),
// the same limit as every other chart lookup's.
constexpr int kMaxCapacityCandidates = kMaxDataColumns;

// The lift to rate and the rules the crane type and codes set for it.
struct ChartLiftMatch {
    float target = 0; // boom length whose rows rate the lift; 0 none
    float jib = 0, offset = 0, boomAngle = 0, loadRadius = 0;
    bool byAngle = false;
    bool offsetRange = false; // the chart gives an offset range P..Q
    float P = 0, Q = 0;
    bool offsetWaived = false;
    bool angleFree = false;
    std::string locked = "-"; // "-" free column, "z" by column code, "a".."m" a letter
    std::int32_t columnValue = -1;
    int lockedIndex = 0;
};

// What the rows give for the lift.
struct ChartRowsRating {
    bool boomFound = false, jibFound = false, offsetFound = false, positionFound = false;
    bool angleMissing = true, accepted = false, tooMany = false;
    float minRadius = 1e30f; // of the rows the lift could use
    int count = 0;
    std::array<float, kMaxCapacityCandidates + 1> capacities{}; // 1..count
    float chosen = 0;
    bool columnChosen = false;
    int chosenRow = -1;
    int chosenPosition = 0;
    int lastCandidateRow = -1;
};

// `boomRows`, when given, lists (in file order) every row of the target boom
// length: the rows looked at; without it every row of the chart is.
ChartRowsRating RateChartRows(const ChartFile& chart, const ChartLiftMatch& m,
                              const std::vector<int>* boomRows = nullptr);

// The rules for a crane of `type` whose configuration code is `current`
// and whose chart carries `chartCode` (nothing when it has none): which
// offsets and boom angles the rows must match. The lift's own values and the
// column lock are left for the caller.
ChartLiftMatch LiftMatchRules(std::int16_t type, const ConfigurationValues& current,
                              const ConfigurationValues* chartCode);

// The chart capacity that rates a lift of boom, jib, offset and boom angle at
// `radius`, with a free column (the largest at the governing radius), before
// any rigging deduction; 0 when the chart does not rate it: no row of that
// boom, jib and offset, a radius closer in than the chart's least or beyond
// its greatest, a boom angle it lacks, or too many rows at one radius. The
// chart's code stands for the configuration's.
float GoverningChartCapacity(const ChartFile& chart, std::int16_t type,
                             const ConfigurationValues* chartCode, float boom, float jib,
                             float offset, float boomAngle, float radius);

// The same with the rules of the crane and codes worked out beforehand
// (LiftMatchRules, its column left free); `nextHigher` lets the next longer
// chart boom rate a boom the chart lacks.
float GoverningChartCapacity(const ChartFile& chart, const ChartLiftMatch& rules, bool nextHigher,
                             float boom, float jib, float offset, float boomAngle, float radius);

// The same over the listed rows of the chart alone (numbers of its rows, in
// the order they are to be read), as if they were a chart of their own.
float GoverningChartCapacity(const ChartFile& chart, std::span<const int> rows,
                             const ChartLiftMatch& rules, bool nextHigher, float boom, float jib,
                             float offset, float boomAngle, float radius);
// What a caller knows of the rows it lists: the few jib offsets, and the few
// boom angles, they hold between them (told apart by their bits).
struct ListedRowValues {
    static constexpr int kMost = 4;
    int JibOffsets = -1, BoomAngles = -1; // how many; -1: not told (more than kMost)
    std::array<float, kMost> JibOffset{}, BoomAngle{};
};
// False when rows holding only the jib offsets and boom angles told in
// `values` cannot rate a lift of that jib offset and boom angle under
// `rules`: none of the offsets, or none of the angles, passes its test, and
// the rating is 0 whatever else the rows hold.
bool RowValuesMayRate(const ChartLiftMatch& rules, float offset, float boomAngle,
                      const ListedRowValues& values);
// The same with the chart's rows given as they are (the crane search's,
// unpacked for the chart it evaluates); a lift whose jib offset or boom angle
// matches none of the values the rows are told to hold is not rated, found
// from those values alone.
float GoverningChartCapacity(std::span<const ChartRow> chartRows, std::span<const int> rows,
                             const ChartLiftMatch& rules, bool nextHigher, float boom, float jib,
                             float offset, float boomAngle, float radius,
                             const ListedRowValues& values = {});

} // namespace veltrano
