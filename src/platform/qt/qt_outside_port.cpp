#include "platform/qt/qt_outside_port.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace veltrano {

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
    if (!u.isValid() || !QDesktopServices::openUrl(u))
        return AppError{errnum::FileNotFound, "No program could open \"" + url + "\"."};
    return {};
}

Status QtOutsidePort::OpenFile(const std::string& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        return AppError{errnum::FileNotFound, "No viewer could open \"" + path + "\"."};
    return {};
}

} // namespace veltrano
