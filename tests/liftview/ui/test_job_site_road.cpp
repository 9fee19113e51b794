// A job site loaded in the editor opened from the lift view: the crane stays
// on the lift, so the description under the canvas and the chart name the
// printed band takes are still the crane's when the lift view comes back.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_data_state.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/job_files_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

class TestJobSiteRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
    }
    void cleanup() {
        test::CloseRoadWindows();
        env.reset();
    }

    void loadedJobSiteKeepsTheCraneDescription() {
        test::CraneRoadChoice road;
        road.crane = "LC150", road.boom = "180", road.chart = "LC150_MAIN.bin";
        test::WalkCraneRoad(road);
        if (QTest::currentTestFailed()) return;
        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        const QString shown = lift.CraneDesc->text();
        QVERIFY2(shown.startsWith("LC150 Main Boom - "), qPrintable(shown));
        const std::string chartName = selectedCraneData().ChartDisplayName;

        // Edit > Job Site; the editor saves the site and loads it back.
        lift.LDmnuEditJobsite->trigger();
        QApplication::processEvents();
        frmDrawJobsite* editor = frmDrawJobsite::Instance();
        QVERIFY(editor && editor->isVisible());
        const fs::path site = env->userDir() / "yard.job";
        env->dialogs().answerText(site.string());
        editor->DJmnuSaveJobsite->trigger();
        QVERIFY(fs::exists(site));
        env->dialogs().answerText(site.string());
        editor->DJmnuLoadJobsite->trigger();
        QCOMPARE(jobFiles().LastJobFileName, site.string());

        // Goto > Lift Display: the bar under the canvas and the band's chart
        // name are the crane's, as before the load.
        QVERIFY(editor->DJmnuLiftDisplay->isEnabled());
        editor->DJmnuLiftDisplay->trigger();
        QApplication::processEvents();
        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay& back = frmLiftDisplay::Instance();
        QVERIFY(back.isVisible());
        QCOMPARE(back.CraneDesc->text(), shown);
        QCOMPARE(back.CraneDescription, chartName);
        QCOMPARE(selectedCraneData().ChartDisplayName, chartName);
        QVERIFY(!selectedCraneData().WorkingArea.empty());
    }
};

QTEST_MAIN(TestJobSiteRoad)
#include "test_job_site_road.moc"
