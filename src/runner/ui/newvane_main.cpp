// newvane: installs the data packages the lift planner downloaded and
// verified, once they pass the same checks again.
#include "app/ui/program_setup.h"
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

// A display named but not reachable (or a platform that cannot start) is a
// fatal message of Qt, which would abort the program: it ends with the
// message and status 1 instead.
void EndOnFatal(QtMsgType type, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "newvane: %s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fputs("newvane: the update window cannot be shown; nothing was installed.\n", stderr);
        std::_Exit(1);
    }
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
    QtMessageHandler previous = qInstallMessageHandler(&EndOnFatal);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName("Newvane");
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    veltrano::frmNewvanes window;
    window.Form_Load();
    window.show();
    return window.exec() == QDialog::Accepted ? 0 : 1;
}
