#pragma once
// The main menu shows the disclaimer again a little over 12 hours after it
// was last answered. The minute timer only asks; the time comes from a clock,
// so a tick that was missed (a suspended machine, a busy window) does not
// push the repeat back, and tests drive the clock themselves.
#include <chrono>
#include <cstdint>
#include <functional>

namespace veltrano {

class DisclaimerRepeat {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::int16_t kTicksBeforeRepeat = 720; // minutes

    explicit DisclaimerRepeat(Clock clock = [] { return std::chrono::steady_clock::now(); });

    void SetClock(Clock clock);
    // One tick of the minute timer. DisclaimerTicks becomes the whole minutes
    // since the count started, at most 720; true on the tick that finds 720
    // minutes already counted (the 721st minute): the disclaimer is due.
    bool Tick();
    // The count starts again at 0 (after the disclaimer was answered).
    void Restart();

    std::int16_t DisclaimerTicks = 0;

private:
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace veltrano
