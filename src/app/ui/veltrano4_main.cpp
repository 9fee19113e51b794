// veltrano4: the lift planner.
#include "app/command_line.h"
#include "app/startup.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/program_setup.h"
#include "app/ui/qt_startup_host.h"
#include "app/ui/screen_fit.h"
#include "app/ui/unattended_run.h"
#include "app/unattended_dialogs.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char** argv) {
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
    veltrano::QtStartupHost host;
    int code = 0;
    if (veltrano::StartProgram(host, commandLine) == veltrano::StartOutcome::RunEventLoop)
        code = QApplication::exec();
    if (veltrano::UnattendedRun()) code = veltrano::UnattendedFinalStatus();
    // The windows go before the application object they belong to.
    veltrano::DestroyProgramWindows();
    return code;
}
