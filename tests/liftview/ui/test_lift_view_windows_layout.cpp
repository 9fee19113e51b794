// Where the windows a planner opens go, on a 1366x768 laptop and on a
// 1920x1080 screen, the lift view or the crane configuration full screen: the
// capacity strip, the clearance panel and the outrigger loads stand at the top
// right of the lift view's canvas, under its quick buttons (which stay), none
// over another, the buttons or the lift view's title bar; Help asked from the
// crane configuration leaves Continue and Cancel in sight; About opens centred
// on the main menu.
#include "app/ui/forms.h"
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmHelpViewer.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmOutrigger.h"
#include "collision/ui/frmCollision.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "settings/app_state.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/layout_check.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

using namespace veltrano;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The row's screen, the program's full-screen size on it and the row's
// language; nothing when the test runs on other screens.
QScreen* ScreenOfRow() {
    QFETCH(int, lng);
    QFETCH(QSize, size);
    QScreen* screen = test::UseScreen(size);
    if (screen) test::UseLanguage(lng);
    return screen;
}

QRect OnScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString Where(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// English on both screens; German, whose windows are wider, on the laptop.
void AddScreenRows() {
    QTest::addColumn<int>("lng");
    QTest::addColumn<QSize>("size");
    const std::pair<int, QSize> rows[] = {{int(lang::English), test::kLaptopScreen},
                                          {int(lang::English), test::kWideScreen},
                                          {int(lang::German), test::kLaptopScreen}};
    for (const auto& [l, s] : rows)
        QTest::newRow(qPrintable(
            QString("%1 %2x%3").arg(test::kLayoutLanguageNames[l]).arg(s.width()).arg(s.height())))
            << l << s;
}

} // namespace

class TestLiftViewWindowsLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        test::UseLanguageFiles(*env);
    }
    void cleanup() {
        frmOutrigger::CloseIfShown();
        frmCollision::CloseIfShown();
        RemoveHelpWindow();
        test::CloseRoadWindows();
        test::UseLanguage(lang::English);
        env.reset();
    }

    void theLiftViewsWindowsStandBesideTheCanvas_data() { AddScreenRows(); }
    void theLiftViewsWindowsStandBesideTheCanvas() {
        QScreen* screen = ScreenOfRow();
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        // A carrier with outrigger-load tables, so that all three open.
        test::WalkCraneRoad({.crane = "TC90", .boom = "90", .jib = "0", .chart = "TC90_360.bin"});
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        test::FillWorkArea(&lift, screen);
        lift.LDmnuCurrentCapacityCurrent->trigger();
        env->dialogs().answerButton(mb::OK); // the panel may say the load is not checked
        lift.LDmnuCollision->trigger();
        lift.LDmnuOutriggers->trigger();
        Settle();
        const std::vector<std::pair<QString, QWidget*>> windows = {
            {"capacity strip", frmCapacity::Current()},
            {"clearance panel", frmCollision::Current()},
            {"outrigger loads", frmOutrigger::Current()}};
        // The quick buttons stay, in sight: each is what the planner may
        // press next.
        QVERIFY(lift.cmdCheckCollision->isVisible());
        QVERIFY(lift.cmdCheckCapacity->isVisible());
        const QRect quick = OnScreen(lift.picCapacity);
        const QRect canvas = OnScreen(lift.Picture1);
        const QRect area = screen->availableGeometry();
        auto check = [&](const QString& when) {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const auto& [name, w] = windows[i];
                QVERIFY2(w && w->isVisible(), qPrintable(name));
                const QRect frame = w->frameGeometry();
                const QString seen = when + ": " + name + " at " + Where(frame) +
                                     ", quick buttons at " + Where(quick) + ", canvas at " +
                                     Where(canvas);
                QVERIFY2(area.contains(frame), qPrintable(seen));
                QVERIFY2(!frame.intersects(quick), qPrintable(seen));
                // Under the title bar and the menu bar: on the canvas.
                QVERIFY2(frame.top() >= canvas.top(), qPrintable(seen));
                for (std::size_t k = i + 1; k < windows.size(); ++k)
                    QVERIFY2(!frame.intersects(windows[k].second->frameGeometry()),
                             qPrintable(seen + ", over the " + windows[k].first + " at " +
                                        Where(windows[k].second->frameGeometry())));
            }
        };
        check("opened");
        if (QTest::currentTestFailed()) return;
        // A load too heavy: the strip grows by its message line where it
        // stands, and the windows under it make room.
        const QPoint stripAt = frmCapacity::Current()->frameGeometry().topLeft();
        const int low = frmCapacity::Current()->height();
        test::SetSelectedCraneLoadWeight(900000);
        lift.RedrawLiftView();
        Settle();
        QVERIFY(frmCapacity::Current()->height() > low);
        QCOMPARE(frmCapacity::Current()->frameGeometry().topLeft(), stripAt);
        check("with the strip's message line");
    }

    void helpLeavesTheConfigurationsButtonsInSight_data() { AddScreenRows(); }
    void helpLeavesTheConfigurationsButtonsInSight() {
        QScreen* screen = ScreenOfRow();
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        // On the crane road, Help asked from the crane configuration.
        bool asked = false;
        test::CraneRoadChoice road{.crane = "LC150 ", .boom = "180", .chart = "LC150_MAIN.bin"};
        road.atEachWindow = [&] {
            frmCraneConfig* config = frmCraneConfig::Loaded();
            if (asked || !config || forms().CurrentForm != config) return;
            asked = true;
            test::FillWorkArea(config, screen);
            config->activateWindow();
            frmHelpViewer* help = ShowHelpWindow(1926);
            QVERIFY(help);
            Settle();
            const QRect frame = help->frameGeometry();
            for (const QPushButton* b : {config->Command1, config->Command2}) {
                QVERIFY(b->isVisible());
                QVERIFY2(!frame.intersects(OnScreen(b)),
                         qPrintable(QString("help at %1 over \"%2\" at %3")
                                        .arg(Where(frame), b->text(), Where(OnScreen(b)))));
            }
            QVERIFY2(screen->availableGeometry().contains(frame), qPrintable(Where(frame)));
            // Still a window to read the guide in.
            QVERIFY2(help->height() >= 400, qPrintable(Where(frame)));
            help->close();
        };
        test::WalkCraneRoad(road);
        QVERIFY(asked);
    }

    void aboutOpensCentredOnTheMainMenu_data() { AddScreenRows(); }
    void aboutOpensCentredOnTheMainMenu() {
        QScreen* screen = ScreenOfRow();
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        frmMainMenu& menu = MainMenu();
        menu.show();
        test::FillWorkArea(&menu, screen);
        forms().CurrentForm = &menu;
        frmHelpAbout* about = ShowHelpAbout(&menu);
        Settle();
        const QPoint off = about->frameGeometry().center() - menu.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4,
                 qPrintable(QString("About %1 off the main menu's centre")
                                .arg(Where(QRect(off, about->frameGeometry().size())))));
        about->close();
    }
};

QTEST_MAIN(TestLiftViewWindowsLayout)
#include "test_lift_view_windows_layout.moc"
