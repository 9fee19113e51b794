// newvane: installs the data packages the lift planner downloaded and
// verified, once they pass the same checks again.
#include "app/ui/program_setup.h"
#include "app/ui/qt_start_messages.h"
#include "platform/display_reach.h"
#include "runner/newvane_switches.h"
#include "runner/ui/frmNewvanes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const veltrano::NewvaneStart start = veltrano::CheckNewvaneStart(
        args, veltrano::DisplayNamed(Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("QT_QPA_PLATFORM"),
                                     args));
    if (start.endNow) {
        std::fputs(start.text.c_str(), start.toErrorOutput ? stderr : stdout);
        return start.exitCode;
    }
    // A display that does not answer: nothing is shown, so nothing is
    // installed; Qt would abort with its advice to reinstall.
    const veltrano::DisplayReach reach = veltrano::ReachDisplay(
        veltrano::DisplayCandidates(veltrano::DisplayEnvironmentFromProcess(), args),
        veltrano::SystemDisplayProbes());
    if (!reach.reachable) {
        std::fputs(veltrano::UnreachableDisplayLine("newvane", reach).c_str(), stderr);
        std::fputs("newvane: the update window cannot be shown; nothing was installed.\n", stderr);
        return 1;
    }
    veltrano::HoldQtStartMessages("newvane", reach);
    QApplication qapp(argc, argv);
    veltrano::ReleaseQtStartMessages();
    QApplication::setApplicationName("Newvane");
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    veltrano::frmNewvanes window;
    window.Form_Load();
    window.show();
    return window.exec() == QDialog::Accepted ? 0 : 1;
}
