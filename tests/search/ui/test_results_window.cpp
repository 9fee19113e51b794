// The results window over a search of the sample crawler: its rows, a
// picked row's labels, the load chart and back, and the hand-over to the
// lift view and back again.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/capacity_check.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/index_rebuild.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/folders.h"
#include "platform/qt/qt_number_locale.h"
#include "project/lift_project.h"
#include "project/open_radius_search.h"
#include "project/selected_crane_rating.h"
#include "scene/scene_state.h"
#include "search/column_grid.h"
#include "search/crane_search.h"
#include "search/result_list.h"
#include "search/result_view.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmLimitCranes.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/default_jobsite.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "project/project_scene.h"
#include "sample_data.h"
#include "support/search_sources.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

using namespace veltrano;
namespace fs = std::filesystem;

// Drives the results window through its buttons, mouse clicks and menu actions, then reads back
// its widgets and the program-wide state they change. A typical slot searches the sample cranes,
// opens the window on liftProject() with frmResults::Show and picks a row by its place in the
// list. Search list, load, units, language and screen size are set before Show, so that the window
// opens on them. The hand-over to the lift view unloads the results window, so a test that comes
// back asks frmResults::Loaded() for the new one. init() and cleanup() around each slot keep one
// test's data folder and windows from reaching the next.
class TestResultsWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // Enough dark pixels in the preview for a drawn crane.
    static bool CraneDrawn(const frmResults& w) {
        // A preview that was cleared has a null pixmap, which converts to a null image and counts
        // as no crane drawn.
        const QImage img = w.Picture1->pixmap().toImage();
        if (img.isNull()) return false;
        int dark = 0;
        // qGray weighs red, green and blue by 11, 16 and 5 parts in 32, so strong colours count as
        // dark as well as black: pure red gives 255 * 11 / 32 = 87, below 160, while white gives
        // 255 and is left out.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 160) ++dark;
        // A count rather than an exact picture, so that fonts and antialiasing do not decide the
        // result; a few stray dark pixels are not enough.
        return dark > 200;
    }

private slots:
    // Qt Test runs this before each test slot and skips the slot if a check in here fails. The
    // order matters: the environment gives the root folder, the sample files are written under it,
    // DataDir points at them, and only then are the crane list and its index built from that
    // folder.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const fs::path data = env->root() / "data";
        fs::create_directories(data);
        QVERIFY(sample::WriteSampleDataFolder(data));
        auto& cd = craneData();
        cd.DataDir = data.string();
        BuildCraneList();
        RebuildCraneIndex(craneData());
        prefs().OwnerName = "VELTRANO TEST";
        // The ground as a fresh program reads it from its defaults.
        auto& load = programValues().load;
        load.GroundColorR = load.GroundColorG = load.GroundColorB = 256;
    }
    // Runs after each slot, also after one that stopped at a failed check, so it can't assume
    // which windows are open. The windows go first and pending events are worked off while the
    // environment still stands; the environment goes last.
    void cleanup() {
        forms().CurrentForm = nullptr;
        frmResults::Unload();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        env.reset();
    }

    // Follows one picked row from the list to the preview, the load chart, the lift view and back.
    // The steps build on each other: the hand-over file must be absent after the preview and
    // present after the hand-over, and the selection must outlast the visit to the load chart.
    void listsPicksAndHandsOver() {
        const SearchOutcome out = test::SearchSampleCrawlerLift(0);
        QVERIFY2(!out.Rows.empty(), "the sample crawler makes the lift");
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QVERIFY(w);
        QApplication::processEvents();
        QCOMPARE(w->Grid1Rows->rowCount(), static_cast<int>(w->Shown().Rows.size()));
        // Eight columns belong to a search without a ceiling; aCeilingGivesTheTipColumn expects a
        // ninth.
        QCOMPARE(w->Grid1Rows->columnCount(), 8);
        QVERIFY(w->Label2->text() == QString::fromStdString(UIText(449)));
        // Nothing is picked yet, so there is no chart to open; the same button must be enabled
        // once PickRow has run.
        QVERIFY(!w->Command2->isEnabled());

        // PickRow counts rows from 0, while SelectedResultRow counts from 1: picking row 0 here is
        // what makes the later comparison with 1 hold.
        w->PickRow(0);
        // A row keeps its data by position. Texts holds the description at 0, the chart file at 1
        // and the configuration file at 2; Values holds the boom length at 1, the jib length at 3,
        // the excess capacity at 5 and the radius at 6.
        const SearchResultRow& row = w->Shown().Rows[0];
        QCOMPARE(w->Label7->text(), QString::fromStdString(row.Texts[0]));
        QCOMPARE(w->SelectedChartFile, row.Texts[1]);
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(!w->Label4[0]->text().isEmpty());
        // The preview shows the posed crane: dark crane lines on the white picture.
        QVERIFY2(w->PreviewNote().isEmpty(), qPrintable(w->PreviewNote()));
        QVERIFY(CraneDrawn(*w));
        // The preview builds the site in memory: no hand-over file yet.
        const fs::path handOff =
            UserDataFolder() / prefs().ProjectFolderName / kJobSpecSiteFileName;
        // The same path is tested again after the hand-over. Checking its absence here shows that
        // picking a row didn't write the file, so the later check can only be met by the hand-over
        // itself.
        QVERIFY(!fs::exists(handOff));
        QVERIFY(test::SaveScreen(w->grab().toImage(), "search", "results_wide.png"));
        QVERIFY(test::SaveScreen(w->Picture1->grab().toImage(), "search", "preview_elevation.png"));
        {
            // Zoom and pan change the view and redraw; plan re-poses and refits.
            const double scale = view().DrawingScale;
            w->cmdScreenPlus->click();
            QVERIFY(view().DrawingScale < scale);
            const float x = view().ViewOriginX;
            w->arrow_lt_sm->click();
            // One click moves the origin by exactly 200 in drawing units, whatever the zoom step
            // before it left as the scale.
            QCOMPARE(view().ViewOriginX, x + 200);
            // The label works as a switch: the first click goes to plan and the second returns to
            // elevation. The second is needed so that the rest of the test goes on in the view it
            // started with.
            QTest::mouseClick(w->lblCurView2, Qt::LeftButton);
            QCOMPARE(w->lblCurView2->text(), QString::fromStdString(UIText(158)));
            QCOMPARE(view().ViewMode, kPlanView);
            QVERIFY(CraneDrawn(*w));
            QVERIFY(test::SaveScreen(w->Picture1->grab().toImage(), "search", "preview_plan.png"));
            QTest::mouseClick(w->lblCurView2, Qt::LeftButton);
            QCOMPARE(view().ViewMode, kElevationView);
        }

        // The load chart and back: the same list and selection.
        w->Command2->click();
        QApplication::processEvents();
        QWidget* chart = nullptr;
        // The chart window isn't reachable through the results window, so it is looked for by
        // object name among the application's top-level widgets. The visibility test keeps a
        // hidden window of that name from being taken for an open one.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmLoadChart" && top->isVisible()) chart = top;
        QVERIFY(chart);
        QVERIFY(!w->isVisible());
        // The results window was hidden, not unloaded, while the chart stood open. Closing the
        // chart has to bring the same object back, which is why w can still be used below.
        chart->close();
        QApplication::processEvents();
        QVERIFY(w->isVisible());
        QCOMPARE(w->SelectedResultRow, 1);
        QCOMPARE(w->Grid1Rows->rowCount(), static_cast<int>(w->Shown().Rows.size()));

        // The lift view with the row's chart and configuration.
        w->Command3->click();
        QApplication::processEvents();
        QVERIFY(!frmResults::Loaded());
        QVERIFY(frmLiftDisplay::IsLoaded());
        QCOMPARE(craneChoice().CurrentChartFile, row.Texts[1]);
        QCOMPARE(craneChoice().CurrentCraneFile, row.Texts[2]);
        // The radius is compared with a tolerance because the pose is computed from boom angles;
        // 0.05 either way is accepted here.
        QVERIFY(std::fabs(pose().LoadRadius - row.Values[6]) < 0.05f);
        QVERIFY(liftProject().Search.SearchResultsAvailable);
        QVERIFY(fs::exists(handOff)); // written once, at the hand-over
        QVERIFY(test::SaveScreen(frmLiftDisplay::Window()->grab().toImage(), "liftview",
                                 "after_results_hand_over.png"));
        // Goto Results comes back.
        auto* gotoResults = frmLiftDisplay::Window()->findChild<QAction*>("LDmnuGotoResults");
        QVERIFY(gotoResults);
        // Triggering the action stands for choosing the menu entry. The window it brings up is a
        // new one, since the earlier one was unloaded at the hand-over.
        gotoResults->trigger();
        QApplication::processEvents();
        QVERIFY(frmResults::Loaded());
    }

    // The row is clicked once, then double clicked, and the window must outlive the delivery of
    // the double click but be gone soon after.
    void aDoubleClickOnARowOpensItsLiftView() {
        // The lift view takes over once the double click has been delivered:
        // the grid it landed on is still there while Qt finishes with it.
        const SearchOutcome out = test::SearchSampleCrawlerLift(0);
        QVERIFY(!out.Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        // A QPointer turns null by itself when the window is deleted, so the test can watch for
        // the deletion without touching a dead object.
        QPointer<frmResults> w = frmResults::Loaded();
        QVERIFY(w);
        QApplication::processEvents();
        const int last = w->Grid1Rows->rowCount() - 1;
        QVERIFY(last >= 0);
        // The centre of the row's first cell, in viewport coordinates; the mouse events below are
        // sent to the viewport for the same reason. Taking the last row shows that the row under
        // the mouse counts and not simply the first.
        const QPoint at = w->Grid1->visualRect(w->Grid1Rows->index(last, 0)).center();
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w->SelectedResultRow, last + 1);
        // A copy, because the window that holds the list is deleted before these texts are
        // compared.
        const SearchResultRow row = w->Shown().Rows[static_cast<std::size_t>(last)];
        QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(w); // still there while the double click is delivered
        // QTRY_VERIFY keeps the event loop turning until the condition holds or its time runs out,
        // which lets the postponed hand-over run. The first check waits for the window to be given
        // up, the second for the object to be deleted.
        QTRY_VERIFY(!frmResults::Loaded());
        QTRY_VERIFY(!w);
        QVERIFY(frmLiftDisplay::IsLoaded());
        QCOMPARE(craneChoice().CurrentChartFile, row.Texts[1]);
        QCOMPARE(craneChoice().CurrentCraneFile, row.Texts[2]);
    }

    // Works without the window: each listed row is made current directly, and the lift must then
    // be rated at the pose this leaves. The order is fixed, because check_capacity judges the
    // current pose: make the row current, set its radius, then rate it.
    void everyShownRowHandsOverALiftItsChartRates() {
        // 0 stands for no ceiling; the second pass repeats everything with a ceiling of 150.
        for (const float ceiling : {0.0f, 150.0f}) {
            const SearchOutcome out = test::SearchSampleCrawlerLift(ceiling);
            QVERIFY(!out.Rows.empty());
            // Default list settings decide which of the found rows are shown, and only those are
            // tried, as a user could pick no others.
            ResultListSettings settings;
            const ShownList shown = BuildShownList(out.Rows, settings);
            QVERIFY(!shown.Rows.empty());
            for (const SearchResultRow& row : shown.Rows) {
                const ResultViewOutcome o = MakeResultCurrent(
                    row, true, SelectedCraneRecord(), jobSpec(), siteObjects(),
                    liftProject().Rigging, liftProject().Search, liftProject().LiftView,
                    liftProject().Cranes.LiftView, ProjectSceneUpdate(liftProject()));
                QVERIFY2(o.status.ok(), row.Texts[0].c_str());
                // Posed by tenths of a degree: never out beyond the row's radius.
                QVERIFY2(!GreaterAtDisplayPrecision(pose().LoadRadius, row.Values[6]),
                         row.Texts[0].c_str());
                // The lower bound: the first pose may fall short of the listed radius by less than
                // 0.5. For a row at 50 the load may stand from just above 49.5 up to 50 as
                // displayed.
                QVERIFY2(pose().LoadRadius > row.Values[6] - 0.5f, row.Texts[0].c_str());
                // The lift view then sets the row's radius itself.
                const LiftViewState tools;
                (void)FindAngleForRadius(row.Values[6], &tools);
                // After the radius has been set directly the bound is ten times tighter and holds
                // on both sides: for a row at 50, between 49.95 and 50.05.
                QVERIFY2(std::fabs(pose().LoadRadius - row.Values[6]) < 0.05f,
                         row.Texts[0].c_str());
                const CapacityStripView& v = check_capacity(liftProject());
                QVERIFY2(v.Rated, (row.Texts[0] + ": " + v.Message).c_str());
                // The rating must cover the gross load, which takes in the project's rigging, and
                // not just come out as rated.
                QVERIFY2(v.RatedCapacity >=
                             GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                         row.Texts[0].c_str());
            }
        }
    }

    // Each tower result of a search of the sample tower, picked and viewed:
    // the preview and the lift view stand at the listed radius, and no
    // message of a trolley outside its range comes up on the way.
    void eachTowerResultIsViewedAtItsListedRadius() {
        // The sample lift sets up the whole job first; the load and the list of cranes are then
        // replaced, so these two calls have to come after it.
        test::SetSampleCrawlerLift(0);
        test::SetSelectedCraneLoadWeight(2000);
        programValues().search.SearchCraneList = {"", "TC50.cfg"};
        const SearchOutcome out =
            RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        QVERIFY(frmResults::Show(liftProject()));
        const std::size_t count = frmResults::Loaded()->Shown().Rows.size();
        // Guards the loop below, which would pass without checking anything on an empty list.
        QVERIFY2(count >= 3, "a result of each jib");
        // Goes through every dialog recorded since init(), not only the newest, so a trolley
        // message from an earlier row or from a step in between is still found.
        auto trolleyTold = [&] {
            for (const auto& m : env->dialogs().shown)
                if (m.prompt.find("trolley") != std::string::npos) return true;
            return false;
        };
        // Each pass ends by returning to the results, so the window is fetched afresh at the top.
        // The count is taken once before the loop, and row i of the new window stands in for row i
        // of the old.
        for (std::size_t i = 0; i < count; ++i) {
            frmResults* w = frmResults::Loaded();
            QVERIFY(w);
            const SearchResultRow row = w->Shown().Rows[i];
            const QByteArray name = QByteArray::fromStdString(row.Texts[0]);
            w->PickRow(static_cast<int>(i));
            QVERIFY2(CraneDrawn(*w), name.constData());
            // Measured twice, once for the preview's pose and again after the lift view has taken
            // over, since either could move the trolley. The tolerance of 0.01 is tighter than the
            // 0.05 used for the crawler.
            QVERIFY2(std::fabs(pose().LoadRadius - row.Values[6]) < 0.01f, name.constData());
            w->Command3->click(); // View Crane
            QApplication::processEvents();
            QVERIFY2(frmLiftDisplay::IsLoaded(), name.constData());
            QVERIFY2(std::fabs(pose().LoadRadius - row.Values[6]) < 0.01f, name.constData());
            QVERIFY2(!trolleyTold(), name.constData());
            const CapacityStripView& v = check_capacity(liftProject());
            QVERIFY2(v.Rated, (row.Texts[0] + ": " + v.Message).c_str());
            // For a tower the jib length is held in FixedJibLength. The chart's capacity may be
            // lower than the figure the sample data gives for that jib and radius, but not higher.
            QVERIFY2(v.ChartCapacity <=
                         sample::SampleTowerCapacity(craneChoice().FixedJibLength, row.Values[6]),
                     name.constData());
            auto* gotoResults = frmLiftDisplay::Window()->findChild<QAction*>("LDmnuGotoResults");
            QVERIFY(gotoResults);
            // Needed for the next pass: without the way back no results window would be loaded and
            // the loop would stop at its first check.
            gotoResults->trigger();
            QApplication::processEvents();
        }
    }

    // Tower results alone are headed with the tower's words; among a mobile
    // crane's, with the boom's and the jib's, the tower's rows naming their
    // height and jib.
    void towerResultsAloneAreHeadedWithTowerWords() {
        // Two searches with the same lift and load, the first over the tower alone and the second
        // with a truck added, so that a difference in the headings can only come from the mix of
        // cranes.
        test::SetSampleCrawlerLift(0);
        test::SetSelectedCraneLoadWeight(2000);
        // The language number and the label texts are held apart, so both are switched, and before
        // the window makes its headings.
        texts().UILanguage = lang::German;
        SetLabelsToGerman();
        // Looks up the loaded window on each call, so the same helper serves the first window and
        // the one that replaces it.
        auto headings = [] {
            QStringList t;
            const GridTableModel& g = *frmResults::Loaded()->Grid1Rows;
            for (int c = 0; c < g.columnCount(); ++c)
                t << g.Heading(c);
            return t;
        };
        programValues().search.SearchCraneList = {"", "TC50.cfg"};
        ApplySearchOutcome(RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources())),
                           liftProject().Search, SelectedCraneRecord(), craneData());
        QVERIFY(frmResults::Show(liftProject()));
        QStringList t = headings();
        QVERIFY2(t.contains("Turm") && t.contains("Ausleger") && !t.contains("Spitze"),
                 qPrintable(t.join(" | ")));
        // The first window is closed before the second search, so that Show opens a new one with
        // headings chosen for the new rows.
        frmResults::Unload();
        programValues().search.SearchCraneList = {"", "TC50.cfg", "LT110.cfg"};
        ApplySearchOutcome(RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources())),
                           liftProject().Search, SelectedCraneRecord(), craneData());
        QVERIFY(frmResults::Show(liftProject()));
        t = headings();
        QVERIFY2(t.contains(QString::fromStdString(UIText(171))) &&
                     t.contains(QString::fromStdString(UIText(172))) && !t.contains("Turm"),
                 qPrintable(t.join(" | ")));
        // Among them a tower's row names its height and its jib; the
        // truck's rows hold their boom and jib lengths alone.
        const frmResults* w = frmResults::Loaded();
        const GridTableModel& g = *w->Grid1Rows;
        // Counts how often each branch below ran. Without the check after the loop, a list with
        // only one kind of crane would leave the other branch untested and still pass.
        int towers = 0, trucks = 0;
        for (int r = 0; r < g.rowCount(); ++r) {
            const SearchResultRow& row = w->Shown().Rows[static_cast<std::size_t>(r)];
            const QString boom = g.Cell(r, 1), jib = g.Cell(r, 2);
            if (TowerCraneConfig(row.Texts[2])) {
                ++towers;
                QVERIFY2(boom.startsWith("Turm ") && jib.startsWith("Ausleger "),
                         qPrintable(boom + " / " + jib));
                // "Turm " is five characters long, so mid(5) leaves only the length: a cell "Turm
                // 60" would leave "60", to be compared with the formatted Values[1].
                QCOMPARE(boom.mid(5), QString::fromStdString(FormatLength(row.Values[1])));
            } else {
                ++trucks;
                QCOMPARE(boom, QString::fromStdString(FormatLength(row.Values[1])));
            }
        }
        QVERIFY(towers > 0 && trucks > 0);
        frmResults::Unload();
        texts().UILanguage = lang::English;
        SetLabelsToEnglish();
    }

    // The whole road a planner takes: main menu, job specification, filter,
    // search, results with the preview, the load chart and back, the lift view
    // and back to the results.
    void theJobRoadEndToEnd() {
        // Unlike the other tests, nothing here calls the search directly: it has to be started by
        // the job specification's own button, through the filter.
        test::SetSampleCrawlerLift(150);
        // Starting from the other class makes the check after the click mean something; had it
        // been Lattice already, a dead option button would go unnoticed.
        jobSpec().CraneClass = craneclass::Telescopic; // the option below sets it
        auto& menu = MainMenu();
        menu.show();
        menu.Command1->click(); // Specify A Job
        QApplication::processEvents();
        frmJobSpec& js = frmJobSpec::Instance();
        QVERIFY(js.isVisible());
        js.optCraneType[1]->click(); // Lattice
        QCOMPARE(jobSpec().CraneClass, craneclass::Lattice);
        // The filter is modal: tick the sample crawler and continue once it shows.
        bool ticked = false;
        // The modal filter runs its own event loop inside the click below, so that click doesn't
        // return until the filter closes. The timer must therefore be set first: it fires within
        // that loop, ticks the crane and presses Continue. Capturing by reference works because
        // the callback runs while this function is still waiting.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* filter = qobject_cast<frmLimitCranes*>(top);
                    filter && filter->isVisible()) {
                    for (int r = 0; r < filter->lstDoCrane->count(); ++r) {
                        QListWidgetItem* item = filter->lstDoCrane->item(r);
                        // The list widget and Cranes() run in parallel, so row r of one describes
                        // row r of the other. The other cranes are unticked explicitly, which
                        // leaves LC150.cfg as the only one searched whatever was ticked before.
                        const bool mine =
                            filter->Cranes()[static_cast<std::size_t>(r)].ConfigFile == "LC150.cfg";
                        item->setCheckState(mine ? Qt::Checked : Qt::Unchecked);
                        ticked = ticked || mine;
                    }
                    filter->cmdContinue->click();
                }
        });
        js.Command1->click(); // Begin Crane Selection
        // The click has returned, so the callback has had its turn; false means that the filter
        // didn't come up or didn't list the crane.
        QVERIFY(ticked);
        // Waits up to 30 seconds, since the search started from the form may still be running and
        // its window appears only when it is done. The wait ends as soon as the window is visible.
        QTRY_VERIFY_WITH_TIMEOUT(frmResults::Loaded() && frmResults::Loaded()->isVisible(), 30000);
        frmResults* w = frmResults::Loaded();
        QVERIFY(w->Grid1Rows->rowCount() > 0);
        w->PickRow(0);
        QVERIFY(CraneDrawn(*w));
        // Copied, as the window is unloaded before the chart and configuration are compared.
        const SearchResultRow row = w->Shown().Rows[0];
        QTest::mouseClick(w->lblCurView2, Qt::LeftButton); // plan
        QVERIFY(CraneDrawn(*w));
        QTest::mouseClick(w->lblCurView2, Qt::LeftButton);
        // The load chart and back: the same list and selection.
        w->Command2->click();
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmLoadChart" && top->isVisible()) top->close();
        QApplication::processEvents();
        QVERIFY(w->isVisible());
        QCOMPARE(w->SelectedResultRow, 1);
        // The lift view with the row's chart, configuration and radius.
        w->Command3->click();
        QApplication::processEvents();
        QVERIFY(!frmResults::Loaded());
        QVERIFY(frmLiftDisplay::IsLoaded());
        QCOMPARE(craneChoice().CurrentChartFile, row.Texts[1]);
        QCOMPARE(craneChoice().CurrentCraneFile, row.Texts[2]);
        // One-sided on purpose: the lift may stand a little inside the listed radius but not
        // beyond it at the precision shown.
        QVERIFY(!GreaterAtDisplayPrecision(pose().LoadRadius, row.Values[6]));
        QVERIFY(check_capacity(liftProject()).Rated);
        QVERIFY(test::SaveScreen(frmLiftDisplay::Window()->grab().toImage(), "liftview",
                                 "job_road_hand_over.png"));
        auto* gotoResults = frmLiftDisplay::Window()->findChild<QAction*>("LDmnuGotoResults");
        QVERIFY(gotoResults);
        gotoResults->trigger();
        QApplication::processEvents();
        QVERIFY(frmResults::Loaded());
        // The main menu is a shared object that cleanup() doesn't unload, so it is hidden here to
        // keep it off the screen for later tests.
        menu.hide();
    }

    // Opens the window on a simulated 800 by 600 screen and checks the arrangement by the widgets'
    // geometry, then the effect of the row height on the description.
    void aNarrowScreenGetsTheNarrowLayout() {
        test::SearchSampleCrawlerLift(0);
        // The window size is kept in twips, 15 to a pixel here: 800 * 15 = 12000 wide and 600 * 15
        // = 9000 high. All of it is set before Show, which lays the window out.
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth = 800 * 15;
        app().MainWindowHeight = 600 * 15;
        // Opens with the height for two lines, so that the label's height taken below is the full
        // one that RowHeight(1) halves and RowHeight(2) restores.
        programValues().search.ResultRowHeight = 2;
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QApplication::processEvents();
        // The narrow arrangement: the preview at the window's right edge, the
        // buttons under it and the description, across the window's middle.
        const int W = w->centralWidget()->width();
        const QRect picture = w->Picture1->geometry();
        // QRect::right() is the last pixel inside the rectangle, so a picture flush with the edge
        // gives 1, not 0: left 500 and width 300 make right() 799 in a window 800 wide. Up to 8 is
        // accepted.
        QVERIFY2(W - picture.right() <= 8, qPrintable(QString::number(W - picture.right())));
        // The two buttons are judged as one block by the rectangle around both, so it is the pair
        // that has to be centred and not each button.
        const QRect buttons = w->Command2->geometry().united(w->Command1->geometry());
        QVERIFY(buttons.top() > picture.bottom());
        QVERIFY(buttons.top() > w->Label7->geometry().bottom());
        QVERIFY(std::abs(buttons.center().x() - W / 2) <= 2);
        const int designed = w->Label7->height();
        w->PickRow(0);
        QVERIFY(CraneDrawn(*w));
        QVERIFY(test::SaveScreen(w->grab().toImage(), "search", "results_narrow.png"));
        w->RowHeight(1);
        // Half a pixel of leeway allows for an odd height: 35 halves to 17.5, and both 17 and 18
        // pass.
        QVERIFY(std::abs(w->Label7->height() - designed / 2.0) <= 0.5);
        // Guards against halving the current height instead of the designed one: from 36 the
        // second call must leave 18, not 9.
        w->RowHeight(1); // the same choice: nothing changes
        QVERIFY(std::abs(w->Label7->height() - designed / 2.0) <= 0.5);
        w->RowHeight(2);
        QCOMPARE(w->Label7->height(), designed);
    }

    // The chart is deleted after the list is on screen, so the row itself is good and only the
    // loading at the pick fails. The window must report this in the preview's note and stay
    // usable.
    void aMissingChartClearsThePreviewAndNamesIt() {
        test::SearchSampleCrawlerLift(0);
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        const std::string chart = w->Shown().Rows[0].Texts[1];
        fs::remove(fs::path(craneData().DataDir) / chart);
        w->PickRow(0);
        QVERIFY(w->PreviewNote().contains(QString::fromStdString(chart)));
        // No picture at all is expected, so that the drawing of another crane can't be mistaken
        // for this row's.
        QVERIFY(w->Picture1->pixmap().isNull());
        QVERIFY(w->isEnabled());
    }

    void eachColumnShowsTheValueItsHeadingNames() {
        // The truck and the carrier, whose chart lines are not in the model
        // form: each row's boom, jib and offset from its own values, the
        // description's items under the heading that names them.
        test::SetSampleCrawlerLift(0);
        programValues().search.SearchCraneList = {"", "LT110.cfg", "TC220.cfg"};
        const SearchOutcome out =
            RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        QVERIFY(!out.Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QApplication::processEvents();
        const GridTableModel& g = *w->Grid1Rows;
        // Columns are found by their headings, so the checks below don't depend on the order in
        // which the grid puts them.
        std::map<QString, int> column;
        for (int c = 0; c < g.columnCount(); ++c)
            column[g.Heading(c)] = c;
        // Has to come before cell() is used: operator[] on the map adds a missing heading with
        // column 0, and the checks would then read the first column without a word.
        for (const char* h :
             {"Crane", "Boom", "Jib", "Offset", "Rigging", "Working Area", "Support"})
            QVERIFY2(column.count(h), h);
        const auto cell = [&](int r, const char* h) { return g.Cell(r, column[h]); };
        std::set<QString> cranes;
        // Counts the rows that have a jib, so that the test fails if the branch for them never
        // ran.
        int jibRows = 0;
        for (int r = 0; r < g.rowCount(); ++r) {
            const auto& row = w->Shown().Rows[static_cast<std::size_t>(r)];
            const QString line = QString::fromStdString(row.Texts[0]);
            // Confirms that these rows are of the kind this test is about; with lines in the model
            // form it would prove nothing about the others.
            QVERIFY2(!IsModelFormLine(row.Texts[0]), qPrintable(line));
            cranes.insert(cell(r, "Crane"));
            QCOMPARE(cell(r, "Boom"), QString::fromStdString(FormatLength(row.Values[1])));
            if (row.Values[3] > 0) {
                ++jibRows;
                QCOMPARE(cell(r, "Jib"), QString::fromStdString(FormatLength(row.Values[3])));
                // The two bytes are the degree sign in UTF-8, which is how Qt reads a plain
                // character string.
                QVERIFY2(cell(r, "Offset").endsWith("\xC2\xB0"), qPrintable(line));
            } else {
                // Without a jib both cells stay blank and don't show a zero. QCOMPARE treats a
                // null and an empty QString as equal.
                QCOMPARE(cell(r, "Jib"), QString());
                QCOMPARE(cell(r, "Offset"), QString());
            }
            // Words that belong to the offset, the jib or the support must not spill into the
            // columns for crane, boom and rigging. The comparison ignores case, so "Outriggers" is
            // caught as well.
            for (const char* h : {"Crane", "Boom", "Rigging"})
                for (const char* word : {"offset", "Fixed Jib", "outriggers", "Deg"})
                    QVERIFY2(!cell(r, h).contains(word, Qt::CaseInsensitive),
                             qPrintable(line + " / " + h));
            QVERIFY2(cell(r, "Working Area") == "360 Deg" ||
                         cell(r, "Working Area") == "over the front",
                     qPrintable(line));
            QVERIFY2(cell(r, "Support").contains("out", Qt::CaseInsensitive) ||
                         cell(r, "Support").contains("tyres"),
                     qPrintable(line));
        }
        // Comparing whole sets demands both cranes and rules out any third.
        QCOMPARE(cranes, (std::set<QString>{"LT110", "TC220"}));
        QVERIFY(jibRows > 0);
    }

    // Three things are checked in turn on one window: sorting, picking and copying from a sorted
    // grid, and the return to the list's order on a refill. Throughout, a view row is a place on
    // the screen and a source row is a place in Shown().Rows; SourceRow() leads from the first to
    // the second.
    void theGridSortsByAHeadingAndCopiesRows() {
        test::SetSampleCrawlerLift(0);
        programValues().search.SearchCraneList = {"", "LT110.cfg", "TC220.cfg"};
        ApplySearchOutcome(RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources())),
                           liftProject().Search, SelectedCraneRecord(), craneData());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QApplication::processEvents();
        const GridTableModel& g = *w->Grid1Rows;
        const auto& rows = w->Shown().Rows;
        QVERIFY(g.rowCount() >= 3);
        QCOMPARE(g.rowCount(), static_cast<int>(rows.size()));
        const int boom = 1, capacity = g.columnCount() - 1;
        QCOMPARE(g.Heading(boom), QString("Boom"));
        // The row's own value under view row r.
        const auto value = [&](int r, int k) {
            return rows[static_cast<std::size_t>(g.SourceRow(r))]
                .Values[static_cast<std::size_t>(k)];
        };
        // On opening: the list's own order, lowest excess first (ascending,
        // as shipped), no heading marked.
        QCOMPARE(w->Grid1->horizontalHeader()->sortIndicatorSection(), -1);
        // Before any click, view row and source row must be the same number, and the excess may
        // repeat but not fall from one row to the next.
        for (int r = 0; r < g.rowCount(); ++r) {
            QCOMPARE(g.SourceRow(r), r);
            if (r > 0) QVERIFY(value(r - 1, 5) <= value(r, 5));
        }
        QHeaderView* head = w->Grid1->horizontalHeader();
        // Aims at the middle of the section, away from the borders where a press would start a
        // change of width. Positions come from the viewport, which is also where the click is
        // sent.
        const auto clickHeading = [&](int c) {
            QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                              QPoint(head->sectionViewportPosition(c) + head->sectionSize(c) / 2,
                                     head->height() / 2));
            QApplication::processEvents();
        };
        // A column's sort is by the rows' values, each row whole: the boom
        // lengths, then the capacity (the excess times the load) both ways.
        const auto ordered = [&](int k, bool up) {
            for (int r = 1; r < g.rowCount(); ++r)
                if (up ? value(r - 1, k) > value(r, k) : value(r - 1, k) < value(r, k))
                    return false;
            return true;
        };
        clickHeading(boom);
        QVERIFY(ordered(1, true));
        // The first and last boom must differ; with all lengths equal any order would count as
        // sorted.
        QVERIFY(value(0, 1) < value(g.rowCount() - 1, 1));
        // Cell() takes a source row and value() a view row, so r is translated for the first and
        // passed as it is to the second. Both then speak of the same row.
        for (int r = 0; r < g.rowCount(); ++r)
            QCOMPARE(g.Cell(g.SourceRow(r), boom),
                     QString::fromStdString(FormatLength(value(r, 1))));
        clickHeading(capacity);
        // The test doesn't lay down which way the first click sorts a column. It reads the
        // direction from the indicator, checks the rows against it and then expects the second
        // click to reverse both.
        const Qt::SortOrder first = head->sortIndicatorOrder();
        QVERIFY(ordered(5, first == Qt::AscendingOrder));
        clickHeading(capacity);
        QVERIFY(head->sortIndicatorOrder() != first);
        QVERIFY(ordered(5, first != Qt::AscendingOrder));
        // A click on a sorted row picks that row.
        const int last = g.rowCount() - 1;
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {},
                          w->Grid1->visualRect(g.index(last, 0)).center());
        // The selection is kept as a place in the list, not on the screen. If the last view row
        // shows source row 2, SelectedResultRow must be 3.
        QCOMPARE(w->SelectedResultRow, g.SourceRow(last) + 1);
        QCOMPARE(w->Label7->text(), QString::fromStdString(rows[g.SourceRow(last)].Texts[0]));
        // Three rows selected, Ctrl+C: the headings, then the rows as shown.
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {},
                          w->Grid1->visualRect(g.index(0, 0)).center());
        // The plain click sets the anchor at view row 0 and the shift click extends the selection
        // to row 2, which makes three rows.
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          w->Grid1->visualRect(g.index(2, 0)).center());
        // Emptied first, so that text left by something else can't pass for the copy.
        QGuiApplication::clipboard()->clear();
        // Where the click left the focus (the width tools), as a user presses it.
        w->activateWindow();
        // focusWidget() is null while no window of the application is active, so the test waits
        // before asking for it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && w->isAncestorOf(focus));
        // The key goes to a widget other than the grid, which shows that Ctrl+C works across the
        // window and not only with the grid in focus.
        QVERIFY(focus != w->Grid1);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // One line of headings and three of rows. Skipping empty parts means that a line break at
        // the end adds no fifth line.
        QCOMPARE(lines.size(), 4);
        QStringList headings;
        for (int c = 0; c < g.columnCount(); ++c)
            headings << g.Heading(c);
        QCOMPARE(lines[0], headings.join('\t'));
        for (int r = 0; r < 3; ++r) {
            // Here empty parts are kept, so a blank jib or offset cell still counts and the
            // columns stay in step with the headings.
            const QStringList cells = lines[r + 1].split('\t');
            QCOMPARE(cells.size(), g.columnCount());
            QCOMPARE(cells[boom], QString::fromStdString(FormatLength(value(r, 1))));
            // index() takes a view row, unlike Cell(), so r needs no translation here.
            QCOMPARE(cells[capacity], g.index(r, capacity).data().toString());
        }
        // A refill (another capacity column) opens in the list's order again.
        w->RmnuExcessIndex->trigger();
        QApplication::processEvents();
        QCOMPARE(head->sortIndicatorSection(), -1);
        for (int r = 0; r < g.rowCount(); ++r)
            QCOMPARE(g.SourceRow(r), r);
    }
    // On a German or French desktop, in the interface's language, a click
    // on a heading sorts by the rows' values, not by their texts: "1.250"
    // (1,250 lb) after "980", "12,5" (t) after "5,66", in pounds and tonnes
    // and as excess indexes.
    void theGridSortsByValuesInEveryLocale() {
        test::SetSampleCrawlerLift(0);
        // A light load, so that the capacities run from hundreds of pounds
        // to tens of thousands (one, two and three digit groups).
        test::SetSelectedCraneLoadWeight(600);
        programValues().search.SearchCraneList = {"", "LT110.cfg", "TC220.cfg", "TC60.cfg"};
        ApplySearchOutcome(RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources())),
                           liftProject().Search, SelectedCraneRecord(), craneData());
        // Must come before the cases, which switch the labels to German and French.
        QVERIFY(test::UseShippedLanguageFiles(*env));
        struct Case {
            const char* locale;
            std::int32_t language;
            void (*labels)();
            int metric;
            int capacityMode; // 1 excess index, 2 chart capacity, 3 load percentage
        };
        const Case cases[] = {
            {"de_DE", lang::German, SetLabelsToGerman, 0, 2},
            {"de_DE", lang::German, SetLabelsToGerman, 1, 2},
            {"fr_FR", lang::French, SetLabelsToFrench, 0, 2},
            {"fr_FR", lang::French, SetLabelsToFrench, 1, 1},
            {"de_DE", lang::German, SetLabelsToGerman, 0, 3},
        };
        for (const Case& c : cases) {
            const QByteArray name = QByteArray(c.locale) + (c.metric ? " metric" : " lb") +
                                    " mode " + QByteArray::number(c.capacityMode);
            // All settings of a case are in place before Show, so the window opens with the texts
            // and figures of that case. It is unloaded again at the end of the pass for the same
            // reason.
            SetNumberLocale(NumberLocaleOf(QLocale(QString::fromLatin1(c.locale))));
            texts().UILanguage = c.language;
            c.labels();
            prefs().MetricUnits = c.metric;
            // One foot is 0.3048 metres; lengths in feet keep the factor 1.
            prefs().LengthFactor = c.metric ? 0.3048 : 1.0;
            prefs().CapacityColumnMode = static_cast<std::int16_t>(c.capacityMode);
            QVERIFY(frmResults::Show(liftProject()));
            frmResults* w = frmResults::Loaded();
            QApplication::processEvents();
            const GridTableModel& g = *w->Grid1Rows;
            const auto& rows = w->Shown().Rows;
            QVERIFY2(g.rowCount() >= 6, name.constData());
            const int boom = 1, capacity = g.columnCount() - 1;
            QCOMPARE(g.Heading(boom), QString::fromStdString(UIText(171)));
            // What the capacity column shows of a row, from its values:
            // the excess index, the capacity (excess x load), the load's
            // percentage of it.
            const auto shown = [&](int r, int k) -> double {
                const auto& v = rows[static_cast<std::size_t>(g.SourceRow(r))].Values;
                if (k != 5) return v[static_cast<std::size_t>(k)];
                return c.capacityMode == 1   ? v[5]
                       : c.capacityMode == 2 ? 600.0 * v[5]
                                             : 100.0 / v[5];
            };
            QHeaderView* head = w->Grid1->horizontalHeader();
            for (int column : {capacity, boom}) {
                const int k = column == boom ? 1 : 5;
                // Two clicks on the same heading cover both directions, and the indicator says
                // which one is due.
                for (int click = 0; click < 2; ++click) {
                    QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                                      QPoint(head->sectionViewportPosition(column) +
                                                 head->sectionSize(column) / 2,
                                             head->height() / 2));
                    QApplication::processEvents();
                    const bool up = head->sortIndicatorOrder() == Qt::AscendingOrder;
                    QString seen;
                    for (int r = 0; r < g.rowCount(); ++r)
                        seen += g.index(r, column).data().toString() + " | ";
                    for (int r = 1; r < g.rowCount(); ++r)
                        QVERIFY2(up ? shown(r - 1, k) <= shown(r, k)
                                    : shown(r - 1, k) >= shown(r, k),
                                 qPrintable(name + ": " + seen));
                    // Guards against a column of equal figures, which would pass the order check
                    // whatever the grid did.
                    QVERIFY2(shown(0, k) != shown(g.rowCount() - 1, k), qPrintable(seen));
                }
            }
            frmResults::Unload();
            QApplication::processEvents();
        }
        // The number locale, the language and the labels are put back by hand once the last window
        // is closed.
        ResetNumberLocale();
        texts().UILanguage = lang::English;
        SetLabelsToEnglish();
    }

    // A ceiling adds the tip height: a ninth column, with its label shown.
    void aCeilingGivesTheTipColumn() {
        const SearchOutcome out = test::SearchSampleCrawlerLift(200);
        QVERIFY(!out.Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QApplication::processEvents();
        QCOMPARE(w->Grid1Rows->columnCount(), 9);
        QVERIFY(w->lblTipHeight->isVisible());
        QVERIFY(test::SaveScreen(w->grab().toImage(), "search", "results_ceiling.png"));
    }

    // The search finds rows, but the limits on excess capacity let none through. The user must be
    // told that cranes were found and which setting hides them, not that there are none.
    void foundButHiddenSaysSo() {
        const SearchOutcome out = test::SearchSampleCrawlerLift(0);
        QVERIFY(!out.Rows.empty());
        // The limits are set after the search and before Show, so they act on the list and leave
        // the search's own outcome as it was.
        prefs().MinExcessCapacity = 500;
        prefs().MaxExcessCapacity = 600;
        QVERIFY(frmResults::Show(liftProject()));
        QApplication::processEvents();
        // The message may come up only once the event loop runs, so the test waits for it.
        QTRY_VERIFY(!env->dialogs().shown.empty());
        const std::string said = env->dialogs().shown.back().prompt;
        // The number in the message is the count of rows found, not of rows shown, which is 0
        // here: twelve found rows call for "found 12".
        QVERIFY2(said.find("found " + std::to_string(out.Rows.size())) != std::string::npos,
                 said.c_str());
        QVERIFY(said.find("Sort Excess Capacity") != std::string::npos);
        // The recorded text is put into a box made here only to save a picture of it; show()
        // doesn't block, as exec() would.
        QMessageBox box(QMessageBox::Information, "Veltrano", QString::fromStdString(said));
        box.show();
        QVERIFY(test::SaveScreen(box.grab().toImage(), "search", "results_found_but_hidden.png"));
    }

    // The opposite case to foundButHiddenSaysSo: the search itself comes back empty, and the
    // window has to say so once and offer nothing to pick.
    void noCraneCanMakeTheLift() {
        // A load no crane of the library lifts, every crane searched.
        test::SetSampleCrawlerLift(0);
        test::SetSelectedCraneLoadWeight(39000000);
        auto& list = programValues().search.SearchCraneList;
        list = {""};
        for (const auto& crane : sample::AllSampleCranes())
            list.push_back(crane.ConfigFileName);
        const SearchOutcome out =
            RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        // An empty result alone could also mean that nothing was searched. No errors, every chart
        // file evaluated and more charts than entries in the crane list together show that the
        // load was really tried and refused.
        QVERIFY(out.Rows.empty());
        QVERIFY(out.Errors.empty());
        QCOMPARE(out.ChartsEvaluated, static_cast<int>(out.ChartFiles.size()));
        QVERIFY(out.ChartFiles.size() > list.size());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QApplication::processEvents();
        // No claim that a crane can, and no row to pick.
        QCOMPARE(w->Label2->text(), QString("No Qualifying Configurations Found"));
        QCOMPARE(w->Grid1Rows->rowCount(), 0);
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        // Clicks near the top left of the empty grid, where a first row would lie, to show that no
        // selection can arise there.
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(w->Label7->text(), QString());
        QVERIFY(w->SelectedChartFile.empty());
        QVERIFY(!w->Command3->isEnabled());
        // The message, once, under its title.
        QTRY_COMPARE(env->dialogs().shown.size(), std::size_t{1});
        const auto& said = env->dialogs().shown.back();
        QCOMPARE(said.title, std::string("No Qualifying Configurations Found"));
        QVERIFY2(said.prompt.find("could not find any cranes that will perform the requested "
                                  "lift.") != std::string::npos,
                 said.prompt.c_str());
        // A rebuild (another capacity column) says nothing more.
        w->RmnuCapacity->trigger();
        QApplication::processEvents();
        QCOMPARE(env->dialogs().shown.size(), std::size_t{1});
        QCOMPARE(w->Grid1Rows->rowCount(), 0);
        QVERIFY(test::SaveScreen(w->grab().toImage(), "search", "results_none.png"));
    }

    // The report goes through the same recorded dialogs and must be there as soon as the click
    // returns, without a turn of the event loop.
    void theReportNamesItsReasons() {
        test::SearchSampleCrawlerLift(0);
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        w->Command4->click();
        QVERIFY(!env->dialogs().shown.empty());
        const QString report = QString::fromStdString(env->dialogs().shown.back().prompt);
        QVERIFY(report.contains(QString::fromStdString(UIText(1209))));
        QMessageBox box(QMessageBox::NoIcon, "Veltrano", report);
        box.show();
        QVERIFY(test::SaveScreen(box.grab().toImage(), "search", "results_report.png"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// file is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
