#pragma once
// Lets pending window events run while core code waits (a transfer, a logged
// step). The window side installs its pump; without one nothing runs.
#include <memory>

namespace veltrano {

class EventPumpPort {
public:
    virtual ~EventPumpPort() = default;
    // Runs the window events waiting now and returns.
    virtual void PumpEvents() = 0;
};

void PumpWindowEvents();
void SetWindowEventPump(std::unique_ptr<EventPumpPort> pump);

} // namespace veltrano
