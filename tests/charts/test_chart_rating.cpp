// A lift rated over listed rows whose few jib offsets and boom angles the
// caller tells rates exactly as one rated row by row: whenever those values
// say that no row can rate it, the rows give 0 as well.
#include "charts/chart_rating.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

using namespace veltrano;

namespace {

// The offsets and angles the rows hold, as a caller tells them.
ListedRowValues ValuesOf(const std::vector<ChartRow>& rows) {
    ListedRowValues v;
    v.JibOffsets = v.BoomAngles = 0;
    auto add = [](std::array<float, ListedRowValues::kMost>& held, int& n, float x) {
        for (int k = 0; k < n; ++k)
            if (std::bit_cast<std::uint32_t>(held[static_cast<std::size_t>(k)]) ==
                std::bit_cast<std::uint32_t>(x))
                return;
        held[static_cast<std::size_t>(n++)] = x;
    };
    for (const ChartRow& r : rows) {
        add(v.JibOffset, v.JibOffsets, r.JibOffset);
        add(v.BoomAngle, v.BoomAngles, r.BoomAngle);
    }
    return v;
}

TEST(ChartRatingTest, RowsToldByTheirFewOffsetsAndAnglesRateAsRowByRow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One boom and jib; offsets 10 and 25 (and one not a number), angles 0
    // and 60, two radii.
    const std::vector<ChartRow> rows = {
        {120, 30, 0, 40, 10, 9000, 1},  {120, 40, 0, 40, 10, 7000, 1},
        {120, 30, 60, 40, 25, 8000, 1}, {120, 40, 60, 40, 25, 6000, 1},
        {120, 30, 0, 40, nan, 5000, 1},
    };
    std::vector<int> listed(rows.size());
    std::iota(listed.begin(), listed.end(), 0);
    const ListedRowValues told = ValuesOf(rows);
    ASSERT_EQ(told.JibOffsets, 3);
    ASSERT_EQ(told.BoomAngles, 2);

    struct Rules {
        const char* name;
        bool angleFree, offsetWaived, offsetRange;
    };
    const Rules rulesCases[] = {
        {"offset and angle matched", false, false, false},
        {"angle free", true, false, false},
        {"offset waived", false, true, false},
        {"offset range 5 to 20", true, false, true},
    };
    struct Lift {
        float offset, angle, radius;
    };
    const Lift lifts[] = {
        {10, 0, 30},   {10.04f, 0, 28}, {25, 60, 35},    {25, 59.96f, 30},
        {17, 0, 30},   {10, 45, 30},    {25, 0, 40},     {nan, 0, 30},
        {10, nan, 30}, {0, 0, 30},      {10, 0.04f, 41},
    };
    int rated = 0, refused = 0; // neither side of the test goes unseen
    for (const Rules& rc : rulesCases) {
        ChartLiftMatch rules;
        rules.angleFree = rc.angleFree;
        rules.offsetWaived = rc.offsetWaived;
        rules.offsetRange = rc.offsetRange;
        if (rc.offsetRange) {
            rules.P = 5;
            rules.Q = 20;
        }
        for (const Lift& l : lifts) {
            SCOPED_TRACE(::testing::Message() << rc.name << ", offset " << l.offset << ", angle "
                                              << l.angle << ", radius " << l.radius);
            const float byRow = GoverningChartCapacity(rows, listed, rules, false, 120, 40,
                                                       l.offset, l.angle, l.radius);
            const float byValues = GoverningChartCapacity(rows, listed, rules, false, 120, 40,
                                                          l.offset, l.angle, l.radius, told);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(byValues), std::bit_cast<std::uint32_t>(byRow));
            if (byRow > 0) ++rated;
            if (!RowValuesMayRate(rules, l.offset, l.angle, told)) {
                ++refused;
                EXPECT_EQ(byRow, 0.0f);
            }
        }
    }
    EXPECT_GT(rated, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
