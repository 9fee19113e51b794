// The crane road walked with the keyboard alone, as a user without a mouse
// walks it: Tab and Return on the main menu's Specify a Crane; in the crane
// library the arrows move to the crane and choose it, Return and Space
// choose the highlighted one; Tab to Configure Crane and Return; in the
// configuration the arrows pick the boom, Tab to Continue and Return; in
// Chart Selection the arrows and Return choose the chart, Tab to Display
// Crane and Return; the lift view shows the crane on that chart. Each
// button reached by Tab has the focus and shows it.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

// The key goes where the keyboard's focus is.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the focus");
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

// Tab until `button` has the focus (at most a round of the window's
// controls); it then shows the focus as a keyboard move gives it.
void TabTo(QPushButton* button) {
    for (int i = 0; i < 16 && QApplication::focusWidget() != button; ++i) {
        Press(Qt::Key_Tab);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
    QVERIFY(button->hasFocus());
    QVERIFY(button->window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

// Shows the window and gives it the keyboard, as the desktop does for the
// window that opens.
void Active(QWidget* window) {
    QVERIFY(window);
    QVERIFY(window->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Moves a list's highlight with Down (Up) to the row that reads `text`.
template <typename Rows> void ArrowTo(const Rows& currentText, const QString& text, int rows) {
    for (int i = 0; i <= rows && currentText() != text; ++i) {
        Press(Qt::Key_Down);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(currentText(), text);
}

} // namespace

class TestKeyboardRoad : public QObject {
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

    void libraryToLiftViewByKeys_data() {
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("boom");
        QTest::addColumn<int>("chartDowns");
        QTest::addColumn<QString>("chart");
        // One chart: it opens chosen, Return keeps it.
        QTest::newRow("LC150, one chart") << "LC150"
                                          << "100" << 0 << "LC150_MAIN.bin";
        // Several charts for the boom: none is chosen until the keys choose one.
        QTest::newRow("LT110, the second of its charts") << "LT110"
                                                         << "80" << 1 << "LT110_360_MID.bin";
    }
    void libraryToLiftViewByKeys() {
        QFETCH(QString, crane);
        QFETCH(QString, boom);
        QFETCH(int, chartDowns);
        QFETCH(QString, chart);

        frmMainMenu& menu = MainMenu();
        menu.show();
        Active(&menu);
        TabTo(menu.Command3); // Specify a Crane
        if (QTest::currentTestFailed()) return;
        Press(Qt::Key_Return);

        auto* library = qobject_cast<frmCraneSpec*>(forms().CurrentForm);
        Active(library);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(library->Tree1));
        QVERIFY(!library->Command1->isEnabled());
        QTreeWidget* tree = library->Tree1;
        auto currentCrane = [tree] {
            QTreeWidgetItem* item = tree->currentItem();
            return item ? item->text(0).section(' ', 0, 0) : QString();
        };
        ArrowTo(currentCrane, crane, 64);
        if (QTest::currentTestFailed()) return;
        // The arrows chose it: its description is shown, Configure Crane is on.
        QVERIFY(library->Command1->isEnabled());
        QVERIFY(library->Label3->text().startsWith(crane));

        TabTo(library->Command1);
        if (QTest::currentTestFailed()) return;
        Press(Qt::Key_Return);

        frmCraneConfig* config = frmCraneConfig::Loaded();
        Active(config);
        if (QTest::currentTestFailed()) return;
        QListWidget* booms = config->lvwBoomLength;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(booms));
        auto currentBoom = [booms] {
            return booms->currentItem() ? booms->currentItem()->text() : QString();
        };
        ArrowTo(currentBoom, boom, booms->count());
        if (QTest::currentTestFailed()) return;
        Press(Qt::Key_Return); // the highlighted boom, picked again, stays picked
        QVERIFY(config->Command1->isEnabled());
        TabTo(config->Command1); // Continue
        if (QTest::currentTestFailed()) return;
        Press(Qt::Key_Return);

        frmSelectCharts* picker = frmSelectCharts::Loaded();
        Active(picker);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker->Grid1));
        for (int i = 0; i < chartDowns; ++i)
            Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), chart);
        QVERIFY(picker->Command2->isEnabled());
        QVERIFY(!picker->Label3->text().isEmpty());
        // Tab leaves the grid for the first button, Display Crane.
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker->Command2));
        QVERIFY(picker->testAttribute(Qt::WA_KeyboardFocusChange));
        Press(Qt::Key_Return);

        QVERIFY(frmLiftDisplay::IsLoaded());
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile), chart);
        QVERIFY(QString::fromStdString(craneChoice().CurrentCraneFile)
                    .startsWith(crane, Qt::CaseInsensitive));
    }

    // Return and Space choose the highlighted node as a click does: a crane
    // highlighted without being chosen (Ctrl and the arrows move the
    // highlight alone) is chosen by either key.
    void returnAndSpaceChooseTheHighlightedCrane_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void returnAndSpaceChooseTheHighlightedCrane() {
        QFETCH(int, key);
        MainMenu().show();
        MainMenu().Command3->click();
        auto* library = qobject_cast<frmCraneSpec*>(forms().CurrentForm);
        Active(library);
        if (QTest::currentTestFailed()) return;
        QTreeWidgetItem* tc60 = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).startsWith("TC60 ")) tc60 = *it;
        QVERIFY(tc60);
        library->Tree1->setCurrentItem(tc60, 0, QItemSelectionModel::NoUpdate);
        QVERIFY(!library->Command1->isEnabled());
        Press(key);
        QVERIFY(library->Command1->isEnabled());
        QVERIFY(library->Label3->text().startsWith("TC60"));
        QCOMPARE(QString::fromStdString(craneChoice().CurrentCraneFile).toLower(),
                 QString("tc60.cfg"));
    }
};

QTEST_MAIN(TestKeyboardRoad)
#include "test_keyboard_road.moc"
