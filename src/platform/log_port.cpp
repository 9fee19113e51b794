/*
 * Owns the process's one log port; the pointer logPort lends is good only until setLogPort
 * replaces or clears the port.
 */
#include "platform/log_port.h"

namespace veltrano {

namespace {
std::unique_ptr<LogPort>& installed() {
    static std::unique_ptr<LogPort> port;
    return port;
}
} // namespace

LogPort* logPort() {
    return installed().get();
}

void setLogPort(std::unique_ptr<LogPort> port) {
    installed() = std::move(port);
}

void WriteLineToLog(const std::string& line) {
    if (LogPort* port = logPort()) port->WriteLine(line);
}

} // namespace veltrano
