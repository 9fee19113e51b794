/*
 * Wraps QCoreApplication::processEvents as an EventPumpPort, so a call to PumpEvents handles the
 * events pending at that moment.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace veltrano {

namespace {
class QtEventPump : public EventPumpPort {
public:
    void PumpEvents() override { QCoreApplication::processEvents(); }
};
} // namespace

std::unique_ptr<EventPumpPort> MakeQtEventPump() {
    return std::make_unique<QtEventPump>();
}

} // namespace veltrano
