/*
 * Drives the program's windows as a user would, by clicks and menu commands, until the lift view
 * is open. One road goes from the main menu through the library, the configuration or tower window
 * and the chart picker; the other runs a crane search and opens its first result. The steps find
 * the next window through the shared CurrentForm or the form's own Loaded(), so they depend on the
 * step before. CloseRoadWindows clears up after either road.
 */
#include "support/ui/crane_road.h"

#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "project/lift_project.h"
#include "search/crane_search.h"
#include "search/search_results.h"
#include "search/ui/frmResults.h"
#include "settings/program_values.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "support/search_sources.h"
#include "support/test_env.h"
#include "support/ui/list_clicks.h"
#include "tower/ui/frmTowerConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace veltrano::test {

void ShowFirstSearchResult(std::initializer_list<const char*> craneFiles) {
    auto& list = programValues().search.SearchCraneList;
    // Replaces the whole list, so cranes of an earlier search do not stay in it; the files are
    // added after this one leading entry.
    list = {""};
    for (const char* f : craneFiles)
        list.push_back(f);
    const SearchOutcome out = RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
    ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
    // Stops before the results window opens, as PickRow(0) needs a row to pick.
    QVERIFY(!out.Rows.empty());
    // The results window, its first row, and View in Lift View.
    QVERIFY(frmResults::Show(liftProject()));
    frmResults* w = frmResults::Loaded();
    QVERIFY(w);
    QApplication::processEvents();
    w->PickRow(0);
    w->Command3->click();
    QApplication::processEvents();
    QVERIFY(frmLiftDisplay::IsLoaded());
}

void WalkCraneRoad(const CraneRoadChoice& c) {
    frmMainMenu& menu = MainMenu();
    menu.show();
    menu.Command3->click();
    WalkCraneRoadFromLibrary(c);
}

void WalkCraneRoadFromLibrary(const CraneRoadChoice& c) {
    auto* library = qobject_cast<frmCraneSpec*>(forms().CurrentForm);
    // A failed QVERIFY returns from this function only. The calling test goes on unless it asks
    // QTest::currentTestFailed().
    QVERIFY(library);
    QVERIFY(library->isVisible());
    // Runs pending events before the callback, so that it sees the window after they are handled.
    auto look = [&c] {
        QApplication::processEvents();
        if (c.atEachWindow) c.atEachWindow();
    };
    look();
    // The loop does not stop at a match, so of several entries containing the text the last one is
    // taken. The text should fit a single entry.
    QTreeWidgetItem* node = nullptr;
    for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
        if ((*it)->text(0).contains(c.crane)) node = *it;
    QVERIFY(node);
    // The click below goes to a position in the viewport, which an item scrolled out of view does
    // not have.
    library->Tree1->scrollToItem(node);
    QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                      library->Tree1->visualItemRect(node).center());
    library->Command1->click();

    // Which window came up decides the branch: a tower window means a tower crane, otherwise the
    // configuration window must be there.
    if (frmTowerConfig* tower = frmTowerConfig::Loaded()) {
        look();
        tower->cboNumSections[0]->setEditText(c.towerSections);
        QApplication::processEvents();
        tower->cmdOK->click();
    } else {
        frmCraneConfig* config = frmCraneConfig::Loaded();
        QVERIFY(config);
        QCOMPARE(forms().CurrentForm, config);
        look();
        ClickListItem(config->lvwBoomLength, RowOfText(config->lvwBoomLength, c.boom));
        ClickListItem(config->lvwJibLength, RowOfText(config->lvwJibLength, c.jib));
        if (!c.towerLength.isEmpty())
            ClickListItem(config->lvwTowerLength, RowOfText(config->lvwTowerLength, c.towerLength));
        if (!c.jibOffset.isEmpty())
            ClickListItem(config->lvwJibOffset, RowOfText(config->lvwJibOffset, c.jibOffset));
        // click() does nothing on a disabled button, so the check shows the cause here and not
        // later at the missing chart picker.
        QVERIFY(config->Command1->isEnabled());
        config->Command1->click();
    }

    frmSelectCharts* picker = frmSelectCharts::Loaded();
    QVERIFY(picker);
    QCOMPARE(forms().CurrentForm, picker);
    look();
    // A configuration with several charts: the user picks one.
    for (int row = 0;
         row < picker->Grid1Rows->rowCount() && picker->SelectedChartFile != c.chart.toStdString();
         ++row) {
        // The loop reads SelectedChartFile again after a click and stops once the wanted chart is
        // selected; when it is selected from the start, no row is clicked. If no row gives it, the
        // comparison below fails and prints both names.
        QTest::mouseClick(picker->Grid1->viewport(), Qt::LeftButton, {},
                          picker->Grid1->visualRect(picker->Grid1Rows->index(row, 0)).center());
    }
    QCOMPARE(QString::fromStdString(picker->SelectedChartFile), c.chart);
    picker->Command2->click();
    QApplication::processEvents();
    QVERIFY(frmLiftDisplay::IsLoaded());
    QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile), c.chart);
    look();
}

void TurnClearanceCheckOn(frmLiftDisplay& lift, TestEnv& env) {
    lift.LDmnuCollision->trigger();
    QVERIFY(frmCollision::Current());
    // The answer has to be in place before the click, because a question would come up during the
    // click itself.
    env.dialogs().answerButton(mb::OK);
    frmCollision::Current()->chkCollisions->click();
    QVERIFY(programValues().collision.CollisionCheckOn);
    env.dialogs().script.clear();
    QApplication::processEvents();
}

void CloseRoadWindows() {
    // Cleared first, so that it does not point to a window deleted below.
    forms().CurrentForm = nullptr; // the windows below go with the test
    frmCapacity::CloseIfShown();
    if (auto* p = frmSelectCharts::Loaded()) delete p;
    if (auto* c = frmCraneConfig::Loaded()) delete c;
    if (auto* t = frmTowerConfig::Loaded()) delete t;
    if (frmJobSpec::Exists()) frmJobSpec::Unload();
    frmDrawJobsite::Unload();
    frmLiftDisplay::Unload();
    DestroyMainMenu();
    QApplication::processEvents();
}

} // namespace veltrano::test
