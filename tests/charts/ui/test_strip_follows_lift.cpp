// The capacity strip always rates the lift the lift view shows. The program
// starts as a user meets it (the print area shown, whose title block rates
// the lift as the page is laid out on every redraw), the crane road leads to
// the lift view, the strip is opened, and after each of the user's commands
// the strip's cells, colours and rated capacity are those of a fresh check of
// the pose the lift view shows; never green where that check is not.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmLoadChart.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/bar_encoding.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

// A fresh check of the selected crane as it stands: its record, the job, the
// rigging and the data folder copied, so nothing the program holds is read
// back from an earlier rating or written by this one.
CapacityStripView FreshCheck() {
    LiftProject& project = liftProject();
    Crane record = project.SelectedCrane();
    record.CapacityCheckHeld = 0;
    record.HeldRating.reset();
    JobSpecification job = project.Job;
    RiggingState rigging = project.Rigging;
    CraneDataState folder = craneData();
    LiftContext c = ContextOf(project, CraneIndex{project.Cranes.CurrentCrane},
                              ProgramLiftSettings());
    c.Record = &record;
    c.Data = &record.Data;
    c.Job = &job;
    c.Rigging = &rigging;
    c.Settings.Folder = &folder;
    return CheckCapacity(c);
}

bool Green(const QLabel* l) {
    return l->styleSheet().contains("rgb(0,255,0)");
}

QString StripText(const frmCapacity& w) {
    QString s;
    for (int k = 0; k < kStripCells; ++k)
        s += w.Label2[k]->text() + (Green(w.Label2[k]) ? "(g) " : " ");
    return s + "| " + w.lblError->text();
}

QString FreshText(const CapacityStripView& v) {
    QString s;
    for (int k = 0; k < kStripCells; ++k)
        s += QString::fromStdString(v.Cells[k]) +
             (v.CellColours[k] == StripColour::Green ? "(g) " : " ");
    return s + "| " + QString::fromStdString(v.Tall ? v.Message : std::string());
}

} // namespace

class TestStripFollowsLift : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    frmLiftDisplay* lift = nullptr;

    // The strip against a fresh check of the pose the lift view shows.
    void Compare(const char* step) {
        frmCapacity* w = frmCapacity::Current();
        QVERIFY2(w, step);
        const CapacityStripView fresh = FreshCheck();
        const QString strip = StripText(*w), want = FreshText(fresh);
        QVERIFY2(strip == want,
                 qPrintable(QString("%1: strip %2, fresh %3").arg(step, strip, want)));
        QCOMPARE(lift->Label1[6]->text().toStdString(), fresh.Cells[3]);
    }

    frmInputIT* Tool(int quantity) {
        lift->SSCommand1[static_cast<std::size_t>(quantity)]->click();
        QApplication::processEvents();
        return frmInputIT::Current();
    }
    void Type(frmInputIT* t, const char* answer) {
        env->dialogs().answerText(answer);
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QApplication::processEvents();
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        frmCapacity::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        env.reset();
    }

    // LC150 on a 150 ft main boom with 2,000 lb: typed boom angles of 40, 35
    // and 33 degrees, the last beyond the chart's last radius for this boom.
    void typedAngleBeyondTheChart() {
        QVERIFY(prefs().ShowPrintArea);
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "150", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 2000;
        lift->Item("LDmnuCurrentCapacityCurrent")->trigger();
        QApplication::processEvents();
        Compare("opened");
        frmInputIT* t = Tool(kQuantityBoomAngle);
        QVERIFY(t);
        for (const char* angle : {"40", "35", "33", "4,5"}) {
            Type(t, angle);
            Compare(angle);
        }
    }

    // LC150 on a 180 ft main boom, green; Another Load Chart and Use This
    // Chart; a typed 30 degrees, beyond the chart's radii for this boom, then
    // an arrow step up.
    void anotherChartThenAnAngleBeyondIt() {
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 2000;
        lift->Item("LDmnuCurrentCapacityCurrent")->trigger();
        QApplication::processEvents();
        Compare("opened");
        QVERIFY(Green(frmCapacity::Current()->Label2[9]));
        lift->Item("LDmnuLoadChart")->trigger();
        QApplication::processEvents();
        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        picker->Command2->click(); // Use This Chart
        QApplication::processEvents();
        QVERIFY(frmLiftDisplay::IsLoaded() && lift->isVisible());
        Compare("Use This Chart");
        frmInputIT* t = Tool(kQuantityBoomAngle);
        QVERIFY(t);
        Type(t, "30");
        Compare("30");
        QVERIFY(!Green(frmCapacity::Current()->Label2[9]));
        QTest::mousePress(t->arrow_up_sm, Qt::LeftButton);
        QTest::mouseRelease(t->arrow_up_sm, Qt::LeftButton);
        QApplication::processEvents();
        Compare("+5");
    }

    // LT110 on 80 ft with its 30 ft jib at 5 degrees: View > Current Load
    // Chart and Return, then arrow steps down to a radius below the chart's
    // smallest.
    void afterTheChartViewerTheFirstStepReachesTheStrip() {
        test::WalkCraneRoad({.crane = "LT110",
                             .boom = "80",
                             .jib = "30",
                             .chart = "LT110_JIB30_05.bin",
                             .jibOffset = "5"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 2000;
        lift->Item("LDmnuCurrentCapacityCurrent")->trigger();
        QApplication::processEvents();
        Compare("opened");
        frmInputIT* t = Tool(kQuantityBoomAngle);
        QVERIFY(t);
        Type(t, "65");
        Compare("65");
        lift->Item("LDmnuLoadChartCurrent")->trigger();
        QApplication::processEvents();
        frmLoadChart* viewer = frmLoadChart::Current();
        QVERIFY(viewer);
        viewer->Return();
        QApplication::processEvents();
        QVERIFY(lift->isVisible());
        Compare("Return");
        t = frmInputIT::Current();
        QVERIFY(t);
        for (int step = 1; step <= 3; ++step) {
            QTest::mousePress(t->arrow_up_sm, Qt::LeftButton);
            QTest::mouseRelease(t->arrow_up_sm, Qt::LeftButton);
            QApplication::processEvents();
            Compare(qPrintable(QString("step %1").arg(step)));
        }
    }

    // TC50 on its 50 m jib: typed trolley radii, the last beyond the chart.
    void typedTrolleyRadiiOnTheTowerCrane() {
        test::WalkCraneRoad({.crane = "TC50", .boom = "", .chart = "TC50_JIB50.bin"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        QVERIFY(lift->isVisible());
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 2000;
        lift->Item("LDmnuCurrentCapacityCurrent")->trigger();
        QApplication::processEvents();
        Compare("opened");
        frmInputIT* t = Tool(kQuantityTrolley);
        QVERIFY(t);
        for (const char* radius : {"120", "199", "150", "199"}) {
            Type(t, radius);
            QVERIFY2(lift->isVisible(), radius);
            QVERIFY2(frmLiftDisplay::IsLoaded(), radius);
            Compare(radius);
        }
    }
};

QTEST_MAIN(TestStripFollowsLift)
#include "test_strip_follows_lift.moc"
