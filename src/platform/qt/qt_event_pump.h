#pragma once
// The window side's event pump: runs Qt's pending events.
#include "platform/event_pump.h"

#include <memory>

namespace veltrano {

std::unique_ptr<EventPumpPort> MakeQtEventPump();

} // namespace veltrano
