/*
 * One function-local slot owns the current sound port, so installing another destroys the old one
 * and ends pointers handed out earlier.
 */
#include "platform/sound_port.h"

namespace veltrano {

namespace {
std::unique_ptr<SoundPort>& installed() {
    static std::unique_ptr<SoundPort> port;
    return port;
}
} // namespace

SoundPort* soundPort() {
    return installed().get();
}

void setSoundPort(std::unique_ptr<SoundPort> port) {
    installed() = std::move(port);
}

void SystemBeep() {
    if (SoundPort* port = soundPort()) port->Beep();
}

} // namespace veltrano
