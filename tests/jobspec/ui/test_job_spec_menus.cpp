// The job specification window's menus and layouts: the value dialogs, the
// custom scale, the search settings, job-specification files through the
// File menu, the screen print, the search start, the questions the inputs
// ask, and the window at each design width.
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "text/ui_text.h"

#include "app/program_defaults.h"
#include "files/job_files.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "jobspec/ui/job_spec_typing.h"
#include "loads/rigging_state.h"
#include "platform/outside_port.h"
#include "project/lift_project.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "update/outside_programs.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace veltrano;

namespace {

using test::UseMetric;

// Gives each test the same start: language table, program defaults over the global state, then the
// reference lift. The job comes last, and later checks rely on its values, such as a lift depth of
// 20 and a sketch scale of 50.
void ReferenceJob() {
    ApplyLanguageTable();
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
}

// Sets the main window size that a job window built afterwards lays itself out for, stored at 15
// units to a pixel. The height is worked from left to right in whole numbers: 640 gives 640 * 3 /
// 4 = 480, then 7200. Grouping 3 / 4 first would give zero.
void DesignWidth(int w) {
    app().MainWindowWidth = w * 15;
    app().MainWindowHeight = w * 3 / 4 * 15;
}

using test::TypeAndTab;

// Text of the k-th dialog recorded since the list was last cleared. A dialog that never appeared
// gives an empty string, so the check on its wording fails instead of reading past the end. For a
// refused entry, 0 is the value dialog and 1 the message after it.
std::string Prompt(test::TestEnv& env, std::size_t k) {
    return k < env.dialogs().shown.size() ? env.dialogs().shown[k].prompt : std::string();
}

} // namespace

// Every test makes its TestEnv first, so that it outlives the window declared after it, and sets
// up the job before the window reads it. The answer to a dialog has to be set before the step that
// raises the dialog, because the step runs the dialog to its end.
class TestJobSpecMenus : public QObject {
    Q_OBJECT
private slots:
    // The boxes and menus are compared as text such as "3.0", so the decimal sign must not depend
    // on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A shortcut into a menu while the window re-captions its menus: Alt+H
    // opens Help, the box it takes the focus from tells its invalid entry
    // once the shortcut is over (Help closed under the message and opened
    // again after it), and the menus are re-captioned meanwhile, at each
    // opening (as a language switch does).
    // The menus keep their actions while one is open and take the new
    // captions once it has closed; their new mnemonics then work, and a key
    // with nothing focused finds no menu gone.
    void aShortcutDuringAReCaptionFindsItsMenus() {
        test::TestEnv env;
        ReferenceJob();
        SetLabelsToEnglish();
        frmJobSpec w(liftProject());
        w.show();
        QApplication::setActiveWindow(&w);
        // Shortcuts and focus changes reach only an active window, so the keys below would be lost
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QMenu* help = w.JSmnuHelp;
        QCOMPARE(help->title(), QString("&Help"));
        // Kept to prove later that re-captioning leaves the very same action objects in the menu,
        // not new ones with equal texts.
        const QList<QAction*> items = help->actions();
        int recaptions = 0;
        // Stands in for a language switch at the worst moment, while the menu is about to open.
        // Phrase 81 is the Help title and phrase 17 the File title, as the checks further down
        // show.
        connect(help, &QMenu::aboutToShow, &w, [&] {
            SetPhraseVariable(81, "A&ide");
            SetPhraseVariable(17, "&Fichier");
            w.SetJobSpecCaptions();
            ++recaptions;
        });
        QLineEdit* box = w.txtObstruct[jobinput::LoadWeight];
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        // No number, so the box has something to complain about when Alt+H takes the focus away
        // from it.
        QTest::keyClicks(box, "J9Z");
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        QApplication::processEvents();
        // The message comes only after the shortcut has been handled, so the check polls instead
        // of looking once.
        QTRY_COMPARE(env.dialogs().shown.size(), std::size_t(1));
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(help));
        // Once for the opening by Alt+H and once for the opening after the message was closed.
        QCOMPARE(recaptions, 2);
        QCOMPARE(help->title(), QString("&Help")); // waits while the menu is open
        QCOMPARE(help->actions(), items);
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QWidget* focus = QApplication::focusWidget();
        // With the menu closed there may be no focus widget at all; the key then goes to the
        // window itself, the case in which a shortcut lookup could meet a menu that is gone.
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(&w), Qt::Key_W);
        // The held-back captions are applied some time after the menu closes, hence the polling.
        QTRY_COMPARE(help->title(), QString("A&ide"));
        QCOMPARE(w.JSmnuFile->title(), QString("&Fichier"));
        QCOMPARE(help->actions(), items);
        // The new mnemonic (Alt+I) opens the menu.
        disconnect(help, &QMenu::aboutToShow, &w, nullptr);
        // The re-captioning handler is disconnected by now, so this opening tests the mnemonic
        // alone.
        QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The phrases were changed outside the window and would not go away with it.
        SetLabelsToEnglish();
    }

    void theBoomClearanceDialogStoresFeetAndTheDefault() {
        test::TestEnv env;
        ReferenceJob();
        UseMetric();
        frmJobSpec w(liftProject());
        env.dialogs().answerText("3");
        w.JSmnuBoomClearance->trigger();
        // The job holds feet whatever the display unit: 3 m is 3 / 0.3048 = 9.8425 ft. The box and
        // the menu caption turn it back into 3.0.
        QVERIFY(std::fabs(jobSpec().BoomClearance - float(3.0 / 0.3048)) < 1e-4f);
        QCOMPARE(w.txtObstruct[jobinput::BoomClearance]->text(), QString("3.0"));
        QVERIFY(w.JSmnuBoomClearance->text().endsWith("3.0 m"));
        const auto stored =
            AppRegistry().QueryValue("Software\\Veltrano\\Defaults", "Clearance").ToNumber();
        // The number is tested for presence before it is read, since the registry value may be
        // missing or no number.
        QVERIFY(stored && std::fabs(*stored - 3.0 / 0.3048) < 1e-3);
        // Cancel keeps the value and still writes it as the default.
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Clearance", std::string("1"), 1);
        // An empty optional plays the user pressing Cancel.
        env.dialogs().answerText(std::nullopt);
        w.JSmnuBoomClearance->trigger();
        QVERIFY(std::fabs(jobSpec().BoomClearance - float(3.0 / 0.3048)) < 1e-4f);
        // The default was set to 1 just before, so only a fresh write of about 9.84 ft can pass
        // 9.0; a missing value counts as 0 and fails.
        QVERIFY(AppRegistry()
                    .QueryValue("Software\\Veltrano\\Defaults", "Clearance")
                    .ToNumber()
                    .value_or(0) > 9.0);
    }

    void theOtherValueDialogsKeepAValueThatIsNoNumber() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        // Ties a menu item to the field of the live job that its dialog edits. The pointer is read
        // again after each trigger, so it sees the change at once.
        struct Case {
            QAction* item;
            float* value;
            const char* title;
        };
        auto& j = jobSpec();
        // Each titled with its menu item's caption, without the item's "&".
        const Case cases[] = {{w.JSmnuRearClearance, &j.RearClearance, "Rear Clearance"},
                              {w.JSmnuCeilingClearance, &j.CeilingClearance, "Ceiling Clearance"},
                              {w.JSmnuPedestalHeight, &j.PedestalHeight, "Tower Height"},
                              {w.JSmnuMattingDistance, &j.MattingDistance, "Matting Thickness"},
                              {w.JSmnuBuildingWidths, &j.BuildingWidths, "Building Widths"}};
        for (const auto& c : cases) {
            // Cleared for each case so that index 0 is this item's own dialog and not that of the
            // item before.
            env.dialogs().shown.clear();
            env.dialogs().answerText("7.5");
            c.item->trigger();
            QCOMPARE(*c.value, 7.5f);
            QCOMPARE(QString::fromStdString(env.dialogs().shown[0].title), QString(c.title));
            QVERIFY(c.item->text().endsWith("7.5 ft"));
            // Text that is no number leaves the 7.5 entered just before.
            env.dialogs().answerText("seven");
            c.item->trigger();
            QCOMPARE(*c.value, 7.5f);
            // Below zero or past any lift: told, and the value stays.
            for (const char* entry : {"-2", "9000"}) {
                env.dialogs().shown.clear();
                env.dialogs().answerText(entry);
                c.item->trigger();
                QCOMPARE(*c.value, 7.5f);
                // Entry 0 is the value dialog, entry 1 the message that refuses the value.
                QVERIFY2(QString::fromStdString(Prompt(env, 1)).contains("Nothing was changed"),
                         entry);
            }
        }
    }

    void aCustomScaleIsTickedAsCustom() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        env.dialogs().answerText("240");
        w.JSmnuScaleCustom->trigger();
        // The entry is turned into a scale by 6000 / 240 = 25. That equals the second preset, yet
        // the tick belongs on Custom because the user went through the custom dialog.
        QCOMPARE(jobSpec().SketchScale, 25.0);
        QVERIFY(w.JSmnuScaleCustom->isChecked());
        QVERIFY(!w.JSmnuScaleN[1]->isChecked());
        struct Case {
            const char* entry;
            const char* says;
        };
        // Two ways to fail: text that does not convert, and a zero that cannot be divided by. Both
        // report their error number and leave the scale and its tick as they were.
        for (const Case& c : {Case{"abc", "Error # 13"}, Case{"0", "Error # 11"}}) {
            env.dialogs().shown.clear();
            env.dialogs().answerText(c.entry);
            w.JSmnuScaleCustom->trigger();
            QCOMPARE(jobSpec().SketchScale, 25.0);
            QVERIFY(w.JSmnuScaleCustom->isChecked());
            QVERIFY2(QString::fromStdString(Prompt(env, 1)).contains(c.says), c.entry);
        }
    }

    void theSearchSettingsAreKeptAndStored() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        auto& s = programValues().search;
        auto& reg = AppRegistry();
        struct Percent {
            const char* entry;
            float stored;
            const char* says;
        };
        // The rows run in order on one setting. 0, 101 and x are refused, so they expect the 1.0
        // that the entry 100 left behind; moving a row changes what its neighbours should find.
        const Percent percents[] = {
            {"85", 0.85f, nullptr},           {"100", 1.0f, nullptr},
            {"0", 1.0f, "between 1 and 100"}, {"101", 1.0f, "between 1 and 100"},
            {"x", 1.0f, "numeric value!"},    {"0.4", 0.0f, nullptr}};
        for (const auto& p : percents) {
            env.dialogs().shown.clear();
            env.dialogs().answerText(p.entry);
            w.JSmnuResultsRestrictToPercentage->trigger();
            // The entry is a percentage and the setting a fraction, 85 becoming 0.85, which a
            // float holds only nearly.
            QVERIFY2(std::fabs(s.SearchChartPercentage - p.stored) < 1e-6f, p.entry);
            if (p.says) QVERIFY2(QString::fromStdString(Prompt(env, 1)).contains(p.says), p.entry);
            if (std::string(p.entry) == "100") s.SearchChartPercentage = 1.0f;
        }
        // The increment is held between 1 and 25: 0.5 is raised to 1, 30 is lowered to 25, and 2.5
        // passes unchanged. The last row also sets up the registry and caption checks after the
        // loop.
        for (auto [entry, want] : {std::pair{"0.5", 1.0f}, {"30", 25.0f}, {"2.5", 2.5f}}) {
            env.dialogs().answerText(entry);
            w.JSmnuRangesIncrement->trigger();
            QCOMPARE(s.OffsetIncrement, want);
            QCOMPARE(s.CheckOnlyLimits, std::int16_t(2));
        }
        // The setting in use stays at 2.5 and the menu shows [2.5], while the stored value reads
        // back as the whole number 2.
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Ranges", "OffsetIncrement").ToNumber().value(),
                 2.0);
        QVERIFY(w.JSmnuRangesIncrement->text().contains("[2.5]"));
        w.JSmnuResultsOnePerConfig->trigger();
        // Choosing one grouping must untick the other, as the next check shows.
        QCOMPARE(s.ResultGrouping, std::int16_t(2));
        QVERIFY(!w.JSmnuResultsOnePerChart->isChecked());
        w.JSmnuShowGraphicalSearch->trigger();
        // Stored as 2 for on and 1 for off. The expected value is taken from the tick after the
        // trigger, so the test holds whichever state the item started in.
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Defaults", "ShowGraphicalSearch")
                     .ToNumber()
                     .value(),
                 w.JSmnuShowGraphicalSearch->isChecked() ? 2.0 : 1.0);
        w.JSmnuOneSigDigit->trigger();
        QCOMPARE(prefs().DimensionDigits, 1);
        QVERIFY(!w.JSmnuZeroSigDigits->isChecked());
    }

    void aJobSpecificationIsSavedAndLoadedThroughTheFileMenu() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        const std::string path = (env.userDir() / "lift").string();
        // Given without an extension; saving adds ".spc", and the remembered file name includes
        // it.
        env.dialogs().answerText(path);
        w.JSmnuSaveJobSpecs->trigger();
        QVERIFY(std::filesystem::exists(path + ".spc"));
        QCOMPARE(QString::fromStdString(jobFiles().LastJobSpecFile),
                 QString::fromStdString(path + ".spc"));

        // Both values are moved away from what was saved, so that only a real load can bring back
        // 20 and 50.
        jobSpec().LiftDepth = 99.0f;
        jobSpec().SketchScale = 25.0;
        env.dialogs().answerText(path + ".spc");
        w.JSmnuLoadJobSpecs->trigger();
        QCOMPARE(jobSpec().LiftDepth, 20.0f);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("20.0"));
        // A loaded scale has to move the tick too: 50 is the first preset.
        QVERIFY(w.JSmnuScaleN[0]->isChecked());
        // The open dialog being the last one shown means that no error message followed it.
        QCOMPARE(env.dialogs().shown.back().kind, std::string("open"));
    }

    void aDamagedFileIsToldAndTheJobStays() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        const auto bad = env.writeUserFile("bad.spc", "\"Lift Depth QRDX Revision [2]\"\nten\n");
        // A whole copy, so that a load that stops halfway and leaves a single field changed is
        // caught as well.
        const JobSpecification before = jobSpec();
        env.dialogs().answerText(bad.string());
        w.JSmnuLoadJobSpecs->trigger();
        QVERIFY(jobSpec() == before);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("20.0"));
        QVERIFY(QString::fromStdString(env.dialogs().shown.back().prompt).contains("bad.spc"));
    }

    void aFileNamedOnTheCommandLineIsReadAtTheFirstOpeningOnly() {
        test::TestEnv env;
        ReferenceJob();
        const auto path = env.userDir() / "start.spc";
        jobSpec().LiftDepth = 33.0f;
        jobSpec().SketchScale = 25.0;
        // The file is written with depth 33 and scale 25, then the job is put back to 20 and 50,
        // so the two sets of values cannot be mixed up.
        QVERIFY(WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
        jobSpec().LiftDepth = 20.0f;
        jobSpec().SketchScale = 50.0;
        app().OpenJobSpecAtStart = true;
        app().CommandLineFile = path.string();
        {
            frmJobSpec w(liftProject());
            // Building the window uses up the request. The file name stays set, so this flag is
            // what keeps the next window from reading the file again.
            QVERIFY(!app().OpenJobSpecAtStart);
            QCOMPARE(jobSpec().LiftDepth, 33.0f);
            QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("33.0"));
            QVERIFY(w.JSmnuScaleN[1]->isChecked());
        }
        // A second read would turn this back into 33.
        jobSpec().LiftDepth = 20.0f;
        frmJobSpec again(liftProject());
        QCOMPARE(jobSpec().LiftDepth, 20.0f);
        QVERIFY(env.dialogs().shown.empty());
    }

    void aScaleOf50TicksCustomInMetricUnits() {
        test::TestEnv env;
        ReferenceJob();
        UseMetric();
        frmJobSpec w(liftProject());
        // The presets are lengths in metres here, and none of them comes to a scale of 50.
        QVERIFY(w.JSmnuScaleCustom->isChecked());
        for (auto* a : w.JSmnuScaleN)
            QVERIFY(!a->isChecked());
        QCOMPARE(w.JSmnuScaleN[0]->text(), QString("View=&15 m"));
        w.JSmnuScaleN[0]->trigger();
        // The 15 m preset is 0.3048 * 6000 / 15 = 121.92. Both sides are narrowed to float so that
        // the last digits of a double do not decide the comparison.
        QCOMPARE(float(jobSpec().SketchScale), float(0.3048 * 6000.0 / 15.0));
        QVERIFY(!w.JSmnuScaleCustom->isChecked());
    }

    void theScreenPrintStartsOnlyTheConfiguredProgram() {
        test::TestEnv env;
        ReferenceJob();
        auto port = std::make_unique<RecordingOutsidePort>();
        // The port takes ownership of the recorder. This plain pointer is for reading the requests
        // and must not be used once the port is replaced at the end.
        auto* rec = port.get();
        setOutsidePort(std::move(port));
        frmJobSpec w(liftProject());
        w.JSmnuPrintScreen->trigger();
        // With no program configured nothing may be started; the user is told which entry is
        // lacking.
        QVERIFY(rec->requests.empty());
        QVERIFY(
            QString::fromStdString(env.dialogs().shown.back().prompt).contains("Screen Capture"));
        const auto program = env.writeProgramFile("snap", "#!/bin/sh\n");
        AppRegistry().SetKeyValue(kOutsideProgramsKey, "Screen Capture", program.string(), 1);
        w.JSmnuPrintScreen->trigger();
        QCOMPARE(rec->requests.size(), std::size_t(1));
        QCOMPARE(rec->requests[0].target, program.string());
        // The program is started by its path alone, with nothing added to the command.
        QVERIFY(rec->requests[0].args.empty());
        setOutsidePort(nullptr);
    }

    void theSearchStartResetsItsCounts() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        auto& s = liftProject().Search;
        // Values that differ from the reset ones, so an entry the start passes over would show.
        s.DiscardCounts.fill(4);
        s.DiscardMinExcess.fill(1.0f);
        s.SearchCancelled = true;
        w.Command1->click();
        for (int k = 0; k < 23; ++k) {
            QCOMPARE(s.DiscardCounts[k], std::int64_t{0});
            // The smallest excess starts from 999 and not from zero, unlike the counts.
            QCOMPARE(s.DiscardMinExcess[k], 999.0f);
        }
        QVERIFY(!s.SearchCancelled);
        QCOMPARE(QString::fromStdString(app().CallerForm), QString("frmJobSpec"));
        // Without crane data the filter finds no crane of the class and no search runs.
        const int noCranes = jobSpec().CraneClass == craneclass::Telescopic ? 992 : 993;
        QCOMPARE(env.dialogs().shown.back().prompt, UIText(noCranes));
        // The window must be usable again when the start ends without a search.
        QVERIFY(w.isEnabled());
    }

    void zeroObstructionsAskForTheLoadRadius() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Leaving the box raises the question, so the answer has to be there before the Tab.
        env.dialogs().answerText("45");
        TypeAndTab(w, jobinput::NumObstructions, "0");
        QCOMPARE(env.dialogs().shown[0].kind, std::string("input"));
        QCOMPARE(QString::fromStdString(env.dialogs().shown[0].title),
                 QString("Load Radius For Zero Obstructions"));
        // The radius answered becomes the setup distance and is marked as exact; the load
        // elevation is set to 5 along with it.
        QCOMPARE(jobSpec().SetupDistance, 45.0f);
        QVERIFY(jobSpec().ExactSetupDistance);
        QCOMPARE(jobSpec().LoadElevation, 5.0f);
        QVERIFY(w.WindowState().NoObstructionMode);
        QCOMPARE(w.Label1[jobinput::SetupDistance]->text(), QString("Load Radius (ft)"));
        // Tabbing through again asks nothing and keeps the load elevation.
        jobSpec().LoadElevation = 12.0f;
        // The job was changed behind the window's back, so the boxes are brought up to date before
        // the next Tab reads them.
        w.RefreshJobSpecInputs();
        env.dialogs().shown.clear();
        TypeAndTab(w, jobinput::NumObstructions, "0");
        QVERIFY(env.dialogs().shown.empty());
        QCOMPARE(jobSpec().LoadElevation, 12.0f);
    }

    void changingTheWeightAsksAboutTheRiggingWeights() {
        test::TestEnv env;
        ReferenceJob();
        auto& r = liftProject().Rigging;
        r.UseRiggingWeights = true;
        // With the rigging counted, the gross load is 10000 + 500 = 10500 lb before the weight is
        // changed.
        r.RiggingWeights[rigging::HookBlock] = 500.0f;
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Cancel gives up the new weight and keeps the rigging weights in use.
        env.dialogs().answerButton(mb::Cancel);
        TypeAndTab(w, jobinput::LoadWeight, "20000");
        QCOMPARE(env.dialogs().shown[0].title, std::string("Change Rigging Weights"));
        QVERIFY(QString::fromStdString(Prompt(env, 0)).contains("Weight of the Hook Block: 500"));
        QCOMPARE(SelectedCraneRecord().LoadWeight, 10000.0f);
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 10500.0f);
        QVERIFY(r.UseRiggingWeights);
        env.dialogs().answerButton(mb::OK);
        // Typed again because Cancel left 10000 in the job. After OK the 20000 entered is itself
        // the gross load: the rigging weights are switched off, so the 500 is not added on top.
        TypeAndTab(w, jobinput::LoadWeight, "20000");
        QCOMPARE(SelectedCraneRecord().LoadWeight, 20000.0f);
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 20000.0f);
        QVERIFY(!r.UseRiggingWeights);
    }

    void theSelectionPanelFramesTheBoxBeingEdited() {
        test::TestEnv env;
        ReferenceJob();
        frmJobSpec w(liftProject());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit* box = w.txtObstruct[jobinput::LiftDepth];
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(w.picSelect->isVisible());
        // The panel starts 3 pixels left of and 4 above the box, which leaves a frame showing
        // around it.
        QCOMPARE(w.picSelect->pos(), box->pos() - QPoint(3, 4));
        QCOMPARE(w.cmdSelectOk->toolTip(), QString("Lift Depth: 20.0"));
        box->selectAll();
        QTest::keyClicks(box, "25");
        // The tip follows the typing, already formatted, before the entry has been taken into the
        // job.
        QCOMPARE(w.cmdSelectOk->toolTip(), QString("Lift Depth: 25.0"));
        // Ok does what leaving the box does: it stores the entry, hides the panel and passes the
        // focus on to the search button.
        QTest::mouseClick(w.cmdSelectOk, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(jobSpec().LiftDepth, 25.0f);
        QVERIFY(!w.picSelect->isVisible());
        QVERIFY(w.Command1->hasFocus());
        // An optional input stands out while it holds nothing.
        QLineEdit* offset = w.txtObstruct[jobinput::LiftOffset];
        // (grey on a light desktop, the box's paper once it holds a value)
        QVERIFY(offset->styleSheet().contains("212"));
        // Text set by code sends no textEdited signal, so the colour has to follow every change of
        // the text and not just typing.
        offset->setText("2");
        QVERIFY(offset->styleSheet().contains("palette(base)"));
    }

    void eachDesignWidthHasItsLayout() {
        for (const int width : {640, 800, 1024}) {
            test::TestEnv env;
            ReferenceJob();
            // Set before the window is built, since the positions below are read without showing
            // it first.
            DesignWidth(width);
            frmJobSpec w(liftProject());
            const QString at = QString::number(width);
            const QRect command1 = w.Command1->geometry(), wizard = w.cmdGoToCraneSpec->geometry();
            // Box and caption numbers part here: the boom clearance is box 12 but caption 13,
            // while caption 12 is the view's, over the sketch.
            const QRect clearance = w.txtObstruct[12]->geometry();
            const QRect view = w.Label1[12]->geometry(), sketch = w.Picture1->geometry();
            const QRect lastRow = w.txtObstruct[8]->geometry();
            // The view caption in the bar over the sketch, before its value.
            QVERIFY2(view.bottom() < sketch.top() && view.left() > sketch.left(), qPrintable(at));
            QVERIFY2(view.right() < w.Label5->x() && view.top() == w.Label5->y(), qPrintable(at));
            if (width == 640) {
                // The two buttons side by side, the boom clearance in the top
                // bar over the sketch's left end.
                QVERIFY2(wizard.top() == command1.top() && wizard.left() > command1.right(),
                         qPrintable(at));
                QVERIFY2(clearance.bottom() < sketch.top() && clearance.left() < view.left(),
                         qPrintable(at));
                QVERIFY2(w.Label1[13]->geometry().right() < clearance.left(), qPrintable(at));
            } else {
                // One button over the other, the boom clearance a thirteenth
                // input row.
                QVERIFY2(wizard.left() == command1.left() && wizard.top() > command1.bottom(),
                         qPrintable(at));
                QVERIFY2(clearance.left() == lastRow.left() && clearance.top() > lastRow.bottom(),
                         qPrintable(at));
                QVERIFY2(w.Label1[13]->y() == clearance.y(), qPrintable(at));
            }
            // The crane class options under the inputs, the outputs under
            // them, the buttons last.
            QVERIFY2(w.optCraneType[0]->y() >
                         std::max(lastRow.bottom(), width == 640 ? 0 : clearance.bottom()),
                     qPrintable(at));
            QVERIFY2(w.Label7->y() > w.optCraneType[0]->geometry().bottom(), qPrintable(at));
            QVERIFY2(command1.top() > w.Label4[2]->geometry().bottom(), qPrintable(at));
            // The narrow layout makes up for its smaller 11 point type with bold; the wider two
            // use plain 14 point.
            QCOMPARE(w.cmdGoToCraneSpec->font().bold(), width == 640);
            QCOMPARE(w.cmdGoToCraneSpec->font().pointSize(), width == 640 ? 11 : 14);
            // The 15 units to a pixel are divided out again, so the window comes out at the design
            // width itself.
            QCOMPARE(w.centralWidget()->width(), width);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Lets the pending layout and paint work finish before the picture is taken.
            QApplication::processEvents();
            const auto dir = test::ScreensDir() / "jobspec";
            std::filesystem::create_directories(dir);
            // One picture for each width, under a fixed name, so a new run replaces the old
            // picture.
            const auto file = dir / ("frmJobSpec_" + std::to_string(width) + ".png");
            QVERIFY(w.grab().save(QString::fromStdString(file.string())));
        }
    }
};

// Supplies main with the application object that widgets need. The moc file is included below it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestJobSpecMenus)
#include "test_job_spec_menus.moc"
