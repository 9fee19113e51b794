#pragma once
// Starting outside programs and handing addresses and files to the desktop.
// Programs are started directly with an argument list, never through a
// shell, so no text the program passes can change what is run. Tests install
// the recording port and look at what would have been started or opened.
#include "util/app_error.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class OutsidePort {
public:
    virtual ~OutsidePort() = default;
    // Starts `program` (a full path) with `args` and does not wait for it.
    virtual Status StartDetached(const std::string& program,
                                 const std::vector<std::string>& args) = 0;
    // Opens a web or mail address ("http://...", "mailto:...") with the desktop's handler;
    // fails when the desktop has none for it (no web browser set up).
    virtual Status OpenUrl(const std::string& url) = 0;
    // Opens a local file with the desktop's viewer for its type; fails when there is none.
    virtual Status OpenFile(const std::string& path) = 0;
};

// Records every request; `fail` makes each one fail as a missing handler would.
class RecordingOutsidePort : public OutsidePort {
public:
    struct Request {
        std::string kind; // "start", "url", "file"
        std::string target;
        std::vector<std::string> args;
    };
    std::vector<Request> requests;
    bool fail = false;

    Status StartDetached(const std::string& program, const std::vector<std::string>& args) override;
    Status OpenUrl(const std::string& url) override;
    Status OpenFile(const std::string& path) override;
};

// The program-wide port. Until one is installed, a recording port is used, so
// nothing outside the program is ever started by accident.
OutsidePort& outsidePort();
void setOutsidePort(std::unique_ptr<OutsidePort> port);

} // namespace veltrano
