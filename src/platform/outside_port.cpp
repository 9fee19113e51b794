/*
 * Owns the one port for requests that leave the program, and implements a port that only notes
 * them, its three methods differing in the kind they hand to Record.
 */
#include "platform/outside_port.h"

namespace veltrano {

namespace {
Status Record(RecordingOutsidePort& port, const char* kind, const std::string& target,
              const std::vector<std::string>& args) {
    // Noted before `fail` is looked at, so a refused request is listed too.
    port.requests.push_back({kind, target, args});
    if (port.fail) return AppError{errnum::FileNotFound, "Cannot open \"" + target + "\"."};
    return {};
}

std::unique_ptr<OutsidePort>& installed() {
    static std::unique_ptr<OutsidePort> port;
    return port;
}
} // namespace

Status RecordingOutsidePort::StartDetached(const std::string& program,
                                           const std::vector<std::string>& args) {
    return Record(*this, "start", program, args);
}
Status RecordingOutsidePort::OpenUrl(const std::string& url) {
    return Record(*this, "url", url, {});
}
Status RecordingOutsidePort::OpenFile(const std::string& path) {
    return Record(*this, "file", path, {});
}

OutsidePort& outsidePort() {
    // Made on demand, also after null was set, so the reference is valid until the next
    // setOutsidePort.
    if (!installed()) installed() = std::make_unique<RecordingOutsidePort>();
    return *installed();
}
void setOutsidePort(std::unique_ptr<OutsidePort> port) {
    installed() = std::move(port);
}

} // namespace veltrano
