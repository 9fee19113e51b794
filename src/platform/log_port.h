#pragma once
// Where the program's readers write the lines of its log (a file passed
// over, a value left out). The program installs the port that appends to the
// user's log file; tests install their own. Until one is installed the lines
// are dropped.
#include <memory>
#include <string>

namespace veltrano {

class LogPort {
public:
    virtual ~LogPort() = default;
    virtual void WriteLine(const std::string& line) = 0;
};

// The installed port, or null when none is.
LogPort* logPort();
void setLogPort(std::unique_ptr<LogPort> port);
// `line` written through the installed port; nothing without one.
void WriteLineToLog(const std::string& line);

} // namespace veltrano
