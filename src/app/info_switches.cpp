/*
 * Decides from the command line alone whether the program ends at once with a text or goes on to
 * start. CheckInfoSwitches walks the arguments from left to right, and the first help, version or
 * unknown switch settles the outcome. FindQtOption tells it which switches belong to Qt and
 * whether a value follows them. Nothing is printed here: the caller gets the text, the exit status
 * and the choice of output.
 */
#include "app/info_switches.h"

#include "util/program_version.h"

#include "app/start_screen.h"

#include <array>
#include <string_view>

namespace veltrano {

namespace {

// Qt reads these itself (with one dash or two); those marked take a value.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
// A wrong takesValue shifts the walk in CheckInfoSwitches: true for a plain flag would swallow the
// next argument unseen, and false for an option with a value would leave that value to be judged
// as an argument of its own.
constexpr std::array<QtOption, 27> kQtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"fn", true},
    {"font", true},
    {"bg", true},
    {"fg", true},
    {"im", true},
    {"testability", false},
}};

const QtOption* FindQtOption(std::string_view arg) {
    // rfind from position 1 looks only at the first two characters, so later dashes are left
    // alone: -style and --style=my-look both give style once the part from = on is cut.
    std::string_view name = arg.substr(arg.rfind('-', 1) + 1);
    if (auto eq = name.find('='); eq != std::string_view::npos) name = name.substr(0, eq);
    for (const QtOption& o : kQtOptions)
        if (o.name == name) return &o;
    return nullptr;
}

std::string HelpText() {
    return "Usage: veltrano4 [FILE | /pt PRINTER**FILE]\n"
           "\n"
           "Veltrano4 plans crane lifts: it checks a lift against the crane's load charts,\n"
           "searches the crane data library for cranes that can make it, draws the crane\n"
           "with the job site and prints the lift plan.\n"
           "\n"
           "  FILE               a job site (.job), project (.prj) or job specification\n"
           "                     (.spc) to open at start\n"
           "  /pt PRINTER**FILE  print the job site or project FILE on PRINTER without\n"
           "                     showing a window, then end\n"
           "  -h, --help         show this text and end\n"
           "  --version          show the program's version and end\n"
           "\n"
           "Environment:\n"
           "  VELTRANO_SAMPLE_DATA   a crane data folder to offer at the first start\n"
           "  VELTRANO_PROGRAM_DIR   the folder of the program's read-only files\n"
           "  VELTRANO_USER_DIR      the folder the program writes its files in\n"
           "                         (default: $XDG_DATA_HOME/Veltrano4)\n"
           "  VELTRANO_CACHE_DIR     the folder of what the program makes again from the\n"
           "                         crane data (default: $XDG_CACHE_HOME/Veltrano4)\n"
           "\n"
           "Qt's own options (-platform, -display, -style, ...) are passed to Qt.\n";
}

} // namespace

std::string VersionBanner() {
    return "Veltrano4 " + ProgramVersionText() +
           "\n"
           "License GPL-3.0-or-later: this is free software; you may change and pass it on.\n"
           "There is no warranty, to the extent permitted by law.\n";
}

InfoSwitchOutcome CheckInfoSwitches(const std::vector<std::string>& args) {
    InfoSwitchOutcome out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "-help" || a == "-?") {
            out = {true, 0, false, HelpText()};
            return out;
        }
        if (a == "--version" || a == "-version") {
            out = {true, 0, false, VersionBanner()};
            return out;
        }
        // "/pt", file names and the words of a "/pt" line are start-up's.
        if (a.size() < 2 || a[0] != '-') continue;
        if (const QtOption* qt = FindQtOption(a)) {
            // With -platform offscreen --version, i steps over offscreen and the version switch is
            // still seen; -platform=offscreen carries its value and skips nothing. A value missing
            // at the end of the line just ends the loop.
            if (qt->takesValue && a.find('=') == std::string::npos) ++i;
            continue;
        }
        // A lone dash never gets here, being shorter than two characters, but -- has an empty
        // name, matches no entry and ends with status 2.
        out.endNow = true;
        out.exitCode = 2;
        out.toErrorOutput = true;
        out.text = "veltrano4: unknown option \"" + a +
                   "\"\nTry \"veltrano4 --help\" for the options the program takes.\n";
        return out;
    }
    return out;
}

} // namespace veltrano
