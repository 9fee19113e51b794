// A refused entry left by a menu's Alt shortcut: the box that tells it is a
// real one (its own event loop), closed with Return or Escape; the program
// lives on and the menu the user asked for opens.
#include "jobspec/job_inputs.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "platform/qt/qt_dialog_port.h"
#include "project/lift_project.h"
#include "support/test_env.h"
#include "support/ui/message_box_answers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

using namespace veltrano;

namespace {

// Each box's entry that is refused with a message (a number too large for it).
constexpr const char* kRefused = "1e39";

} // namespace

class TestRefusedEntryShortcuts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void everyInputRefusedThenEveryMenuShortcutOpensItsMenu() {
        test::TestEnv env;
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        setDialogPort(std::make_unique<QtDialogPort>());
        frmJobSpec w(liftProject());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The menus whose Alt key is theirs alone: the input-selection
        // panel's "&Ok" shares Alt+O with "&Options" while an input is edited.
        QSet<QKeySequence> buttonKeys;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            buttonKeys << QKeySequence::mnemonic(b->text());
        QList<QAction*> titles;
        for (QAction* a : w.menuBar()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (a->isVisible() && a->menu() && !key.isEmpty() && !buttonKeys.contains(key))
                titles << a;
        }
        QVERIFY(titles.size() >= 3);
        int told = 0;
        for (int input = 0; input < kJobSpecInputCount; ++input) {
            QLineEdit* box = w.txtObstruct[input];
            if (!box->isVisible()) continue;
            for (QAction* title : titles) {
                for (const Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
                    const QString what = QString("input %1, %2, closed with %3")
                                             .arg(input)
                                             .arg(title->text())
                                             .arg(close == Qt::Key_Return ? "Return" : "Escape");
                    box->setFocus(Qt::MouseFocusReason);
                    QApplication::processEvents();
                    QVERIFY2(box->hasFocus(), qPrintable(what));
                    box->selectAll();
                    QTest::keyClicks(box, kRefused);
                    // The box comes once the shortcut is over (its own loop
                    // runs under the test's wait); Return or Escape closes it.
                    test::MessageBoxAnswers answers(close);
                    QTest::keySequence(&w, QKeySequence::mnemonic(title->text()));
                    QTRY_VERIFY2_WITH_TIMEOUT(answers.Told().size() == 1, qPrintable(what), 3000);
                    QVERIFY2(answers.Told()[0].contains("Your entry is invalid"), qPrintable(what));
                    ++told;
                    // The menu the shortcut asked for opens after it.
                    QTRY_VERIFY2_WITH_TIMEOUT(title->menu()->isVisible(), qPrintable(what), 3000);
                    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(what));
                    QTest::keyClick(title->menu(), Qt::Key_Escape);
                    QTRY_VERIFY(!title->menu()->isVisible());
                    if (QApplication::activePopupWidget())
                        QApplication::activePopupWidget()->close();
                    // The menu bar leaves its keyboard mode as a user's Escape leaves it.
                    if (w.menuBar()->hasFocus()) QTest::keyClick(w.menuBar(), Qt::Key_Escape);
                    w.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&w));
                    // The refused entry changed nothing: the box shows the job again.
                    QVERIFY2(box->text() != kRefused, qPrintable(what));
                }
            }
        }
        QVERIFY(told > 0);
        QCOMPARE(jobSpec().LiftDepth, 20.0f);
    }
};

QTEST_MAIN(TestRefusedEntryShortcuts)
#include "test_refused_entry_shortcuts.moc"
