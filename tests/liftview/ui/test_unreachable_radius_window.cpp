// A load radius the sample TC50 tower cannot reach, typed into Set Exact
// Load Radius (a click on the lift view's load radius readout) and into the
// value-adjust tool's trolley entry, as a new user meets it after the crane
// road with three mast sections and the 50 m jib: both entries give the same
// radius, the one the trolley reaches at the jib's tip, with the hook under
// the jib, one beep each, and the readout, the tool's value and its bar show
// that radius. A radius within reach is met without a beep. In English and
// in German (the German interface and number format).
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/qt/qt_number_locale.h"
#include "platform/qt/qt_printer_port.h"
#include "platform/sound_port.h"
#include "scene/scene_state.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/fresh_start.h"
#include "support/ui/layout_check.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace veltrano;

namespace {

// The farthest the jib reaches in plan from the mast axis: its chords' ends.
double JibTipRadius() {
    const TowerModel& t = craneModel().Tower;
    double most = 0;
    for (std::size_t i = 1; i < t.Page.JibChordEnd.size(); ++i) {
        const Point4& q = t.Page.JibChordEnd[i];
        most = std::max(
            most, std::hypot(double(q.x) - t.MastAxisPoint.x, double(q.z) - t.MastAxisPoint.z));
    }
    return most * view().DrawingScale;
}

double HookRadius() {
    const TowerModel& t = craneModel().Tower;
    const Point4& h = craneModel().HoistPoint;
    return std::hypot(double(h.x) - t.MastAxisPoint.x, double(h.z) - t.MastAxisPoint.z) *
           view().DrawingScale;
}

} // namespace

class TestUnreachableRadiusWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QtPrinterPort printer;
    RecordingSoundPort* sounds = nullptr;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        test::FreshStart(*env, printer);
        auto port = std::make_unique<RecordingSoundPort>();
        sounds = port.get();
        setSoundPort(std::move(port));
    }
    void cleanup() {
        test::CloseRoadWindows();
        DestroyMainMenu();
        QApplication::processEvents();
        setSoundPort(nullptr);
        SetPrinterPort(nullptr);
        ResetNumberLocale();
        env.reset();
    }

    void bothEntriesGiveTheRadiusAtTheJibsTip_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("reached");   // 199 typed
        QTest::addColumn<QString>("reachable"); // a radius within reach, typed
        QTest::addColumn<QString>("shown");     // and shown
        QTest::newRow("English") << int(lang::English) << "en_US"
                                 << "168.04"
                                 << "165.5"
                                 << "165.5";
        QTest::newRow("German") << int(lang::German) << "de_DE"
                                << "168,04"
                                << "165,5"
                                << "165,5";
    }
    void bothEntriesGiveTheRadiusAtTheJibsTip() {
        QFETCH(int, lng);
        QFETCH(QString, locale);
        QFETCH(QString, reached);
        QFETCH(QString, reachable);
        QFETCH(QString, shown);
        test::UseLanguageFiles(*env);
        test::UseLanguage(lng);
        SetNumberLocale(NumberLocaleOf(QLocale(locale)));
        test::CraneRoadChoice road;
        road.crane = "TC50", road.chart = "TC50_JIB50.bin", road.towerSections = "3";
        test::WalkCraneRoad(road);
        if (QTest::currentTestFailed()) return;
        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QCOMPARE(craneChoice().FixedJibLength, 164.042f);
        QCOMPARE(craneChoice().LuffingJibLength, 0.0f);
        const std::size_t asked = env->dialogs().shown.size();

        // Set Exact Load Radius from the readout: the trolley at its end of
        // the jib, the hook at the jib's tip and no farther, one beep.
        env->dialogs().answerText("199");
        QTest::mouseClick(lift.Label1[6], Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(env->dialogs().shown.size(), asked + 1);
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().title),
                 QString::fromStdString(UIText(1395)));
        const float radius = pose().LoadRadius;
        QVERIFY2(std::fabs(radius - 168.042f) < 0.01f, qPrintable(QString::number(radius)));
        QCOMPARE(pose().TrolleyDistance, 164.042f);
        QVERIFY(HookRadius() <= JibTipRadius() + 0.01);
        QCOMPARE(lift.Label1[6]->text(), reached);
        QCOMPARE(sounds->beeps, 1);

        // The trolley tool's exact entry of the same 199, from another
        // trolley position: the same radius, shown on the tool and its bar.
        pose().TrolleyDistance = 40;
        lift.DrawScene();
        lift.SSCommand1[kQuantityTrolley]->click();
        QApplication::processEvents();
        frmInputIT* tool = frmInputIT::Current();
        QVERIFY(tool && tool->isVisible());
        env->dialogs().answerText("199");
        QTest::mouseClick(tool->lblInput, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(pose().LoadRadius, radius);
        QCOMPARE(pose().TrolleyDistance, 164.042f);
        QVERIFY(HookRadius() <= JibTipRadius() + 0.01);
        QCOMPARE(tool->lblInput->text(), reached);
        QCOMPARE(lift.Label1[6]->text(), reached);
        const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), kQuantityTrolley);
        QCOMPARE(tool->HScroll1->value(), *EncodeBar(bar, radius));
        QCOMPARE(tool->HScroll1->value(), tool->HScroll1->maximum());
        QCOMPARE(sounds->beeps, 2);

        // A radius within reach: met, no beep.
        env->dialogs().answerText(reachable.toStdString());
        QTest::mouseClick(tool->lblInput, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(std::fabs(pose().LoadRadius - 165.5f) <= 0.1f,
                 qPrintable(QString::number(pose().LoadRadius)));
        QCOMPARE(tool->lblInput->text(), shown);
        QCOMPARE(sounds->beeps, 2);
    }
};

QTEST_MAIN(TestUnreachableRadiusWindow)
#include "test_unreachable_radius_window.moc"
