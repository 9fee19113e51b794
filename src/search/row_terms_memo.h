#pragma once
// The row terms of a chart's poses (RowPoseTerms) kept with the packed chart
// from one search to the next: for each pass over the chart (the chart's
// values the poses read and the pass's jib offset), the terms of every row
// that was posed, a bit per row telling which.
#include "cranedata/packed_chart.h"
#include "search/rejection_tests.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrano {

// What the row terms of a pass depend on besides the row: the chart's pose
// values but the heel height (the boom foot's height moves no angle), and
// the jib offset the pass gives every row (0: the rows' own).
using RowTermsKey = std::array<std::uint32_t, 29>;
RowTermsKey RowTermsKeyOf(const ChartPoseValues& chart, float steppedJibOffset);

struct RowTermsPass {
    RowTermsKey Key{};
    std::vector<std::uint64_t> Held;   // a bit per row: it has terms
    std::vector<std::uint32_t> Before; // terms before each word of Held
    std::vector<RowPoseTerms> Terms;   // in row order
    // The terms of row `row`, or null.
    const RowPoseTerms* Find(std::size_t row) const {
        const std::size_t w = row >> 6;
        if (w >= Held.size()) return nullptr;
        const std::uint64_t bit = std::uint64_t{1} << (row & 63);
        if (!(Held[w] & bit)) return nullptr;
        return &Terms[Before[w] + static_cast<std::size_t>(std::popcount(Held[w] & (bit - 1)))];
    }
};

struct RowTermsMemo {
    std::vector<RowTermsPass> Passes;
    const RowTermsPass* Find(const RowTermsKey& key) const;
};

// The terms one evaluation of a chart adds, pass by pass, rows in order.
struct RowTermsRecord {
    struct Row {
        std::uint32_t At; // the row's place in the chart
        RowPoseTerms Terms;
    };
    std::vector<Row> Rows;
};

// The memo with the pass of `key` holding its terms and the recorded rows'
// (a pass beyond the passes a chart keeps is not kept: its rows are worked
// out each time).
std::shared_ptr<const RowTermsMemo> WithRecordedRows(const RowTermsMemo* memo,
                                                     const RowTermsKey& key, std::size_t rows,
                                                     const RowTermsRecord& record);

// The passes a chart keeps the terms of (a range of jib offsets gives a pass
// to each step).
constexpr std::size_t kKeptRowTermPasses = 8;

} // namespace veltrano
