/*
 * Builds a NumberLocale from a Qt locale, and installs the one of the system locale for the
 * program.
 */
#include "platform/qt/qt_number_locale.h"

#include <QLocale>

namespace veltrano {

NumberLocale NumberLocaleOf(const QLocale& locale) {
    QString decimal = locale.decimalPoint();
    QString group = locale.groupSeparator();
    if (decimal.isEmpty()) decimal = QStringLiteral(".");
    // With one sign for both, 1.234 could not be read with certainty, so grouping gives way.
    if (group == decimal) group.clear();
    NumberLocale out{decimal.toStdString(), group.toStdString()};
    TakeDatePattern(locale.dateFormat(QLocale::ShortFormat).toStdString(), out);
    const QString name = locale.name(); // "de_DE"
    TakeUnitGaps(name.section('_', 0, 0).toStdString(), out);
    return out;
}

void InstallQtNumberLocale() {
    SetNumberLocale(NumberLocaleOf(QLocale::system()));
}

} // namespace veltrano
