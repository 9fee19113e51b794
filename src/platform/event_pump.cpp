/*
 * Owns the one pump of the process: installing another destroys the one before, and installing
 * null removes it.
 */
#include "platform/event_pump.h"

namespace veltrano {

namespace {
std::unique_ptr<EventPumpPort>& installed() {
    static std::unique_ptr<EventPumpPort> pump;
    return pump;
}
} // namespace

void PumpWindowEvents() {
    if (installed()) installed()->PumpEvents();
}

void SetWindowEventPump(std::unique_ptr<EventPumpPort> pump) {
    installed() = std::move(pump);
}

} // namespace veltrano
