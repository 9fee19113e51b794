// Without a printer the page layout works on the default paper, as a PDF
// printer lays it out: Letter, or A4 where the locale is metric.
#include "platform/qt/qt_printer_port.h"
#include "settings/preferences_state.h"

#include <QLocale>
#include <QPrinterInfo>
#include <QtTest>

using namespace veltrano;

class TestQtPrinterPort : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ResetPreferencesState(); }

    void withoutAPrinterThePageIsTheDefaultPaper() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        struct Case {
            PaperSize paper;
            double widthInches, heightInches;
        };
        const Case cases[] = {{PaperSize::Letter, 8.5, 11.0},
                              {PaperSize::A4, 210 / 25.4, 297 / 25.4}};
        QtPrinterPort port;
        for (const Case& c : cases) {
            prefs().DefaultPaperSize = c.paper;
            const auto page = port.DefaultPrinterPage();
            QVERIFY(page);
            QCOMPARE(page->orientation, 1);
            // The printable area: the paper less a quarter inch all round.
            QVERIFY(std::fabs(page->widthTwips / 1440.0 - (c.widthInches - 0.5)) < 0.01);
            QVERIFY(std::fabs(page->heightTwips / 1440.0 - (c.heightInches - 0.5)) < 0.01);
            QVERIFY(page->pixelWidth > 0 && page->pixelHeight > page->pixelWidth);
        }
    }

    void theLocaleChoosesThePaperUnlessOneIsChosen() {
        prefs().DefaultPaperSize = PaperSize::ByLocale;
        const bool metric = QLocale::system().measurementSystem() == QLocale::MetricSystem;
        QCOMPARE(ResolvedDefaultPaperSize(), metric ? PaperSize::A4 : PaperSize::Letter);
        prefs().DefaultPaperSize = PaperSize::Letter;
        QCOMPARE(ResolvedDefaultPaperSize(), PaperSize::Letter);
        prefs().DefaultPaperSize = PaperSize::A4;
        QCOMPARE(ResolvedDefaultPaperSize(), PaperSize::A4);
    }
};

QTEST_MAIN(TestQtPrinterPort)
#include "test_qt_printer_port.moc"
