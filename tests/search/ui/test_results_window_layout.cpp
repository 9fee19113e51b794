// The results window and the search's small windows laid out by their
// layouts, in each interface language, on a 1366x768 and a 1920x1080
// screen: every caption whole at the window's own type size, every control
// inside its window, no two controls over each other; the results in the
// arrangement the design gives them, growing with the screen; the width
// tools under the grid's current column.
#include "app/ui/forms.h"
#include "app/ui/screen_fit.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/index_rebuild.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "project/lift_project.h"
#include "search/ui/frmLimitCranes.h"
#include "search/ui/frmProgress.h"
#include "search/ui/frmResults.h"
#include "search/ui/frmSortingOptions.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A control's place in the results window's central area.
QRect In(const frmResults& w, const QWidget* c) {
    return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size());
}

} // namespace

class TestResultsWindowLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // The width tools under the grid's current column (overlapping the
    // scroll bar on purpose) are left out of the overlap check.
    static bool WidthTool(const QWidget* c) {
        return c->objectName() == "cmdColumn" || c->objectName() == "picColumn";
    }

private slots:
    // The windows kept on the screen and their titles whole, as the
    // program's start does.
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const fs::path data = env->root() / "data";
        fs::create_directories(data);
        QVERIFY(sample::WriteSampleDataFolder(data));
        craneData().DataDir = data.string();
        BuildCraneList();
        RebuildCraneIndex(craneData());
        test::UseLanguageFiles(*env);
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        frmResults::Unload();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        env.reset();
    }

    void resultsFitEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void resultsFitEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        QVERIFY(!test::SearchSampleCrawlerLift(0).Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        // Opened on that screen at the main window's size, as the program
        // opens it on its own screen.
        frmResults& w = *frmResults::Loaded();
        w.hide();
        w.setScreen(screen);
        w.move(screen->geometry().topLeft());
        w.resize(app().MainWindowWidth / 15, app().MainWindowHeight / 15);
        w.show();
        Settle();
        // A picked row fills the values and names the jib offset's heading.
        w.PickRow(0);
        Settle();
        const QStringList faults = test::LayoutFaults(&w, size, WidthTool);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // A longer caption widens its control: no type drawn smaller.
        const QFont type = w.centralWidget()->font();
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w.label3[0], w.label3[1], w.label3[2], w.label3[3], w.label3[4], w.label3[5],
                 w.Command1, w.Command2, w.Command3, w.Command4})
            QVERIFY2(c->font().pointSizeF() == type.pointSizeF(), qPrintable(c->objectName()));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmResults_german_%1.png").arg(size.width())));

        // The heading, the capacity header and the grid across the window,
        // the width tools right under the grid.
        const QRect grid = In(w, w.Grid1);
        QVERIFY(In(w, w.Label2).bottom() < In(w, w.lblTopDescr0).top());
        QVERIFY(In(w, w.lblTopDescr0).bottom() < grid.top());
        QVERIFY(grid.width() >= w.centralWidget()->width() - 16);
        QVERIFY2(std::abs(In(w, w.scrColumn).top() - grid.bottom()) <= 3,
                 qPrintable(QString("%1 %2").arg(In(w, w.scrColumn).top()).arg(grid.bottom())));
        // Values: headings over their values, 0 to 2 down the first column
        // and 3 to 5 down the second, each pair under the one before.
        for (std::size_t k = 0; k < 6; ++k) {
            const QRect h = In(w, w.label3[k]), v = In(w, w.Label4[k]);
            QVERIFY(h.top() > In(w, w.scrColumn).bottom());
            QVERIFY(v.top() >= h.bottom() && h.left() == v.left() && h.width() == v.width());
            if (k % 3) QVERIFY(h.top() > In(w, w.Label4[k - 1]).bottom());
            if (k >= 3) {
                QVERIFY(h.left() > In(w, w.label3[k - 3]).right());
                QCOMPARE(h.top(), In(w, w.label3[k - 3]).top());
            }
        }
        // The pad right of the values and left of the preview: the arrows
        // round a middle, the zoom buttons under them, then the view.
        const QRect up = In(w, w.arrow_up_sm), dn = In(w, w.arrow_dn_sm);
        const QRect lt = In(w, w.arrow_lt_sm), rt = In(w, w.arrow_rt_sm);
        QVERIFY(lt.left() > In(w, w.label3[3]).right());
        QVERIFY(up.bottom() < lt.top() && lt.bottom() < dn.top() && lt.right() < rt.left());
        QCOMPARE(up.left(), dn.left());
        QVERIFY(In(w, w.cmdScreenMinus).top() > dn.bottom());
        QVERIFY(In(w, w.cmdScreenMinus).right() < In(w, w.cmdScreenPlus).left());
        QVERIFY(In(w, w.lblCurView1).top() > In(w, w.cmdScreenMinus).bottom());
        QVERIFY(In(w, w.lblCurView2).top() >= In(w, w.lblCurView1).bottom());
        const QRect picture = In(w, w.Picture1);
        QVERIFY(picture.left() > In(w, w.lblCurView1).right());
        QCOMPARE(picture.top(), In(w, w.label3[0]).top());
        // The description under the values, as wide as up to the preview.
        QVERIFY(In(w, w.Label6).top() > In(w, w.Label4[2]).bottom());
        QVERIFY(In(w, w.Label6).top() > In(w, w.lblCurView2).bottom());
        QVERIFY(In(w, w.Label7).top() >= In(w, w.Label6).bottom());
        QVERIFY(In(w, w.Label7).right() < picture.left());
        // The buttons in the design's order, Return last, on one line at the
        // window's foot, under the description and left of the preview.
        const QPushButton* order[] = {w.Command2, w.Command3, w.Command4, w.Command1};
        for (int k = 1; k < 4; ++k) {
            QVERIFY(In(w, order[k]).left() > In(w, order[k - 1]).right());
            QCOMPARE(In(w, order[k]).top(), In(w, order[0]).top());
        }
        QVERIFY(In(w, w.Command2).top() > In(w, w.Label7).bottom());
        QVERIFY(In(w, w.Command1).right() < picture.left());
        QVERIFY(w.centralWidget()->height() - In(w, w.Command1).bottom() <= 24);
        // The grid and the preview grow with the screen; the preview is
        // never smaller than its designed size half as large again.
        QVERIFY(picture.width() >= 298 && picture.height() >= 250);
        if (size == test::kWideScreen) {
            QVERIFY2(grid.height() > 450, qPrintable(QString::number(grid.height())));
            QVERIFY2(picture.height() > 330, qPrintable(QString::number(picture.height())));
        }
        // The drawing keeps its proportions inside the preview.
        const QSize drawn = w.Picture1->pixmap().size();
        QVERIFY(!drawn.isEmpty());
        QVERIFY(std::abs(drawn.width() * 167.0 / drawn.height() - 199.0) < 2);
    }

    // The scroll bar sits under the current column, as wide as it, with the
    // button over its middle; its right arrow widens the column by 50
    // twips, its left arrow narrows it, and it rests at 10 again.
    void widthToolsFollowTheCurrentColumn() {
        QScreen* screen = test::UseScreen(test::kLaptopScreen);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        QVERIFY(!test::SearchSampleCrawlerLift(0).Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults& w = *frmResults::Loaded();
        w.move(screen->geometry().topLeft());
        Settle();
        QTableView& g = *w.Grid1;
        for (const int col : {0, 2, 5}) {
            g.setCurrentIndex(g.model()->index(0, col));
            w.Grid1_Click();
            Settle();
            const QRect bar = In(w, w.scrColumn);
            const int colLeft = In(w, &g).left() + g.frameWidth() + g.columnViewportPosition(col);
            QVERIFY2(
                std::abs(bar.left() - colLeft) <= col + 2,
                qPrintable(
                    QString("column %1: %2 against %3").arg(col).arg(bar.left()).arg(colLeft)));
            QVERIFY(std::abs(bar.width() - (g.columnWidth(col) + 1)) <= 1 || bar.width() == 32);
            QVERIFY(bar.right() <= In(w, &g).right() + 1);
            if (bar.width() > 32) {
                const QRect button = In(w, w.cmdColumn);
                QVERIFY(w.cmdColumn->isVisible());
                QCOMPARE(button.left() - bar.left(), 16);
                QCOMPARE(bar.right() - button.right(), 15);
                QCOMPARE(In(w, w.picColumn), button);
            }
            QVERIFY(w.scrColumn->hasFocus());
        }
        const int before = g.columnWidth(5);
        w.scrColumn->setValue(11);
        QCOMPARE(g.columnWidth(5), before + 3); // 50 twips at 15 twips a pixel
        QCOMPARE(w.scrColumn->value(), 10);
        w.scrColumn->setValue(9);
        w.scrColumn->setValue(9);
        QCOMPARE(g.columnWidth(5), before - 3);
        QCOMPARE(w.scrColumn->value(), 10);
    }

    void searchWindowsFitEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void searchWindowsFitEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        auto check = [&](QWidget& window, const QString& form) {
            test::ShowOn(&window, screen);
            const QStringList faults = test::LayoutFaults(&window, size);
            QVERIFY2(faults.isEmpty(), qPrintable(form + ": " + faults.join('\n')));
            if (lng == lang::German && form.size() > 0)
                QVERIFY(test::SaveScreen(window, "layout",
                                         QString("%1_german_%2.png").arg(form).arg(size.width())));
        };
        {
            frmSortingOptions d(nullptr, [] {});
            check(d, "frmSortingOptions");
            if (QTest::currentTestFailed()) return;
            // Heading over the names and their values, Done centred under them.
            for (std::size_t k = 0; k < 3; ++k) {
                QVERIFY(d.Label1[k]->geometry().right() < d.Label2[k]->geometry().left());
                QCOMPARE(d.Label1[k]->y(), d.Label2[k]->y());
                QVERIFY(d.Label1[k]->y() > d.Label0->geometry().bottom());
            }
            QVERIFY(d.cmdDone->y() > d.Label1[2]->geometry().bottom());
            QVERIFY(std::abs(d.cmdDone->geometry().center().x() - d.width() / 2) <= 1);
        }
        for (const bool graphical : {false, true}) {
            frmProgress p;
            p.num_files = 40;
            p.Graphical = graphical;
            check(p, graphical ? "frmProgress" : "");
            if (QTest::currentTestFailed()) return;
            QVERIFY(p.Picture1->y() > p.lblProgress->geometry().bottom());
            QVERIFY(p.cmdCancel->y() > p.Picture1->geometry().bottom());
            QVERIFY(p.lblCount->x() > p.lblProgress->geometry().right());
            QCOMPARE(p.picDraw->isVisible(), graphical);
            if (graphical) {
                // The sketch at its designed size, the tick and Continue under it.
                QCOMPARE(p.picDraw->size(), QSize(281, 221));
                QVERIFY(p.chkStopOnGoodResults->y() > p.picDraw->geometry().bottom());
                QVERIFY(p.cmdContinue->x() > p.chkStopOnGoodResults->geometry().right());
            }
        }
        for (const bool advanced : {false, true}) {
            frmLimitCranes f;
            if (advanced != f.chkAdvanced->isChecked()) f.chkAdvanced->click();
            check(f, advanced ? "frmLimitCranes" : "");
            if (QTest::currentTestFailed()) return;
            QVERIFY(f.lstDoCrane->y() > f.lblMsg2->geometry().bottom());
            QVERIFY(f.lblMsg2->geometry().right() > f.width() * 3 / 4);
            const QPushButton* row[] = {f.cmdSelectAll, f.chkAdvanced, f.cmdContinue};
            for (int k = 0; k < 3; ++k) {
                QVERIFY(row[k]->y() > f.lstDoCrane->geometry().bottom());
                if (k) QVERIFY(row[k]->x() > row[k - 1]->geometry().right());
            }
            QCOMPARE(f.fmIgnore->isVisible(), advanced);
            if (advanced) QVERIFY(f.fmIgnore->y() > f.cmdContinue->geometry().bottom());
        }
    }
};

QTEST_MAIN(TestResultsWindowLayout)
#include "test_results_window_layout.moc"
