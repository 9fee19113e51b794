/*
 * Works out which displays Qt would try and asks each whether it answers. DisplayCandidates turns
 * a DisplayEnvironment and the program's arguments into a list; ReachDisplay puts that list
 * through the two probe functions and gathers the failures; UnreachableDisplayLine words them for
 * the user. The probes are passed in, so the decision itself touches no display and can run on
 * made-up ones. No state is kept between calls.
 */
#include "platform/display_reach.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace veltrano {

namespace {

// A variable that is unset and one set to nothing both read as empty, so callers need one test; a
// string must not be built from the null getenv returns.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Qt takes its options with one dash or two, the value as the next argument.
std::string QtOptionValue(const std::vector<std::string>& args, const std::string& name) {
    // Stopping one short keeps args[i + 1] in range: an option standing last, with no value,
    // counts as not given.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "-" + name || args[i] == "--" + name) return args[i + 1];
    return {};
}

std::vector<std::string> SplitPlatforms(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // With <= an empty list or a trailing ";" gives one more, empty name, which is dropped below;
    // the last end + 1 lies past the size and ends the loop. "wayland;xcb:a=b" gives "wayland" and
    // "xcb".
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        // "xcb:option=value": the platform's own options follow a colon.
        std::string name = list.substr(start, end - start);
        name = name.substr(0, name.find(':'));
        if (!name.empty()) out.push_back(name);
        start = end + 1;
    }
    return out;
}

DisplayCandidate X11Candidate(const std::string& platform, const std::string& name,
                              bool fromArgument) {
    DisplayCandidate c{DisplayKind::X11, platform, name, ""};
    // Without a name both address and shown stay empty: ReachDisplay then counts the candidate as
    // silent without calling the probe, and has nothing to list for the user.
    if (!name.empty()) c.shown = (fromArgument ? "-display " : "DISPLAY=") + name;
    return c;
}

DisplayCandidate WaylandCandidate(const std::string& platform, const DisplayEnvironment& env) {
    DisplayCandidate c{DisplayKind::Wayland, platform, "", ""};
    // A connection handed over by the compositor cannot be tried without
    // taking it: it is not checked.
    if (!env.waylandSocket.empty()) {
        c.kind = DisplayKind::Unchecked;
        return c;
    }
    const std::string name = env.waylandDisplay.empty() ? "wayland-0" : env.waylandDisplay;
    // With "/run/user/1000" as runtimeDir, "wayland-1" becomes "/run/user/1000/wayland-1". A
    // relative name without a runtimeDir leaves the address empty: it is never probed, but still
    // named in the message.
    if (name.front() == '/')
        c.address = name;
    else if (!env.runtimeDir.empty())
        c.address = env.runtimeDir + "/" + name;
    c.shown = env.waylandDisplay.empty() ? std::string("the Wayland display wayland-0")
                                         : "WAYLAND_DISPLAY=" + env.waylandDisplay;
    return c;
}

} // namespace

DisplayEnvironment DisplayEnvironmentFromProcess() {
    // The values go in by position and are all strings, so their order must follow the struct's
    // members; a swapped pair would still compile.
    return {Env("DISPLAY"),         Env("WAYLAND_DISPLAY"),  Env("WAYLAND_SOCKET"),
            Env("XDG_RUNTIME_DIR"), Env("XDG_SESSION_TYPE"), Env("QT_QPA_PLATFORM")};
}

std::vector<DisplayCandidate> DisplayCandidates(const DisplayEnvironment& env,
                                                const std::vector<std::string>& args) {
    std::string platforms = QtOptionValue(args, "platform");
    if (platforms.empty()) platforms = env.qtPlatform;
    const std::string displayArgument = QtOptionValue(args, "display");
    const std::string xName = displayArgument.empty() ? env.display : displayArgument;
    std::vector<DisplayCandidate> out;
    if (platforms.empty()) {
        // Qt's own choice: Wayland first on a Wayland desktop, then X11.
        if (!env.waylandDisplay.empty() || env.sessionType == "wayland")
            out.push_back(WaylandCandidate("wayland", env));
        out.push_back(X11Candidate("xcb", xName, !displayArgument.empty()));
        return out;
    }
    for (const std::string& p : SplitPlatforms(platforms)) {
        // Wayland is matched by prefix, so "wayland-egl" counts too. Any other platform becomes
        // Unchecked, which ReachDisplay takes as answering.
        if (p == "xcb")
            out.push_back(X11Candidate(p, xName, !displayArgument.empty()));
        else if (p.rfind("wayland", 0) == 0)
            out.push_back(WaylandCandidate(p, env));
        else
            out.push_back({DisplayKind::Unchecked, p, "", ""});
    }
    return out;
}

bool WaylandSocketAnswers(const std::string& socketPath) {
    sockaddr_un addr{};
    // sun_path must also hold the closing zero, which the memcpy below copies with size() + 1; a
    // path that just fills the array is therefore refused.
    if (socketPath.empty() || socketPath.size() >= sizeof addr.sun_path) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // A completed connect is the whole test: nothing is sent, and a socket file with no listener
    // behind it is refused.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return answered;
}

DisplayProbes SystemDisplayProbes() {
    DisplayProbes p;
    p.x11 = [](const std::string& name) {
        xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
        // xcb_connect hands back an object even when it fails, so the error state decides, and a
        // failed connection must be disconnected as well to free it.
        const bool answered = c && xcb_connection_has_error(c) == 0;
        if (c) xcb_disconnect(c);
        return answered;
    };
    p.wayland = WaylandSocketAnswers;
    return p;
}

DisplayReach ReachDisplay(const std::vector<DisplayCandidate>& candidates,
                          const DisplayProbes& probes) {
    DisplayReach reach;
    // The struct starts out as reachable; without this reset an empty candidate list would pass as
    // reachable.
    reach.reachable = false;
    // The loop does not stop at the first answer, so waylandAnswered and tried cover the whole
    // list; tried can hold names although reachable is true.
    for (const DisplayCandidate& c : candidates) {
        bool answered = false;
        switch (c.kind) {
        case DisplayKind::Unchecked:
            answered = true;
            break;
        case DisplayKind::X11:
            answered = !c.address.empty() && probes.x11 && probes.x11(c.address);
            break;
        case DisplayKind::Wayland:
            answered = !c.address.empty() && probes.wayland && probes.wayland(c.address);
            if (answered) reach.waylandAnswered = true;
            break;
        }
        if (answered) {
            reach.reachable = true;
        } else if (!c.shown.empty()) {
            reach.tried.push_back(c.shown);
        }
    }
    return reach;
}

std::string UnreachableDisplayLine(const std::string& program, const DisplayReach& reach) {
    std::string line = program + ": the display cannot be opened";
    const std::vector<std::string>& t = reach.tried;
    if (t.size() == 1) line += " (" + t[0] + " does not answer)";
    if (t.size() == 2) line += " (neither " + t[0] + " nor " + t[1] + " answers)";
    if (t.size() > 2) {
        line += " (none of ";
        // Three names A, B and C give "(none of A, B and C answers)".
        for (std::size_t i = 0; i < t.size(); ++i)
            line += (i == 0 ? "" : i + 1 == t.size() ? " and " : ", ") + t[i];
        line += " answers)";
    }
    return line + "; check DISPLAY or WAYLAND_DISPLAY.\n";
}

} // namespace veltrano
