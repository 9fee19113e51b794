// The sorting options' limits, answers and range check.
#include "search/sorting_options.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(SortingOptions, LimitsAreRaisedWhenTheDialogOpens) {
    // Both limits start too low, so each must move: 0.5 becomes 1 and 1.5 becomes 2.
    SortingValues v{1, 0.5f, 1.5f};
    RaiseSortingLimits(v);
    EXPECT_EQ(v.Min, 1.0f);
    EXPECT_EQ(v.Max, 2.0f);
}

TEST(SortingOptions, Answers) {
    struct Case {
        std::optional<std::string> answer;
        // A number under `lowest` is not refused but stored as `lowest`: "1.5" with a lowest of 2
        // gives 2 and still counts as Taken.
        float start, lowest;
        SortingEntry result;
        float value;
    };
    const Case cases[] = {
        {"0", 3, 1, SortingEntry::Taken, 1},         {"-3", 3, 1, SortingEntry::Taken, 1},
        {"1.5", 3, 2, SortingEntry::Taken, 2},       {" 4.25 ", 3, 1, SortingEntry::Taken, 4.25f},
        {std::nullopt, 3, 1, SortingEntry::Kept, 3}, {"   ", 3, 1, SortingEntry::Kept, 3},
        {"abc", 3, 1, SortingEntry::NotANumber, 3},  {"5x", 3, 1, SortingEntry::NotANumber, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or("<cancel>"));
        float v = c.start;
        EXPECT_EQ(ApplySortingEntry(c.answer, v, c.lowest), c.result);
        // Checked for refused answers too: after a cancel, blanks or "5x" the value must still be
        // the starting 3.
        EXPECT_EQ(v, c.value);
    }
}

TEST(SortingOptions, DoneTakesOnlyAMaximumAboveTheMinimum) {
    // Equal limits are refused; 5.01 over 5 is enough.
    EXPECT_FALSE(SortingRangeAccepted({1, 5, 5}));
    EXPECT_TRUE(SortingRangeAccepted({1, 5, 5.01f}));
    EXPECT_EQ(ToggledSortingOrder(ToggledSortingOrder(1)), 1);
    // An order other than the two toggled ones, here 7, falls to 1.
    EXPECT_EQ(ToggledSortingOrder(7), 1);
}

} // namespace
} // namespace veltrano
