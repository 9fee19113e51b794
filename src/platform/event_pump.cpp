#include "platform/event_pump.h"

namespace veltrano {

namespace {
std::function<void()>& installed() {
    static std::function<void()> pump;
    return pump;
}
} // namespace

void PumpWindowEvents() {
    if (installed()) installed()();
}

void SetWindowEventPump(std::function<void()> pump) {
    installed() = std::move(pump);
}

} // namespace veltrano
