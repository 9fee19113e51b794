/*
 * Between the hold and the release, Qt's messages collect in one process-wide record and then go
 * to stderr. A fatal message does not wait: it flushes the record, adds one line chosen from the
 * display's answer, and ends the process. The release puts back the handler that the hold saved,
 * so the hold must come first.
 */
#include "app/ui/qt_start_messages.h"

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace veltrano {

namespace {

struct StartMessages {
    std::string program;
    DisplayReach reach;
    std::vector<std::string> held;
    QtMessageHandler previous = nullptr;
};
// A Qt message handler is a plain function without user data, so Hold can reach its state only
// through a static.
StartMessages& messages() {
    static StartMessages m;
    return m;
}

void PrintHeld() {
    for (const std::string& line : messages().held)
        std::fprintf(stderr, "%s: %s\n", messages().program.c_str(), line.c_str());
    messages().held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        messages().held.push_back(text.toLocal8Bit().toStdString());
        return;
    }
    // Qt's fatal message at start is its advice to reinstall: left out.
    PrintHeld();
    const std::string line =
        QtDisplayFailureLine(messages().program, messages().reach, QtWaylandPlatformInstalled());
    std::fputs(line.c_str(), stderr);
    // Were this to return, Qt would abort; _Exit gives status 1 and runs no static destructors or
    // exit handlers.
    std::_Exit(1);
}

} // namespace

void HoldQtStartMessages(const std::string& program, const DisplayReach& reach) {
    messages().program = program;
    messages().reach = reach;
    messages().previous = qInstallMessageHandler(&Hold);
}

void ReleaseQtStartMessages() {
    qInstallMessageHandler(messages().previous);
    PrintHeld();
}

std::string QtDisplayFailureLine(const std::string& program, const DisplayReach& reach,
                                 bool waylandPlatformInstalled) {
    if (reach.waylandAnswered && !waylandPlatformInstalled)
        return program +
               ": the Wayland display answers, but Qt's Wayland platform is not installed; "
               "install the package qt6-wayland, or set DISPLAY to an X display.\n";
    return program + ": the display cannot be opened; check DISPLAY or WAYLAND_DISPLAY.\n";
}

bool QtWaylandPlatformInstalled() {
    // A QT_PLUGIN_PATH of "/a:/b" adds "/a/platforms" and "/b/platforms", while the platform
    // variable is searched as it stands. A folder that does not exist lists no files, so it counts
    // as no match.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty()) folders.prepend(extra);
    for (const QString& f : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        folders.append(f + "/platforms");
    for (const QString& f : folders)
        if (!QDir(f).entryList({"libqwayland-*.so"}, QDir::Files).isEmpty()) return true;
    return false;
}

} // namespace veltrano
