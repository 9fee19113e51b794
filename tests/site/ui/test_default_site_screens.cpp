// The job site the job specification gives, as a user reaches it on the
// sample data folder: a job with two obstructions, a ceiling, a rear
// obstruction and every dimension ticked; Goto > Crane Specification answered
// Yes builds the site, the sample crane is chosen, configured and put on its
// chart, and the lift view shows the crane posed at the lift among the site's
// objects. Pictures in elevation and plan go under docs/screens/site/.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_list_helpers.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

int CountOfType(std::int16_t type) {
    int n = 0;
    for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
        if (siteObjects().at(i).TypeCode == type) ++n;
    return n;
}

} // namespace

class DefaultSiteScreensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        prefs().OwnerName = "VELTRANO TEST";
        prefs().AutoFitToPage = 2;
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        if (frmJobSpec::Exists()) frmJobSpec::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        env.reset();
    }

    void jobSpecificationToTheLiftViewWithItsSite() {
        frmJobSpec& spec = frmJobSpec::Instance();
        spec.show();
        QApplication::processEvents();
        JobSpecification& job = jobSpec();
        SetObstructions(job, {30, 25}, {20, 45});
        job.BuildingWidths = 40;
        job.CeilingHeight = 190; // above the boom tip
        job.RearObstructionDistance = 60;
        job.LiftDepth = 15;
        job.LiftOffset = 0;
        job.LoadHeight = 8;
        job.LoadElevation = 50;
        job.LoadType = loadtype::Box;
        job.BoxLoadLength = 10;
        job.BoxLoadWidth = 6;
        // A sandy ground, as a planner would set it.
        programValues().load.GroundColorR = 205;
        programValues().load.GroundColorG = 190;
        programValues().load.GroundColorB = 150;
        for (bool& tick : spec.WindowState().ShowDim)
            tick = true;

        env->dialogs().answerButton(mb::Yes);
        spec.JSmnuCraneSpec_Click();
        QApplication::processEvents();
        // The site is built before the crane is chosen: ground, two
        // obstructions, ceiling and rear obstruction with their dimensions.
        QVERIFY(siteObjects().ObjectCount() >= 5);
        QVERIFY(CountOfType(sitetype::YDimension) >= 3);
        QVERIFY(CountOfType(sitetype::XDimensionElevation) >= 1);

        auto* library = qobject_cast<frmCraneSpec*>(forms().CurrentForm);
        QVERIFY(library);
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).contains("LC150")) node = *it;
        QVERIFY(node);
        library->Tree1->scrollToItem(node);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(node).center());
        library->Command1->click();
        frmCraneConfig* config = frmCraneConfig::Loaded();
        QVERIFY(config);
        test::ClickListItem(config->lvwBoomLength, test::RowOfText(config->lvwBoomLength, "180"));
        test::ClickListItem(config->lvwJibLength, test::RowOfText(config->lvwJibLength, "0"));
        config->Command1->click();
        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        for (int row = 0; row < picker->Grid1Rows->rowCount() &&
                          picker->SelectedChartFile != std::string("LC150_MAIN.bin");
             ++row) {
            QTest::mouseClick(picker->Grid1->viewport(), Qt::LeftButton, {},
                              picker->Grid1->visualRect(picker->Grid1Rows->index(row, 0)).center());
        }
        picker->Command2->click();
        QApplication::processEvents();

        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QVERIFY(lift.isVisible());
        // The lift view works from the site in memory.
        QVERIFY(siteObjects().ObjectCount() >= 5);
        lift.resize(1400, 900);
        view().DrawingScale = FixedGridScale(3, false);
        view().ViewOriginX = 2000;
        view().ViewOriginY = 700;
        view().ViewOriginZ = 3270;
        QApplication::processEvents();
        lift.RedrawLiftView();
        QVERIFY(test::SaveScreen(lift, "site", "default_site_all_ticks_elevation.png"));
        lift.actToPlan->trigger();
        QApplication::processEvents();
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        lift.RedrawLiftView();
        QVERIFY(test::SaveScreen(lift, "site", "default_site_all_ticks_plan.png"));
    }
};

QTEST_MAIN(DefaultSiteScreensTest)
#include "test_default_site_screens.moc"
