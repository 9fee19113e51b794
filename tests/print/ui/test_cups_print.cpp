// The lift plan printed through a real CUPS queue: a private scheduler (the
// test command's, or one this test starts itself in a temporary folder) with
// a PDF queue whose device is a file. The page that arrives there reads as
// the same crane, load and capacity lines as the page printed into a PDF.
#include "print/ui/frmPrintPreview.h"

#include "support/test_env.h"
#include "support/ui/print_pages.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    std::unique_ptr<QTemporaryDir> own_; // the scheduler's folder when this test started it
    QString queue_, output_;

private slots:
    void initTestCase() {
        // The test command passes its scheduler; without one the test starts
        // its own, so it never skips.
        QString server = qEnvironmentVariable("VELTRANO_CUPS_SERVER");
        queue_ = qEnvironmentVariable("VELTRANO_CUPS_QUEUE");
        output_ = qEnvironmentVariable("VELTRANO_CUPS_OUTPUT");
        if (server.isEmpty() || queue_.isEmpty() || output_.isEmpty()) {
            const QString script =
                qEnvironmentVariable("VELTRANO_SOURCE_DIR") + "/scripts/cups-queue.sh";
            QVERIFY2(QFile::exists(script), qPrintable(script));
            own_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath("veltrano-cups-XXXXXX"));
            QVERIFY(own_->isValid());
            QProcess p;
            p.start(script, {"start", own_->path()});
            QVERIFY(p.waitForFinished(30000));
            const QString said = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(p.exitCode() == 0, qPrintable(said + p.readAllStandardError()));
            for (const QString& line : said.split('\n', Qt::SkipEmptyParts)) {
                const QString name = line.section('=', 0, 0), value = line.section('=', 1);
                if (name == "VELTRANO_CUPS_SERVER") server = value;
                if (name == "VELTRANO_CUPS_QUEUE") queue_ = value;
                if (name == "VELTRANO_CUPS_OUTPUT") output_ = value;
            }
        }
        QVERIFY(!server.isEmpty() && !queue_.isEmpty() && !output_.isEmpty());
        // Before the first printer is asked for: the CUPS library reads it once.
        qputenv("CUPS_SERVER", server.toUtf8());
    }

    void cleanupTestCase() {
        if (!own_) return;
        QProcess p;
        p.start(qEnvironmentVariable("VELTRANO_SOURCE_DIR") + "/scripts/cups-queue.sh",
                {"stop", own_->path()});
        p.waitForFinished(30000);
    }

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
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output_).size() > 0 &&
                                     test::Run("lpstat", {"-o", queue_}).trimmed().isEmpty(),
                                 30000);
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
