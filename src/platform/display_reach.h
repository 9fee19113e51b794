#pragma once
// Whether a display the program's window could open on answers, asked before
// Qt starts: Qt that cannot open one prints its own advice (to reinstall the
// application) and aborts. The displays are those Qt would try: the
// platform given with -platform or QT_QPA_PLATFORM (a list separated by
// ";"), else Wayland (when WAYLAND_DISPLAY is set or the session is a
// Wayland one) and X11. Qt still chooses among them as it always does.
#include <functional>
#include <string>
#include <vector>

namespace veltrano {

// The environment variables the choice reads, each empty when unset.
struct DisplayEnvironment {
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string waylandSocket;  // WAYLAND_SOCKET (a connection handed over)
    std::string runtimeDir;     // XDG_RUNTIME_DIR
    std::string sessionType;    // XDG_SESSION_TYPE
    std::string qtPlatform;     // QT_QPA_PLATFORM
};

DisplayEnvironment DisplayEnvironmentFromProcess();

enum class DisplayKind { X11, Wayland, Unchecked };

struct DisplayCandidate {
    DisplayKind kind = DisplayKind::Unchecked;
    std::string platform; // the Qt platform's name ("xcb", "wayland", "offscreen", ...)
    std::string address;  // X11: the display name; Wayland: the socket's path
    std::string shown;    // how the user named it ("DISPLAY=:1"), empty when unnamed
};

// The displays Qt would try, in no particular order. `args` are the
// program's arguments (Qt's -platform and -display among them).
std::vector<DisplayCandidate> DisplayCandidates(const DisplayEnvironment& env,
                                                const std::vector<std::string>& args);

// Asks whether one display answers.
struct DisplayProbes {
    std::function<bool(const std::string& name)> x11;
    std::function<bool(const std::string& socketPath)> wayland;
};

// The probes of this machine: X11 through the X library's own connection
// (as Qt's makes it, XAUTHORITY and all), Wayland by connecting to the
// compositor's socket.
DisplayProbes SystemDisplayProbes();
bool WaylandSocketAnswers(const std::string& socketPath);

struct DisplayReach {
    bool reachable = true;
    bool waylandAnswered = false;   // a Wayland compositor answered
    std::vector<std::string> tried; // the displays that did not answer, as the user named them
};

// Reachable when any candidate answers, or when one is a platform that is
// not checked (offscreen, vnc, eglfs, ...).
DisplayReach ReachDisplay(const std::vector<DisplayCandidate>& candidates,
                          const DisplayProbes& probes);

// The one line the program ends with when no display answers.
std::string UnreachableDisplayLine(const std::string& program, const DisplayReach& reach);

} // namespace veltrano
