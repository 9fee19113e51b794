#pragma once
// The command line of the update runner (newvane). --help and --version
// print their text and end it with status 0 before any window or display is
// needed; a switch it does not know ends it with a message and status 2.
// Without a display to show its window on, any other start ends with a
// message and status 1: the runner installs only what the user sees and
// confirms.
#include <string>
#include <vector>

namespace veltrano {

struct NewvaneStart {
    bool endNow = false; // print `text` and end with `exitCode`
    int exitCode = 0;
    bool toErrorOutput = false;
    std::string text;
};

// `displayAvailable`: a display (or a Qt platform) the window can be shown
// on, as DisplayNamed tells from the environment.
NewvaneStart CheckNewvaneStart(const std::vector<std::string>& args, bool displayAvailable);

// Whether the environment names a display: DISPLAY, WAYLAND_DISPLAY or a
// Qt platform (QT_QPA_PLATFORM), each given by its value (empty: unset), or
// a "-platform" or "-display" among the arguments.
bool DisplayNamed(const std::string& display, const std::string& waylandDisplay,
                  const std::string& qtPlatform, const std::vector<std::string>& args);

std::string NewvaneHelpText();
std::string NewvaneVersionText();

} // namespace veltrano
