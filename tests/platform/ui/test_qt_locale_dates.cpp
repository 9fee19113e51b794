// Dates as the user's locale writes them: the order and mark come from Qt's
// short date pattern of the locale; a month-first locale keeps the
// program's own mm-dd-yyyy.
#include "platform/qt/qt_number_locale.h"
#include "util/number_format.h"

#include <QLocale>
#include <QtTest>

using namespace veltrano;

class TestQtLocaleDates : public QObject {
    Q_OBJECT
private slots:
    void datesFollowTheLocale() {
        struct Case {
            const char* locale;
            const char* date;
        };
        const Case cases[] = {
            {"en_US", "12-28-2026"},
            {"de_DE", "28.12.2026"},
            {"fr_FR", "28/12/2026"},
            {"en_GB", "28/12/2026"},
            {"sv_SE", "2026-12-28"},
            {"es_ES", "28/12/2026"},
            {"it_IT", "28/12/2026"},
            {"pt_BR", "28/12/2026"},
            // A month named in letters ("28 Dec 2026") has no numeric form:
            // the program's own order, never "28 12 2026".
            {"C", "12-28-2026"},
        };
        for (const Case& c : cases) {
            const NumberLocale l = NumberLocaleOf(QLocale(QString::fromLatin1(c.locale)));
            QVERIFY2(FormatDate(2026, 12, 28, l) == c.date,
                     (std::string(c.locale) + ": " + FormatDate(2026, 12, 28, l)).c_str());
        }
        // The first of a month keeps its leading zeros.
        const NumberLocale german = NumberLocaleOf(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(QString::fromStdString(FormatDate(2027, 3, 4, german)), QString("04.03.2027"));
    }
};

QTEST_MAIN(TestQtLocaleDates)
#include "test_qt_locale_dates.moc"
