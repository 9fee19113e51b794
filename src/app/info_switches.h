#pragma once
// The switches a user types to learn about the program: --help and --version
// print their text and end the program before any window (or display) is
// needed; a switch the program does not know ends it with a message and
// status 2. Everything else — a job site, project or job specification to
// open, "/pt printer**file", Qt's own options — is left for start-up.
#include <string>
#include <vector>

namespace veltrano {

struct InfoSwitchOutcome {
    bool endNow = false; // print `text` and end with `exitCode`
    int exitCode = 0;
    bool toErrorOutput = false;
    std::string text;
};

InfoSwitchOutcome CheckInfoSwitches(const std::vector<std::string>& args);

// "Veltrano4 4.4.2" (the build's version) and the lines under it, as
// --version prints them.
std::string VersionBanner();

} // namespace veltrano
