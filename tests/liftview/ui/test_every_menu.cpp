// Every menu of every window on the road from the main menu through the
// crane library, the configuration and the chart picker into the lift view,
// with the capacity strip, the load-chart viewer, the job-site editor, the
// job specification and the clearance panel open: each item that is not a
// submenu or a separator answers its click (a handler on the item, its
// group or its menu), and no item, tool tip or message on the way says
// that something "is not available". The lift view's View > Another Load
// Chart opens the chart picker over the configuration's charts.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/chart_picker.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmLoadChart.h"
#include "charts/ui/frmSelectCharts.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/list_clicks.h"
#include "text/ui_text.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

using namespace veltrano;

namespace {

bool SaysNotAvailable(const QString& text) {
    return text.contains("not available", Qt::CaseInsensitive);
}

// Whether the signal has a receiver: taken off to find out (the walk ends
// the windows' use).
template <class Sender, class Signal> bool Connected(Sender* sender, Signal signal) {
    return sender && QObject::disconnect(sender, signal, nullptr, nullptr);
}

struct MenuWalk {
    QStringList unwired;
    QStringList notAvailable;
    std::map<QObject*, bool> handledByContainer;
    std::set<QAction*> seen;
    int items = 0;

    bool ContainerHandles(QObject* container) {
        auto it = handledByContainer.find(container);
        if (it != handledByContainer.end()) return it->second;
        bool handled = false;
        if (auto* menu = qobject_cast<QMenu*>(container))
            handled = Connected(menu, &QMenu::triggered);
        else if (auto* bar = qobject_cast<QMenuBar*>(container))
            handled = Connected(bar, &QMenuBar::triggered);
        else if (auto* group = qobject_cast<QActionGroup*>(container))
            handled = Connected(group, &QActionGroup::triggered);
        return handledByContainer[container] = handled;
    }

    void Walk(const QString& window, QWidget* container, const QList<QAction*>& actions,
              const QString& path) {
        for (QAction* a : actions) {
            if (a->isSeparator() || !seen.insert(a).second) continue;
            const QString name =
                path + " > " +
                (a->objectName().isEmpty() ? a->text() : a->objectName() + " (" + a->text() + ")");
            for (const QString& t : {a->text(), a->toolTip(), a->statusTip()})
                if (SaysNotAvailable(t)) notAvailable << window + ": " + name + ": " + t;
            if (QMenu* sub = a->menu()) {
                Walk(window, sub, sub->actions(), name);
                continue;
            }
            ++items;
            const bool wired = Connected(a, &QAction::triggered) ||
                               Connected(a, &QAction::toggled) ||
                               (a->actionGroup() && ContainerHandles(a->actionGroup())) ||
                               ContainerHandles(container);
            if (!wired) unwired << window + ": " + name;
        }
    }

    void WalkWindow(QWidget* w) {
        const QString window =
            w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        if (auto* main = qobject_cast<QMainWindow*>(w))
            if (QMenuBar* bar = main->menuBar()) Walk(window, bar, bar->actions(), window);
        // Pop-up menus the window carries besides its menu bar (an item seen
        // through the menu bar is not walked again).
        for (QMenu* menu : w->findChildren<QMenu*>())
            Walk(window, menu, menu->actions(), window + " (" + menu->objectName() + ")");
    }
};

} // namespace

class TestEveryMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // The crane road into the lift view for the sample 150-ton crawler.
    void RoadToTheLiftView() {
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
    }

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
        frmCapacity::CloseIfShown();
        frmCollision::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        env.reset();
    }

    void anotherLoadChartOpensTheChartPickerOverTheConfigurationsCharts() {
        RoadToTheLiftView();
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QVERIFY(lift.DisplayIdle());
        QVERIFY(!frmSelectCharts::Loaded());
        lift.LDmnuLoadChart->trigger();
        QApplication::processEvents();
        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        QCOMPARE(forms().CurrentForm, picker);
        QVERIFY(picker->PickFor == ChartPickFor::LiftView);
        QVERIFY(picker->Grid1Rows->rowCount() >= 1);
        QVERIFY(!lift.isVisible());
        // Cancel brings the lift view back on the chart it had.
        const std::string chart = craneChoice().CurrentChartFile;
        picker->Command1->click();
        QApplication::processEvents();
        QVERIFY(lift.isVisible());
        QCOMPARE(craneChoice().CurrentChartFile, chart);
        for (const auto& shown : env->dialogs().shown)
            QVERIFY2(!SaysNotAvailable(QString::fromStdString(shown.prompt)), shown.prompt.c_str());
    }

    void everyMenuItemOfEveryWindowAnswersItsClick() {
        RoadToTheLiftView();
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QVERIFY(lift.DisplayIdle());
        lift.LDmnuCurrentCapacityCurrent->trigger();
        QApplication::processEvents();
        QVERIFY(frmCollision::Show(&lift, liftProject()));
        frmJobSpec::Instance();
        frmDrawJobsite::Show(liftProject(), sceneOrder());
        frmLoadChart::Show(craneChoice().CurrentChartFile);
        QApplication::processEvents();

        MenuWalk walk;
        QStringList windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QMainWindow*>(w) && w->findChildren<QMenu*>().isEmpty()) continue;
            windows << w->objectName();
            walk.WalkWindow(w);
        }
        for (const char* expected : {"frmMainMenu", "frmLiftDisplay", "frmCapacity", "frmLoadChart",
                                     "frmDrawJobsite", "frmJobSpec"})
            QVERIFY2(windows.contains(expected), qPrintable(windows.join(", ")));
        QVERIFY2(walk.items > 100, qPrintable(QString::number(walk.items)));
        QVERIFY2(walk.unwired.isEmpty(), qPrintable(walk.unwired.join("\n")));
        QVERIFY2(walk.notAvailable.isEmpty(), qPrintable(walk.notAvailable.join("\n")));
        for (const auto& shown : env->dialogs().shown)
            QVERIFY2(!SaysNotAvailable(QString::fromStdString(shown.prompt)), shown.prompt.c_str());
        frmDrawJobsite* editor = frmDrawJobsite::Instance();
        if (editor) editor->close();
        QApplication::processEvents();
    }
};

QTEST_MAIN(TestEveryMenu)
#include "test_every_menu.moc"
