#include "platform/qt/qt_number_locale.h"

#include "util/number_format.h"

#include <QLocale>

namespace veltrano {

void InstallQtNumberLocale() {
    QLocale locale = QLocale::system();
    QString decimal = locale.decimalPoint();
    QString group = locale.groupSeparator();
    if (decimal.isEmpty()) decimal = QStringLiteral(".");
    if (group == decimal) group.clear();
    SetNumberLocale(NumberLocale{decimal.toStdString(), group.toStdString()});
}

} // namespace veltrano
