#pragma once
// Capacity summaries (".lwc"): every radius a configuration's charts tabulate,
// with the average and the largest capacity found there over all the charts
// of its chart list. One line per radius, ascending: "radius,average,maximum"
// with CR LF, numbers with "." whatever the locale, the radius as the charts
// store it, average and maximum as whole numbers in the charts' units.
#include "cranedata/chart_file.h"
#include "cranedata/packed_chart.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrano {

struct SummaryRow {
    float Radius = 0;
    float Average = 0; // a whole number
    float Maximum = 0; // a whole number
    bool Skip = false; // set only by a smoothing of the graph
    bool operator==(const SummaryRow&) const = default;
};

// Every capacity found at exactly one radius, in reading order.
struct RadiusCapacities {
    float Radius = 0;
    std::vector<float> Capacities;
};

// Adds a chart's capacities to the entries, in the order each radius first
// appears (4-byte float equality). Rows whose radius or capacity is not a
// finite number are passed over.
void AddChartCapacities(const ChartFile& chart, std::vector<RadiusCapacities>& entries);
// The entries' places by radius (the bits of a 4-byte float, 0 and -0 alike),
// kept between the charts of one list: an open table in one block, so that a
// new radius costs no block of its own.
class RadiusIndex {
public:
    std::size_t size() const { return count_; }
    void clear();
    // The place kept for `key`, and true; or, when none is, `place` is kept
    // for it and comes back with false.
    std::pair<std::size_t, bool> Insert(std::uint32_t key, std::size_t place) {
        if (count_ >= room_) Grow();
        // Radii of few decimals differ in their high bits: a Fibonacci hash
        // brings those to the slot number.
        for (std::size_t at = (key * 0x9E3779B1u) >> shift_;; at = (at + 1) & mask_) {
            Slot& s = slots_[at];
            if (s.place == 0) {
                s.key = key;
                s.place = static_cast<std::uint32_t>(place + 1);
                ++count_;
                return {place, false};
            }
            if (s.key == key) return {s.place - 1, true};
        }
    }

private:
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t place = 0; // the place + 1; 0 an empty slot
    };
    void Grow();
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::size_t room_ = 0; // the entries the slots take: half of them
    std::size_t mask_ = 0;
    int shift_ = 32;
};
// The same with the index kept between the charts of one list.
void AddChartCapacities(const ChartFile& chart, std::vector<RadiusCapacities>& entries,
                        RadiusIndex& index);

// The same figures kept as running totals, one capacity at a time in reading
// order, so that a list's entries need no list of capacities each.
struct RadiusTotals {
    float Radius = 0;
    double Maximum = 0; // the largest capacity so far, rounded halves to even
    double Sum = 0;     // every capacity, summed in reading order
    int Positive = 0;   // capacities above 0
    void Add(float capacity);
};
void AddChartCapacities(const ChartFile& chart, std::vector<RadiusTotals>& entries,
                        RadiusIndex& index);
void AddChartCapacities(const PackedChart& chart, std::vector<RadiusTotals>& entries,
                        RadiusIndex& index);
// The same for `count` rows of seven floats each (a row's fields in order).
void AddChartCapacities(const float* rowValues, std::size_t count,
                        std::vector<RadiusTotals>& entries, RadiusIndex& index);

// The row of one entry: the largest capacity rounded to a whole number
// (halves to even), 0 when none is above 0; the average is the sum of every
// capacity over the number of capacities above 0, rounded halves away from
// zero, 0 when none is above 0.
SummaryRow SummariseRadius(const RadiusCapacities& entry);
SummaryRow SummariseTotals(const RadiusTotals& totals);

// Sorts the rows by radius, ascending.
void SortCapacitySummary(std::vector<SummaryRow>& rows);

// The rows of all entries, sorted.
std::vector<SummaryRow> SummaryRowsOf(const std::vector<RadiusCapacities>& entries);
std::vector<SummaryRow> SummaryRowsOf(const std::vector<RadiusTotals>& entries);

// The file text of a summary. Each number is written in a form that reads
// back as the very same 4-byte float: a whole number as its digits, any other
// in fixed notation with the fewest decimals that read back as it, and one too
// large or too small for that in its shortest form.
std::string WriteCapacitySummaryText(const std::vector<SummaryRow>& rows);
// One number in that form at `out`, which has room for kSummaryNumberRoom
// characters; gives the end of what was written.
inline constexpr std::size_t kSummaryNumberRoom = 32;
char* WriteSummaryNumber(char* out, float value);

// Reads a summary: values in groups of three, separated by commas or line
// ends; a plain decimal or an exponent form. The rows come back ascending by
// radius. A value that is not a number is an error naming the file; an
// incomplete last group is dropped.
Result<std::vector<SummaryRow>> ParseCapacitySummary(std::string_view text,
                                                     const std::string& fileName);

// The summary's name for a chart list's file name: the name without its
// ".lst" ending (any case) followed by ".lwc" ("CRANE.LST" gives "CRANE.lwc").
// Empty for a name that does not end in ".lst" and for the data folder's
// crane index "master.lst", which is never summarised.
std::string SummaryNameForList(std::string_view listName);

// The marker the data folder holds once every summary has been built.
inline constexpr const char* kSummaryMarkerName = "master.lwc";

} // namespace veltrano
