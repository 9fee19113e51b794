// Unattended printing end to end: the built program started with an
// argument list, "/pt printer**file", on a fresh home folder; its exit
// status, its one line on the error output, and the PDF it wrote.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "print/unattended_print.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "support/ui/print_pages.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltrano;

namespace {

// Runs the built program as a child process and judges it from outside, by exit code, error output
// and the PDF left on disk. The setup slot builds a lift in this process and writes it out twice,
// as a project and as a job site file. The test slots pass those paths to Start, which hands the
// child its home and sample folders through environment variables. The slots share one home
// folder, so the PDFs go under different names.
struct Run {
    // Stays -100 when the run times out, which keeps a timeout apart from a crash, reported as -1.
    int status = -100;
    QString errors;
};

} // namespace

class UnattendedPrintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QTemporaryDir home;
    QString sampleData, project, jobSite;

    Run Start(const QStringList& args) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // Settings the child reads or writes under its home land in the temporary folder, not in
        // those of the user running the tests.
        e.insert("HOME", home.path());
        e.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        e.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        e.insert("VELTRANO_SAMPLE_DATA", sampleData);
        // Qt's offscreen platform lets the child run on a machine without a display.
        e.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(e);
        // The program is looked for beside the test executable, so both must be built into one
        // folder.
        p.start(QCoreApplication::applicationDirPath() + "/veltrano4", args);
        Run r;
        if (!p.waitForFinished(60000)) {
            // The killed child is waited for, so that the QProcess is not destroyed while it still
            // runs.
            p.kill();
            p.waitForFinished(5000);
            r.errors = "did not end within a minute";
            return r;
        }
        // An exit code means something only after a normal exit.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.errors = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

private slots:
    void initTestCase() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(home.isValid());
        const auto folder = env->root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        sampleData = QString::fromStdString(folder.string());
        CraneDataState& d = craneData();
        // The data folder and crane file name are set before LoadCraneFile; chart, boom and load
        // are chosen once the crane is loaded.
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().CurrentCraneDescription = "LC150 crawler crane";
        craneChoice().BoomLength = 180;
        pose().BoomAngle = 60;
        test::SetSelectedCraneLoadWeight(8000);
        prefs().PrinterScale = 20;
        // Items 1 to 13 and 21 get "1", the rest "0"; item 14, for example, becomes {"0", "",
        // "14"}.
        for (int n = 1; n <= kTitleBlockItemCount; ++n)
            prefs().TitleBlockItems[n] = {n <= 13 || n == 21 ? "1" : "0", "", std::to_string(n)};
        // Set after the loop, which would blank the text again. The project test searches the PDF
        // for this line.
        prefs().TitleBlockItems[21].text = "Lift supervisor: J. Doe";
        const auto prj = env->root() / "site.prj";
        QVERIFY(WriteJobFile(prj, kProjectFile, false, JobPartsOf(liftProject()),
                             ProgramJobFileSettings())
                    .ok());
        project = QString::fromStdString(prj.string());
        const auto job = env->root() / "site.job";
        // The same lift as in the project file; only the file kind and extension differ.
        QVERIFY(WriteJobFile(job, kJobSiteFile, false, JobPartsOf(liftProject()),
                             ProgramJobFileSettings())
                    .ok());
        jobSite = QString::fromStdString(job.string());
    }
    // The child processes read both files from below the environment's root, so it is released
    // only after the last test.
    void cleanupTestCase() { env.reset(); }

    void projectIntoAPdf() {
        const QString pdf = home.path() + "/plan.pdf";
        // A PDF path stands where the printer name goes, and nothing follows the two asterisks.
        const Run r = Start({"/pt", pdf + "**", project});
        QCOMPARE(r.status, unattended::Printed);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY2(r.errors.contains("Printed"), qPrintable(r.errors));
        // Status, file size and message are already checked here; only the look into the page
        // needs the tool.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("no pdftotext");
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(out.contains("Lift supervisor: J. Doe"), qPrintable(out));
        QVERIFY2(out.contains("Boom"), qPrintable(out));
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) return;
        const QString base = home.path() + "/page";
        QProcess render;
        // With -singlefile the picture gets no page number in its name, so it is exactly base plus
        // ".png".
        render.start("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, base});
        QVERIFY(render.waitForFinished(30000));
        const QImage page(base + ".png");
        QVERIFY(test::SaveScreen(page, "print", "unattended_project_page.png"));

        // The boom tip (the crane's topmost red) lies under neither the item
        // list nor the capacity table with its chart line, as pdftotext
        // -bbox places their words; the crane's base stays inside the frame.
        const QList<test::PageWord> words = test::PageWords(pdf);
        QVERIFY(!words.isEmpty());
        // Starting values that any word found will replace; 1e9 also serves below as the mark for
        // "no caption found".
        double listRight = 0, listBottom = 0, tableLeft = 1e9, tableBottom = 0;
        for (const test::PageWord& w : words) {
            if (w.text == "Crane:" || w.text == "Chart:") tableLeft = std::min(tableLeft, w.xMin);
            if (w.text == "Supervisor:" || w.text == "supervisor:" || w.text == "Height:" ||
                w.text == "Scale:") {
                listRight = std::max(listRight, w.xMax);
                listBottom = std::max(listBottom, w.yMax);
            }
        }
        // A second pass, because tableLeft must be final before words are measured against it,
        // whatever order they come in.
        for (const test::PageWord& w : words)
            if (w.xMin >= tableLeft - 80 && w.yMin < 200 && w.text.startsWith("counterweight"))
                tableBottom = std::max(tableBottom, w.yMax);
        // Without this, a missing caption would leave tableLeft at 1e9 and the table check below
        // could never fail.
        QVERIFY(tableLeft < 1e9 && tableBottom > 0 && listBottom > 0);
        // Matches the 100 dpi given to pdftoppm: pixel 500 lies at 360 points.
        const double px = 100.0 / 72; // picture pixels per point
        int tipX = -1, tipY = -1, baseY = -1;
        // Scans from the top down. The break leaves only the inner loop; the tipY condition ends
        // the outer one.
        for (int y = 0; y < page.height() && tipY < 0; ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    tipX = x, tipY = y;
                    break;
                }
            }
        for (int y = page.height() - 1; y >= 0 && baseY < 0; --y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    baseY = y;
                    break;
                }
            }
        QVERIFY2(tipY >= 0, "no crane on the page");
        const double tx = tipX / px, ty = tipY / px;
        const QString at = QString("tip at (%1, %2) pt").arg(tx).arg(ty);
        // Fails only when the tip is both left of the list's right edge and above its bottom; a
        // tip beside or below the list passes.
        QVERIFY2(!(tx <= listRight + 4 && ty <= listBottom + 4),
                 qPrintable(at + " under the list"));
        QVERIFY2(!(tx >= tableLeft - 60 && ty <= tableBottom + 2),
                 qPrintable(at + " under the table"));
        // On a page 792 points high the base must lie above 772.
        QVERIFY(baseY / px < page.height() / px - 18 - 2);
    }

    void jobSiteIntoAPdf() {
        const QString pdf = home.path() + "/site.pdf";
        const Run r = Start({"/pt", pdf + "**", jobSite});
        QVERIFY2(r.status == unattended::Printed, qPrintable(r.errors));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void failuresEndWithTheirStatus() {
        // A project that is no project: its first line is no value of the file.
        const QString damaged = home.path() + "/damaged.prj";
        {
            // The inner scope closes the file, so its bytes are on disk before the child opens it.
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a project\n\x01\x02\xff\n");
        }
        struct Case {
            const char* name;
            QStringList args;
            int status;
        };
        QList<Case> cases = {
            {"no **", {"/pt", "plan.pdf", project}, unattended::BadCommandLine},
            {"no job or project file",
             {"/pt", "plan.pdf**", home.path() + "/x.spc"},
             unattended::BadCommandLine},
            {"missing file",
             {"/pt", home.path() + "/a.pdf**", home.path() + "/nothing.prj"},
             unattended::FileUnreadable},
            {"damaged file",
             {"/pt", home.path() + "/b.pdf**", damaged},
             unattended::FileUnreadable},
            {"unwritable PDF",
             {"/pt", "/nonexistent-folder/out.pdf**", project},
             unattended::PrintFailed},
        };
        // This status can be expected only where no print queue is installed, so elsewhere the
        // case is left out.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            cases.push_back({"queue without printers",
                             {"/pt", "Shop_Laser**", project},
                             unattended::NoPrinter});
        for (const Case& c : cases) {
            const Run r = Start(c.args);
            QVERIFY2(
                r.status == c.status,
                qPrintable(QString("%1: status %2, %3").arg(c.name).arg(r.status).arg(r.errors)));
            // A failure must also say something on the error output, not just return its status.
            QVERIFY2(!r.errors.trimmed().isEmpty(), c.name);
        }
    }
};

// Creates the application object that applicationDirPath in Start relies on.
QTEST_MAIN(UnattendedPrintTest)
#include "test_unattended_print.moc"
