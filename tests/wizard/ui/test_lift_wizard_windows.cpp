// The lift wizard's step windows walked as the user walks them: from the
// job specification's button through every step to Finish and the crane
// search, both Quick Search roads and their Back, three buildings through
// steps 3b and 4b and back, step 10 to the criteria window and back, a typed
// elevation kept over Back and Next, the Custom answers, and a picture of
// every step in feet and in metres.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "platform/dialog_port.h"
#include "platform/qt/qt_dialog_port.h"
#include "platform/sound_port.h"
#include "platform/text_file.h"
#include "scene/scene_state.h"
#include "search/ui/frmLimitCranes.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/message_box_answers.h"
#include "support/ui/screens.h"
#include "text/entry_messages.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "wizard/lift_wizard.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"
#include "wizard/wizard_steps.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

class TestLiftWizardWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    RecordingSoundPort* sounds = nullptr; // counts the step's beeps

    // One lattice crane in the data folder, so that the crane search has
    // something to offer.
    void CraneFolder() {
        const fs::path data = env->root() / "data";
        fs::create_directories(data);
        craneData().DataDir = data.string();
        ChartFile c;
        c.Description = "Main boom";
        c.WorkingArea = "360 Deg";
        c.ConfigFile = "ALPHA.cfg";
        c.ConfigCode = "H=1";
        c.Rows.push_back({100, 40, 0, 0, 0, 60000, 1});
        QVERIFY(WriteFileAtomic(data / "ALPHA_1.bin", WriteChart(c)).ok());
        QVERIFY(WriteFileAtomic(data / "ALPHA.lst", WriteChartIndex({"ALPHA_1.bin"})).ok());
        CraneConfigFile cfg;
        cfg.Title = "Alpha 100";
        cfg.TypeCode = 126;
        QVERIFY(WriteFileAtomic(data / "ALPHA.cfg", WriteCraneConfig(cfg)).ok());
        QVERIFY(WriteFileAtomic(data / "config.cfg",
                                WriteConfigList({{"Cranes", "Alpha 100", "ALPHA.cfg"}}))
                    .ok());
    }

    frmJobSpec& OpenJobSpec() {
        frmJobSpec& js = frmJobSpec::Instance();
        js.move(100, 100);
        js.show();
        js.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&js)); }();
        return js;
    }

    template <class T> static T* Current() { return qobject_cast<T*>(CurrentWizardWindow()); }
    static WizardWindow Now() { return liftWizardState().CurrentWizardForm; }

    static int VisibleSteps() {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->isVisible() &&
                 (qobject_cast<LiftWizardStep*>(top) || qobject_cast<frmLiftWizard1*>(top));
        return n;
    }

    // A mouse press on a navigation button: the move runs on the press.
    static void Press(QAbstractButton* b) {
        // A press is a new action of the user's: what the last one left
        // to do after its event has run.
        QApplication::processEvents();
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    static void Next() { Press(Current<LiftWizardStep>()->cmdNav[0]); }
    static void Back() { Press(Current<LiftWizardStep>()->cmdNav[1]); }

    // Types into input k of the current step and commits with Enter.
    static void Type(int k, const QString& text) {
        LiftWizardStep* s = Current<LiftWizardStep>();
        QVERIFY(s);
        s->activateWindow();
        QLineEdit* e = s->txtDimension[static_cast<std::size_t>(k)];
        e->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!liftWizardState().ValueEntryIdle && liftWizardState().EditedInputIndex == k);
        QVERIFY(s->floatingEntry->picSelect->isVisible());
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(liftWizardState().ValueEntryIdle);
        // Enter leaves the input: the window takes the focus, so the next
        // click into the input begins a new edit.
        QVERIFY2(!e->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString("none")));
    }

    void CloseAll() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(top) && top->isVisible()) top->close();
        frmJobSpec::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        test::SetUpReferenceJob({50.0f}, {30.0f}, 50.0); // 30 ft high, 50 ft deep
        QCoreApplication::setApplicationName("veltrano4");
        auto port = std::make_unique<RecordingSoundPort>();
        sounds = port.get();
        setSoundPort(std::move(port));
    }
    void cleanup() {
        CloseAll();
        setSoundPort(nullptr);
        sounds = nullptr;
        env.reset();
    }

    void theJobSpecificationOpensStepOneByItselfUntilTold() {
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "ShowLiftWizard", std::int32_t(0),
                                  4);
        frmJobSpec& js = OpenJobSpec();
        QTRY_VERIFY(Current<frmLiftWizard1>());
        frmLiftWizard1* one = Current<frmLiftWizard1>();
        QCOMPARE(one->parentWidget(), static_cast<QWidget*>(&js));
        QCOMPARE(one->windowTitle(), QString("Lift Wizard - Step 1"));
        QVERIFY(!one->chkDoNotShowWizard->isChecked());
        QCOMPARE(one->cmdBuilding[3]->text(), QString("Custom"));
        QVERIFY(!one->cmdBuilding[0]->icon().isNull());
        // No "HAND-M.CUR" in the program folder: the system's pointing hand.
        QCOMPARE(one->cmdBuilding[2]->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(one->Label1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(one->cmdNav0->cursor().shape(), Qt::ArrowCursor);
        one->chkDoNotShowWizard->click();
        QCOMPARE(AppRegistry()
                     .QueryValue("Software\\Veltrano\\Defaults", "ShowLiftWizard")
                     .ToNumber()
                     .value_or(0),
                 1.0);
        // The button opens it again, one at a time.
        js.cmdGoToCraneSpec_Click();
        QCOMPARE(VisibleSteps(), 1);
        one->cmdNav0->click();
        QTRY_COMPARE(VisibleSteps(), 0);
    }

    void singleToFinishWithNoStartsTheCraneSearch() {
        CraneFolder();
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        QVERIFY(Current<frmLiftWizard1>());
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        QCOMPARE(jobSpec().NumObstructions, 1);
        auto* two = Current<frmLiftWizard2>();
        QVERIFY(two);
        QCOMPARE(two->lblCaption[0]->text(), QString("How high is the building?"));
        QVERIFY(two->cmdNav[2]->isVisibleTo(two));
        const QPoint place = two->pos();
        Type(0, "30");
        Type(2, "12,000");
        QCOMPARE(SelectedCraneRecord().LoadWeight, 12000.0f);
        const WizardWindow road[] = {WizardWindow::Step3, WizardWindow::Step4, WizardWindow::Step5,
                                     WizardWindow::Step6, WizardWindow::Step7, WizardWindow::Step8,
                                     WizardWindow::Step9, WizardWindow::Step10};
        for (WizardWindow step : road) {
            Next();
            QCOMPARE(Now(), step);
            QCOMPARE(CurrentWizardWindow()->pos(), place); // where the last one was
            QCOMPARE(VisibleSteps(), 1);
        }
        auto* ten = Current<frmLiftWizard10>();
        QVERIFY(ten->optOptimalCranes[1]->isChecked());
        QCOMPARE(ten->cmdNav[0]->text(), QString("&Finish"));
        QVERIFY(ten->Shape1->isVisibleTo(ten));
        bool filterShown = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* filter = qobject_cast<frmLimitCranes*>(QApplication::activeModalWidget());
            if (!filter || !filter->isVisible()) return;
            poll.stop();
            filterShown = filter->lstDoCrane->count() == 1;
            filter->close();
        });
        poll.start();
        Press(ten->cmdNav[0]);
        poll.stop();
        QVERIFY(filterShown);
        QCOMPARE(VisibleSteps(), 0);
        QCOMPARE(Now(), WizardWindow::Step10);
        QVERIFY(js.user_cancelled);
    }

    // Job specification > Lift Wizard > Single > step 2: Escape while a
    // height is being typed drops that edit only (the old height back,
    // nothing applied); Escape with no edit open, here and on step 3,
    // leaves the step showing. The close box still ends the wizard.
    void escapeDropsTheEditAndKeepsTheStep() {
        OpenJobSpec();
        frmJobSpec::Instance().cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        auto* two = Current<frmLiftWizard2>();
        QVERIFY(two);
        Type(0, "30");
        const float height = jobSpec().ObstructionY[1];
        two->activateWindow();
        QLineEdit* e = two->txtDimension[0];
        e->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!liftWizardState().ValueEntryIdle);
        e->selectAll();
        QTest::keyClicks(e, "99");
        QTest::keyClick(e, Qt::Key_Escape);
        QApplication::processEvents();
        QCOMPARE(VisibleSteps(), 1);
        QVERIFY(two->isVisible());
        QVERIFY(liftWizardState().ValueEntryIdle);
        QVERIFY(!two->floatingEntry->picSelect->isVisible());
        QCOMPARE(e->text(), QString("30"));
        QCOMPARE(jobSpec().ObstructionY[1], height);
        QCOMPARE(sounds->beeps, 0);
        QTest::keyClick(two, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(two->isVisible());
        Next();
        QCOMPARE(Now(), WizardWindow::Step3);
        auto* three = CurrentWizardWindow();
        QTest::keyClick(three, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(three->isVisible());
        QCOMPARE(VisibleSteps(), 1);
        three->close();
        QTRY_COMPARE(VisibleSteps(), 0);
    }

    // A refused entry left by an Alt key (Next's or Back's mnemonic) or by
    // Tab: its box (a real one, with its own loop) comes after the key's
    // handling, once, closed with Return or with Escape; the wizard lives on
    // and the job keeps its value.
    void aRefusedEntryLeftByAKeyIsToldOnceAfterIt() {
        OpenJobSpec();
        frmJobSpec::Instance().cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        QVERIFY(Current<frmLiftWizard2>());
        Type(0, "30");
        const float height = jobSpec().ObstructionY[1];
        // The presses of the steps before leave no button held.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(Current<frmLiftWizard2>(), Qt::LeftButton, {}, QPoint(1, 1));
        setDialogPort(std::make_unique<QtDialogPort>());
        const std::vector<QKeySequence> keys = {QKeySequence(Qt::Key_Tab),
                                                QKeySequence(Qt::ALT | Qt::Key_B),
                                                QKeySequence(Qt::ALT | Qt::Key_N)};
        int round = 0;
        for (const QKeySequence& key : keys) {
            for (const Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
                // A new entry each round: one the input shows already is no change.
                const QString refused = QString("%1e39").arg(++round);
                auto* two = Current<frmLiftWizard2>();
                if (!two) {
                    // Next or Back moved on: the step again.
                    if (Current<LiftWizardStep>()) Back();
                    if (!CurrentWizardWindow()) frmJobSpec::Instance().cmdGoToCraneSpec_Click();
                    if (auto* one = Current<frmLiftWizard1>()) one->cmdBuilding[0]->click();
                    two = Current<frmLiftWizard2>();
                }
                QVERIFY(two);
                two->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(two));
                QLineEdit* e = two->txtDimension[0];
                e->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(!liftWizardState().ValueEntryIdle);
                e->selectAll();
                QTest::keyClicks(e, refused);
                test::MessageBoxAnswers answers(close);
                const QStringList& told = answers.Told();
                QTest::keySequence(two, key);
                const QString what =
                    key.toString() + (close == Qt::Key_Return ? ", Return" : ", Escape");
                QTRY_VERIFY2(told.size() == 1, qPrintable(what));
                QTest::qWait(50);
                QVERIFY2(told.size() == 1, qPrintable(what));
                QVERIFY2(told[0].contains("Your entry is invalid"), qPrintable(what));
                QCOMPARE(jobSpec().ObstructionY[1], height);
                QVERIFY(CurrentWizardWindow());
            }
        }
    }

    void bothQuickSearchRoadsAndTheirBack() {
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        Press(Current<frmLiftWizard2>()->cmdNav[2]);
        QCOMPARE(Now(), WizardWindow::Step10);
        QCOMPARE(jobSpec().ObstructionX[1], 100.0f);
        QCOMPARE(jobSpec().BoomClearance, 5.0f);
        QCOMPARE(js.txtObstruct[9]->text(), QString("15"));
        Back();
        QCOMPARE(Now(), WizardWindow::Step2);
        Back();
        QCOMPARE(Now(), WizardWindow::Step1);

        // Three buildings: Quick Search shows only for the last one.
        Current<frmLiftWizard1>()->cmdBuilding[2]->click();
        QVERIFY(!Current<frmLiftWizard2>()->cmdNav[2]->isVisibleTo(CurrentWizardWindow()));
        Next();
        Next();
        auto* b = Current<frmLiftWizard3b>();
        QVERIFY(!b->cmdNav[2]->isVisibleTo(b));
        Next();
        QCOMPARE(Current<frmLiftWizard3b>(), b);
        QVERIFY(b->cmdNav[2]->isVisibleTo(b));
        Press(b->cmdNav[2]);
        QCOMPARE(Now(), WizardWindow::Step10);
        QCOMPARE(liftWizardState().back_button_form_code, 3);
        Back();
        QCOMPARE(Now(), WizardWindow::Step3b);
        QCOMPARE(Current<frmLiftWizard3b>()->CurObstruction, 3);
        QCOMPARE(CurrentWizardWindow()->windowTitle(), QString("Lift Wizard - Step 3b (3 of 3)"));
    }

    void threeBuildingsThroughStepsThreeBAndFourBAndBack() {
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[2]->click();
        QCOMPARE(Current<frmLiftWizard2>()->lblCaption[0]->text(),
                 QString("How high is the 1st building?"));
        Next();
        QCOMPARE(Current<frmLiftWizard3>()->frmOptDims->isVisibleTo(CurrentWizardWindow()), false);
        Next();
        auto* b = Current<frmLiftWizard3b>();
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), QString("Lift Wizard - Step 3b (2 of 3)"));
        QCOMPARE(b->lblCaption[0]->text(), QString("How high is the 2nd building?"));
        QVERIFY(b->Image1[4]->isVisibleTo(b));
        Type(0, "90");
        QCOMPARE(jobSpec().ObstructionY[2], 90.0f);
        QCOMPARE(jobSpec().LoadElevation, 93.0f); // highest building plus the boom clearance
        Next();
        QCOMPARE(b->windowTitle(), QString("Lift Wizard - Step 3b (3 of 3)"));
        Next();
        QCOMPARE(Now(), WizardWindow::Step4b);
        QCOMPARE(CurrentWizardWindow()->windowTitle(), QString("Lift Wizard - Step 4 (Split)"));
        Back();
        QCOMPARE(Now(), WizardWindow::Step3b);
        QCOMPARE(Current<frmLiftWizard3b>()->CurObstruction, 3);
        Back();
        QCOMPARE(Current<frmLiftWizard3b>()->CurObstruction, 2);
        Back();
        QCOMPARE(Now(), WizardWindow::Step3);
    }

    // A text that is no number in "How high is the building?" is refused as
    // the job specification refuses it, however the user leaves the input:
    // the same message naming the question, the old value kept; a move to
    // another step asked for with the entry stays on step 2, with the input
    // to type again. A number then goes on as before.
    void stepTwoRefusesAnEntryThatIsNoNumber_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("german");
        QTest::newRow("Tab") << "tab" << false;
        QTest::newRow("Return") << "return" << false;
        QTest::newRow("Next pressed") << "next" << false;
        QTest::newRow("Back pressed") << "back" << false;
        QTest::newRow("Alt+N") << "alt+n" << false;
        QTest::newRow("Alt+B") << "alt+b" << false;
        QTest::newRow("Next pressed, German separators") << "next" << true;
    }
    void stepTwoRefusesAnEntryThatIsNoNumber() {
        QFETCH(QString, leave);
        QFETCH(bool, german);
        if (german) SetNumberLocale(NumberLocale{",", "."});
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        auto* two = Current<frmLiftWizard2>();
        QVERIFY(two);
        two->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(two));
        // The presses of the tests before leave no button held.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(two, Qt::LeftButton, {}, QPoint(1, 1));
        QLineEdit* height = two->txtDimension[0];
        height->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!liftWizardState().ValueEntryIdle && liftWizardState().EditedInputIndex == 0);
        const QString before = height->text();
        QCOMPARE(before, QString("30"));
        height->selectAll();
        QTest::keyClicks(height, "J9Z");
        env->dialogs().shown.clear();
        if (leave == "tab")
            QTest::keyClick(height, Qt::Key_Tab);
        else if (leave == "return")
            QTest::keyClick(height, Qt::Key_Return);
        else if (leave == "next" || leave == "back") {
            QPushButton* button = two->cmdNav[leave == "next" ? 0 : 1];
            Press(button);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        } else
            QTest::keyClick(height, leave == "alt+n" ? Qt::Key_N : Qt::Key_B, Qt::AltModifier);
        // The box comes once the event that left the input is over.
        QTRY_COMPARE(env->dialogs().shown.size(), std::size_t(1));
        QTest::qWait(150); // a shortcut's button clicks a moment after the key
        QCOMPARE(env->dialogs().shown.size(), std::size_t(1));
        const std::string told = env->dialogs().shown[0].prompt;
        QCOMPARE(told, NotANumberRefusal("J9Z", "How high is the building"));
        QVERIFY(told.find(german ? "separator \",\"" : "separator \".\"") != std::string::npos);
        QCOMPARE(sounds->beeps, 1);
        QCOMPARE(height->text(), before);
        QCOMPARE(jobSpec().ObstructionY[1], 30.0f);
        QCOMPARE(js.txtObstruct[1]->text(), QString(german ? "30,0" : "30.0"));
        QCOMPARE(Now(), WizardWindow::Step2);
        QCOMPARE(Current<frmLiftWizard2>(), two);
        if (leave != "tab" && leave != "return") QTRY_VERIFY(height->hasFocus());

        Type(0, german ? "35,5" : "35.5");
        QCOMPARE(jobSpec().ObstructionY[1], 35.5f);
        QCOMPARE(env->dialogs().shown.size(), std::size_t(1));
        Next();
        QCOMPARE(Now(), WizardWindow::Step3);
        ResetNumberLocale();
    }

    void aTypedElevationSurvivesBackAndNext() {
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        Next();
        Next();
        QCOMPARE(Now(), WizardWindow::Step4);
        // 30 ft building, a clearance of 10: the load goes up to 40 ft.
        Type(0, "10");
        QCOMPARE(jobSpec().LoadElevation, 40.0f);
        QCOMPARE(js.txtObstruct[5]->text(), QString("40.0"));
        // A text that is no number is put back with a beep and changes nothing.
        Type(0, "abc");
        QCOMPARE(sounds->beeps, 1);
        QCOMPARE(Current<frmLiftWizard4>()->txtDimension[0]->text(), QString("10"));
        QCOMPARE(jobSpec().LoadElevation, 40.0f);
        Back();
        Next();
        QCOMPARE(jobSpec().LoadElevation, 40.0f);
        QCOMPARE(Current<frmLiftWizard4>()->txtDimension[0]->text(), QString("10"));
        // "No" after an offset of 5 puts the offset back to 0.
        Type(1, "5");
        QCOMPARE(jobSpec().LiftOffset, 5.0f);
        QVERIFY(Current<frmLiftWizard4>()->optOffCenter[1]->isChecked());
        Press(Current<frmLiftWizard4>()->optOffCenter[0]);
        QCOMPARE(jobSpec().LiftOffset, 0.0f);
        QVERIFY(Current<frmLiftWizard4>()->optOffCenter[0]->isChecked());
        Next();
        Back();
        QCOMPARE(jobSpec().LoadElevation, 40.0f);

        // Two buildings: the elevation typed on step 4b stays too.
        Back();
        Back();
        Back();
        QCOMPARE(Now(), WizardWindow::Step1);
        Current<frmLiftWizard1>()->cmdBuilding[1]->click();
        Next();
        Next();
        Next();
        QCOMPARE(Now(), WizardWindow::Step4b);
        Type(0, "77");
        Back();
        Next();
        QCOMPARE(Current<frmLiftWizard4b>()->txtDimension[0]->text(), QString("77.0"));
        QCOMPARE(jobSpec().LoadElevation, 77.0f);
    }

    void anEditOpenWhenTheJobSpecificationGoesEndsUntaken() {
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        Next();
        Next();
        QCOMPARE(Now(), WizardWindow::Step4);
        const float elevation = jobSpec().LoadElevation;
        LiftWizardStep* s = Current<LiftWizardStep>();
        s->activateWindow();
        QLineEdit* e = s->txtDimension[0];
        e->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!liftWizardState().ValueEntryIdle);
        e->selectAll();
        QTest::keyClicks(e, "10");
        // The window goes with its step; the focus leaves the field as the
        // step is taken down.
        frmJobSpec::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(liftWizardState().ValueEntryIdle);
        QCOMPARE(jobSpec().LoadElevation, elevation);
    }

    void step10ToTheCriteriaWindowAndBack() {
        frmJobSpec& js = OpenJobSpec();
        // From the job specification's menu the criteria window's Back leads
        // to step 1.
        js.JS_mnuOptimalCranes_Click();
        QCOMPARE(Now(), WizardWindow::LwcOptions);
        Current<frmLwcOptions>()->cmdBack_Click();
        QCOMPARE(Now(), WizardWindow::Step1);
        QCOMPARE(VisibleSteps(), 1);
        // From step 10 it leads back there, and step 10's Back where it led before.
        Current<frmLiftWizard1>()->cmdBuilding[0]->click();
        Press(Current<frmLiftWizard2>()->cmdNav[2]);
        auto* ten = Current<frmLiftWizard10>();
        const QPoint place = ten->pos();
        ten->optOptimalCranes[0]->click();
        QCOMPARE(ten->cmdNav[0]->text(), QString("&Next >"));
        QVERIFY(!ten->Shape1->isVisibleTo(ten));
        Press(ten->cmdNav[0]);
        QCOMPARE(Now(), WizardWindow::LwcOptions);
        QCOMPARE(CurrentWizardWindow()->pos(), place);
        QVERIFY(!liftWizardState().LwcOpenedDirectly);
        Current<frmLwcOptions>()->cmdBack_Click();
        QCOMPARE(Now(), WizardWindow::Step10);
        // The choice is not remembered from the earlier visit.
        QVERIFY(Current<frmLiftWizard10>()->optOptimalCranes[1]->isChecked());
        Back();
        QCOMPARE(Now(), WizardWindow::Step2);
    }

    void stepTenTicksAreTheJobSpecificationsTicks() {
        frmJobSpec& js = OpenJobSpec();
        QDialog* d = OpenLiftWizardStep(WizardWindow::Step10, &js);
        auto* ten = qobject_cast<frmLiftWizard10*>(d);
        QVERIFY(ten);
        for (int n = 0; n < 11; ++n) {
            const int k = kStep10ShowDim[static_cast<std::size_t>(n)];
            QCOMPARE(ten->chkDim[static_cast<std::size_t>(n)]->isChecked(),
                     js.chkShowDim[k]->isChecked());
        }
        QCOMPARE(ten->chkDim[0]->text(), QString("Obstruction Height *"));
        QCOMPARE(ten->chkDim[10]->text(), QString("Load Weight"));
        ten->chkDim[10]->click();
        QCOMPARE(js.chkShowDim[8]->isChecked(), ten->chkDim[10]->isChecked());
        QCOMPARE(js.WindowState().ShowDim[8], ten->chkDim[10]->isChecked());
    }

    void customAnswersAndTheirMessages() {
        frmJobSpec& js = OpenJobSpec();
        js.cmdGoToCraneSpec_Click();
        auto& d = env->dialogs();
        d.answerText(std::string());
        Current<frmLiftWizard1>()->cmdBuilding[3]->click();
        QCOMPARE(Now(), WizardWindow::Step1); // an empty answer stays on step 1
        QCOMPARE(jobSpec().NumObstructions, 1);
        for (const char* a : {"0", "-2", "x"}) {
            d.answerText(std::string(a));
            d.answerButton(mb::OK); // the message
        }
        d.answerText(std::string("12"));
        Current<frmLiftWizard1>()->cmdBuilding[3]->click();
        std::vector<std::string> messages;
        for (const auto& s : d.shown)
            if (s.kind == "msgbox") {
                messages.push_back(s.prompt);
                QCOMPARE(s.title, std::string("Invalid Entry"));
            }
        const std::vector<std::string> expected = {UIText(1405), UIText(1405), UIText(1404)};
        QCOMPARE(messages, expected);
        QCOMPARE(jobSpec().NumObstructions, 10);
        QCOMPARE(CurrentWizardWindow()->windowTitle(), QString("Lift Wizard - Step 2"));
        QCOMPARE(js.txtObstruct[0]->text(), QString("10"));
    }

    void theClassSwitchOfStepSevenRefillsTheClearance() {
        frmJobSpec& js = OpenJobSpec();
        jobSpec().CraneClass = craneclass::Lattice;
        auto* seven = qobject_cast<frmLiftWizard7*>(OpenLiftWizardStep(WizardWindow::Step7, &js));
        QVERIFY(seven->optCraneType[0]->isChecked());
        QVERIFY(seven->Image1[0]->isVisibleTo(seven));
        seven->txtDimension[0]->setText("99");
        seven->optCraneType[1]->click();
        QCOMPARE(jobSpec().CraneClass, craneclass::Telescopic);
        QVERIFY(seven->Image1[1]->isVisibleTo(seven));
        QVERIFY(!seven->Image1[0]->isVisibleTo(seven));
        QCOMPARE(seven->txtDimension[0]->text().toStdString(),
                 FormatScaledValue(jobSpec().BoomClearance));
    }

    void everyStepInFeetAndMetres() {
        struct Shot {
            WizardWindow step;
            int buildings;
            const char* name;
        } shots[] = {
            {WizardWindow::Step1, 1, "step01"}, {WizardWindow::Step2, 1, "step02"},
            {WizardWindow::Step3, 1, "step03"}, {WizardWindow::Step3b, 3, "step03b"},
            {WizardWindow::Step4, 1, "step04"}, {WizardWindow::Step4b, 2, "step04b"},
            {WizardWindow::Step5, 1, "step05"}, {WizardWindow::Step6, 1, "step06"},
            {WizardWindow::Step7, 1, "step07"}, {WizardWindow::Step8, 2, "step08"},
            {WizardWindow::Step9, 1, "step09"}, {WizardWindow::Step10, 1, "step10"},
        };
        for (const bool metric : {false, true}) {
            if (metric) test::UseMetric();
            frmJobSpec& js = OpenJobSpec();
            for (const Shot& s : shots) {
                SetObstructions(jobSpec(), std::vector<float>(s.buildings, 30.0f),
                                std::vector<float>(s.buildings, 50.0f));
                js.RefreshJobSpecInputs();
                QDialog* w = OpenLiftWizardStep(s.step, &js, s.buildings);
                QVERIFY(w);
                QApplication::processEvents();
                const QString name = QString("%1_%2.png").arg(s.name, metric ? "m" : "ft");
                QVERIFY(test::SaveScreen(*w, "wizard", name));
                if (s.step == WizardWindow::Step2)
                    QCOMPARE(qobject_cast<LiftWizardStep*>(w)->lblCaption[4]->text(),
                             QString(metric ? "(m)" : "(ft)"));
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            frmJobSpec::Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(TestLiftWizardWindows)
#include "test_lift_wizard_windows.moc"
