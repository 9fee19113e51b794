/*
 * Tick counts whole minutes from start_, which the constructor, SetClock and Restart each take
 * from the current clock.
 */
#include "app/disclaimer_repeat.h"

namespace veltrano {

// Members initialise in declaration order, so clock_ is ready when start_ calls it.
DisclaimerRepeat::DisclaimerRepeat(Clock clock) : clock_(std::move(clock)), start_(clock_()) {}

void DisclaimerRepeat::SetClock(Clock clock) {
    clock_ = std::move(clock);
    // Times from two different clocks cannot be subtracted.
    Restart();
}

bool DisclaimerRepeat::Tick() {
    auto minutes = std::chrono::duration_cast<std::chrono::minutes>(clock_() - start_).count();
    if (minutes > kTicksBeforeRepeat) {
        DisclaimerTicks = kTicksBeforeRepeat;
        return true;
    }
    DisclaimerTicks = static_cast<std::int16_t>(minutes < 0 ? 0 : minutes);
    return false;
}

void DisclaimerRepeat::Restart() {
    start_ = clock_();
    DisclaimerTicks = 0;
}

} // namespace veltrano
