#include "cranedata/capacity_state.h"
#include "loads/rigging_state.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace veltrano;

namespace {

// The net capacity as the rule writes it, in singles: the share first
// (percent / 100), then the capacity less the deduction times the share.
float NetInSingles(float capacity, float deduction, float percent) {
    volatile float share = percent / 100.0f;
    volatile float net = capacity - deduction;
    volatile float product = net * share;
    return product;
}

float Rated(float capacity, float deduction, float percent) {
    RiggingState r;
    r.UseRiggingWeights = true;
    r.RiggingWeights[rigging::AttachedJibDeduction] = deduction;
    r.RiggingWeights[rigging::SafetyFactor] = percent;
    return ApplyRiggingDeduction(capacity, false, r, false);
}

// True when rated x 100 is not above (capacity - deduction) x percent; both
// sides are exact in double for whole pounds and percents.
bool NotAboveTheShare(float rated, float capacity, float deduction, float percent) {
    return static_cast<double>(rated) * 100.0 <=
           (static_cast<double>(capacity) - deduction) * percent;
}

} // namespace

TEST(RiggingDeduction, NeverAboveTheNetCapacityInSinglesNorTheAllowedShare) {
    struct Case {
        float capacity, deduction, percent;
        float want;
    };
    const Case cases[] = {
        // 20,000 lb less 1,000 lb at 85 %.
        {20000, 1000, 85, 16150},
        // Percent times capacity first, then / 100, came to 167,870.765625,
        // a step above the net capacity in singles.
        {197495, 0, 85, 167870.75f},
        {198015, 500, 85, 167887.75f},
        // In singles 90 % of 100,000 lb comes to 90,000 lb exactly.
        {100000, 0, 90, 90000},
        {12345, 0, 95, 11727.75f},
        {54321, 250, 87.5f, 47312.125f},
        // 66 % of 7,777 lb is 5,132.82 lb: in singles 5,132.8203125, above
        // it; the single below it is rated.
        {7777, 0, 66, 5132.81982421875f},
        // Without a limit or a deduction the chart's own capacity.
        {31000, 0, 100, 31000},
        {123457, 0, 100, 123457},
        // A percentage of 0 counts as 100.
        {48000, 2000, 0, 46000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.capacity << " lb less " << c.deduction << " lb at " << c.percent << " %");
        const float rated = Rated(c.capacity, c.deduction, c.percent);
        EXPECT_EQ(rated, c.want);
        const float percent = c.percent == 0 ? 100 : c.percent;
        EXPECT_LE(rated, NetInSingles(c.capacity, c.deduction, percent));
        EXPECT_TRUE(NotAboveTheShare(rated, c.capacity, c.deduction, percent));
    }
}

TEST(RiggingDeduction, EverySampleChartCapacityAtCommonLimits) {
    // The invented sample charts' capacities: the rated capacity is the
    // largest single not above either the net capacity in singles or the
    // allowed share.
    int checked = 0;
    for (const auto& crane : sample::AllSampleCranes())
        for (const auto& chart : crane.Charts)
            for (const auto& row : chart.Chart.Rows)
                for (float percent : {75.0f, 85.0f, 90.0f, 95.0f})
                    for (float deduction : {0.0f, 750.0f}) {
                        const float cap = row.Capacity;
                        if (!(cap > deduction) || cap != std::floor(cap)) continue;
                        const float rated = Rated(cap, deduction, percent);
                        const float inSingles = NetInSingles(cap, deduction, percent);
                        ASSERT_LE(rated, inSingles) << cap << " " << deduction << " " << percent;
                        ASSERT_TRUE(NotAboveTheShare(rated, cap, deduction, percent))
                            << cap << " " << deduction << " " << percent;
                        const float next =
                            std::nextafter(rated, std::numeric_limits<float>::infinity());
                        ASSERT_TRUE(next > inSingles ||
                                    !NotAboveTheShare(next, cap, deduction, percent))
                            << cap << " " << deduction << " " << percent;
                        ++checked;
                    }
    EXPECT_GT(checked, 0);
}

TEST(RiggingDeduction, DeductionOnlyAndWithoutRiggingWeights) {
    RiggingState r;
    r.RiggingWeights[rigging::AttachedJibDeduction] = 1500;
    r.RiggingWeights[rigging::SafetyFactor] = 80;
    // Not in use: the chart's capacity, less an attached jib's weight while
    // the jib is on.
    EXPECT_EQ(ApplyRiggingDeduction(20000, false, r, false), 20000);
    EXPECT_EQ(ApplyRiggingDeduction(20000, false, r, true), 18500);
    r.UseRiggingWeights = true;
    EXPECT_EQ(ApplyRiggingDeduction(20000, true, r, false), 18500);
    EXPECT_EQ(ApplyRiggingDeduction(20000, false, r, false), 14800);
}
