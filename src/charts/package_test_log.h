#pragma once
// The crane-data package test's log "PackageTest.log" in the user data
// folder: one line per verdict, never emptied by the program.
#include "util/app_error.h"

#include <string>

namespace veltrano {

// The log's path.
std::string PackageTestLogPath();
// Appends the line and a line end, creating the log when missing.
Status AppendPackageTestLog(const std::string& line);

// The line of a verdict ("PASS: ", "FAIL: ", "NOTE: ") on the step label:
// the first step of a crane (test number 0) without indent, the others
// indented by six blanks.
std::string PackageTestVerdictLine(const std::string& verdict, int testNumber,
                                   const std::string& label);

} // namespace veltrano
