#pragma once
// Qt's own messages while the application object is made. Qt that cannot
// open the display ends with a fatal message of its own (and its advice to
// reinstall the application) and aborts; the program has asked first
// whether a display answers (platform/display_reach.h), and should Qt fail
// all the same, it ends with the program's own line and status 1 instead.
#include "platform/display_reach.h"

#include <string>

namespace veltrano {

// Holds Qt's messages from now on. `program` leads each line printed.
void HoldQtStartMessages(const std::string& program, const DisplayReach& reach);
// Prints the messages held (each led by the program's name) and puts back
// the handler there was before.
void ReleaseQtStartMessages();

// The line the program ends with when Qt could not open a display that
// answered: with a Wayland compositor answering and Qt's Wayland platform
// not installed, it names the package.
std::string QtDisplayFailureLine(const std::string& program, const DisplayReach& reach,
                                 bool waylandPlatformInstalled);
// Whether Qt's Wayland platform plugin is among its installed platforms.
bool QtWaylandPlatformInstalled();

} // namespace veltrano
