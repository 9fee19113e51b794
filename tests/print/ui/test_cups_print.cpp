// The lift plan printed through a real CUPS queue: a private scheduler (the
// test command's, or one this test starts itself in a temporary folder) with
// a PDF queue whose device is a file. The page that arrives there reads as
// the same crane, load and capacity lines as the page printed into a PDF.
#include "print/ui/frmPrintPreview.h"

#include "support/test_env.h"
#include "support/ui/cups_queue.h"
#include "support/ui/print_pages.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace veltrano;

namespace {

// The lines a crew reads off the page, with runs of blanks made one.
QStringList LiftLines(const QString& text) {
    QStringList out;
    for (QString line : text.split('\n')) {
        line = line.simplified();
        if (line.contains("Crane:") || line.contains("Chart:") || line.contains("Load Weight") ||
            line.contains("Capacity") || line.contains("Boom Length"))
            out.push_back(line);
    }
    return out;
}

} // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT
    // The test command's scheduler, or one this test starts itself, so it
    // never skips.
    test::PrivateCupsQueue cups_;
    QString queue_, output_;

private slots:
    void initTestCase() {
        const QString failed = cups_.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        queue_ = cups_.Queue();
        output_ = cups_.Output();
    }

    void cleanupTestCase() { cups_.Stop(); }

    void liftPlanArrivesThroughTheQueue() {
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(queue_));
        test::TestEnv env;
        test::MakeSampleCraneCurrent(env);
        const QString pdf = QString::fromStdString((env.root() / "file.pdf").string());
        const QString fileText = test::PrintToPdf(pdf);
        QVERIFY2(!fileText.startsWith("FAILED"), qPrintable(fileText));

        QFile::remove(output_);
        QPrinter printer(QPrinterInfo::printerInfo(queue_), QPrinter::HighResolution);
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        printer.setDocName("lift plan");
        const Status st = test::PrintEntireDrawing(printer);
        QVERIFY2(st.ok(), st ? "" : st.error().description.c_str());
        // The scheduler runs the job through its PDF filter into the file.
        // On a timeout the queue's state says why (a stopped job names its cause).
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(output_).size() > 0 &&
                                      test::Run("lpstat", {"-o", queue_}).trimmed().isEmpty(),
                                  qPrintable(test::Run("lpstat", {"-l", "-p", queue_})), 30000);
        const QString queued = test::Run("pdftotext", {"-layout", output_, "-"});
        const QStringList want = LiftLines(fileText);
        QVERIFY2(want.size() >= 3, qPrintable(fileText));
        const QStringList got = LiftLines(queued);
        for (const QString& line : want)
            QVERIFY2(got.contains(line), qPrintable(line + "\n---\n" + queued));
        QVERIFY(queued.contains("VELTRANO TEST"));
        QCOMPARE(test::Run("pdfinfo", {output_}).count(QRegularExpression("Pages:\\s+1\\b")), 1);
    }
};

QTEST_MAIN(CupsPrintTest)
#include "test_cups_print.moc"
