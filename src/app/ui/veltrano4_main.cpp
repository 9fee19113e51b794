// veltrano4: the lift planner.
#include "app/command_line.h"
#include "app/info_switches.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "app/ui/program_setup.h"
#include "app/ui/qt_startup_host.h"
#include "app/ui/screen_fit.h"
#include "app/ui/unattended_run.h"
#include "app/unattended_dialogs.h"

#include <cstdio>
#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help and --version answer without a display, before Qt starts.
    const veltrano::InfoSwitchOutcome info =
        veltrano::CheckInfoSwitches(std::vector<std::string>(argv + 1, argv + argc));
    if (info.endNow) {
        std::fputs(info.text.c_str(), info.toErrorOutput ? stderr : stdout);
        return info.exitCode;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Veltrano4");
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    veltrano::KeepWindowsOnScreen(qapp);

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
