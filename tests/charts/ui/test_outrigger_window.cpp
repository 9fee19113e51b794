// The outrigger-load window follows the lift: the two table rows, the lift's
// values and pad loads between them, the sketch, the warning line for a
// radius without rows and for a load above the reference load, the table
// view, the plan overlay's switch and texts, and the viewer on the table with
// the row the computation used. Pictures go to docs/screens/charts/.
#include "charts/outrigger_loads.h"
#include "charts/outrigger_overlay_print.h"
#include "charts/ui/frmLoadChart.h"
#include "charts/ui/frmOutrigger.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/load_weight.h"
#include "support/pad_load_table.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

void Save(QWidget& w, const char* name) {
    QVERIFY(test::SaveScreen(w, "charts", name));
}

OutriggerTable Table() {
    return test::PadLoadTable("TC100 pad loads", "Outriggers fully extended");
}

bool Coloured(QLabel* l, const char* rgb) {
    return l->styleSheet().contains(rgb);
}

struct Fixture {
    test::TestEnv env;
    QWidget lift;
    int redraws = 0;
    Fixture() {
        SetLabelsToEnglish();
        const auto data = env.root() / "data";
        std::filesystem::create_directories(data / "PXJ_Outriggers");
        craneData().DataDir = data.string();
        QVERIFY(WriteFileAtomic(data / "PXJ_Outriggers" / "TC100_100_0_0_0.orl",
                                WriteOutriggerTable(Table()))
                    .ok());
        craneChoice().CurrentChartFile = "TC100.bin";
        craneChoice().CurrentCraneFile = "TC100.cfg";
        craneChoice().CraneTypeCode = 221;
        craneChoice().BoomLength = 100;
        capacityState().DataColumnLetter = 'a';
        pose().LoadRadius = 20;
        pose().SwingAngle = 45;
        test::SetSelectedCraneLoadWeight(5000);
        lift.setObjectName("frmLiftDisplay");
        lift.setGeometry(40, 40, 900, 600);
        lift.show();
        sceneServices().UpdateOutriggerLoads = [] { frmOutrigger::RunUpdate(); };
    }
    ~Fixture() {
        frmOutrigger::CloseIfShown();
        if (frmLoadChart* v = frmLoadChart::Current()) {
            app().CallerForm = "none";
            v->close();
        }
        QApplication::processEvents();
    }
    frmOutrigger& Open() {
        return frmOutrigger::Open(&lift, liftProject(), [this] {
            ++redraws;
            const auto& f = sceneWindowFlags();
            if (f.OutriggerWindowOpen || (f.OutriggerLoadsInPlan && view().ViewMode == kPlanView))
                frmOutrigger::RunUpdate();
        });
    }
    void Redraw() {
        if (sceneWindowFlags().OutriggerWindowOpen) frmOutrigger::RunUpdate();
    }
};

} // namespace

class TestOutriggerWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheRowsTheLiftAndThePads() {
        Fixture f;
        frmOutrigger& w = f.Open();
        QCOMPARE(w.windowTitle(), QString("Outrigger Loads"));
        QVERIFY(sceneWindowFlags().OutriggerWindowOpen);
        QVERIFY(w.SketchShown());
        QVERIFY(w.MnuGraphicalDisplay->isChecked());
        QCOMPARE(w.lblHeader->text(), QString("TC100 pad loads - Outriggers fully extended"));
        QCOMPARE(w.lblCaption[0]->text(), QString("Load Radius (ft)"));
        // Swing 45 at radius 20: the 45-degree rows; half the reference load.
        QCOMPARE(w.lblLine[0]->text(), QString("20.00"));
        QCOMPARE(w.lblLine[1]->text(), QString("0"));
        QCOMPARE(w.lblLine[2]->text(), QString("45"));
        QCOMPARE(w.lblLine[8]->text(), QString("10,000"));
        QCOMPARE(w.lblValues[1]->text(), QString("5,000"));
        QCOMPARE(w.lblValues[2]->text(), QString("45"));
        // Front left: empty 10.5, loaded 21 -> 15.75 at half the load.
        QCOMPARE(w.lblOutrigger[0]->text(), QString("15.8"));
        QVERIFY(!w.WarningShown());
        Save(w, "outrigger_window_sketch.png");

        // The table view shows the pad columns.
        w.MnuGraphicalDisplay->trigger();
        QVERIFY(!w.SketchShown());
        QVERIFY(!w.lblLine[3]->isHidden());
        QCOMPARE(w.lblValues[3]->text(), QString("15,750"));
        QCOMPARE(w.lblLine[10]->text(), QString("21,000"));
        const int tableHeight = w.height();
        Save(w, "outrigger_window_table.png");

        // On the other side: the swing in parentheses, left and right exchanged.
        pose().SwingAngle = 315; // folds to 45 on the other side
        f.Redraw();
        QCOMPARE(w.lblValues[2]->text(), QString("(45)"));
        QCOMPARE(w.lblValues[3]->text(), QString("16,500")); // front right: 11 .. 22
        QCOMPARE(w.lblLine[3]->text(), QString("10,500"));   // the rows as the file has them

        // Above the reference load: the yellow load-weight cell and the warning.
        test::SetSelectedCraneLoadWeight(15000);
        f.Redraw();
        QVERIFY(w.WarningShown());
        QCOMPARE(w.lblWarning->text(), QString("The given load weight exceeds the rated load"));
        QVERIFY(Coloured(w.lblValues[1], "rgb(255,255,0)"));
        QVERIFY(w.height() > tableHeight);
        // Beyond the last radius: the red radius cell replaces it.
        pose().LoadRadius = 31;
        f.Redraw();
        QCOMPARE(w.lblWarning->text(), QString("No entry exists for the given load radius"));
        QVERIFY(Coloured(w.lblValues[0], "rgb(255,0,0)"));
        QVERIFY(!Coloured(w.lblValues[1], "rgb(255,255,0)"));
        QCOMPARE(w.lblValues[0]->text(), QString("31.00"));
        QCOMPARE(w.lblLine[0]->text(), QString("30.00"));
        QVERIFY(w.lblValues[1]->text().isEmpty());
        QVERIFY(w.lblOutrigger[0]->text().isEmpty());
        Save(w, "outrigger_window_no_entry.png");
        // Within the reference load again: the warning goes, the height comes back.
        pose().LoadRadius = 20;
        test::SetSelectedCraneLoadWeight(5000);
        f.Redraw();
        QVERIFY(!w.WarningShown());
        QVERIFY(w.lblWarning->isHidden());
        QCOMPARE(w.height(), tableHeight);
    }

    void planOverlaySwitchOutlivesTheWindow() {
        Fixture f;
        frmOutrigger& w = f.Open();
        QVERIFY(!w.MnuViewLoadsPlan->isChecked());
        const int before = f.redraws;
        w.MnuViewLoadsPlan->trigger();
        QVERIFY(sceneWindowFlags().OutriggerLoadsInPlan);
        QVERIFY(f.redraws > before);
        w.close();
        QApplication::processEvents();
        QVERIFY(!sceneWindowFlags().OutriggerWindowOpen);
        QVERIFY(sceneWindowFlags().OutriggerLoadsInPlan);
        // Printed beside the posed crane's pads, in plan only.
        SelectedCraneRecord().PadLoads.Texts = {"1.0", "2.0", "3.0", "4.0"};
        craneModel().GeometryValid = true;
        craneModel().HasCarrier = true;
        for (int k = 0; k < 4; ++k)
            craneModel().OutriggerRecords[k].BeamEndPage = {
                1000.0f + 100.0f * static_cast<float>(k), 0, 2000, 1};
        RecordingTarget target;
        view().ViewMode = kElevationView;
        PrintOutriggerLoadsOnView(&target);
        QVERIFY(target.Only(PrimitiveKind::Text).empty());
        view().ViewMode = kPlanView;
        PrintOutriggerLoadsOnView(&target);
        QCOMPARE(int(target.Only(PrimitiveKind::Text).size()), 4);
    }

    void viewerShowsTheTableWithTheRowUsed() {
        Fixture f;
        pose().LoadRadius = 25;
        pose().SwingAngle = 90;
        frmOutrigger& w = f.Open();
        QVERIFY(!w.WarningShown());
        // Radius 30, swing 90: the 15th row of the file.
        QCOMPARE(int(capacityState().CapacityChartRow), 14);
        w.MnuViewOutrigger->trigger();
        frmLoadChart* v = frmLoadChart::Current();
        QVERIFY(v);
        QVERIFY(v->OutriggerMode());
        QCOMPARE(v->Label1->text(),
                 QString("The following is a ground bearing pressure chart for the"));
        QCOMPARE(v->Label2->text(), QString("TC100 pad loads - Outriggers fully extended"));
        QCOMPARE(v->Grid1Rows->rowCount(), 20);
        QCOMPARE(v->Label5[3]->text(), QString("Front Left"));
        QCOMPARE(v->Grid1Rows->Cell(14, 1), QString("0"));
        QCOMPARE(v->Grid1Rows->Cell(14, 3), QString("16,000"));
        const auto rows = v->SelectedRows();
        QVERIFY(rows);
        QCOMPARE(rows->first, 14);
        Save(*v, "load_chart_viewer_outriggers.png");
    }
};

QTEST_MAIN(TestOutriggerWindow)
#include "test_outrigger_window.moc"
