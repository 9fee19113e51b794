#pragma once
// The start-up request the command line carries: a job site, project or job
// specification to open, or "/pt printer**file" to print a file unattended.
#include "settings/app_state.h"
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

struct CommandLineRequest : StartRequest {
    // The "/pt" request that names no job site or project: the program ends at once.
    bool EndAtOnce = false;
    // Set when a "/pt" line has no "**": no printer is named and nothing is printed.
    bool failed = false;
    AppError error;
};

CommandLineRequest ParseCommandLine(const std::string& line);

// The program's arguments joined into one command line, as the shell would
// have handed them over in one piece.
std::string JoinArguments(const std::vector<std::string>& args);

} // namespace veltrano
