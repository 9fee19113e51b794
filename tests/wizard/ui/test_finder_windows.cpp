// The optimal-crane finder's windows on a generated crane folder: the
// criteria window's proposals, percentages and checks, Next with the busy
// guard, the results window's lists, ticks, options, class switch and graph,
// and the hand-over to the crane search's filter.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "search/search_state.h"
#include "search/ui/frmLimitCranes.h"
#include "search/ui/search_run.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "wizard/finder/optimal_evaluation.h"
#include "wizard/finder/summary_build.h"
#include "wizard/lift_wizard.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/frmLwcResults.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

// Drives the windows through their widgets and click handlers and checks captions, lists, registry
// values and shared state. Qt Test calls init and cleanup around each test slot, so a test starts
// with a new environment, an empty data folder path and a job whose load weight is 30,000. Tests
// that need cranes call Folder first, then either let the criteria window evaluate them or put a
// FinderRun together by hand and give it to frmLwcResults. The windows read the global job,
// preferences and registry state, so a test sets those values before it creates or prepares a
// window.
class TestFinderWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    fs::path data;
    // Collects one entry per Crane call. Folder writes the whole list at its end, and init empties
    // it so that cranes of an earlier test do not reappear.
    std::vector<ConfigListItem> listed;
    int beeps = 0;

    // Writes the files that make up one crane: a chart, the index naming that chart, and the
    // configuration. The three are tied together by the base name, so "ALPHA" gives ALPHA_1.bin,
    // ALPHA.lst and ALPHA.cfg. A row takes only a radius and a capacity from the caller, the other
    // columns being the same for all cranes.
    void Crane(const std::string& base, const std::string& title, std::int16_t type,
               std::vector<std::pair<float, float>> rows) {
        ChartFile c;
        c.Description = "Main boom";
        c.WorkingArea = "360 Deg";
        c.ConfigFile = base + ".cfg";
        c.ConfigCode = "H=1";
        for (auto [radius, cap] : rows)
            c.Rows.push_back({100, radius, 0, 0, 0, cap, 1});
        QVERIFY(WriteFileAtomic(data / (base + "_1.bin"), WriteChart(c)).ok());
        QVERIFY(WriteFileAtomic(data / (base + ".lst"), WriteChartIndex({base + "_1.bin"})).ok());
        CraneConfigFile cfg;
        cfg.Title = title;
        cfg.TypeCode = type;
        QVERIFY(WriteFileAtomic(data / (base + ".cfg"), WriteCraneConfig(cfg)).ok());
        // The base name is unique but the title need not be: TWIN1 and TWIN2 share the title
        // "Twin" and differ in their configuration file.
        listed.push_back({"Cranes", title, base + ".cfg"});
    }
    // Criterion 3 at 90 %, 30,000 lb over 30 to 80 ft: three optimal, two
    // others (both named "Twin"), one too small and one telescopic.
    void Folder() {
        // The capacities are chosen around the 90 % limit. The load of 30,000 is 83 % of CHARLIE's
        // lowest capacity, 36,000, but 94 % of TWIN1's 32,000 and 97 % of TWIN2's 31,000. Changing
        // a figure or the order here shifts the counts, rows and graph values that the tests below
        // expect.
        Crane("ALPHA", "Alpha 100", 126, {{40, 60000}, {60, 50000}});
        Crane("BRAVO", "Bravo 200", 126, {{40, 45000}});
        Crane("CHARLIE", "Charlie 300", 300, {{40, 40000}, {70, 36000}});
        Crane("TWIN1", "Twin", 126, {{40, 32000}});
        Crane("TWIN2", "Twin", 127, {{20, 60000}, {40, 31000}});
        Crane("FOX", "Foxtrot", 126, {{40, 20000}});
        Crane("TELE", "Tele 90", 221, {{20, 90000}, {50, 80000}});
        // Written last, because the list is complete only after the final Crane call.
        QVERIFY(WriteFileAtomic(data / "config.cfg", WriteConfigList(listed)).ok());
    }
    // Returns a prepared window without a parent, which the caller must own or close. The counting
    // Beep is put in before PrepareToShow, and the proposals are made there, so later changes to
    // the job or the registry show only in a window from a further call.
    frmLwcOptions* Options() {
        auto* w = new frmLwcOptions(nullptr);
        w->Beep = [this] { ++beeps; };
        w->PrepareToShow();
        return w;
    }
    // The comparison gives true or false, which adds 1 or 0 to the count.
    static int Ticked(QListWidget* l) {
        int n = 0;
        for (int k = 0; k < l->count(); ++k)
            n += l->item(k)->checkState() == Qt::Checked;
        return n;
    }
    // Closes the finder windows a test has left open, whoever created them. A window set to delete
    // itself on close is only marked for deletion by close(), so the pointers in the list stay
    // valid during the loop.
    void CloseAll() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmLwcResults*>(top) || qobject_cast<frmLwcOptions*>(top))
                top->close();
        // Pending deletions are carried out at once here. Otherwise they would wait for an event
        // loop to come round, and a window could outlive the environment it was made in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // The environment comes first because the data folder lies under its root. The crane data
    // state must then point to that folder before a window looks for cranes.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QCoreApplication::setApplicationName("veltrano4");
        data = env->root() / "data";
        fs::create_directories(data);
        craneData().DataDir = data.string();
        listed.clear();
        beeps = 0;
        auto& j = jobSpec();
        // The depth of 20 and the distance of 10 go with the proposed minimum radius of 30 that
        // the tests expect.
        j.LiftDepth = 20;
        j.SetupDistance = 10;
        SelectedCraneRecord().LoadWeight = 30000;
        j.CraneClass = craneclass::Lattice;
    }
    void cleanup() {
        // The windows go before the environment is taken down, as they may still use its dialogs
        // and settings while closing.
        CloseAll();
        env.reset();
    }

    void proposesTheRadiusRangeAndStoredCriteria() {
        std::unique_ptr<frmLwcOptions> w(Options());
        QCOMPARE(w->txtValues[0]->text(), QString("30"));
        QCOMPARE(w->txtValues[1]->text(), QString("80"));
        QCOMPARE(w->cmdMAXP[0]->text(), QString("90 %"));
        QCOMPARE(w->cmdMAXP[1]->text(), QString("90 %"));
        QCOMPARE(w->cmdAVGP->text(), QString("120 %"));
        QVERIFY(w->optOptimalSelection[2]->isChecked());
        // The stored index is one higher than the button's: button 2 is stored as 3, and a stored
        // 4 checks button 3 in the tests below.
        QCOMPARE(AppRegistry()
                     .QueryValue("Software\\Veltrano\\LWC", "LwcOptionIndex")
                     .ToNumber()
                     .value_or(0),
                 3.0);

        // The first window stays open and unchanged; only the window created after these settings
        // takes them up.
        jobSpec().RearObstructionDistance = 60;
        jobSpec().RearClearance = 5;
        AppRegistry().SetKeyValue("Software\\Veltrano\\LWC", "LwcPctMaxCap", std::int32_t(150), 4);
        AppRegistry().SetKeyValue("Software\\Veltrano\\LWC", "LwcOptionIndex", std::int32_t(9), 4);
        std::unique_ptr<frmLwcOptions> rear(Options());
        QCOMPARE(rear->txtValues[1]->text(), QString("75"));
        // A stored maximum above 100 % reads as 100 %; an index out of range
        // selects criterion 2.
        QCOMPARE(rear->cmdMAXP[0]->text(), QString("100 %"));
        QVERIFY(rear->optOptimalSelection[2]->isChecked());

        // With an exact setup distance there is a single radius, so the maximum equals the
        // minimum.
        jobSpec().ExactSetupDistance = true;
        std::unique_ptr<frmLwcOptions> exact(Options());
        QCOMPARE(exact->txtValues[1]->text(), exact->txtValues[0]->text());

        jobSpec().ExactSetupDistance = false;
        jobSpec().RearObstructionDistance = 0;
        prefs().MetricUnits = 1;
        // Lengths are kept in feet and multiplied by this factor for display: 30 x 0.3048 = 9.144
        // shows as 9.14, and 80 x 0.3048 = 24.384 as 24.38.
        prefs().LengthFactor = 0.3048;
        std::unique_ptr<frmLwcOptions> metric(Options());
        QCOMPARE(metric->txtValues[0]->text(), QString("9.14"));
        QCOMPARE(metric->txtValues[1]->text(), QString("24.38"));
    }

    void percentageAnswers() {
        std::unique_ptr<frmLwcOptions> w(Options());
        auto& d = env->dialogs();
        // The answer must be queued before the click, since the click asks its question and takes
        // the answer before it returns. 150.4 is rounded to a whole percentage.
        d.answerText("150.4");
        w->cmdAVGP_Click();
        QCOMPARE(w->cmdAVGP->text(), QString("150 %"));
        // A number outside the range leaves the old percentage and makes no beep. The beep is kept
        // for a text that is no number and for a cancelled question, the two cases after this
        // loop.
        for (const char* refused : {"200", "0", "-5"}) {
            d.answerText(refused);
            w->cmdAVGP_Click();
            QCOMPARE(w->cmdAVGP->text(), QString("150 %"));
        }
        QCOMPARE(beeps, 0);
        d.answerText("abc");
        w->cmdAVGP_Click();
        d.answerText(std::nullopt);
        w->cmdAVGP_Click();
        QCOMPARE(beeps, 2);
        QCOMPARE(w->cmdAVGP->text(), QString("150 %"));
        // The maximum stops at 100 %: 120 is refused and said.
        d.answerText("120");
        w->cmdMAXP_Click();
        QCOMPARE(w->cmdMAXP[1]->text(), QString("90 %"));
        QVERIFY(d.shown.back().prompt.find("100 %") != std::string::npos);
        d.answerText("75");
        w->cmdMAXP_Click();
        QCOMPARE(w->cmdMAXP[0]->text(), QString("75 %"));
        // An accepted answer is stored at once, without waiting for Next.
        QCOMPARE(AppRegistry()
                     .QueryValue("Software\\Veltrano\\LWC", "LwcPctMaxCap")
                     .ToNumber()
                     .value_or(0),
                 75.0);
    }

    void aRadiusThatIsNoNumberIsRestoredWithABeep() {
        std::unique_ptr<frmLwcOptions> w(Options());
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The focus alone opens the edit: the floating entry appears, the state records input 0
        // and is no longer idle. Return ends the edit, and both must then be back as they were.
        w->txtValues[0]->setFocus();
        QTRY_VERIFY(w->floatingEntry->picSelect->isVisible());
        QCOMPARE(liftWizardState().EditedInputIndex, 0);
        QVERIFY(!liftWizardState().ValueEntryIdle);
        w->txtValues[0]->setText("abc");
        QTest::keyClick(w->txtValues[0], Qt::Key_Return);
        QCOMPARE(w->txtValues[0]->text(), QString("30"));
        QCOMPARE(beeps, 1);
        QVERIFY(!w->floatingEntry->picSelect->isVisible());
        QVERIFY(liftWizardState().ValueEntryIdle);
        w->close();
        // The pointer gives up the window after close(), so that it is not deleted a second time
        // when the test ends.
        w.release();
    }

    void minimumAboveMaximumIsSaidAndNothingIsEvaluated() {
        Folder();
        std::unique_ptr<frmLwcOptions> w(Options());
        // The proposed maximum is 80, so a minimum of 90 turns the range round. The text in the
        // second half fails earlier, as it gives no number to compare.
        w->txtValues[0]->setText("90");
        w->cmdNext_Click();
        QVERIFY(!w->NextRunning);
        QVERIFY(!w->Evaluated());
        QVERIFY(env->dialogs().shown.back().prompt.find("greater") != std::string::npos);
        w->txtValues[0]->setText("thirty");
        w->cmdNext_Click();
        QVERIFY(!w->Evaluated());
        QVERIFY(env->dialogs().shown.back().prompt.find("number") != std::string::npos);
        // The inputs are checked before any summary is built, so a refused entry leaves nothing in
        // the cache.
        QVERIFY(!fs::exists(SummaryCacheFolder(data) / "ALPHA.lwc"));
    }

    void nextBuildsEvaluatesAndFillsTheResults() {
        Folder();
        AppRegistry().SetKeyValue("Software\\Veltrano\\LWC", "LwcOptionIndex", std::int32_t(4), 4);
        // Held by a plain pointer because the window takes part in the hand-over to the results;
        // cleanup closes it if it is still open.
        auto* w = Options();
        QVERIFY(w->optOptimalSelection[3]->isChecked());
        w->show();
        w->cmdNext_Click();
        // Busy: Next and Back are disabled and a second Next does nothing.
        QVERIFY(w->NextRunning);
        QVERIFY(!w->cmdNext->isEnabled());
        QVERIFY(!w->cmdBack->isEnabled());
        // The results would be disturbed by a second run, so the guard must hold even when the
        // handler is called directly, past the disabled button.
        w->cmdNext_Click();
        frmLwcResults* r = nullptr;
        // Next returns while the work is still to be done, so the event loop has to run until the
        // results window shows. The search through the top-level windows is repeated at each try,
        // for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((r =
                                      [] {
                                          for (QWidget* top : QApplication::topLevelWidgets())
                                              if (auto* x = qobject_cast<frmLwcResults*>(top);
                                                  x && x->isVisible())
                                                  return x;
                                          return static_cast<frmLwcResults*>(nullptr);
                                      }()) != nullptr,
                                 20000);
        // Built in the user's cache; the data folder is only read.
        QVERIFY(fs::exists(SummaryCacheFolder(data) / "master.lwc"));
        QVERIFY(fs::exists(SummaryCacheFolder(data) / "ALPHA.lwc"));
        QVERIFY(!fs::exists(data / "ALPHA.lwc"));
        QCOMPARE(liftWizardState().CurrentWizardForm, WizardWindow::LwcResults);
        // The sentence breaks into lines at the label's width.
        QCOMPARE(r->lblCaption[0]->text().replace('\n', ' '),
                 QString("Kestrand Veltrano found 5 possibilities for the load weight you "
                         "specified, and 3 of those fit your criteria of an \"optimal\" choice."));
        QCOMPARE(r->lstOptimal->count(), 3);
        QCOMPARE(r->lstNonOptimal->count(), 2);
        QCOMPARE(Ticked(r->lstOptimal), 3);
        QCOMPARE(Ticked(r->lstNonOptimal), 0);
        QVERIFY(r->optSelect[0]->isChecked());
        QCOMPARE(r->lblCraneDescription->text(), QString("Alpha 100"));
        QVERIFY(!r->chkSmoothGraph->isChecked());
        QVERIFY(r->cmdNext->text().endsWith("(load charts required)"));
        QVERIFY(r->lblConfirmNote->isVisible());
        // The results window shows the run the criteria window evaluated.
        QCOMPARE(r->Run().Criteria.LwcOption, 3);
        QCOMPARE(r->Run().Criteria.LwcMinRadius, 30.0f);
        QCOMPARE(r->Run().Criteria.LwcMaxRadius, 80.0f);
        QCOMPARE(r->Run().LwcDataFolder, data.string());
        // Seven cranes give seven summaries, though only five are listed: Foxtrot is too small and
        // Tele 90 is of the other class.
        QCOMPARE(r->Run().LwcSummaryNames.size(), std::size_t(7));

        // Select all, by hand, Clear.
        r->optSelect[1]->click();
        QCOMPARE(Ticked(r->lstNonOptimal), 2);
        r->optSelect[0]->click();
        QCOMPARE(Ticked(r->lstNonOptimal), 0);
        // The options follow the ticks. One of the two others ticked is neither preset, so "by
        // hand" is chosen; with the second one all five are ticked and the option becomes "all".
        r->lstNonOptimal->item(0)->setCheckState(Qt::Checked);
        QVERIFY(r->optSelect[2]->isChecked());
        r->lstNonOptimal->item(1)->setCheckState(Qt::Checked);
        QVERIFY(r->optSelect[1]->isChecked());
        r->cmdClear[0]->click();
        QCOMPARE(Ticked(r->lstOptimal), 0);
        QVERIFY(r->optSelect[2]->isChecked());

        // Two cranes of one name: the second line shows the second crane.
        r->lstNonOptimal->setCurrentRow(1);
        QCOMPARE(r->Graph().Maximum.size(), std::size_t(2));
        QCOMPARE(r->Graph().Maximum[1], 31000.0);
        r->lstNonOptimal->setCurrentRow(0);
        QCOMPARE(r->Graph().Maximum.size(), std::size_t(1));
        QCOMPARE(r->Graph().Maximum[0], 32000.0);

        // Begin Crane Selection: the ticked cranes go to the filter, which
        // ticks exactly those.
        r->optSelect[0]->click();
        r->lstNonOptimal->item(1)->setCheckState(Qt::Checked);
        std::vector<std::string> handed;
        std::vector<std::string> filterTicked;
        r->RunCraneSearch = [&] {
            const auto& sel = liftProject().Search.OptimalCraneSelection;
            // The first element is not a crane, so the copy starts at the second. For the same
            // reason an emptied selection has size 1, not 0.
            handed.assign(sel.begin() + 1, sel.end());
            // The filter is built inside the callback, while the selection is still filled. Its
            // list rows and Cranes() run in step, so row k gives the configuration file of crane
            // k.
            frmLimitCranes filter;
            for (int k = 0; k < filter.lstDoCrane->count(); ++k)
                if (filter.lstDoCrane->item(k)->checkState() == Qt::Checked)
                    filterTicked.push_back(filter.Cranes()[static_cast<std::size_t>(k)].ConfigFile);
        };
        // The results window goes away after Next. The guarded pointer turns null at that moment,
        // and r must not be used after the click.
        QPointer<frmLwcResults> gone(r);
        r->cmdNext_Click();
        const std::vector<std::string> expected = {"ALPHA.cfg", "BRAVO.cfg", "CHARLIE.cfg",
                                                   "TWIN2.cfg"};
        QCOMPARE(handed, expected);
        // Only the order of the hand-over is checked; the filter's own order does not matter, so
        // its names are sorted first.
        std::sort(filterTicked.begin(), filterTicked.end());
        QCOMPARE(filterTicked, expected);
        // Emptied once the search has returned.
        QCOMPARE(liftProject().Search.OptimalCraneSelection.size(), std::size_t(1));
        QTRY_VERIFY(!gone);
    }

    void theSearchFiltersLinkOpensTheCriteriaWindow() {
        // The job specification's search, cancelled through the filter's
        // "Search Optimal Cranes" link: no search runs and the finder opens.
        Folder();
        frmJobSpec js(liftProject());
        js.show();
        QVERIFY(QTest::qWaitForWindowExposed(&js));
        SelectedCraneRecord().LoadWeight = 30000;
        jobSpec().CraneClass = craneclass::Lattice;
        liftWizardState().LwcOpenedDirectly = false;
        // Hides the member of the same name. It stays at -1 if the filter never appears, which
        // then fails the comparison with 6.
        int listed = -1;
        QTimer poll;
        poll.setInterval(10);
        // Command1_Click does not return while the modal filter is open, so the timer acts from
        // within the filter's own event loop. It stops itself before the click, so that a further
        // tick cannot click again.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* filter = qobject_cast<frmLimitCranes*>(QApplication::activeModalWidget());
            if (!filter || !filter->isVisible()) return;
            poll.stop();
            listed = filter->lstDoCrane->count();
            QTest::mouseClick(filter->lblMsg2, Qt::LeftButton);
        });
        poll.start();
        js.Command1_Click();
        poll.stop();
        // Six of the seven cranes are offered, Foxtrot among them: the filter goes by crane class,
        // not by capacity.
        QCOMPARE(listed, 6);
        QVERIFY(js.user_cancelled);
        QVERIFY(!CraneSearchRun::Current());
        QVERIFY(js.isEnabled());
        frmLwcOptions* options = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<frmLwcOptions*>(top); o && o->isVisible()) options = o;
        QVERIFY(options);
        QCOMPARE(options->parentWidget(), static_cast<QWidget*>(&js));
        QCOMPARE(liftWizardState().CurrentWizardForm, WizardWindow::LwcOptions);
        QVERIFY(liftWizardState().LwcOpenedDirectly);
        // The menu again brings the open window to the front, no second one.
        js.JS_mnuOptimalCranes_Click();
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            open += qobject_cast<frmLwcOptions*>(top) && top->isVisible();
        QCOMPARE(open, 1);
        // The criteria window is a child of js, which lives on the stack, so it is closed while
        // its parent still exists.
        CloseAll();
    }

    void beginCraneSelectionRunsTheJobSpecificationsSearch() {
        // The real hand-over: the job specification's search shows the filter
        // with exactly the ticked cranes; cancelling it empties the selection.
        Folder();
        frmJobSpec& js = frmJobSpec::Instance();
        js.show();
        QVERIFY(QTest::qWaitForWindowExposed(&js));
        SelectedCraneRecord().LoadWeight = 30000;
        jobSpec().CraneClass = craneclass::Lattice;
        FinderRun f;
        // In order: criterion, average percentage, maximum percentage, smallest and largest
        // radius.
        f.Criteria = {3, 120, 90, 30, 80};
        f.LwcSummaryNames = ListCapacitySummaries(data);
        f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 30000, f.Criteria);
        auto* r = new frmLwcResults(&js, f);
        r->setAttribute(Qt::WA_DeleteOnClose);
        r->PrepareToShow();
        r->show();
        // PrepareToShow has ticked the three optimal cranes. Taking BRAVO out and adding TWIN1
        // gives a set that matches neither preset, so the filter can only have it from the ticks.
        r->lstOptimal->item(1)->setCheckState(Qt::Unchecked);
        r->lstNonOptimal->item(0)->setCheckState(Qt::Checked);
        std::vector<std::string> ticked;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* filter = qobject_cast<frmLimitCranes*>(QApplication::activeModalWidget());
            if (!filter || !filter->isVisible()) return;
            poll.stop();
            for (int k = 0; k < filter->lstDoCrane->count(); ++k)
                if (filter->lstDoCrane->item(k)->checkState() == Qt::Checked)
                    ticked.push_back(filter->Cranes()[static_cast<std::size_t>(k)].ConfigFile);
            // Closing the filter counts as cancelling, which lets cmdNext_Click return with
            // user_cancelled set.
            filter->close();
        });
        poll.start();
        r->cmdNext_Click();
        poll.stop();
        std::sort(ticked.begin(), ticked.end());
        const std::vector<std::string> expected = {"ALPHA.cfg", "CHARLIE.cfg", "TWIN1.cfg"};
        QCOMPARE(ticked, expected);
        QVERIFY(js.user_cancelled);
        QVERIFY(!CraneSearchRun::Current());
        QCOMPARE(liftProject().Search.OptimalCraneSelection.size(), std::size_t(1));
        frmJobSpec::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void backOpensTheCriteriaWithTheFolderOfTheRun() {
        Folder();
        FinderRun f;
        f.Criteria = {3, 120, 90, 30, 80};
        // The folder travels with the run: Back must hand it on to the new criteria window, whose
        // Finder is checked below.
        f.LwcDataFolder = data.string();
        f.LwcSummaryNames = ListCapacitySummaries(data);
        f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 30000, f.Criteria);
        auto* r = new frmLwcResults(nullptr, f);
        r->PrepareToShow();
        r->show();
        r->cmdBack_Click();
        frmLwcOptions* options = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<frmLwcOptions*>(top); o && o->isVisible()) options = o;
        QVERIFY(options);
        QCOMPARE(options->Finder.LwcDataFolder, data.string());
        QCOMPARE(liftWizardState().CurrentWizardForm, WizardWindow::LwcOptions);
        CloseAll();
    }

    void theClassSwitchEvaluatesAgain() {
        Folder();
        FinderRun f;
        f.Criteria = {3, 120, 90, 30, 80};
        f.LwcSummaryNames = ListCapacitySummaries(data);
        f.LwcDataFolder = data.string();
        f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 30000, f.Criteria);
        frmLwcResults r(nullptr, f);
        r.PrepareToShow();
        QVERIFY(r.optCraneType[0]->isChecked());
        QCOMPARE(r.lstOptimal->count(), 3);
        // The switch changes the job's class and evaluates the same summaries again, so the run
        // must carry their names and folder. Only Tele 90 remains, its 80,000 at 50 ft leaving the
        // load at 37.5 %.
        r.optCraneType[1]->click();
        QCOMPARE(jobSpec().CraneClass, std::int16_t(craneclass::Telescopic));
        QCOMPARE(r.lstOptimal->count(), 1);
        QCOMPARE(r.lstOptimal->item(0)->text(), QString("Tele 90"));
        QVERIFY(r.lstOptimal->isEnabled());
        QCOMPARE(r.lstNonOptimal->count(), 0);
    }

    void noCraneFoundSaysSo() {
        Folder();
        FinderRun f;
        f.Criteria = {0, 120, 90, 30, 80};
        f.LwcSummaryNames = ListCapacitySummaries(data);
        // The largest capacity in the folder is 90,000, so no crane can lift 900,000 and both
        // lists stay empty.
        f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 900000, f.Criteria);
        frmLwcResults r(nullptr, f);
        r.PrepareToShow();
        // The message already comes during PrepareToShow, before the window is visible.
        QCOMPARE(env->dialogs().shown.back().prompt, UIText(1489));
        QCOMPARE(env->dialogs().shown.back().title, UIText(1490));
        QVERIFY(r.optSelect[1]->isChecked());
        QVERIFY(r.TickedConfigFiles().empty());
        QCOMPARE(r.AverageSeries()->count(), 0);
    }

    void pictures() {
        Folder();
        FinderRun f;
        AppRegistry().SetKeyValue("Software\\Veltrano\\LWC", "LwcOptionIndex", std::int32_t(4), 4);
        std::unique_ptr<frmLwcOptions> o(Options());
        o->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.get()));
        QVERIFY(test::SaveScreen(*o, "wizard", "frmLwcOptions.png"));
        o->close();
        o.release();

        f.LwcSummaryNames = ListCapacitySummaries(data);
        // Two runs over the same summaries: a range, and a single radius where both limits are 45.
        // The load markers appear only in the second, as one green point.
        for (auto [a, b, name] : {std::tuple{30.0f, 80.0f, "frmLwcResults_range.png"},
                                  std::tuple{45.0f, 45.0f, "frmLwcResults_single_radius.png"}}) {
            f.Criteria = {3, 120, 90, a, b};
            f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 30000, f.Criteria);
            frmLwcResults r(nullptr, f);
            r.PrepareToShow();
            r.show();
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            if (a == b) {
                QVERIFY(r.LoadMarkers()->isVisible());
                QCOMPARE(r.LoadMarkers()->color(), QColor(0, 255, 0));
                QCOMPARE(r.LoadMarkers()->count(), 1);
            } else {
                QVERIFY(!r.LoadMarkers()->isVisible());
            }
            // Gives the chart time to be drawn before the picture is taken.
            QTest::qWait(50);
            QVERIFY(test::SaveScreen(r, "wizard", name));
        }
    }
};

// Supplies the main function with a QApplication, which widgets need. The include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestFinderWindows)
#include "test_finder_windows.moc"
