#include "platform/qt/qt_outside_port.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace veltrano {

namespace {

// How long the desktop's opener may take to say that it found no program.
// An opener that finds one hands the address on and ends at once, or runs
// the program in the foreground and goes on running: either way the address
// is being shown.
constexpr int kOpenerAnswerMilliseconds = 1500;

// Lets an opener that is still running go on without the program waiting
// for it or ending it: the object is deleted when the opener ends, and
// never at the program's end, so a browser it runs stays open.
void LetRun(QProcess* opener) {
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
}

// Opens `url` with the desktop's opener (xdg-open) and tells whether it
// found a program for it. Without xdg-open, Qt's own search for a handler.
bool OpenWithDesktop(const QUrl& url) {
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
    auto* opener = new QProcess;
    opener->setProgram(xdgOpen);
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (!opener->waitForFinished(kOpenerAnswerMilliseconds)) {
        LetRun(opener);
        return true;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
}

} // namespace

Status QtOutsidePort::StartDetached(const std::string& program,
                                    const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    if (!QProcess::startDetached(QString::fromStdString(program), list))
        return AppError{errnum::FileNotFound,
                        "The program \"" + program + "\" could not be started."};
    return {};
}

Status QtOutsidePort::OpenUrl(const std::string& url) {
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || !OpenWithDesktop(u))
        return AppError{errnum::FileNotFound, "No program could open \"" + url + "\"."};
    return {};
}

Status QtOutsidePort::OpenFile(const std::string& path) {
    if (!OpenWithDesktop(QUrl::fromLocalFile(QString::fromStdString(path))))
        return AppError{errnum::FileNotFound, "No viewer could open \"" + path + "\"."};
    return {};
}

} // namespace veltrano
