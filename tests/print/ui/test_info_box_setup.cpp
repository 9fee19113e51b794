// The title block editor window: the list in display order with ticks,
// moves keeping the selection on the moved item, the edit button's rule,
// the hide box and its three option boxes, list mode, the enlarged preview,
// the closing rule of the title mode; pictures under docs/screens/print/.
#include "print/ui/frmInfoBoxSetup.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "print/title_block_editor.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace veltrano;

namespace {

// A picture counts as inked at the first sampled pixel whose grey value is under 128, so pale
// lines and shading alone leave a sheet blank. Sampling every second row and column reads about a
// quarter of the pixels. A label without a pixmap gives an image of height 0 and so no ink.
bool SheetHasInk(const QLabel* sheet) {
    const QImage image = sheet->pixmap().toImage();
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

} // namespace

// The window reads and writes the global preferences, so the tests share that state; init sets the
// values they start from again before each one.
class InfoBoxSetupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const auto folder = env->root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        // LoadCraneFile takes no arguments: the folder and the file name have to be in the shared
        // state before it is called.
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().CurrentCraneDescription = "LC150 crawler crane";
        craneChoice().BoomLength = 180;
        pose().BoomAngle = 60;
        test::SetSelectedCraneLoadWeight(8000);
        prefs().OwnerName = "VELTRANO TEST";
        prefs().TitleMode = 0;
        prefs().ShowInfoBox = true;
        prefs().ShowInfoBoxAsList = false;
        auto& items = prefs().TitleBlockItems;
        // Items are numbered from 1. Items 1 to 13 and 21 start ticked, the rest unticked: 13 gets
        // "1", 14 gets "0", 21 gets "1". With no order stored, list row r holds item r + 1.
        for (int n = 1; n <= kTitleBlockItemCount; ++n)
            items[n] = {n <= 13 || n == 21 ? "1" : "0", "", ""};
        items[21].text = "Lift supervisor: J. Doe";
    }
    // Qt Test runs this after a failed test too; the test's windows are locals and are gone by
    // then.
    void cleanup() { env.reset(); }

    void listMovesAndEditRule() {
        frmInfoBoxSetup w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("Info Box Setup"));
        QCOMPARE(w.lstInfo->count(), 30);
        QCOMPARE(w.lstInfo->item(0)->text(), QString("VELTRANO TEST"));
        QCOMPARE(w.lstInfo->item(0)->checkState(), Qt::Checked);
        QVERIFY(w.lstInfo->item(4)->text().startsWith("TABLE: ")); // load radius
        QCOMPARE(w.lstInfo->currentRow(), 0);
        QVERIFY(w.cmdEdit->isEnabled());
        QVERIFY(SheetHasInk(w.Sheet));
        // Becoming active redraws the preview with the order the list holds:
        // the item list shows on the small sheet too.
        const QImage opened = w.Sheet->pixmap().toImage();
        // The wait runs the event loop until the window is active, so the redraw has happened
        // before the two pictures are compared.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.Sheet->pixmap().toImage() != opened);
        QVERIFY(test::SaveScreen(w, "print", "info_box_setup.png"));

        // The date cannot be edited; moving it down keeps it selected.
        w.lstInfo->setCurrentRow(1);
        QVERIFY(!w.cmdEdit->isEnabled());
        const QString date = w.lstInfo->item(1)->text();
        QTest::mouseClick(w.cmdDown, Qt::LeftButton);
        QCOMPARE(w.lstInfo->currentRow(), 2);
        QCOMPARE(w.lstInfo->item(2)->text(), date);
        // The order is stored with the item as its one-based place, in text: item 2 went from row
        // 1 to row 2, which is place 3.
        QCOMPARE(prefs().TitleBlockItems[2].order, std::string("3"));
        QCOMPARE(w.lstInfo->item(2)->checkState(), Qt::Checked);

        // Unticking an entry hides its item.
        w.lstInfo->item(2)->setCheckState(Qt::Unchecked);
        // The tick is written to the preferences at once, without closing the window.
        QCOMPARE(prefs().TitleBlockItems[2].shown, std::string("0"));

        // A user line is edited through the dialog port.
        w.lstInfo->setCurrentRow(20);
        // The move above only exchanged rows 1 and 2, so row 20 still holds item 21, the user line
        // filled in by init.
        QVERIFY(w.cmdEdit->isEnabled());
        // The answer is set before the click, since the click itself asks for the text and the
        // list is checked right after it.
        env->dialogs().answerText("Rigger: A. Smith");
        QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
        QCOMPARE(w.lstInfo->item(20)->text(), QString("Rigger: A. Smith"));
    }

    void hideListModeAndEnlarged() {
        frmInfoBoxSetup w;
        w.show();
        w.chkPreview->click();
        QVERIFY(!w.lstInfo->isVisible());
        // The small sheet is 277 pixels wide and the enlarged one 573, so 500 tells them apart.
        QVERIFY(w.Sheet->width() > 500);
        QVERIFY(SheetHasInk(w.Sheet));
        QVERIFY(test::SaveScreen(w, "print", "info_box_setup_enlarged.png"));
        w.chkShowAsList->click();
        QVERIFY(prefs().ShowInfoBoxAsList);
        // The list is hidden behind the enlarged sheet here, yet its rows are rewritten for list
        // mode.
        QVERIFY(!w.lstInfo->item(4)->text().startsWith("TABLE: "));
        QVERIFY(test::SaveScreen(w, "print", "info_box_setup_enlarged_list.png"));
        w.chkPreview->click();
        QVERIFY(w.lstInfo->isVisible());
        QVERIFY(test::SaveScreen(w, "print", "info_box_setup_list.png"));

        // Hiding clears and disables the three boxes; the options are kept.
        w.chkShowNothing->click();
        QVERIFY(!prefs().ShowInfoBox);
        QVERIFY(!w.chkShowAsList->isEnabled());
        QVERIFY(!w.chkShowAsList->isChecked());
        // Clearing the box on screen must not write through to the preference, or unhiding below
        // would have no tick to restore.
        QVERIFY(prefs().ShowInfoBoxAsList);
        QVERIFY(!SheetHasInk(w.Sheet));
        QVERIFY(test::SaveScreen(w, "print", "info_box_setup_hidden.png"));
        w.chkShowNothing->click();
        QVERIFY(w.chkShowAsList->isChecked());
    }

    // The developer language key: a function key switches the captions and
    // refills the list, its first entry selected.
    void languageKeyRecaptionsAndRefills() {
        test::UseLanguageFiles(*env);
        app().DeveloperMode = true;
        frmInfoBoxSetup w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.findChild<QPushButton*>("cmdLanguage"));
        // A row other than the first, so that row 0 after the key shows the refill chose it.
        w.lstInfo->setCurrentRow(5);
        QTest::keyClick(&w, Qt::Key_F7);
        QCOMPARE(texts().UILanguage, lang::German);
        QCOMPARE(w.cmdDone->text(), QString::fromStdString(UIText(159)));
        // The comparison with UIText alone would also hold if the texts had stayed English.
        QVERIFY(w.cmdDone->text() != "Done");
        QVERIFY(w.lstInfo->item(4)->text().startsWith(QString::fromStdString(UIText(1119))));
        QVERIFY(!w.lstInfo->item(4)->text().startsWith("TABLE: "));
        QCOMPARE(w.lstInfo->currentRow(), 0);
        QVERIFY(SheetHasInk(w.Sheet));
    }

    void logoThatIsNoPictureIsToldOnceOpened() {
        const QString logo = QString::fromStdString((env->root() / "logo.png").string());
        {
            // The inner block closes the file, so its bytes are on disk before the window looks
            // for the logo.
            QFile f(logo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is no picture");
        }
        prefs().PrintLogo = true;
        prefs().LogoFilename = logo.toStdString();
        frmInfoBoxSetup w;
        QVERIFY(env->dialogs().shown.empty()); // nothing while the window opens
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The message comes from the event loop after the window has opened, hence the retrying
        // comparison.
        QTRY_COMPARE(int(env->dialogs().shown.size()), 1);
        QCOMPARE(env->dialogs().shown[0].title, std::string("Company Logo"));
        QVERIFY(SheetHasInk(w.Sheet)); // the block without its logo
    }

    void item21HideShowsTheBlockHiddenAndSetsTheMode() {
        prefs().TitleBlockItems[21].text = "Hide";
        {
            // The first window is closed and destroyed before the second is built, which then
            // starts from the mode the first one left.
            frmInfoBoxSetup w;
            w.show();
            QVERIFY(!SheetHasInk(w.Sheet));
            w.IBMnuOptionsTextOnly->trigger();
            QCOMPARE(prefs().TitleMode, 1);
            w.accept();
        }
        // Closing overrides the choice just made: the mode went from 0 to 1 by the menu, and
        // "Hide" in item 21 turns it into -2.
        QCOMPARE(prefs().TitleMode, -2);
        prefs().TitleBlockItems[21].text = "Notes";
        frmInfoBoxSetup w;
        QVERIFY(!w.IBMnuOptionsTextOnly->isChecked()); // -2 ticks neither
        QVERIFY(!w.IBMnuOptionsTextWithBorder->isChecked());
        w.reject();
        // Leaving by reject applies the closing rule as well: item 21 no longer says "Hide", so -2
        // goes back to 0.
        QCOMPARE(prefs().TitleMode, 0);
    }
};

QTEST_MAIN(InfoBoxSetupTest)
#include "test_info_box_setup.moc"
