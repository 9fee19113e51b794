// The title block editor laid out by its layout, in each interface language,
// on a 1366x768 and a 1920x1080 screen, with the small and the enlarged
// sheet: every caption whole at the window's own type size, every control
// inside the window, no two controls over each other but the enlarged sheet
// over the list's side; the list with its arrows, Edit and the four boxes on
// the left, the title bar over the sheet on the right, the five buttons in
// their order along the foot; the sheet at its drawing size and the window
// fixed at its contents' size.
#include "print/ui/frmInfoBoxSetup.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "print/title_block_editor.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {} // namespace

class TestInfoBoxSetupLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    // One sample crane for every row: the window changes nothing it reads.
    void initTestCase() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const auto folder = env->root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().BoomLength = 180;
        prefs().ShowInfoBox = true;
        auto& items = prefs().TitleBlockItems;
        for (int n = 1; n <= kTitleBlockItemCount; ++n)
            items[n] = {n <= 13 || n == 21 ? "1" : "0", "", ""};
        items[21].text = "Lift supervisor: J. Doe";
        test::UseLanguageFiles(*env);
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmInfoBoxSetup w;
        test::ShowOn(&w, screen);
        const QStringList faults = test::LayoutFaults(&w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Fixed at the size its contents need, never narrower than designed.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.width() >= 600);
        const qreal type = w.font().pointSizeF();
        for (const QWidget* c : w.findChildren<QWidget*>())
            QVERIFY2(c->font().pointSizeF() == type, qPrintable(c->objectName()));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmInfoBoxSetup_german_%1.png").arg(size.width())));

        // The arrows beside the list, within its height; Edit under the
        // list and as wide; the four boxes one above the other under Edit.
        const QRect list = w.lstInfo->geometry();
        QCOMPARE(list.size(), QSize(235, 214));
        QVERIFY(w.cmdUp->geometry().left() > list.right());
        QCOMPARE(w.cmdDown->geometry().left(), w.cmdUp->geometry().left());
        QVERIFY(w.cmdUp->geometry().bottom() < w.cmdDown->geometry().top());
        QVERIFY(w.cmdUp->geometry().top() > list.top());
        QVERIFY(w.cmdDown->geometry().bottom() < list.bottom());
        QVERIFY(w.cmdEdit->geometry().top() > list.bottom());
        QCOMPARE(w.cmdEdit->geometry().left(), list.left());
        QVERIFY(w.cmdEdit->width() >= list.width());
        const QWidget* boxes[] = {w.cmdEdit, w.chkShowNothing, w.chkShowAsList,
                                  w.chkPrintDescription, w.chkPrintLogo};
        for (std::size_t k = 1; k < std::size(boxes); ++k) {
            QVERIFY(boxes[k]->geometry().top() > boxes[k - 1]->geometry().bottom());
            QCOMPARE(boxes[k]->geometry().left(), list.left());
        }
        // The title bar over the sheet right of the arrows, at the list's
        // top, each at the width the sheet draws in.
        const QRect sheet = w.Sheet->geometry();
        QCOMPARE(sheet.size(), QSize(277, 318));
        QCOMPARE(w.Label1->geometry().top(), list.top());
        QCOMPARE(w.Label1->geometry().left(), sheet.left());
        QCOMPARE(w.Label1->width(), sheet.width());
        QCOMPARE(sheet.top(), w.Label1->geometry().bottom() + 1);
        QVERIFY(sheet.left() > w.cmdUp->geometry().right());
        // The five buttons along the foot, in their order, under both sides.
        const QPushButton* foot[] = {w.cmdChooseLogo, w.chkPreview, w.cmdSaveDefaults,
                                     w.cmdLoadDefaults, w.cmdDone};
        for (std::size_t k = 0; k < std::size(foot); ++k) {
            QVERIFY(foot[k]->geometry().top() > w.chkPrintLogo->geometry().bottom());
            QVERIFY(foot[k]->geometry().top() > sheet.bottom());
            QCOMPARE(foot[k]->geometry().top(), foot[0]->geometry().top());
            if (k) QVERIFY(foot[k]->geometry().left() > foot[k - 1]->geometry().right());
        }
        QCOMPARE(foot[0]->geometry().left(), list.left());

        // Enlarged: the sheet from the list's left over the list's side, the
        // list, its arrows and the logo box hidden, the rest where it was.
        const QSize before = w.size();
        const QRect edit = w.cmdEdit->geometry();
        w.chkPreview->click();
        QApplication::processEvents();
        const auto enlarged = [&w](const QWidget* c) { return c == w.Sheet || c == w.Label1; };
        const QStringList covered = test::LayoutFaults(&w, size, enlarged);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join('\n')));
        QCOMPARE(w.size(), before);
        QCOMPARE(w.Sheet->geometry(), QRect(list.left(), sheet.top(), 573, 318));
        QCOMPARE(w.Label1->geometry().left(), list.left());
        QCOMPARE(w.Label1->width(), 573);
        for (const QWidget* c :
             std::initializer_list<const QWidget*>{w.lstInfo, w.cmdUp, w.cmdDown, w.chkPrintLogo})
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
        QCOMPARE(w.cmdEdit->geometry(), edit);
        w.chkPreview->click();
        QApplication::processEvents();
        QCOMPARE(w.Sheet->geometry(), sheet);
        QVERIFY(w.lstInfo->isVisible());
    }
};

QTEST_MAIN(TestInfoBoxSetupLayout)
#include "test_info_box_setup_layout.moc"
