/*
 * Drives DisclaimerRepeat with a hand-moved clock to show that the reminder depends on elapsed
 * time, not on how often Tick is called.
 */
#include "app/disclaimer_repeat.h"

#include <gtest/gtest.h>

using namespace veltrano;
using namespace std::chrono;

TEST(DisclaimerRepeat, DueOnTheMinuteAfterTwelveHours) {
    steady_clock::time_point now{};
    DisclaimerRepeat repeat([&] { return now; });
    for (int minute = 1; minute <= 720; ++minute) {
        now += minutes(1);
        ASSERT_FALSE(repeat.Tick()) << minute;
    }
    EXPECT_EQ(repeat.DisclaimerTicks, 720);
    // Minute 720 is still quiet; minute 721 is the first that is due.
    now += minutes(1);
    EXPECT_TRUE(repeat.Tick());
    repeat.Restart();
    EXPECT_EQ(repeat.DisclaimerTicks, 0);
    // One call after five minutes counts 5, not 1.
    now += minutes(5);
    EXPECT_FALSE(repeat.Tick());
    EXPECT_EQ(repeat.DisclaimerTicks, 5);
}

TEST(DisclaimerRepeat, MissedTicksDoNotPostponeIt) {
    steady_clock::time_point now{};
    DisclaimerRepeat repeat([&] { return now; });
    now += hours(30); // the machine slept; one tick after waking
    EXPECT_TRUE(repeat.Tick());
}
