// The real program, started on a fresh home folder and walked by the
// preloaded driver (driver/program_driver.cpp) as a user would: it ends
// with a clean status and its preferences written, with no data folder to
// be found, and when the display goes away under it.
#include "sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    bool finished = false;
    bool crashed = false;
    int status = -1;
    QString errors;
};

// What a crash or a sanitizer leaves on the error output.
bool HasCrashReport(const QString& errors) {
    for (const char* sign : {"Segmentation", "AddressSanitizer", "UndefinedBehaviorSanitizer",
                             "runtime error:", "malloc", "double free", "QObject: shared",
                             "terminate called", "Aborted"})
        if (errors.contains(QLatin1String(sign))) return true;
    return false;
}

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    QProcessEnvironment Environment(const QString& home, const QString& dataFolder,
                                    const QString& walk) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_CONFIG_HOME", home + "/.config");
        e.insert("XDG_DATA_HOME", home + "/.local/share");
        e.insert("VELTRANO_SAMPLE_DATA", dataFolder);
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("LD_PRELOAD", VELTRANO_PROGRAM_DRIVER);
        e.insert("VELTRANO_DRIVER_WALK", walk);
        // Under AddressSanitizer the driver comes before its run-time in the
        // preload list; that order is what the driver needs.
        QString asan = e.value("ASAN_OPTIONS");
        e.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
        return e;
    }

    static QString Program() { return QCoreApplication::applicationDirPath() + "/veltrano4"; }

    static Run Finish(QProcess& p, int timeoutMs) {
        Run r;
        r.finished = p.waitForFinished(timeoutMs);
        if (!r.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        r.crashed = p.exitStatus() != QProcess::NormalExit;
        r.status = p.exitCode();
        r.errors = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QString NewHome(const QString& name) {
        const QString home = work.path() + "/" + name;
        QDir().mkpath(home);
        return home;
    }

    static QString SettingsText(const QString& home) {
        QFile f(home + "/.config/Veltrano/Veltrano4.ini");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        QVERIFY(QFile::exists(Program()));
        QVERIFY(QFile::exists(VELTRANO_PROGRAM_DRIVER));
        QVERIFY(veltrano::sample::WriteSampleDataFolder((work.path() + "/cranedata").toStdString())
                    .ok());
        QDir().mkpath(work.path() + "/empty");
    }

    // Starts the program on a fresh home and lets the driver walk it; the
    // run must end by itself, with status 0 and no crash.
    Run WalkToTheEnd(const QString& home, const QString& dataFolder, const QString& walk) {
        QProcess p;
        p.setProcessEnvironment(Environment(home, dataFolder, walk));
        p.start(Program(), {});
        const Run r = Finish(p, 120000);
        [&] {
            QVERIFY2(r.finished, qPrintable(r.errors));
            QVERIFY2(!r.crashed, qPrintable(r.errors));
            QCOMPARE(r.status, 0);
            QVERIFY2(!HasCrashReport(r.errors), qPrintable(r.errors));
        }();
        return r;
    }

    void fileExitEndsCleanlyWithThePreferencesSaved() {
        const QString home = NewHome("exit");
        const Run r = WalkToTheEnd(home, work.path() + "/cranedata", "exit");
        if (QTest::currentTestFailed()) return;
        QVERIFY2(r.errors.contains("driver: agreement"), qPrintable(r.errors));
        QVERIFY2(r.errors.contains("driver: main menu"), qPrintable(r.errors));
        // The preferences and the design screen size were written on the way out.
        const QString settings = SettingsText(home);
        QVERIFY2(settings.contains("dimensions", Qt::CaseInsensitive), qPrintable(settings));
        QVERIFY2(settings.contains(work.path() + "/cranedata"), qPrintable(settings));
    }

    void noCraneDataAndThePickerCancelledEndsCleanly() {
        const QString home = NewHome("nodata");
        const Run r = WalkToTheEnd(home, work.path() + "/empty", "cancel-picker");
        if (QTest::currentTestFailed()) return;
        QVERIFY2(r.errors.contains("driver: folder picker"), qPrintable(r.errors));
        // A cancelled pick at start-up ends the program at once, through the
        // orderly exit: no agreement and no main menu, the preferences saved.
        QVERIFY2(!r.errors.contains("driver: agreement"), qPrintable(r.errors));
        QVERIFY2(!r.errors.contains("driver: main menu"), qPrintable(r.errors));
        const QString settings = SettingsText(home);
        QVERIFY2(settings.contains("dimensions", Qt::CaseInsensitive), qPrintable(settings));
    }

    void noCraneDataAndAnEmptyFolderPickedEndsCleanly() {
        // At a first start the pick of a folder without "user.inf" is
        // refused, then the failure message ends the program.
        const QString home = NewHome("emptypick");
        qputenv("VELTRANO_DRIVER_FOLDER", (work.path() + "/empty").toUtf8());
        const Run r = WalkToTheEnd(home, work.path() + "/empty", "pick-folder");
        qunsetenv("VELTRANO_DRIVER_FOLDER");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(r.errors.count("driver: folder picker"), 1);
        const qsizetype refused =
            r.errors.indexOf("driver: message: Could not find a valid 'user.inf' file.");
        const qsizetype failed =
            r.errors.indexOf("driver: message: The crane data folder's information file (user.inf) "
                             "is missing or not valid");
        QVERIFY2(refused >= 0 && failed > refused, qPrintable(r.errors));
        QVERIFY2(!r.errors.contains("driver: main menu"), qPrintable(r.errors));
    }

    void theDisplayGoingAwayIsNoCrash() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
        // Xvfb picks a free display and writes its number on the output.
        QProcess server;
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted(10000));
        QString display;
        for (int i = 0; i < 100 && display.isEmpty(); ++i) {
            server.waitForReadyRead(200);
            display = QString::fromUtf8(server.readAllStandardOutput()).trimmed();
        }
        QVERIFY2(!display.isEmpty(), "Xvfb gave no display number");

        const QString home = NewHome("display");
        QProcessEnvironment e = Environment(home, work.path() + "/cranedata", "wait");
        e.insert("QT_QPA_PLATFORM", "xcb");
        e.insert("DISPLAY", ":" + display);
        // The process ends inside the window system's library, with the
        // windows of the lost display still in memory: that is no leak of ours.
        QString asan = e.value("ASAN_OPTIONS");
        e.insert("ASAN_OPTIONS", asan + ":detect_leaks=0");
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(Program(), {});
        QString errors;
        for (int i = 0; i < 600 && !errors.contains("driver: agreement"); ++i) {
            p.waitForReadyRead(200);
            errors += QString::fromUtf8(p.readAllStandardError());
            if (p.state() == QProcess::NotRunning) break;
        }
        QVERIFY2(errors.contains("driver: agreement"), qPrintable(errors));

        server.kill(); // the X server ends, by its process
        server.waitForFinished(10000);
        Run r = Finish(p, 60000);
        r.errors = errors + r.errors;
        QVERIFY2(r.finished, qPrintable(r.errors));
        QVERIFY2(!r.crashed, qPrintable(r.errors));
        QVERIFY2(!HasCrashReport(r.errors), qPrintable(r.errors));
    }
};

QTEST_MAIN(ProgramEndTest)
#include "test_program_end.moc"
