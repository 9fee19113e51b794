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
#include "geometry/crane_type_traits.h"
#include "jobspec/job_spec.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/bar_encoding.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "loads/load_entry.h"
#include "loads/ui/frmLoadDimens.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>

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
    LiftContext c =
        ContextOf(project, CraneIndex{project.Cranes.CurrentCrane}, ProgramLiftSettings());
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
    return s + "| " + (w.lblError->isHidden() ? QString() : w.lblError->text());
}

QString FreshText(const CapacityStripView& v) {
    QString s;
    for (int k = 0; k < kStripCells; ++k)
        s += QString::fromStdString(v.Cells[k]) +
             (v.CellColours[k] == StripColour::Green ? "(g) " : " ");
    return s + "| " + QString::fromStdString(v.Tall ? v.Message : std::string());
}

// The cranes the random commands run on, each with its own seed.
struct RandomRoad {
    const char *name, *crane, *boom, *jib, *offset, *chart;
    bool secondCrane; // TC220 added to the site, to switch between the two
    unsigned seed;
};
constexpr RandomRoad kRandomRoads[] = {
    {"LC150", "LC150", "150", "0", "", "LC150_MAIN.bin", false, 1},
    {"LT110 jib", "LT110", "80", "30", "5", "LT110_JIB30_05.bin", false, 2},
    {"TC220", "TC220", "132", "0", "", "TC220_MAIN.bin", false, 3},
    {"TC60", "TC60", "74", "0", "", "TC60_MAIN.bin", false, 4},
    {"TC50", "TC50", "", "0", "", "TC50_JIB50.bin", false, 5},
    {"LC150 and TC220", "LC150", "180", "0", "", "LC150_MAIN.bin", true, 6},
};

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

    // The crane road to the lift view, 2,000 lb on the hook, and View >
    // Current Capacity.
    void OpenStrip(const test::CraneRoadChoice& road) {
        test::WalkCraneRoad(road);
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        QVERIFY(lift->isVisible());
        test::SetSelectedCraneLoadWeight(2000);
        lift->LDmnuCurrentCapacityCurrent->trigger();
        QApplication::processEvents();
        Compare("opened");
    }

    frmInputIT* Tool(int quantity) {
        lift->SSCommand1[static_cast<std::size_t>(quantity)]->click();
        QApplication::processEvents();
        return frmInputIT::Current();
    }
    void Type(frmInputIT* t, const char* answer) {
        if (!t) return; // the quantity is not the crane's to step
        env->dialogs().answerText(answer);
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The user's commands, one chosen at random each time; each one as the
    // user gives it, through the window that takes it.
    enum Command {
        TypedAngle,
        TypedBoom,
        TypedRadius, // Options > Set Load Radius
        ArrowUp,
        ArrowDown,
        AnotherChart, // View > Another Load Chart > Use This Chart
        ChartAndBack, // View > Current Load Chart > Return
        LoadWeight,   // Edit > Load, the weight row
        LockTick,
        NextHigherTick,
        TypedTrolley,
        SwitchCrane, // the several-cranes bar's list, or A on the lift view
        kCommands
    };

    bool tower = false;
    int quantity = kQuantityBoomAngle;

    void Step(Command c, std::mt19937& random) {
        auto pick = [&](std::initializer_list<const char*> values) {
            std::uniform_int_distribution<std::size_t> d(0, values.size() - 1);
            return *(values.begin() + d(random));
        };
        frmCapacity* strip = frmCapacity::Current();
        switch (c) {
        case TypedAngle:
            if (tower) return;
            quantity = kQuantityBoomAngle;
            Type(Tool(quantity), pick({"-5", "12", "30", "33", "35", "40", "47.5", "58", "65",
                                       "72.25", "80", "88", "95", "4,5"}));
            break;
        case TypedBoom:
            if (tower) return;
            quantity = kQuantityBoomLength;
            Type(Tool(quantity), pick({"20", "40", "74", "80", "95", "120", "132", "145", "150",
                                       "155", "180", "500"}));
            break;
        case TypedRadius:
            env->dialogs().answerText(
                pick({"8", "15", "25.5", "40", "60", "90", "127", "131", "160", "199", "400"}));
            lift->LDmnuSetLoadRadius->trigger();
            break;
        case ArrowUp:
        case ArrowDown: {
            frmInputIT* t = Tool(quantity);
            if (!t) return;
            const bool horizontal = t->HScroll1->isVisible();
            QWidget* arrow = horizontal ? (c == ArrowUp ? t->arrow_rt_sm : t->arrow_lt_sm)
                                        : (c == ArrowUp ? t->arrow_up_sm : t->arrow_dn_sm);
            QTest::mousePress(arrow, Qt::LeftButton);
            QTest::mouseRelease(arrow, Qt::LeftButton);
            break;
        }
        case AnotherChart: {
            // Only where the picker is offered: a tower crane, or a boom
            // length between the chart's, leads to the configuration instead.
            if (tower) return;
            const std::vector<float>& booms = selectedCraneData().ChartBoomLengths;
            if (std::find(booms.begin(), booms.end(), craneChoice().BoomLength) == booms.end())
                return;
            lift->LDmnuLoadChart->trigger();
            QApplication::processEvents();
            frmSelectCharts* picker = frmSelectCharts::Loaded();
            QVERIFY(picker);
            picker->Command2->click();
            break;
        }
        case ChartAndBack:
            lift->LDmnuLoadChartCurrent->trigger();
            QApplication::processEvents();
            if (frmLoadChart* viewer = frmLoadChart::Current()) viewer->Return();
            break;
        case LoadWeight: {
            env->dialogs().answerText(pick({"500", "2000", "8000", "20000", "60000", "300000"}));
            QTimer::singleShot(0, [] {
                if (auto* d = qobject_cast<frmLoadDimens*>(QApplication::activeModalWidget())) {
                    d->EditLoadWeight();
                    d->accept();
                }
            });
            lift->LDmnuBaseLoadProps->trigger();
            break;
        }
        case LockTick:
            if (strip && strip->chkLock->isVisible()) strip->chkLock->click();
            break;
        case NextHigherTick:
            if (strip && strip->chkConfirm->isVisible()) strip->chkConfirm->click();
            break;
        case TypedTrolley:
            if (!tower) return;
            quantity = kQuantityTrolley;
            Type(Tool(quantity),
                 pick({"-10", "10", "45", "90", "120", "150", "164", "199", "250"}));
            break;
        case SwitchCrane:
            if (scene().CraneCount < 2) return;
            if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
                if (!frmMultipleCranes::Shown()) lift->LDmnuMultiCrane->trigger();
                frmMultipleCranes* bar = frmMultipleCranes::Shown();
                QVERIFY(bar);
                bar->ChooseCrane(scene().CurrentCrane == 1 ? 1 : 0);
            } else {
                QTest::keyClick(lift, Qt::Key_A);
            }
            quantity = kQuantityBoomAngle;
            break;
        case kCommands:
            break;
        }
        QApplication::processEvents();
        env->dialogs().script.clear();
    }

    void RandomCommands(unsigned seed, int count) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> command(0, kCommands - 1);
        test::SetSelectedCraneLoadWeight(2000);
        lift->LDmnuCurrentCapacityCurrent->trigger();
        QApplication::processEvents();
        Compare("opened");
        for (int k = 0; k < count && !QTest::currentTestFailed(); ++k) {
            const auto c = static_cast<Command>(command(random));
            Step(c, random);
            QVERIFY2(frmLiftDisplay::IsLoaded() && lift->isVisible(),
                     qPrintable(QString("step %1, command %2").arg(k).arg(int(c))));
            Compare(qPrintable(QString("step %1, command %2").arg(k).arg(int(c))));
        }
    }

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

    // LC150 on a 150 ft main boom with 2,000 lb: typed boom angles of 40, 35
    // and 33 degrees, the last beyond the chart's last radius for this boom.
    void typedAngleBeyondTheChart() {
        QVERIFY(prefs().ShowPrintArea);
        OpenStrip({.crane = "LC150", .boom = "150", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        QVERIFY(!lift->SSCommand1[7]->isVisible()); // a tower crane's only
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
        OpenStrip({.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        QVERIFY(Green(frmCapacity::Current()->Label2[9]));
        lift->LDmnuLoadChart->trigger();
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
        OpenStrip({.crane = "LT110",
                   .boom = "80",
                   .jib = "30",
                   .chart = "LT110_JIB30_05.bin",
                   .jibOffset = "5"});
        if (QTest::currentTestFailed()) return;
        frmInputIT* t = Tool(kQuantityBoomAngle);
        QVERIFY(t);
        Type(t, "65");
        Compare("65");
        lift->LDmnuLoadChartCurrent->trigger();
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
        OpenStrip({.crane = "TC50", .boom = "", .chart = "TC50_JIB50.bin"});
        if (QTest::currentTestFailed()) return;
        // The trolley's button in the boom length's place.
        QVERIFY(lift->SSCommand1[7]->isVisible());
        QVERIFY(!lift->SSCommand1[4]->isVisible());
        frmInputIT* t = Tool(kQuantityTrolley);
        QVERIFY(t);
        for (const char* radius : {"120", "199", "150", "199"}) {
            Type(t, radius);
            QVERIFY2(lift->isVisible(), radius);
            QVERIFY2(frmLiftDisplay::IsLoaded(), radius);
            Compare(radius);
        }
    }

    // A tower crane and a mobile crane on one site: the trolley's button
    // shows while the tower is the current crane and only then, whichever
    // crane was posed last in the redraw.
    void theTrolleyButtonFollowsTheCurrentCrane() {
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        lift->LDmnuMultiCrane->trigger();
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        bar->cmdAddCrane->click();
        QApplication::processEvents();
        test::WalkCraneRoadFromLibrary({.crane = "TC50", .boom = "", .chart = "TC50_JIB50.bin"});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(scene().CraneCount), 2);
        lift = &frmLiftDisplay::Instance();
        // The clearance check poses every crane after the redraw.
        test::TurnClearanceCheckOn(*lift, *env);
        if (QTest::currentTestFailed()) return;
        for (int turn = 0; turn < 3; ++turn) {
            const Crane& current = *liftProject().CurrentCrane();
            const bool tower = CraneTraitsOf(current.CraneTypeCode).Tower;
            const QString step = QString("crane %1").arg(scene().CurrentCrane);
            QVERIFY2(lift->SSCommand1[7]->isVisible() == tower, qPrintable(step));
            QVERIFY2(lift->SSCommand1[4]->isVisible() == !tower, qPrintable(step));
            const int was = scene().CurrentCrane;
            QTest::keyClick(lift, Qt::Key_A);
            QApplication::processEvents();
            QCOMPARE(int(scene().CurrentCrane), 3 - was);
        }
    }

    // Seeded random commands on each kind of crane; after each one the strip
    // equals a fresh check of the pose the lift view shows.
    void randomCommandsKeepTheStripOnTheLift_data() {
        QTest::addColumn<int>("row");
        for (int k = 0; k < int(std::size(kRandomRoads)); ++k)
            QTest::newRow(kRandomRoads[k].name) << k;
    }
    void randomCommandsKeepTheStripOnTheLift() {
        QFETCH(int, row);
        const RandomRoad& r = kRandomRoads[row];
        const QString crane = r.crane;
        tower = crane == "TC50";
        quantity = tower ? kQuantityTrolley : kQuantityBoomAngle;
        test::WalkCraneRoad({.crane = crane,
                             .boom = r.boom,
                             .jib = r.jib,
                             .chart = r.chart,
                             .jibOffset = r.offset});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        if (r.secondCrane) {
            lift->LDmnuMultiCrane->trigger();
            frmMultipleCranes* bar = frmMultipleCranes::Shown();
            QVERIFY(bar);
            bar->cmdAddCrane->click();
            QApplication::processEvents();
            test::WalkCraneRoadFromLibrary(
                {.crane = "TC220", .boom = "132", .jib = "0", .chart = "TC220_MAIN.bin"});
            if (QTest::currentTestFailed()) return;
            QCOMPARE(int(scene().CraneCount), 2);
            lift = &frmLiftDisplay::Instance();
        }
        RandomCommands(r.seed, 24);
    }
};

QTEST_MAIN(TestStripFollowsLift)
#include "test_strip_follows_lift.moc"
