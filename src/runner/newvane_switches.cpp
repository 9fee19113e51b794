/*
 * Decides from the arguments and the display settings whether the program may open its window or
 * has to print a text and end. main passes the answer of DisplayNamed to CheckNewvaneStart and
 * acts on the NewvaneStart it gets back. Nothing here prints or reads the environment.
 */
#include "runner/newvane_switches.h"

#include "util/program_version.h"

namespace veltrano {

std::string NewvaneHelpText() {
    return "Usage: newvane\n"
           "\n"
           "newvane installs the crane data packages that Veltrano4's update check\n"
           "downloaded and verified. It checks each package again, shows what it\n"
           "will install into the crane data folder and installs it once the user\n"
           "confirms. Veltrano4 starts it; it needs a display for its window.\n"
           "\n"
           "  -h, --help     show this text and end\n"
           "  --version      show the program's version and end\n"
           "\n"
           "Qt's own options (-platform, -display, ...) are passed to Qt.\n";
}

std::string NewvaneVersionText() {
    return "newvane (Veltrano4) " + ProgramVersionText() +
           "\n"
           "License GPL-3.0-or-later: this is free software; you may change and pass it on.\n"
           "There is no warranty, to the extent permitted by law.\n";
}

bool DisplayNamed(const std::string& display, const std::string& waylandDisplay,
                  const std::string& qtPlatform, const std::vector<std::string>& args) {
    if (!display.empty() || !waylandDisplay.empty() || !qtPlatform.empty()) return true;
    // rfind with position 0 is a test for a prefix. Just the presence of the option counts; its
    // value is not looked at.
    for (const std::string& a : args)
        if (a == "-platform" || a.rfind("-platform=", 0) == 0 || a == "-display" ||
            a.rfind("-display=", 0) == 0)
            return true;
    return false;
}

// The braces fill endNow, exitCode, toErrorOutput and text in that order.
NewvaneStart CheckNewvaneStart(const std::vector<std::string>& args, bool displayAvailable) {
    // A pass of its own, so that help and version win wherever they stand: {"--bogus", "--help"}
    // prints the help with status 0. If both are given, the first one decides.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "-help" || a == "-?")
            return {true, 0, false, NewvaneHelpText()};
        if (a == "--version" || a == "-version") return {true, 0, false, NewvaneVersionText()};
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Qt's options that take a value; the rest of Qt's are passed on.
        if (a == "-platform" || a == "-display" || a == "-style" || a == "-qwindowgeometry" ||
            a == "-qwindowtitle" || a == "-qwindowicon" || a == "-platformpluginpath" ||
            a == "-platformtheme" || a == "-stylesheet" || a == "-session") {
            // Steps over the value, or "offscreen" in {"-platform", "offscreen"} would be refused
            // as unknown. If the option comes last, the loop simply ends.
            ++i;
            continue;
        }
        if (a == "-reverse" || a == "-nograb" || a == "-dograb" || a == "-sync" ||
            a.rfind("-platform=", 0) == 0 || a.rfind("-style=", 0) == 0)
            continue;
        // Reached by plain words too, since the runner takes no file names.
        return {true, 2, true,
                "newvane: unknown option \"" + a +
                    "\"\nTry \"newvane --help\" for the options it takes.\n"};
    }
    // Asked last, so an unknown switch gives status 2 even without a display.
    if (!displayAvailable)
        return {true, 1, true,
                "newvane: no display to show the update window on (DISPLAY and WAYLAND_DISPLAY "
                "are not set).\nThe update runner installs data packages only when the user "
                "sees and confirms them: start it from Veltrano4 in a desktop session.\n"};
    // The defaults have endNow false, which lets main go on.
    return {};
}

} // namespace veltrano
