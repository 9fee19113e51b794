// The job specification window: an entry applied when its box loses the
// focus, a refused entry told and undone, the sketch redrawn and picked, the
// view and scale menus, and a picture of the window.
#include "app/program_exit.h"
#include "files/job_files.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "jobspec/ui/job_spec_typing.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "platform/qt/qt_number_locale.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/thick_flanged_load.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <optional>

using namespace veltrano;

namespace {

// A lift with one obstruction the sketch can show.
void ReferenceJob() {
    // Depths come first, heights second: one obstruction 20 ft deep and 30 ft high. The 30.0 is
    // what box 1 shows when the window opens.
    test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
}

using test::TypeAndTab;

// Grabbing the widget paints it into the picture at once, so the image shows the present state
// even when a repaint is still pending.
QImage Sketch(frmJobSpec& w) {
    return w.Picture1->grab().toImage();
}

} // namespace

// Qt Test runs each private slot as a test of its own, apart from initTestCase. The tests create
// their TestEnv before the reference job and the window, because the window reads its boxes from
// the job it is given and the dialogs are then looked up in that environment.
class TestJobSpecWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The C locale as default keeps the separators of the machine
    // running the tests out of the expected texts.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void opensWithTheJobInItsBoxesAndTheDefaultTicks() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        QCOMPARE(w.txtObstruct[0]->text(), QString("1"));
        QCOMPARE(w.txtObstruct[1]->text(), QString("30.0"));
        QCOMPARE(w.txtObstruct[3]->text(), QString("20.0"));
        QCOMPARE(w.Label1[3]->text(), QString("Lift Depth (ft)"));
        QCOMPARE(w.Command1->text(), QString("Begin Crane Selection"));
        // Ticks 3, 4, 5 and 9 must be on and the other eight off. The loop checks both sides, so
        // an extra tick fails as well as a missing one, and the message names the index.
        for (int i = 0; i < 12; ++i) {
            const bool want = i == 3 || i == 4 || i == 5 || i == 9;
            QVERIFY2(w.chkShowDim[i]->isChecked() == want, qPrintable(QString("tick %1").arg(i)));
        }
        QVERIFY(w.JSmnuElevation->isChecked());
        QVERIFY(w.JSmnuScaleN[0]->isChecked());
        QVERIFY(!w.JSmnuScaleCustom->isChecked());
        QCOMPARE(jobSpec().LoadType, loadtype::Cylinder);
    }

    void theCraneClassOptionsSetTheJobsClassBeforeTheWindowIsActivated() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject()); // never activated: still setting up
        // Lattice, telescopic, lattice: whichever class the job starts with, the last two clicks
        // must each change it, so the class is seen to move in both directions.
        for (const int k : {1, 0, 1}) {
            w.optCraneType[k]->click();
            QCOMPARE(jobSpec().CraneClass, k == 0 ? craneclass::Telescopic : craneclass::Lattice);
        }
    }

    void anEntryIsStoredWhenTheBoxLosesTheFocusAndTheSketchFollows() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        // Entries are applied on loss of focus, so the window has to be on screen before keys are
        // typed into a box.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The picture and the label are taken before typing. Both are compared with their state
        // after the entry, which shows that the sketch and the text beside it were brought up to
        // date.
        const QImage before = Sketch(w);
        const QString radiusBefore = w.Label4[0]->text();
        TypeAndTab(w, jobinput::SetupDistance, "45");
        QCOMPARE(jobSpec().SetupDistance, 45.0f);
        // The expected text comes from the function that formats the setup distance, not from a
        // literal, so this checks that the box was rewritten from the stored record.
        QCOMPARE(w.txtObstruct[jobinput::SetupDistance]->text(),
                 QString::fromStdString(ShowSetupDistanceText(jobSpec())));
        QCOMPARE(env.dialogs().shown.size(), std::size_t(0));
        const QImage after = Sketch(w);
        QVERIFY(before != after);
        QVERIFY(w.Label4[0]->text() != radiusBefore);
    }

    void aRefusedEntryIsToldAndTheOldValueStays() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 99999 is a well-formed number refused for its size alone. Job and box must both go back
        // to the 20 ft of the reference job, with a single message.
        TypeAndTab(w, jobinput::LiftDepth, "99999");
        QCOMPARE(jobSpec().LiftDepth, 20.0f);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("20.0"));
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(env.dialogs().shown[0].prompt).contains("too large"));
        // A word is no number: the box shows the stored value again.
        TypeAndTab(w, jobinput::LiftDepth, "abc");
        QCOMPARE(jobSpec().LiftDepth, 20.0f);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("20.0"));
    }

    void aRiggedLoadHeightItCannotTakeIsToldInTheLanguage() {
        // An I-section with flanges a foot thick cannot be 1.5 ft high: the
        // window says why in the interface language, once, and the box
        // shows the height the load kept, written as the computer writes it.
        struct Case {
            const char* locale;
            std::int32_t language;
            const char* typed;
            const char* box;
            const char* says;
        };
        const Case cases[] = {
            {"en_US", lang::English, "1.5", "4.0",
             "The rigged load cannot be built: the load's flanges are thicker than its height. "
             "It stays as it was."},
            {"de_DE", lang::German, "1,5", "4,0",
             "Die angeschlagene Last kann nicht aufgebaut werden: die Flansche der Last sind "
             "dicker als ihre Höhe. Sie bleibt, wie sie war."},
        };
        // Each pass builds its own environment, job and window, so the count of one message below
        // belongs to that language alone.
        for (const Case& c : cases) {
            test::TestEnv env;
            // The number locale and the interface language are separate settings: the first
            // decides between 4.0 and 4,0 in the box, the second picks the wording of the message.
            // Both are set before the window is built and fills its boxes.
            SetNumberLocale(NumberLocaleOf(QLocale(QString::fromLatin1(c.locale))));
            texts().UILanguage = c.language;
            ReferenceJob();
            frmJobSpec w(liftProject());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The window opens on the shape last used; the rigged load is
            // the job's from here on.
            QVERIFY(test::HangThickFlangedLoad(liftProject()));
            // The load was changed behind the window's back, so the boxes are filled again before
            // typing. Otherwise the height box would still describe the earlier load.
            w.RefreshJobSpecInputs();
            TypeAndTab(w, jobinput::LoadHeight, QString::fromLatin1(c.typed));
            QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
            // The whole sentence is compared, not a part of it. It is read as UTF-8 because the
            // German text has an umlaut, while the typed and shown numbers are plain ASCII.
            QCOMPARE(QString::fromStdString(env.dialogs().shown[0].prompt),
                     QString::fromUtf8(c.says));
            QCOMPARE(w.txtObstruct[jobinput::LoadHeight]->text(), QString::fromLatin1(c.box));
            QCOMPARE(GetRiggedLoadHeight(liftProject().Rigging), 4.0f);
        }
    }

    void entriesAreReadAsEachLocaleWritesNumbers() {
        // The computer's locale decides the separators, whatever the
        // interface language: "2,5" on an English computer is refused with
        // the reading it could have, never stored as 25 ft; on a German or French one it
        // is 2.5 ft. The boxes show the locale's format and read back as shown.
        struct Case {
            const char* locale;
            const char* depth;
            // Empty means the entry is refused, and the depth is then expected to stay at the 20
            // ft of the reference job.
            std::optional<float> depthStored;
            const char* depthBox;
            const char* weight;
            const char* weightBox;
        };
        // The German rows show that a point is read by its place: "20.000" is twenty thousand, yet
        // "2.5" is two and a half and is shown again as "2,5". In the French row the weight is
        // typed with an ordinary space and shown with the narrow no-break space U+202F.
        const Case cases[] = {
            {"en_US", "2,5", {}, "20.0", "20,000", "20,000"},
            {"de_DE", "2,5", 2.5f, "2,5", "20.000", "20.000"},
            {"fr_FR", "2,5", 2.5f, "2,5", "20 000", "20\u202f000"},
            {"de_DE", "2.5", 2.5f, "2,5", "20000", "20.000"},
        };
        for (const Case& c : cases) {
            // Two rows share de_DE, so the trace joins the locale with the typed depth to tell
            // which one failed.
            const std::string trace = std::string(c.locale) + " " + c.depth;
            test::TestEnv env;
            SetNumberLocale(NumberLocaleOf(QLocale(QString::fromLatin1(c.locale))));
            ReferenceJob();
            frmJobSpec w(liftProject());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            TypeAndTab(w, jobinput::LiftDepth, QString::fromUtf8(c.depth));
            QVERIFY2(jobSpec().LiftDepth == c.depthStored.value_or(20.0f), trace.c_str());
            QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString::fromUtf8(c.depthBox));
            if (!c.depthStored) {
                QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
                const QString said = QString::fromStdString(env.dialogs().shown[0].prompt);
                QVERIFY2(said.startsWith(
                             "Lift Depth: \"2,5\" is not a number as this computer writes one"),
                         qPrintable(said));
                // The expected refusal is removed here, so that the check for no messages at the
                // end of the pass sees only what the weight entries caused.
                env.dialogs().shown.clear();
            }
            TypeAndTab(w, jobinput::LoadWeight, QString::fromUtf8(c.weight));
            // The load weight is kept in the selected crane record and not in the job
            // specification, so it is looked up there.
            QVERIFY2(SelectedCraneRecord().LoadWeight == 20000.0f, trace.c_str());
            QCOMPARE(w.txtObstruct[jobinput::LoadWeight]->text(), QString::fromUtf8(c.weightBox));
            // Tabbing through the box as it is shown changes nothing and says nothing.
            QLineEdit* box = w.txtObstruct[jobinput::LoadWeight];
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // Leaving the box makes its own text the entry. In the French case that text holds the
            // U+202F just shown, which must read back as 20000 too.
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            QVERIFY2(SelectedCraneRecord().LoadWeight == 20000.0f, trace.c_str());
            QVERIFY2(env.dialogs().shown.empty(), trace.c_str());
        }
    }

    void aClickOnADimensionLabelOpensItsInput() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        // The focus is parked on the button first, so that the setup distance box can only have it
        // at the end because of the click.
        w.Command1->setFocus();
        QApplication::processEvents();
        // The setup distance (dimension 3) is shown by default; aim at its label.
        const SketchRect box = w.Picture1->Drawn.DimensionLabelBoxes[3];
        // A box without width would mean the label was not drawn, and the point computed below
        // would aim at nothing.
        QVERIFY(box.right > box.left);
        const double sx = (box.left + box.right) / 2.0, sy = (box.top + box.bottom) / 2.0;
        // Sketch coordinates grow upwards and pixels downwards, hence the subtraction for y: a
        // sketch y of 0 lands on the bottom edge and kSketchSize on the top one. Both axes are
        // scaled by the widget's present size.
        const QPoint pixel(int(sx * w.Picture1->width() / kSketchSize),
                           int((kSketchSize - sy) * w.Picture1->height() / kSketchSize));
        // The move has to come before the click: it selects the dimension under the pointer, and
        // the press then opens the input of the selected dimension.
        QTest::mouseMove(w.Picture1, pixel);
        QApplication::processEvents();
        QCOMPARE(int(w.WindowState().SelectedDimension), 3);
        QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, pixel);
        QApplication::processEvents();
        QVERIFY(w.txtObstruct[jobinput::SetupDistance]->hasFocus());
    }

    void theViewMenuAndLabelSwitchTheSketch() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.JSmnuPlan->trigger();
        QCOMPARE(int(jobSpec().SketchView), 2);
        QVERIFY(w.JSmnuPlan->isChecked() && !w.JSmnuElevation->isChecked());
        w.JSmnuScaleN[2]->trigger();
        // 6000 / 360 is about 16.67 and has no exact binary form, so both sides are brought to
        // float before they are compared.
        QCOMPARE(float(jobSpec().SketchScale), float(6000.0 / 360.0));
        QVERIFY(w.JSmnuScaleN[2]->isChecked() && !w.JSmnuScaleN[0]->isChecked());
        // The label under test switches the view as well: from plan (2), set by the menu above, a
        // click leads back to elevation (1).
        QTest::mouseClick(w.Label5, Qt::LeftButton);
        QCOMPARE(int(jobSpec().SketchView), 1);
    }

    void withoutCraneDataTheSearchSaysSoAndStops() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.Command1->click();
        // No crane list (slot 205), then no crane of the job's class.
        QCOMPARE(env.dialogs().shown.size(), std::size_t(2));
        QCOMPARE(env.dialogs().shown[0].prompt, UIText(205));
        // The second message depends on the job's crane class, so the expected text slot is chosen
        // from the class the job has at this point.
        const int noCranes = jobSpec().CraneClass == craneclass::Telescopic ? 992 : 993;
        QCOMPARE(env.dialogs().shown[1].prompt, UIText(noCranes));
        QVERIFY(w.isEnabled());
    }

    void exitWithCancelStaysInTheWindow() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Unsaved job site changes make the exit ask first. The answer is set before the action is
        // triggered, because the question is answered while the trigger is still running.
        jobFiles().JobSiteModified = true;
        env.dialogs().answerButton(mb::Cancel);
        w.JSmnuExit->trigger();
        QVERIFY(!ProgramEnded());
        QVERIFY(w.isVisible());
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
        // The window's settings were kept on the way.
        QCOMPARE(AppRegistry()
                     .QueryValue("Software\\Veltrano\\ShowDimensions", "Dim3")
                     .ToNumber()
                     .value_or(0),
                 2.0);
    }

    void screenshot() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        const auto dir = test::ScreensDir() / "jobspec";
        // Saving a picture does not create folders, so the folder is made first. The picture is
        // not compared with another one; the test fails only if it cannot be written.
        std::filesystem::create_directories(dir);
        QVERIFY(w.grab().save(QString::fromStdString((dir / "frmJobSpec.png").string())));
    }
};

QTEST_MAIN(TestJobSpecWindow)
#include "test_job_spec_window.moc"
