// veltrano4: the lift planner.
#include "app/command_line.h"
#include "app/info_switches.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "app/ui/logo_art.h"
#include "app/ui/program_setup.h"
#include "app/ui/qt_start_messages.h"
#include "app/ui/qt_startup_host.h"
#include "app/ui/screen_fit.h"
#include "app/ui/unattended_run.h"
#include "app/unattended_dialogs.h"
#include "platform/display_reach.h"
#include "project/ui/document_watch.h"
#include "runner/newvane_switches.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display, before Qt starts.
    const veltrano::InfoSwitchOutcome info =
        veltrano::CheckInfoSwitches(std::vector<std::string>(argv + 1, argv + argc));
    if (info.endNow) {
        std::fputs(info.text.c_str(), info.toErrorOutput ? stderr : stdout);
        return info.exitCode;
    }
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (!veltrano::DisplayNamed(Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("QT_QPA_PLATFORM"),
                                given)) {
        std::fputs(
            "veltrano4: no display: set DISPLAY or WAYLAND_DISPLAY to the desktop's display, "
            "or start the program from a desktop session.\n",
            stderr);
        return 1;
    }
    // A display named but not answering ends the program here, with its own
    // line and status 1, before Qt would abort with its advice to reinstall.
    const veltrano::DisplayReach reach = veltrano::ReachDisplay(
        veltrano::DisplayCandidates(veltrano::DisplayEnvironmentFromProcess(), given),
        veltrano::SystemDisplayProbes());
    if (!reach.reachable) {
        std::fputs(veltrano::UnreachableDisplayLine("veltrano4", reach).c_str(), stderr);
        return 1;
    }
    veltrano::HoldQtStartMessages("veltrano4", reach);
    QApplication qapp(argc, argv);
    veltrano::ReleaseQtStartMessages();
    QApplication::setApplicationName("Veltrano4");
    // The desktop shows the program under its desktop entry and its logo.
    QGuiApplication::setDesktopFileName("org.veltrano.veltrano4");
    QApplication::setWindowIcon(QIcon::fromTheme("veltrano4", QIcon(veltrano::SmallLogo(128))));
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    veltrano::KeepWindowsOnScreen(qapp);
    veltrano::WatchOpenProjectAfterEvents(&qapp);

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // Qt's own options (-platform and the like) were taken out of argv above.
    const std::string commandLine = veltrano::JoinArguments(args);
    // An unattended print run answers its own messages on the error output.
    veltrano::InstallUnattendedDialogsFor(commandLine);
    int code = 0;
    {
        veltrano::QtStartupHost host;
        // A start-up that ended the program (a declined disclaimer, no data
        // folder) has nothing left to run.
        if (veltrano::StartProgram(host, commandLine) == veltrano::StartOutcome::RunEventLoop &&
            !veltrano::ProgramEnded())
            code = QApplication::exec();
    }
    if (veltrano::ProgramEnded()) code = veltrano::ProgramExitCode();
    if (veltrano::app().UnattendedRun) code = veltrano::UnattendedFinalStatus();
    // The windows and the Qt services go before the application object.
    veltrano::ShutDownQtPlatform();
    return code;
}
