#include "charts/chart_rating.h"

#include "cranedata/crane_types.h"
#include "scene/crane_type_registry.h"
#include "util/number_format.h"

#include <limits>

namespace veltrano {

namespace {

// Equal at display precision; values stored alike need no rounding, and
// values a tenth or more apart none either (ShownAlike). Built into every
// test of a row: most rows are told apart by the first comparisons, which
// then cost no call.
[[gnu::always_inline]] inline bool SameShown(float a, float b) {
    return a == b || ShownAlike(a, b);
}

// Above b, a never shows below it (the rounding keeps the order): it is at
// most shown alike.
[[gnu::always_inline]] inline bool LessOrEqualShown(float a, float b) {
    return a <= b || ShownAlike(a, b);
}

} // namespace

namespace {

// A row of that jib offset can rate a lift of offset `offset`.
bool OffsetPassesFor(const ChartLiftMatch& m, float offset, float jibOffset) {
    // A chart made for a range of offsets rates an offset inside that
    // range only.
    if (m.offsetRange) return LessOrEqualShown(m.P, offset) && LessOrEqualShown(offset, m.Q);
    if (m.offsetWaived) return true;
    return SameShown(jibOffset, offset);
}

// A row of that boom angle can rate a lift of boom angle `angle`.
bool AnglePassesFor(const ChartLiftMatch& m, float angle, float boomAngle) {
    return m.angleFree || SameShown(boomAngle, angle);
}

// A row of that jib offset can rate the lift.
bool OffsetPasses(const ChartLiftMatch& m, float jibOffset) {
    return OffsetPassesFor(m, m.offset, jibOffset);
}

// A row of that boom angle can rate the lift.
bool AnglePasses(const ChartLiftMatch& m, float boomAngle) {
    return AnglePassesFor(m, m.boomAngle, boomAngle);
}

// One of the values (`n` of them) passes the test.
template <class Test>
bool AnyPasses(const ChartLiftMatch& m, const std::array<float, ListedRowValues::kMost>& values,
               int n, Test test) {
    for (int k = 0; k < n; ++k)
        if (test(m, values[static_cast<std::size_t>(k)])) return true;
    return false;
}

// The rows looked at: those listed (`listed` non-null, `count` of them), or
// every row of the chart.
ChartRowsRating RateRows(std::span<const ChartRow> chart, const ChartLiftMatch& m,
                         const int* listed, std::size_t count) {
    ChartRowsRating e;
    auto offsetPasses = [&](const ChartRow& r) { return OffsetPasses(m, r.JibOffset); };
    auto positionPasses = [&](const ChartRow& r) {
        if (m.byAngle)
            return LessOrEqualShown(r.BoomAngle, m.boomAngle) &&
                   LessOrEqualShown(m.offset, r.JibOffset);
        return r.Radius >= m.loadRadius;
    };
    // A row the lift can use at some position: the boom, jib, offset and
    // angle tests of the loop below.
    auto usable = [&](const ChartRow& r) {
        return m.target != 0 && SameShown(r.BoomLength, m.target) &&
               SameShown(r.JibLength, m.jib) && offsetPasses(r) && AnglePasses(m, r.BoomAngle) &&
               positionPasses(r);
    };
    // The rows to look at: the caller's list of the target boom's rows, or
    // every row of the chart.
    const std::size_t rowCount = listed ? count : chart.size();
    auto rowAt = [&](std::size_t i) { return listed ? listed[i] : static_cast<int>(i); };
    // The governing position is the nearest tabulated radius at or beyond
    // the load radius (by angle: the steepest angle not above the boom
    // angle, then the smallest offset not below the lift's), whatever the
    // order of the rows in the file: a farther radius never rates the lift.
    const ChartRow* position = nullptr;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const int k = rowAt(i);
        const ChartRow& r = chart[static_cast<std::size_t>(k)];
        if (m.target == 0 || !SameShown(r.BoomLength, m.target)) continue;
        e.boomFound = true;
        if (!SameShown(r.JibLength, m.jib)) continue;
        e.jibFound = true;
        if (!offsetPasses(r)) continue;
        e.offsetFound = true;
        const bool angleOk = AnglePasses(m, r.BoomAngle);
        if (angleOk) {
            e.angleMissing = false;
            if (r.Radius < e.minRadius) e.minRadius = r.Radius;
        }
        if (!positionPasses(r)) continue;
        e.positionFound = true;
        if (!angleOk) continue;
        e.accepted = true;
        const bool before = position && (m.byAngle ? (r.BoomAngle != position->BoomAngle
                                                          ? r.BoomAngle > position->BoomAngle
                                                          : r.JibOffset < position->JibOffset)
                                                   : r.Radius < position->Radius);
        if (!position || before) position = &r;
    }
    if (!e.accepted) return e;
    const bool freeColumn = m.locked == "-", byCode = m.locked == "z";
    for (std::size_t i = 0; i < rowCount; ++i) {
        const int k = rowAt(i);
        const ChartRow& r = chart[static_cast<std::size_t>(k)];
        const bool same =
            m.byAngle ? (r.BoomAngle == position->BoomAngle && r.JibOffset == position->JibOffset)
                      : r.Radius == position->Radius;
        if (!same || !usable(r)) continue;
        ++e.count;
        if (e.count > kMaxCapacityCandidates) {
            e.tooMany = true;
            return e;
        }
        e.capacities[e.count] = r.Capacity;
        e.lastCandidateRow = k;
        if (freeColumn) {
            // Free column: the largest capacity, the later row winning a tie.
            if (!e.columnChosen || r.Capacity >= e.chosen) {
                e.chosen = r.Capacity;
                e.chosenRow = k;
                e.chosenPosition = e.count;
                e.columnChosen = true;
            }
        } else if (byCode) {
            // Two rows with the same code at one radius: the smaller rates.
            if (r.DataColumn == static_cast<float>(m.columnValue) &&
                (!e.columnChosen || r.Capacity < e.chosen)) {
                e.chosen = r.Capacity;
                e.chosenRow = k;
                e.chosenPosition = e.count;
                e.columnChosen = true;
            }
        } else if (e.count == m.lockedIndex) {
            e.chosen = r.Capacity;
            e.chosenRow = k;
            e.chosenPosition = e.count;
            e.columnChosen = true;
        }
    }
    return e;
}

} // namespace

ChartRowsRating RateChartRows(const ChartFile& chart, const ChartLiftMatch& m,
                              const std::vector<int>* boomRows) {
    return boomRows ? RateRows(chart.Rows, m, boomRows->data(), boomRows->size())
                    : RateRows(chart.Rows, m, nullptr, 0);
}

ChartLiftMatch LiftMatchRules(std::int16_t type, const ConfigurationValues& current,
                              const ConfigurationValues* chartCode) {
    ChartLiftMatch m;
    const bool luffing = IsLuffingJibType(type);
    if (chartCode && chartCode->l != 1) {
        m.P = chartCode->P;
        m.Q = chartCode->Q;
    }
    m.byAngle = current.U == 2;
    m.offsetRange = m.Q > 0;
    m.offsetWaived = luffing && current.l != 1;
    m.angleFree = !luffing || current.X == 1 || current.U >= 1;
    return m;
}

namespace {

// RatedBoomLength over the listed rows alone.
float RatedBoomLengthOf(std::span<const ChartRow> chart, std::span<const int> rows,
                        float boomLength, bool useNextHigher) {
    float next = std::numeric_limits<float>::infinity();
    for (const int k : rows) {
        const ChartRow& r = chart[static_cast<std::size_t>(k)];
        if (ShownAlike(r.BoomLength, boomLength)) return boomLength;
        if (r.BoomLength > boomLength && r.BoomLength < next) next = r.BoomLength;
    }
    if (useNextHigher && next != std::numeric_limits<float>::infinity()) return next;
    return 0;
}

float GoverningOf(std::span<const ChartRow> chart, const int* listed, std::size_t count,
                  const ChartLiftMatch& rules, float target, float jib, float offset,
                  float boomAngle, float radius, const ListedRowValues& values) {
    ChartLiftMatch m = rules;
    m.target = target;
    m.jib = jib;
    m.offset = offset;
    m.boomAngle = boomAngle;
    m.loadRadius = radius;
    if (!RowValuesMayRate(m, offset, boomAngle, values)) return 0;
    const ChartRowsRating e = RateRows(chart, m, listed, count);
    if (e.tooMany || !e.columnChosen || !e.positionFound || e.angleMissing) return 0;
    // Closer in than the chart's least radius of these rows: not rated.
    if (!m.byAngle && GreaterAtDisplayPrecision(e.minRadius, radius)) return 0;
    return e.chosen;
}

} // namespace

bool RowValuesMayRate(const ChartLiftMatch& rules, float offset, float boomAngle,
                      const ListedRowValues& values) {
    // When none of the offsets, or none of the angles, the rows hold passes
    // its test, no row rates the lift at its angle (angleMissing), whatever
    // the rest of them hold. (The rules are read as they stand, the lift's
    // offset and angle beside them: a copy of the rules costs more than the
    // tests.)
    auto offsetPasses = [offset](const ChartLiftMatch& m, float jibOffset) {
        return OffsetPassesFor(m, offset, jibOffset);
    };
    auto anglePasses = [boomAngle](const ChartLiftMatch& m, float angle) {
        return AnglePassesFor(m, boomAngle, angle);
    };
    if (values.JibOffsets >= 0 &&
        !AnyPasses(rules, values.JibOffset, values.JibOffsets, offsetPasses))
        return false;
    return values.BoomAngles < 0 ||
           AnyPasses(rules, values.BoomAngle, values.BoomAngles, anglePasses);
}

float GoverningChartCapacity(const ChartFile& chart, const ChartLiftMatch& rules, bool nextHigher,
                             float boom, float jib, float offset, float boomAngle, float radius) {
    return GoverningOf(chart.Rows, nullptr, 0, rules, RatedBoomLength(chart, boom, nextHigher), jib,
                       offset, boomAngle, radius, {});
}

float GoverningChartCapacity(const ChartFile& chart, std::span<const int> rows,
                             const ChartLiftMatch& rules, bool nextHigher, float boom, float jib,
                             float offset, float boomAngle, float radius) {
    return GoverningChartCapacity(std::span<const ChartRow>(chart.Rows), rows, rules, nextHigher,
                                  boom, jib, offset, boomAngle, radius);
}

float GoverningChartCapacity(std::span<const ChartRow> chartRows, std::span<const int> rows,
                             const ChartLiftMatch& rules, bool nextHigher, float boom, float jib,
                             float offset, float boomAngle, float radius,
                             const ListedRowValues& values) {
    return GoverningOf(chartRows, rows.data(), rows.size(), rules,
                       RatedBoomLengthOf(chartRows, rows, boom, nextHigher), jib, offset, boomAngle,
                       radius, values);
}

float GoverningChartCapacity(const ChartFile& chart, std::int16_t type,
                             const ConfigurationValues* chartCode, float boom, float jib,
                             float offset, float boomAngle, float radius) {
    static const ConfigurationValues none{};
    return GoverningChartCapacity(chart,
                                  LiftMatchRules(type, chartCode ? *chartCode : none, chartCode),
                                  CraneTraitsOf(type).Tower, boom, jib, offset, boomAngle, radius);
}

} // namespace veltrano
