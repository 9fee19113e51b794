#pragma once
// Lets pending window events run while core code waits (a transfer, a logged
// step). The window side installs the pump; without one nothing runs.
#include <functional>

namespace veltrano {

void PumpWindowEvents();
void SetWindowEventPump(std::function<void()> pump);

} // namespace veltrano
