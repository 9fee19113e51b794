// The tower crane's road on the sample data folder: the crane library's Next
// opens the tower configuration window for the sample tower; the user picks
// a base, mast sections and a jib, sees the hook height, and Continue opens
// the chart picker; the picker's Back shows the window again as it was left,
// and Cancel returns to the library. The picture goes to docs/screens/tower/.
#include "app/ui/forms.h"
#include "charts/chart_picker.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "library/crane_library_session.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include "sample_data.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Sets both fields together, because the factor has to match the flag: lengths are held in feet,
// and 164.042 ft x 0.3048 gives the 50 m the metric test expects. Call it before OpenTower so that
// the window loads in these units.
void SetUnits(bool metric) {
    prefs().MetricUnits = metric ? 1 : 0;
    prefs().LengthFactor = metric ? 0.3048 : 1.0;
}

// Types into the combo's edit field instead of picking an entry, so a test can also enter text
// such as "2.5" or "two". Rows count from 0: row 0 holds the 20 ft sections, row 1 the 10 ft ones
// and row 2 the 5 ft ones.
void SetCount(frmTowerConfig* w, int row, const QString& text) {
    w->cboNumSections[static_cast<std::size_t>(row)]->setEditText(text);
}

// Counts over everything shown since the environment was made, so a number expected late in a test
// includes the messages of its earlier steps.
int MessagesContaining(test::TestEnv& env, const std::string& part) {
    int n = 0;
    for (const auto& s : env.dialogs().shown)
        if (s.prompt.find(part) != std::string::npos) ++n;
    return n;
}

} // namespace

// QtTest calls init before and cleanup after each test slot, so every test starts with its own
// environment, menu and library. The tower window and the picker are not held here; they are found
// through their Loaded() functions.
class TestTowerConfigWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<QWidget> menu;
    // The library is set to delete itself on close. The QPointer then turns null, and the delete
    // in cleanup does nothing.
    QPointer<frmCraneSpec> library;

    // Goes the user's way: loads the library, clicks the sample crane in the tree and presses
    // Next. Returns null if the crane is not listed or Next opened some other window; callers
    // check this with QVERIFY, which cannot be used here because it returns without a value.
    frmTowerConfig* OpenTower() {
        library = new frmCraneSpec(menu.get());
        library->setAttribute(Qt::WA_DeleteOnClose);
        library->Load();
        library->show();
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).contains("TC50")) crane = *it;
        if (!crane) return nullptr;
        // The rectangle used for the click is in viewport coordinates, so the item has to be
        // scrolled into sight or the click would miss it.
        library->Tree1->scrollToItem(crane);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(crane).center());
        library->Command1->click();
        // The cast also gives null when Next showed no window at all.
        return qobject_cast<frmTowerConfig*>(library->NextWindowShown.data());
    }

private slots:
    // The order matters: the environment supplies the root folder, the sample files are written
    // below it, and DataDir must point there before the crane list is built.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const fs::path dataDir = env->root() / "data";
        fs::create_directories(dataDir);
        QVERIFY(sample::WriteSampleDataFolder(dataDir));
        craneData().DataDir = dataDir.string();
        BuildCraneList();
        // The window's title is expected to carry this name.
        prefs().OwnerName = "VELTRANO TEST";
        menu = std::make_unique<QWidget>();
        menu->setObjectName("frmMainMenu");
    }
    // Takes the windows down before the things they were built on: picker, tower window, library,
    // then the menu and last the environment. CurrentForm is cleared first so that it does not go
    // on naming a window about to be deleted.
    void cleanup() {
        forms().CurrentForm = nullptr;
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        delete library.data();
        frmLiftDisplay::Unload();
        // Lets events still queued run while the menu and the environment exist.
        QApplication::processEvents();
        menu.reset();
        env.reset();
    }

    // Follows one window from its opening state through counts and a base change. The expected
    // hook height is the mast length plus entry 7 of the dimension vector, 12 ft with the standard
    // base.
    void loadsWithTheStandardBaseNoSectionsAndTheLastJib() {
        SetUnits(false);
        frmTowerConfig* w = OpenTower();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!library->isVisible());
        QVERIFY(w->windowTitle().startsWith("Crane Configuration Menu: VELTRANO TEST"));
        QVERIFY(w->lblCraneName->text().contains("TC50"));
        // The standard base and base 1; base 2 is kept out of the list.
        QCOMPARE(w->cboBase->count(), 2);
        QCOMPARE(w->cboBase->currentIndex(), 0);
        QCOMPARE(w->cboBase->itemText(0), QString("Standard"));
        QCOMPARE(w->cboBase->itemText(1), QString("Ballasted cross base"));
        QVERIFY(!w->picBase->pixmap().isNull());
        // Three section rows, each at 0.
        QCOMPARE(w->lblNumSections[0]->text(), QString("20' sections:"));
        QCOMPARE(w->lblNumSections[2]->text(), QString("5' sections:"));
        // isVisibleTo asks whether the row would show whenever the window does. This crane has
        // three section lengths, so the fourth row stays hidden.
        QVERIFY(w->cboNumSections[2]->isVisibleTo(w));
        QVERIFY(!w->cboNumSections[3]->isVisibleTo(w));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->cboNumSections[static_cast<std::size_t>(i)]->currentText(), QString("0"));
        // The last jib chosen, as the list holds it.
        QCOMPARE(w->lvwJibLength->count(), 3);
        QCOMPARE(w->lvwJibLength->currentRow(), 2);
        QCOMPARE(w->lvwJibLength->item(2)->text(), QString("164.04"));
        QCOMPARE(w->lblSelectedJibLength->text(), QString("164.04'"));
        // The choice keeps the jib's full length, not the 164.04 that the list shows.
        QCOMPARE(craneChoice().FixedJibLength, 164.042f);
        // No mast yet: the hook at entry 7.
        QCOMPARE(craneChoice().BoomLength, 0.0f);
        QCOMPARE(w->lblHookHeight->text(), QString("12'"));
        QCOMPARE(w->TowerHeight, 12.0f);

        // Sections counted, shown with the locale's thousands separator.
        SetCount(w, 0, "50");
        // 50 x 20 ft = 1000 ft of mast, plus 12 ft, is enough to bring in the separator.
        QCOMPARE(w->lblHookHeight->text(), QString("1,012'"));
        SetCount(w, 0, "4");
        SetCount(w, 1, "2");
        // 4 x 20 ft + 2 x 10 ft = 100 ft of mast; with the 12 ft the hook is at 112 ft.
        QCOMPARE(craneChoice().BoomLength, 100.0f);
        QCOMPARE(w->lblHookHeight->text(), QString("112'"));

        // Base 1 raises the mast reference to 18 ft and shows its picture.
        w->cboBase->setCurrentIndex(1);
        QCOMPARE(craneChoice().TowerBaseIndex, 1);
        QCOMPARE(selectedCraneData().DimensionVector[7], 18.0f);
        // The mast is still 100 ft; only the reference went from 12 to 18 ft.
        QCOMPARE(w->lblHookHeight->text(), QString("118'"));
        QVERIFY(!w->picBase->pixmap().isNull());
        QVERIFY(test::SaveScreen(*w, "tower", "frmTowerConfig.png"));
    }

    // Only the shown text changes with the units; the stored choice stays in feet.
    void listsJibsInMetres() {
        SetUnits(true);
        frmTowerConfig* w = OpenTower();
        QVERIFY(w);
        QCOMPARE(w->lblJibLengthUnits->text(), QString("Length (m)"));
        QCOMPARE(w->lvwJibLength->item(2)->text(), QString("50"));
        QCOMPARE(w->lblSelectedJibLength->text(), QString("50m"));
        // The jib's length in feet, not 50 m read back from the shown text.
        QCOMPARE(craneChoice().FixedJibLength, 164.042f);
        QTest::mouseClick(w->lvwJibLength->viewport(), Qt::LeftButton, {},
                          w->lvwJibLength->visualItemRect(w->lvwJibLength->item(0)).center());
        // 98.425 ft x 0.3048 = 29.99994 m, which is shown as 30.
        QCOMPARE(craneChoice().FixedJibLength, 98.425f);
        QCOMPARE(w->lblSelectedJibLength->text(), QString("30m"));
        QVERIFY(test::SaveScreen(*w, "tower", "frmTowerConfig_metric.png"));
    }

    // Presses Continue first with no mast, then with bad counts, then with a good one. A refusal
    // must leave the window open, load no picker and add no arc.
    void continueRefusesNoMastOrABadCountAndAddsOneArc() {
        SetUnits(false);
        frmTowerConfig* w = OpenTower();
        QVERIFY(w);
        // A reference, not a copy, so the later size checks see what Continue adds.
        const auto& arcs = scene().CranesOnSite[1].LiftArcs;
        w->cmdOK->click();
        QCOMPARE(MessagesContaining(*env, "You must select tower mast sections to continue!"), 1);
        QVERIFY(w->isVisible());
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(arcs.empty());

        // A fraction, a negative number and a word: each must be refused.
        for (const char* bad : {"2.5", "-1", "two"}) {
            SetCount(w, 1, bad);
            w->cmdOK->click();
            QVERIFY(w->isVisible());
            QVERIFY(!frmSelectCharts::Loaded());
        }
        // One message for each of the three bad counts, naming the row at fault by its section
        // length.
        QCOMPARE(MessagesContaining(*env, "10' sections"), 3);
        QVERIFY(arcs.empty());

        // Row 1 still holds "two" from the loop and would block Continue again.
        SetCount(w, 1, "0");
        SetCount(w, 0, "5");
        w->cmdOK->click();
        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QVERIFY(!w->isVisible());
        QVERIFY(picker->PickFor == ChartPickFor::TowerConfiguration);
        QCOMPARE(arcs.size(), std::size_t(1));
        // The arc's radius is the jib length plus 4: 168.042, compared with a tolerance because
        // these are floats.
        QVERIFY(std::fabs(arcs[0].Radius - (4.0f + 164.042f)) < 0.01f);
        // Of the configuration's charts, one a jib length, only the chosen
        // 164.04 ft (50 m) jib's is offered.
        QCOMPARE(craneData().ResultRowCount, 1);
        {
            // Result rows are read from index 1 here, and with a count of 1 this is the only one.
            const auto chart = CachedChart(craneData().ResultRows[1][1]);
            QVERIFY(chart && !(**chart).Rows.empty());
            for (const ChartRow& r : (**chart).Rows)
                QVERIFY(std::fabs(r.JibLength - 164.042f) < 0.05f);
        }
        QVERIFY(test::SaveScreen(*picker, "tower", "tower_chart_picker.png"));

        // Back: the window as it was left; Continue again keeps one arc.
        picker->Command1->click();
        QApplication::processEvents();
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboNumSections[0]->currentText(), QString("5"));
        QCOMPARE(w->lvwJibLength->currentRow(), 2);
        w->cmdOK->click();
        QVERIFY(frmSelectCharts::Loaded());
        QCOMPARE(arcs.size(), std::size_t(1));
    }

    // The Tower column shows the mast length, 100 ft, and not the hook height, which would be 112
    // ft with the standard base.
    void thePickerShowsTheTowerHeightAndJibOfATowerChart() {
        // 5 x 20 ft sections: a 100 ft tower (30.48 m); the 50 m jib is
        // 164.04 ft. The chart's line names neither.
        struct Case {
            bool metric;
            const char* boom;
            const char* jib;
        };
        for (const Case& c : {Case{false, "100.00'", "164.04'"}, Case{true, "30.48", "50.00"}}) {
            const QString at = c.metric ? "metric: " : "feet: ";
            SetUnits(c.metric);
            // Two digits give the "100.00" and "50.00" compared below.
            prefs().DimensionDigits = 2;
            frmTowerConfig* w = OpenTower();
            QVERIFY(w);
            SetCount(w, 0, "5");
            w->cmdOK->click();
            frmSelectCharts* picker = frmSelectCharts::Loaded();
            QVERIFY(picker);
            const GridTableModel* g = picker->Grid1Rows;
            // Headed with the tower's words, as the capacity strip heads them.
            QCOMPARE(g->Heading(1), QString("Tower"));
            QCOMPARE(g->Heading(2), QString("Jib"));
            QVERIFY2(g->Cell(0, 0).startsWith("TC50"), qPrintable(at + g->Cell(0, 0)));
            QVERIFY2(g->Cell(0, 1).startsWith(c.boom), qPrintable(at + g->Cell(0, 1)));
            QVERIFY2(g->Cell(0, 2).startsWith(c.jib), qPrintable(at + g->Cell(0, 2)));
            // The working area still has its own column.
            bool area = false;
            // Columns 0 to 2 hold the crane, tower and jib, so the search for the working area
            // starts at 3.
            for (int col = 3; col < g->columnCount(); ++col)
                if (g->Cell(0, col) == "360 Deg") area = true;
            QVERIFY2(area, qPrintable(at));
            if (!c.metric)
                QVERIFY(test::SaveScreen(*picker, "tower", "tower_chart_picker_lengths.png"));
            // Each pass needs fresh windows and a fresh environment. The init after the last pass
            // leaves a complete set for the cleanup that QtTest calls itself.
            cleanup();
            init();
        }
    }

    // Cancel must do three things: show the library, make it the current form again and unload the
    // tower window.
    void cancelReturnsToTheLibrary() {
        SetUnits(false);
        frmTowerConfig* w = OpenTower();
        QVERIFY(w);
        QPointer<frmTowerConfig> guard(w);
        w->cmdCancel->click();
        QApplication::processEvents();
        QVERIFY(library->isVisible());
        QCOMPARE(forms().CurrentForm, static_cast<QWidget*>(library.data()));
        QVERIFY(!frmTowerConfig::Loaded());
    }

    // Show() reuses the hidden window, so lists and counts of the former crane would remain if
    // they were not rebuilt for the new file.
    void aHiddenWindowShownForAnotherCraneRebuildsItsLists() {
        SetUnits(false);
        frmTowerConfig* w = OpenTower();
        QVERIFY(w);
        SetCount(w, 0, "3");
        w->cmdOK->click();
        QVERIFY(!w->isVisible());
        // Another tower configuration current: the lift view's Goto.
        auto other = sample::TowerCrane300();
        other.ConfigFileName = "TC60.cfg";
        QVERIFY(sample::WriteSampleCrane(craneData().DataDir, other));
        // The crane is changed directly in the shared choice, without passing through the library.
        craneChoice().CurrentCraneFile = "TC60.cfg";
        QVERIFY(frmTowerConfig::Show());
        // The same object is shown again, not a second window.
        QCOMPARE(frmTowerConfig::Loaded(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboBase->count(), 1); // TC60 has no base files
        // The 3 entered for the first crane is gone.
        QCOMPARE(w->cboNumSections[0]->currentText(), QString("0"));
    }
};

// Supplies a main that creates the application object and runs the slots. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTowerConfigWindow)
#include "test_tower_config_window.moc"
