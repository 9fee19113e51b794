// The job-site editor laid out by its layouts, in each interface language
// on a 1366x768 and a 1920x1080 screen: every caption whole, every control
// inside the window, no two controls over each other, the drawing box in
// the room right of the toolbox; the toolbox's buttons are actions, the
// view buttons the View menu's own; the size the user gave the window comes
// back when it opens again.
#include "app/ui/screen_fit.h"
#include "project/lift_project.h"
#include "site/editor/editor_model.h"
#include "site/editor/editor_state.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/ui/editor_test_view.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

class TestEditorLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    // The windows kept on the screen, as the program's start does.
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseLanguageFiles(*env);
        test::UseEditorTestView();
    }
    void cleanup() {
        frmDrawJobsite::Unload();
        QApplication::processEvents();
        env.reset();
    }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lang::English);
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        frmDrawJobsite* w = frmDrawJobsite::Instance();
        test::ShowOn(w, screen);
        // The language switched while the window is open, as a user does it.
        test::UseLanguage(lng);
        QApplication::processEvents();
        for (bool plan : {false, true}) {
            if (plan)
                w->model.SetPlanView();
            else
                w->model.SetElevationView();
            QApplication::processEvents();
            const QStringList faults = test::LayoutFaults(w, size);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            if (lng == lang::German)
                QVERIFY(test::SaveScreen(*w, "layout",
                                         QString("frmDrawJobsite_german_%1_%2.png")
                                             .arg(size.width())
                                             .arg(plan ? "plan" : "elevation")));
            // The drawing takes what the toolbox column leaves; it grows
            // with the screen.
            QVERIFY(w->Picture1->x() >= w->Label5->geometry().right());
            QCOMPARE(w->Picture1->geometry().right(), w->centralWidget()->width() - 6);
            QVERIFY(w->Picture1->width() > w->width() * 3 / 4);
        }
    }

    void toolButtonsAreNamedActions() {
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        frmDrawJobsite* w = frmDrawJobsite::Instance();
        // The view buttons and the View menu share their commands.
        QCOMPARE(w->SSCommand1[editortool::ViewIsPlan]->defaultAction(), w->DJmnuElevation);
        QCOMPARE(w->SSCommand1[editortool::ViewIsElevation]->defaultAction(), w->DJmnuPlan);
        const struct {
            int index;
            const char* action;
        } tools[] = {{editortool::Box, "DJtoolBox"},
                     {editortool::Text, "DJtoolText"},
                     {editortool::ZoomIn, "DJtoolZoomIn"},
                     {editortool::ZoomOut, "DJtoolZoomOut"}};
        for (const auto& t : tools) {
            QToolButton* b = w->SSCommand1[static_cast<std::size_t>(t.index)];
            QCOMPARE(b->objectName(), QString("SSCommand1_%1").arg(t.index));
            QVERIFY(b->defaultAction());
            QCOMPARE(b->defaultAction()->objectName(), QString(t.action));
        }
        // A drawing tool's button takes the editor to that tool.
        for (int tool : {editortool::Box, editortool::ZCylinder, editortool::Line}) {
            w->SSCommand1[static_cast<std::size_t>(tool)]->click();
            QCOMPARE(int(editor().DrawTool), tool + 1);
        }
        // The tip comes from the language tables, on the action the
        // button shows.
        QCOMPARE(w->SSCommand1[editortool::Box]->toolTip(), QString::fromStdString(UIText(539)));
        QCOMPARE(w->SSCommand1[editortool::ViewIsElevation]->toolTip(),
                 QString::fromStdString(UIText(381)));
        // The menu item switches the view, and the buttons follow.
        w->model.SetElevationView();
        w->DJmnuPlan->trigger();
        QVERIFY(w->DJmnuPlan->isChecked());
        QVERIFY(!w->DJmnuElevation->isChecked());
        QVERIFY(w->SSCommand1[editortool::ViewIsPlan]->isVisibleTo(w));
        QVERIFY(!w->SSCommand1[editortool::ViewIsElevation]->isVisibleTo(w));
        // And the button does what the menu item does.
        w->SSCommand1[editortool::ViewIsPlan]->click();
        QVERIFY(w->DJmnuElevation->isChecked());
        QVERIFY(!w->DJmnuPlan->isChecked());
        // The draw-style buttons keep one ticked.
        w->chkViewMode[2]->click();
        QVERIFY(w->chkViewMode[2]->isChecked());
        QVERIFY(!w->chkViewMode[0]->isChecked());
        w->chkViewMode[2]->click();
        QVERIFY(w->chkViewMode[2]->isChecked());
    }

    void theUsersSizeComesBack() {
        QScreen* screen = test::UseScreen(test::kWideScreen);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        frmDrawJobsite* w = frmDrawJobsite::Instance();
        test::ShowOn(w, screen);
        w->resize(1500, 900);
        QApplication::processEvents();
        frmDrawJobsite::Unload();
        QApplication::processEvents();
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        w = frmDrawJobsite::Instance();
        QApplication::processEvents();
        QCOMPARE(w->size(), QSize(1500, 900));
    }
};

QTEST_MAIN(TestEditorLayout)
#include "test_editor_layout.moc"
