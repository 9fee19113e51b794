// The obstruction list editor: opened from the inputs and from the sketch on
// the row picked, entries stored in feet and shown rounded, a refused entry
// told and the window kept open once, and its picture.
#include "text/ui_text.h"

#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/obstruction_list.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/frmJobspec2.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "util/ui/GridTableModel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <functional>

using namespace veltrano;

namespace {

using test::UseMetric;

// The lists are depths, then heights, and the job counts obstructions from 1: ObstructionX[1] is
// 40 and ObstructionY[2] is 30. Depths and heights are both out of order, so a sorted list would
// show.
void ThreeObstructions() {
    test::SetUpReferenceJob({40.0f, 20.0f, 30.0f}, {20.0f, 30.0f, 25.0f}, 25.0);
}

// Runs `act` on the editor once it is shown modally; `opener` opens it.
void WithEditor(const std::function<void()>& opener, const std::function<void(frmJobspec2&)>& act) {
    bool ran = false;
    std::function<void()> poll;
    poll = [&] {
        auto* e = qobject_cast<frmJobspec2*>(QApplication::activeModalWidget());
        // The active modal widget may be none, another kind of window or an editor not yet
        // visible. In each case the poll queues itself again 10 ms later.
        if (!e || !e->isVisible()) {
            QTimer::singleShot(10, poll);
            return;
        }
        ran = true;
        QApplication::processEvents();
        act(*e);
        // Never leave a test hanging on an open window.
        QTimer::singleShot(0, [e = QPointer<frmJobspec2>(e)] {
            if (e && e->isVisible()) e->done(0);
        });
    };
    QTimer::singleShot(0, poll);
    opener();
    // Fails when the opener came back without the editor having been seen, so the checks in `act`
    // cannot be skipped unnoticed. Like other Qt Test checks in a helper, it leaves only this
    // function; the calling test runs on.
    QVERIFY(ran);
}

// Types into the open in-place edit and ends it with Enter.
void TypeInOpenEdit(frmJobspec2& e, const QString& text) {
    QApplication::processEvents();
    // The in-place edit is a child of the table view and exists only while a cell is being edited,
    // so finding none means that no edit was open.
    auto* editor = e.lvwValue->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's own item delegates queue the commit after Enter, so the events are processed before the
    // caller looks at the stored value.
    QApplication::processEvents();
}

// Rows are counted from 1 here, as in the job and in ChooseRow, while the model counts from 0: row
// 3 reads index (2, 1). Column 1 holds the value, between the label and the unit.
QString ValueText(frmJobspec2& e, int row) {
    return e.ListRows->index(row - 1, 1).data().toString();
}

} // namespace

// The first tests call the list functions directly with no window; the later ones open the editor
// from the job specification window through WithEditor. The tests set up their own environment and
// obstructions, so none relies on what another stored.
class TestObstructionList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void theRowsNameEachObstructionInTheUnitsOfTheJob() {
        test::TestEnv env;
        ThreeObstructions();
        // The returned rows count from 0, so rows[1] is obstruction 2 with its height of 30 ft.
        auto rows = ObstructionListRows(obstructionedit::Heights, jobSpec(), prefs());
        QCOMPARE(int(rows.size()), 3);
        QCOMPARE(QString::fromStdString(rows[1].label), QString("2"));
        QCOMPARE(QString::fromStdString(rows[1].value), QString("30.0"));
        QCOMPARE(QString::fromStdString(rows[1].unit), QString("(ft)"));
        UseMetric();
        // The rows hold finished texts, so they are asked for again after the change of units. The
        // depth of obstruction 3 is 30 ft, and 30 x 0.3048 = 9.144 is shown as 9.14.
        rows = ObstructionListRows(obstructionedit::Depths, jobSpec(), prefs());
        QCOMPARE(QString::fromStdString(rows[2].label), QString("b3"));
        QCOMPARE(QString::fromStdString(rows[2].value), QString("9.14"));
        rows = ObstructionListRows(obstructionedit::LoadSize, jobSpec(), prefs());
        QCOMPARE(QString::fromStdString(rows[0].label), QString("Width"));
        QCOMPARE(QString::fromStdString(rows[1].label), QString("Length"));
    }

    void anEntryIsStoredInFeetAndShownAsTheRowShowsIt() {
        test::TestEnv env;
        ThreeObstructions();
        auto& j = jobSpec();
        struct Case {
            std::int16_t mode;
            int row;
            const char* text;
            bool metric;
            float stored;
            const char* shown;
        };
        // 12.345 is stored as 12.35, so the rounding applies to the value and not only to the
        // text. The metric row divides by the factor: 15.24 / 0.3048 = 50 ft, shown again as
        // 15.24. A depth of 0 is accepted.
        const Case cases[] = {
            {obstructionedit::Heights, 2, "12", false, 12.0f, "12.0"},
            {obstructionedit::Heights, 1, "12.345", false, 12.35f, "12.35"},
            {obstructionedit::Depths, 3, "0", false, 0.0f, "0.0"},
            {obstructionedit::Heights, 2, "15.24", true, 50.0f, "15.24"},
            {obstructionedit::LoadSize, 1, "6", false, 6.0f, "6.0"},
        };
        for (const auto& c : cases) {
            // The units are set for each row, because the cases share one job and a foot case
            // follows the metric one.
            prefs().MetricUnits = c.metric ? 1 : 0;
            prefs().LengthFactor = c.metric ? 0.3048 : 1.0;
            auto r = ApplyObstructionListEntry(c.mode, c.row, c.text, j, prefs());
            QVERIFY2(r.ok(), c.text);
            QCOMPARE(QString::fromStdString(*r), QString(c.shown));
            // For the load size, row 1 is the width. Otherwise the row is the obstruction's own
            // number, with heights in ObstructionY and depths in ObstructionX.
            const float stored = c.mode == obstructionedit::LoadSize  ? j.BoxLoadWidth
                                 : c.mode == obstructionedit::Heights ? j.ObstructionY[c.row]
                                                                      : j.ObstructionX[c.row];
            // The tolerance of 0.001 ft forgives float conversion but still tells 12.35 from an
            // unrounded 12.345.
            QVERIFY2(std::fabs(stored - c.stored) < 1e-3f, c.text);
        }
    }

    void aRefusedEntryStoresNothing() {
        test::TestEnv env;
        ThreeObstructions();
        auto& j = jobSpec();
        // A copy of the whole record, so a refused entry that changed a different field would be
        // noticed too. No case may store anything, so one copy serves them all.
        const JobSpecification before = j;
        struct Case {
            std::int16_t mode;
            const char* text;
            const char* says;
        };
        // 1e40 is a readable number but beyond the range of a float, about 3.4e38, and gets a
        // message of its own. The limits depend on the mode: a load size of 0 is refused, while
        // the test above stores a depth of 0.
        const Case cases[] = {
            {obstructionedit::Heights, "", "Obstruction 1: \"\" is not a number"},
            {obstructionedit::Heights, "abc", "Obstruction 1: \"abc\" is not a number"},
            {obstructionedit::Heights, "1e40", "Error # 6"},
            {obstructionedit::Depths, "-5", "below zero"},
            {obstructionedit::Heights, "6000", "too large"},
            {obstructionedit::LoadSize, "0", "above 0"},
        };
        for (const auto& c : cases) {
            auto r = ApplyObstructionListEntry(c.mode, 1, c.text, j, prefs());
            QVERIFY2(!r.ok(), c.text);
            QVERIFY2(QString::fromStdString(r.error().description).contains(c.says), c.text);
            // Checked after each case, so a failure belongs to the entry just tried and not to an
            // earlier one.
            QVERIFY(j == before);
        }
    }

    void clickingTheHeightInputWithSeveralObstructionsEditsTheList() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With more than one obstruction a single box cannot hold the heights, so the height entry
        // leads to the list.
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
                   [&](frmJobspec2& e) {
                       QCOMPARE(e.windowTitle(), QString("Obstruction Heights"));
                       QCOMPARE(e.ListRows->rowCount(), 3);
                       QVERIFY(!w.picSelect->isVisible());
                       e.ChooseRow(3);
                       // The row being edited is highlighted in the sketch.
                       QCOMPARE(int(w.WindowState().SelectedDimension), 22);
                       TypeInOpenEdit(e, "44");
                       QCOMPARE(jobSpec().ObstructionY[3], 44.0f);
                       QCOMPARE(ValueText(e, 3), QString("44.0"));
                       // A real mouse click checks that the button is connected; other tests call
                       // cmdDone_Click directly.
                       QTest::mouseClick(e.cmdDone, Qt::LeftButton);
                       QVERIFY(!e.isVisible());
                   });
        // The box shows the greatest height afterwards.
        QCOMPARE(w.txtObstruct[jobinput::ObstructionHeight]->text(), QString("44.0"));
        // The highlight set by choosing a row must not outlast the editor: 0 means that no
        // dimension is selected.
        QCOMPARE(int(w.WindowState().SelectedDimension), 0);
    }

    // The rows keep the obstructions' order (no sorting); Ctrl+C copies the
    // chosen rows under the headings, a line each, cells split by tabs.
    void theRowsStayInOrderAndCopyAsText() {
        test::TestEnv env;
        // The heights 20, 30, 25, 5 are in neither numeric nor text order, and the depths are
        // unsorted too, so any sorting would move a row.
        test::SetUpReferenceJob({40.0f, 20.0f, 30.0f, 10.0f}, {20.0f, 30.0f, 25.0f, 5.0f}, 25.0);
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
                   [&](frmJobspec2& e) {
                       QVERIFY(!e.lvwValue->isSortingEnabled());
                       QVERIFY(!e.lvwObstruct->isSortingEnabled());
                       const char* labels[] = {"1", "2", "3", "4"};
                       const char* heights[] = {"20.0", "30.0", "25.0", "5.0"};
                       for (int r = 0; r < 4; ++r) {
                           QCOMPARE(e.ListRows->index(r, 0).data().toString(), QString(labels[r]));
                           QCOMPARE(ValueText(e, r + 1), QString(heights[r]));
                       }
                       // Model rows 1 to 3 across all three columns, which are obstructions 2, 3
                       // and 4. Obstruction 1 is left out to show that only chosen rows are
                       // copied.
                       e.lvwValue->selectionModel()->select(
                           QItemSelection(e.ListRows->index(1, 0), e.ListRows->index(3, 2)),
                           QItemSelectionModel::ClearAndSelect);
                       // Emptied first, so that text left on the clipboard by something else
                       // cannot satisfy the comparison.
                       QApplication::clipboard()->clear();
                       e.actCopyRows->trigger();
                       // The unit column has an empty heading, which is why the first line ends in
                       // a tab. The last line ends in a line break like the others.
                       QCOMPARE(QApplication::clipboard()->text(),
                                QString("Obstruction\tHeight (ft)\t\n2\t30.0\t(ft)\n"
                                        "3\t25.0\t(ft)\n4\t5.0\t(ft)\n"));
                       e.cmdDone_Click();
                   });
    }

    void afterARefusedEntryTheFirstDoneKeepsTheWindowOpen() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::ObstructionDepth)); },
                   [&](frmJobspec2& e) {
                       e.ChooseRow(1);
                       // The refusal is told as soon as the edit ends, not when Done is pressed,
                       // and the cell returns to the stored 40.0.
                       TypeInOpenEdit(e, "abc");
                       QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
                       QVERIFY(QString::fromStdString(env.dialogs().shown[0].prompt)
                                   .contains("\"abc\" is not a number"));
                       QCOMPARE(jobSpec().ObstructionX[1], 40.0f);
                       QCOMPARE(ValueText(e, 1), QString("40.0"));
                       // The first Done after a refusal is used up, which leaves the user a chance
                       // to correct the entry. The second one closes the window although nothing
                       // was corrected.
                       e.cmdDone_Click();
                       QVERIFY(e.isVisible());
                       e.cmdDone_Click();
                       QVERIFY(!e.isVisible());
                   });
    }

    void aPickedObstructionHeightOpensTheEditorOnItsRow() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        // Dimension 1 is not among the ticks set by default, so the obstruction heights have to be
        // switched on before the sketch offers them for picking.
        w.chkShowDim[1]->setChecked(true);
        w.WindowState().ShowDim[1] = true;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Command1->setFocus();
        QApplication::processEvents();
        // repaint() draws at once, whereas update() would only queue it. The label boxes read next
        // are filled by that drawing.
        w.Picture1->repaint();
        const SketchRect box = w.Picture1->Drawn.DimensionLabelBoxes[22];
        QVERIFY2(box.right > box.left, "the height of obstruction 3 is drawn");
        // The handler called below takes sketch coordinates, so the middle of the label needs no
        // conversion to pixels.
        const QPointF sketch((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
        // Picture1_MouseDown is given no point and works on the dimension the last move selected,
        // so the move must come first.
        w.Picture1_MouseMove(sketch);
        QCOMPARE(int(w.WindowState().SelectedDimension), 22);
        WithEditor([&] { w.Picture1_MouseDown(); },
                   [&](frmJobspec2& e) {
                       QApplication::processEvents();
                       // Model row 2 is obstruction 3, the one whose height label was picked.
                       QCOMPARE(e.lvwValue->currentIndex().row(), 2);
                       QCOMPARE(int(w.WindowState().SelectedDimension), 22);
                       e.cmdDone_Click();
                   });
        // The pick chose its row once: opened again from the box, the
        // editor chooses none.
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
                   [&](frmJobspec2& e) {
                       QApplication::processEvents();
                       QVERIFY(!e.lvwValue->currentIndex().isValid());
                       // No open edit either: a row left over from the pick would otherwise let
                       // the next typing change obstruction 3.
                       QVERIFY(!e.lvwValue->findChild<QLineEdit*>());
                       e.cmdDone_Click();
                   });
    }

    void theEditorEditsTheWindowsProjectAndAnnouncesEachStoredChange() {
        test::TestEnv env;
        ThreeObstructions();
        // Kept for comparison at the end: edits made in a window on another project must leave the
        // program's own job as it was.
        const JobSpecification program = jobSpec();
        LiftProject fixture;
        // Obstruction 2 is 35 ft high here and 30 ft in the program's job. The 35.0 read in the
        // editor therefore shows which of the two projects it works on.
        test::SetUpReferenceJob(fixture.Job, {40.0f, 20.0f, 30.0f}, {20.0f, 35.0f, 25.0f}, 25.0);
        int notices = 0;
        // Only notices about the job are counted, so changes announced for other parts of the
        // project do not disturb the numbers below.
        const auto id = fixture.Changes.Listen([&](ProjectPart part) {
            if (part == ProjectPart::Job) ++notices;
        });
        frmJobSpec w(fixture);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
                   [&](frmJobspec2& e) {
                       QCOMPARE(ValueText(e, 2), QString("35.0"));
                       // A stored change is announced and the sketch redraws on
                       // the notice; the same value again redraws it at once; a
                       // refused entry neither.
                       struct Case {
                           int row;
                           const char* entry;
                           // The increases expected from this one entry, not running totals.
                           int notices, redraws;
                       };
                       for (const Case c :
                            {Case{3, "44", 1, 1}, Case{1, "20", 0, 1}, Case{2, "x", 0, 0}}) {
                           e.ChooseRow(c.row);
                           // The counts are taken after ChooseRow, because choosing a row
                           // highlights it in the sketch and a redraw for that must not be charged
                           // to the entry.
                           const int before = notices, redraws = w.SketchRedraws();
                           TypeInOpenEdit(e, c.entry);
                           QVERIFY2(notices - before == c.notices, c.entry);
                           QVERIFY2(w.SketchRedraws() - redraws == c.redraws, c.entry);
                       }
                       QCOMPARE(fixture.Job.ObstructionY[3], 44.0f);
                       // The last case was refused, so the next Done would leave the window open.
                       // Clearing the flag lets a single Done close it.
                       e.KeepOpenOnce = false;
                       e.cmdDone_Click();
                   });
        // The listener holds a reference to the local counter, so it is removed while that counter
        // still exists.
        fixture.Changes.Forget(id);
        QCOMPARE(w.txtObstruct[jobinput::ObstructionHeight]->text(), QString("44.0"));
        QVERIFY(jobSpec() == program);
    }

    void theKeyboardListAsksForTheChosenObstruction() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WithEditor(
            [&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
            [&](frmJobspec2& e) {
                QCOMPARE(e.List1->count(), 3);
                // Lines count from 0 but obstructions from 1. The first line is marked "1" alone,
                // and the second one below carries "a2".
                QCOMPARE(e.List1->item(0)->text(), QString("1 - Obstruction Height #1 (ft): 20.0"));
                // The answer is placed before the key is pressed, since the question is asked and
                // answered while the key press is being handled.
                env.dialogs().answerText("33");
                e.List1->setCurrentRow(1);
                QTest::keyClick(e.List1, Qt::Key_Return);
                QCOMPARE(env.dialogs().shown.back().title, std::string("Obstruction Height #2"));
                QCOMPARE(env.dialogs().shown.back().prompt,
                         std::string("Enter a2 - Obstruction Height #2 (ft): "));
                QCOMPARE(jobSpec().ObstructionY[2], 33.0f);
                QCOMPARE(ValueText(e, 2), QString("33.0"));
                // The line in the keyboard list is rewritten along with the table row, so the two
                // views of the same height cannot drift apart.
                QCOMPARE(e.List1->item(1)->text(),
                         QString("a2 - Obstruction Height #2 (ft): 33.0"));
                // Cancel stores nothing; a word is told and stores nothing.
                env.dialogs().answerText(std::nullopt);
                e.EditLine(3);
                env.dialogs().answerText("tall");
                e.EditLine(3);
                // One check covers both attempts, the cancelled one and the refused one:
                // obstruction 3 keeps its 25 ft.
                QCOMPARE(jobSpec().ObstructionY[3], 25.0f);
                QVERIFY(QString::fromStdString(env.dialogs().shown.back().prompt)
                            .startsWith("Obstruction 3: \"tall\" is not a number"));
                e.cmdDone_Click();
            });
    }

    void aBoxLoadIsSizedInTheList() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The box shape is chosen first, because a box load has two sizes and its dimension entry
        // opens the list.
        w.JSmnuLoadBox->trigger();
        QCOMPARE(jobSpec().LoadType, loadtype::Box);
        WithEditor([&] { w.EditObstruction(w.Entry(jobinput::LoadDimension)); },
                   [&](frmJobspec2& e) {
                       QCOMPARE(e.windowTitle(), QString("Load Dimensions (ft)"));
                       e.ChooseRow(2);
                       QCOMPARE(int(w.WindowState().SelectedDimension), 11);
                       // The length is entered before the width, against the order of the rows, so
                       // each entry must find its field by the row and not by the order of typing.
                       TypeInOpenEdit(e, "30");
                       e.ChooseRow(1);
                       TypeInOpenEdit(e, "12");
                       e.cmdDone_Click();
                   });
        QCOMPARE(jobSpec().BoxLoadLength, 30.0f);
        QCOMPARE(jobSpec().BoxLoadWidth, 12.0f);
        // The radius follows the box: half of the longer side, 30 / 2 = 15.
        QCOMPARE(jobSpec().LoadCylinderRadius, 15.0f);
        // Width first, then length, without decimals when the sizes are whole feet.
        QCOMPARE(w.txtObstruct[jobinput::LoadDimension]->text(), QString("12 x 30"));
    }

    void screenshot() {
        test::TestEnv env;
        ThreeObstructions();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WithEditor(
            [&] { w.EditObstruction(w.Entry(jobinput::ObstructionHeight)); },
            [&](frmJobspec2& e) {
                // Choosing a row opens its in-place edit, so the picture shows the editor in use.
                // The events processed next let it be laid out before the grab.
                e.ChooseRow(2);
                QApplication::processEvents();
                const auto dir = test::ScreensDir() / "jobspec";
                std::filesystem::create_directories(dir);
                QVERIFY(e.grab().save(QString::fromStdString((dir / "frmJobspec2.png").string())));
                e.cmdDone_Click();
            });
    }
};

QTEST_MAIN(TestObstructionList)
#include "test_obstruction_list.moc"
