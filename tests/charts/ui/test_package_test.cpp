// The crane-data package test on the sample data folder: a run walks the
// type-126 crawler through the configuration window, the chart picker and the
// lift view one verdict at a time and logs every verdict; a crane whose
// configuration cannot be completed is logged as a failure, not passed.
#include "app/ui/forms.h"
#include "charts/package_test_log.h"
#include "charts/ui/frmSelectCharts.h"
#include "charts/ui/frmTestPackage.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

class TestPackageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QPointer<frmCraneSpec> library;
    fs::path dataDir;

    std::vector<std::string> LogLines() { return env->readLines(PackageTestLogPath()); }
    QString Label() { return frmTestPackage::Instance().lblStatus->text(); }
    void Pass() {
        frmTestPackage::Instance().cmdPass->click();
        QApplication::processEvents();
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        dataDir = env->root() / "data";
        fs::create_directories(dataDir);
        QVERIFY(sample::WriteSampleDataFolder(dataDir));
        craneData().DataDir = dataDir.string();
        BuildCraneList();
        prefs().OwnerName = "VELTRANO TEST";
        prefs().AutoFitToPage = 2;
        library = new frmCraneSpec();
        library->setAttribute(Qt::WA_DeleteOnClose);
        library->Load();
        library->show();
    }
    void cleanup() {
        forms().CurrentForm = nullptr; // the windows below go with the test
        if (frmTestPackage::IsLoaded()) delete &frmTestPackage::Instance();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        delete library.data();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        env.reset();
    }

    void walksTheSampleCraneStepByStep() {
        frmTestPackage::Start();
        frmTestPackage& t = frmTestPackage::Instance();
        QVERIFY(t.isVisible());
        QCOMPARE(t.windowTitle(), QString("Test Package"));
        QCOMPARE(Label(), QString("Crane Specification"));
        Pass();
        QCOMPARE(Label(), QString("Crane Configuration (Main Boom)"));
        QVERIFY(frmCraneConfig::Loaded());
        Pass();
        QCOMPARE(Label(), QString("Select Charts (Main Boom)"));
        QVERIFY(frmSelectCharts::Loaded());
        Pass();
        QCOMPARE(Label(), QString("Lift Display (Elevation)"));
        QVERIFY(frmLiftDisplay::Instance().isVisible());
        // The shortest boom's main-boom chart.
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile), QString("LC150_MAIN.bin"));
        QCOMPARE(craneChoice().BoomLength, 40.0f);
        // A lattice crane has no boom-length sweep.
        Pass();
        QCOMPARE(Label(), QString("Lift Display (Plan)"));
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        Pass();
        // The jibs: the first jib length is 0, so the second (40 ft) is taken
        // with the longest boom and offset that go with it.
        QCOMPARE(Label(), QString("Crane Configuration (Jibs)"));
        frmCraneConfig* config = frmCraneConfig::Loaded();
        QVERIFY(config);
        QCOMPARE(config->lblSelected[1]->text(), QString("40.0"));
        QCOMPARE(config->lblSelected[0]->text(), QString("250.0"));
        QCOMPARE(config->lblSelected[2]->text(), QString("5.0"));
        Pass();
        QCOMPARE(Label(), QString("Select Charts (Jibs)"));
        Pass();
        QCOMPARE(Label(), QString("Lift Display (Shortest Jib)"));
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile),
                 QString("LC150_JIB40_05.bin"));
        Pass();
        // The boom-angle sweep from the least angle to the greatest.
        QCOMPARE(Label(), QString("Lift Display (Gantry)"));
        QVERIFY(t.tmrTimer->isActive());
        QCOMPARE(pose().BoomAngle, craneChoice().BoomAngleMin);
        for (int i = 0; i < 100 && t.tmrTimer->isActive(); ++i)
            t.tmrTimer_Timer();
        QVERIFY(!t.tmrTimer->isActive());
        QCOMPARE(pose().BoomAngle, craneChoice().BoomAngleMax);
        Pass();
        QVERIFY(Label().startsWith("Min/Max Boom Angle: "));
        // Not a luffing-jib crane: straight on to the next crane of the
        // folder, which is walked the same way, up to the end of the run.
        Pass();
        QVERIFY(Label().startsWith("Testing Complete for LC150 "));
        for (int verdict = 0; verdict < 200 && !t.RunComplete; ++verdict) {
            Pass();
            for (int i = 0; i < 100 && t.tmrTimer->isActive(); ++i)
                t.tmrTimer_Timer();
        }
        QVERIFY(t.RunComplete);
        QCOMPARE(t.FailuresLogged, 0);
        QVERIFY(library->isVisible());

        const auto lines = LogLines();
        QVERIFY(lines.size() >= 12);
        QCOMPARE(QString::fromStdString(lines.front()), QString("Starting: VELTRANO TEST"));
        QCOMPARE(QString::fromStdString(lines[1]), QString("PASS: Crane Specification"));
        QVERIFY(QString::fromStdString(lines[2]).startsWith("Testing: "));
        QCOMPARE(QString::fromStdString(lines[3]),
                 QString("      PASS: Crane Configuration (Main Boom)"));
        QCOMPARE(QString::fromStdString(lines.back()), QString("Testing Complete: VELTRANO TEST"));
        for (const auto& l : lines)
            QVERIFY2(l.find("FAIL") == std::string::npos, l.c_str());
    }

    void notesAreLoggedAndTheStepAdvancesOnOk() {
        frmTestPackage::Start();
        frmTestPackage& t = frmTestPackage::Instance();
        const int shortHeight = t.height();
        t.cmdNotes->click();
        QVERIFY(t.height() > shortHeight);
        QCOMPARE(Label(), QString("Crane Specification")); // no advance
        t.txtNotes->setPlainText("Library opened slowly");
        t.cmdOk->click();
        QApplication::processEvents();
        QCOMPARE(t.height(), shortHeight);
        QCOMPARE(Label(), QString("Crane Configuration (Main Boom)"));
        t.cmdFail->click();
        QApplication::processEvents();
        const auto lines = LogLines();
        QCOMPARE(QString::fromStdString(lines[1]), QString("NOTE: Crane Specification"));
        QCOMPARE(QString::fromStdString(lines[2]), QString("Library opened slowly"));
        QCOMPARE(QString::fromStdString(lines[4]),
                 QString("      FAIL: Crane Configuration (Main Boom)"));
    }

    void aStepThatCannotAdvanceIsLoggedAsAFailure() {
        // The crane's charts are gone: its configuration cannot be completed.
        for (const auto& e : fs::directory_iterator(dataDir))
            if (e.path().extension() == ".bin") fs::remove(e.path());
        frmTestPackage::Start();
        frmTestPackage& t = frmTestPackage::Instance();
        Pass();
        QCOMPARE(Label(), QString("Crane Configuration (Main Boom)"));
        const auto before = env->dialogs().shown.size();
        Pass();
        QVERIFY(env->dialogs().shown.size() > before);
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().prompt),
                 QString("Cannot Advance"));
        QVERIFY(Label().startsWith("Cannot Advance"));
        QVERIFY(!frmSelectCharts::Loaded());
        QCOMPARE(t.FailuresLogged, 1);
        // The next verdict ends this crane; every other crane of the folder
        // fails the same way, and the run's end says it failed.
        // The tower crane takes its own road, which the walk leaves out.
        int cranes = 0;
        for (const auto& crane : sample::AllSampleCranes())
            cranes += crane.Config.TypeCode != 300;
        for (int verdict = 0; verdict < 3 * cranes && !t.RunComplete; ++verdict)
            Pass();
        QVERIFY(t.RunComplete);
        QCOMPARE(t.FailuresLogged, cranes);
        QVERIFY(Label().contains("failed"));
        const auto lines = LogLines();
        bool failLogged = false;
        for (const auto& l : lines)
            if (l.find("FAIL: Crane Configuration (Main Boom) - Cannot Advance") !=
                std::string::npos)
                failLogged = true;
        QVERIFY(failLogged);
    }
};

QTEST_MAIN(TestPackageTest)
#include "test_package_test.moc"
