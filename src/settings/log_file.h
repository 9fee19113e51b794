#pragma once
// Plain-text diagnostic logs in the user data folder. Each line is written by
// opening the file, appending and closing it, so a log is complete up to the
// last line even when the program stops right after.
#include "platform/log_port.h"

#include <string>

namespace veltrano {

// Makes `name` the current log. Unless `append` is set the file is started
// afresh with the header "Error Log Started...." and an empty line.
void OpenLogFile(const std::string& name, bool append);
// Appends one line to the current log; does nothing before any OpenLogFile.
void WriteLogLine(const std::string& text);

// The log port (platform/log_port.h) that writes each line into the current
// log (WriteLogLine), installed as the program starts.
class LogFilePort final : public LogPort {
public:
    void WriteLine(const std::string& line) override { WriteLogLine(line); }
};

} // namespace veltrano
