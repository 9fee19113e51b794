// Every command of the lift view is one action of the window: a toolbar
// button shows its action, the 3-D, capacity and clearance buttons and their
// View menu items are the same action, and a press from either place runs
// the command once.
#include "liftview/ui/frmLiftDisplay.h"

#include "cad/ui/frmVD.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmPanView.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace veltrano;

namespace {

// The lift view on a sample crane, everything else as shipped.
struct ShownLiftView {
    // The destructor body closes the windows before this member is destroyed, so the folder under
    // env.root() outlasts the view that was loaded from it.
    test::TestEnv env;
    // Stays null when a QVERIFY in the constructor fails, since the macro then only returns from
    // the constructor. The tests therefore look at currentTestFailed() before they use it.
    frmLiftDisplay* w = nullptr;
    ShownLiftView() {
        SetLabelsToEnglish();
        // Cleared here and again in the destructor, so that nothing parsed for another test's
        // sample folder is carried into this one.
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        const sample::SampleCrane crane = sample::TelescopicCrawler226();
        // The folder and both file names must be in place before LoadCraneFile, which takes no
        // arguments and reads the choice from this shared state. front() needs the sample crane to
        // have at least one chart.
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        liftProject().LiftView.NewCraneChosen = 1;
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        // Handles the events that showing the window has posted, so that the buttons are laid out
        // before a test clicks them.
        QApplication::processEvents();
    }
    ~ShownLiftView() {
        // The clearance and 3-D windows opened from the view are closed first, then the view
        // itself. Either may never have been opened, hence the null check on frmVD::Current().
        frmCollision::CloseIfShown();
        if (frmVD* vd = frmVD::Current()) vd->close();
        frmLiftDisplay::Unload();
        ClearParseCaches();
    }
};

// Counts the runs of every action of a window.
struct ActionRuns {
    std::map<QAction*, std::unique_ptr<QSignalSpy>> spies;
    explicit ActionRuns(QWidget& window) {
        // findChildren searches the whole object tree, so actions owned by nested menus are
        // watched too. An action created after this point has no spy and is not counted.
        for (QAction* a : window.findChildren<QAction*>())
            spies[a] = std::make_unique<QSignalSpy>(a, &QAction::triggered);
    }
    // The one action that ran since the last call, once; null otherwise.
    QAction* TheOneThatRan() {
        QAction* ran = nullptr;
        int total = 0;
        // Every spy is read and cleared on each call, also when the answer is null, so the next
        // call counts from zero.
        for (auto& [a, spy] : spies) {
            total += int(spy->count());
            if (spy->count() > 0) ran = a;
            spy->clear();
        }
        // One action that ran twice and two actions that ran once each both give a total of 2 and
        // so null, as does a press that ran nothing.
        return total == 1 ? ran : nullptr;
    }
};

} // namespace

// Each test builds its own ShownLiftView on the stack, so an early return from a failed check
// still closes the windows and unloads the view.
class TestLiftViewActions : public QObject {
    Q_OBJECT
private slots:
    // Each toolbar button runs its own action once, and the command does
    // what the button stands for.
    void eachToolbarButtonRunsItsActionOnce() {
        ShownLiftView v;
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = *v.w;
        LiftViewState& lv = frmLiftDisplay::Instance().ViewState();
        QCOMPARE(view().ViewMode, std::int16_t(kElevationView));
        // The load has to start on the hook: case 12 sets it down and case 13 picks it up again.
        QCOMPARE(SelectedCraneRecord().Load.LoadAttached, std::int16_t(1));
        struct Case {
            int button;
            std::function<void()> check;
        };
        // The checks capture this by reference and the loop renews it before each click, so the
        // zoom cases compare with the scale just before their own press.
        double scale = 0;
        const std::int16_t before = 6; // hook height chosen last
        auto quantityChosen = [&](int q) {
            // q is captured by copy because the returned check runs after quantityChosen has
            // ended. Pressing button 3 while 6 is chosen must give quantity 3 with 6 as the
            // previous one.
            return [&, q] {
                QCOMPARE(int(lv.InputQuantity), q);
                QCOMPARE(int(lv.PreviousInputQuantity), int(before));
            };
        };
        // For buttons that act at once instead of choosing a quantity: 6 is still chosen
        // afterwards. Button 9 ends with InputBarsActive at 0, so the 1 expected after button 10
        // also shows that the pan choice has been left.
        auto quantityKept = [&] {
            QCOMPARE(int(lv.InputQuantity), int(before));
            QCOMPARE(int(lv.PreviousInputQuantity), int(before));
            QCOMPARE(int(lv.InputBarsActive), 1);
        };
        // The order matters. Only one button of each pair 12/13 and 14/15 is visible at a time,
        // and the loop demands a visible button, so 12 must come before 13 and 15 before 14.
        const Case cases[] = {
            {0, quantityChosen(0)},
            {1, quantityChosen(1)},
            {2, quantityChosen(2)},
            {3, quantityChosen(3)},
            {4, quantityChosen(4)},
            {5, quantityChosen(5)},
            {6, quantityChosen(6)},
            {9,
             [&] {
                 QVERIFY(frmPanView::Current());
                 QCOMPARE(int(lv.InputQuantity), 9);
                 QCOMPARE(int(lv.InputBarsActive), 0);
             }},
            {10,
             [&] {
                 // The tolerance is relative to the scale and leaves room only for rounding. A
                 // scale of 100 becomes 90 here, and button 11 divides by 0.9 to return to 100.
                 QVERIFY(std::fabs(view().DrawingScale - scale * 0.9) < 1e-12 * scale);
                 QVERIFY(w.LDmnuScaleCustom->isChecked());
                 quantityKept();
             }},
            {11,
             [&] {
                 QVERIFY(std::fabs(view().DrawingScale - scale / 0.9) < 1e-12 * scale);
                 quantityKept();
             }},
            {12,
             [&] {
                 QCOMPARE(SelectedCraneRecord().Load.LoadAttached, std::int16_t(0));
                 // Detaching swaps the two buttons, which is what makes button 13 clickable in the
                 // next case.
                 QVERIFY(w.SSCommand1[13]->isVisible() && !w.SSCommand1[12]->isVisible());
                 quantityKept();
             }},
            {13,
             [&] {
                 QCOMPARE(SelectedCraneRecord().Load.LoadAttached, std::int16_t(1));
                 QVERIFY(w.SSCommand1[12]->isVisible() && !w.SSCommand1[13]->isVisible());
                 quantityKept();
             }},
            {15,
             [&] {
                 QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
                 QVERIFY(w.LDmnuViewPlan->isChecked() && !w.LDmnuViewElev->isChecked());
                 QVERIFY(w.SSCommand1[14]->isVisible() && !w.SSCommand1[15]->isVisible());
                 quantityKept();
             }},
            {14,
             [&] {
                 QCOMPARE(view().ViewMode, std::int16_t(kElevationView));
                 QVERIFY(w.LDmnuViewElev->isChecked() && !w.LDmnuViewPlan->isChecked());
                 QVERIFY(w.SSCommand1[15]->isVisible() && !w.SSCommand1[14]->isVisible());
                 quantityKept();
             }},
        };
        ActionRuns runs(w);
        for (const Case& c : cases) {
            const QByteArray what = "button " + QByteArray::number(c.button);
            QToolButton* b = w.SSCommand1[static_cast<std::size_t>(c.button)];
            QVERIFY2(b->isVisible(), what);
            // Without this check a button with no action could pass the comparison below, because
            // TheOneThatRan also gives null when nothing ran.
            QVERIFY2(b->defaultAction(), what);
            lv.InputQuantity = before;
            scale = view().DrawingScale;
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            QCOMPARE(runs.TheOneThatRan(), b->defaultAction());
            c.check();
            // A failed QCOMPARE inside a check returns only from that lambda, so the loop has to
            // look for the failure itself. The warning names the button concerned.
            if (QTest::currentTestFailed()) {
                qWarning() << what;
                return;
            }
            frmInputIT::Unload();
        }
    }

    // The load buttons and the base-load menu act on the crane's own load, the
    // one its drawing and clearance tests read: set down, it keeps the heading
    // it hung at while the crane swings on. A rigged load stays on the hook.
    void theLoadButtonsAndMenuActOnTheDrawnLoad() {
        ShownLiftView v;
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = *v.w;
        // Both references point into the selected crane's record, so what the window's actions
        // change is read here directly.
        Crane& crane = SelectedCraneRecord();
        HookLoadState& load = crane.Load;
        QVERIFY(load.ShowBaseLoad);
        crane.CarrierAngle = 30.0f;
        crane.SwingAngle = 200.0f;
        w.RedrawLiftView();

        w.actDetachLoad->trigger();
        QCOMPARE(load.LoadAttached, std::int16_t(0));
        // The heading is the carrier angle plus the swing angle at the moment of detaching: 30 +
        // 200 = 230.
        QCOMPARE(load.DetachedLoadHeading, 230.0f);
        QVERIFY(w.SSCommand1[13]->isVisible() && !w.SSCommand1[12]->isVisible());
        // The sum would now be 30 + 290 = 320, so a heading still at 230 after the redraw shows
        // that it was stored and is not worked out again.
        crane.SwingAngle = 290.0f;
        w.RedrawLiftView();
        QCOMPARE(load.DetachedLoadHeading, 230.0f);

        w.LDmnuHideBaseLoad->trigger();
        QVERIFY(!load.ShowBaseLoad);
        w.LDmnuShowBaseLoad->trigger();
        QVERIFY(load.ShowBaseLoad);

        w.actAttachLoad->trigger();
        QCOMPARE(load.LoadAttached, std::int16_t(1));
        QVERIFY(w.SSCommand1[12]->isVisible() && !w.SSCommand1[13]->isVisible());

        // A rigged load: the button leaves everything as it was.
        load.RiggedLoadOn = true;
        // Noted before the press, because the refused command must leave the chosen quantity alone
        // as well as the load.
        const std::int16_t quantity = frmLiftDisplay::Instance().ViewState().InputQuantity;
        w.actDetachLoad->trigger();
        QCOMPARE(load.LoadAttached, std::int16_t(1));
        QVERIFY(w.SSCommand1[12]->isVisible() && !w.SSCommand1[13]->isVisible());
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputQuantity, quantity);
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputBarsActive, std::int16_t(1));
    }

    // The three drawing-style buttons are checkable actions: exactly the
    // current style is down, and pressing the one already down keeps it.
    void drawingStyleButtonsAreCheckedThroughTheirActions() {
        ShownLiftView v;
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = *v.w;
        ActionRuns runs(w);
        // The second 1 presses the style that is already down: its action must run again, yet the
        // button must not toggle off.
        for (int style : {2, 0, 1, 1}) {
            QTest::mouseClick(w.chkViewMode[static_cast<std::size_t>(style)], Qt::LeftButton);
            QCOMPARE(runs.TheOneThatRan(), w.drawStyleActions[static_cast<std::size_t>(style)]);
            QCOMPARE(int(view().SiteDrawStyle), style);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(w.chkViewMode[static_cast<std::size_t>(i)]->isChecked(), i == style);
        }
    }

    // The 3-D, capacity and clearance buttons and their View menu items are
    // one action each: the button and the menu each run it once.
    void buttonsAndMenuItemsAreTheSameActions() {
        ShownLiftView v;
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = *v.w;
        struct Case {
            const char* what;
            QPushButton* button;
            QAction* item;
            // Both functions are empty in the capacity case, and calling an empty std::function
            // throws, so the loop tests each before using it.
            std::function<bool()> shown;
            std::function<void()> close;
        };
        const Case cases[] = {
            {"3-D view", w.cmdView3D, w.LDmnu3DView, [] { return frmVD::IsLoaded(); },
             [] {
                 if (frmVD* vd = frmVD::Current()) vd->close();
                 QApplication::processEvents();
             }},
            {"clearance", w.cmdCheckCollision, w.LDmnuCollision,
             [] { return frmCollision::Current() != nullptr; },
             [] {
                 frmCollision::CloseIfShown();
                 QApplication::processEvents();
             }},
            {"capacity", w.cmdCheckCapacity, w.LDmnuCurrentCapacityCurrent, nullptr, nullptr},
        };
        for (const Case& c : cases) {
            // New spies for each case keep runs caused by closing the previous window out of the
            // count.
            ActionRuns runs(w);
            QTest::mouseClick(c.button, Qt::LeftButton);
            QApplication::processEvents();
            // Two separate actions, one triggering the other, would total 2 and give null, so a
            // match shows that the button and the menu item share one action.
            QVERIFY2(runs.TheOneThatRan() == c.item, c.what);
            if (c.shown) QVERIFY2(c.shown(), c.what);
            // Closed between the two presses, so that the menu item has to open the window again
            // and cannot pass on the one the button opened.
            if (c.close) c.close();
            if (!frmLiftDisplay::IsLoaded()) QVERIFY(frmLiftDisplay::ShowAll());
            c.item->trigger();
            QApplication::processEvents();
            QVERIFY2(runs.TheOneThatRan() == c.item, c.what);
            if (c.shown) QVERIFY2(c.shown(), c.what);
            if (c.close) c.close();
        }
    }

    // Options > View > Elevation and Plan switch the view once each and
    // leave the toolbar's quantity alone.
    void viewMenuItemsSwitchTheViewOnce() {
        ShownLiftView v;
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = *v.w;
        // Two different values, so that overwriting either one, or moving 3 into the previous
        // quantity as the toolbar's quantity buttons do, would show at the end.
        frmLiftDisplay::Instance().ViewState().InputQuantity = 3;
        frmLiftDisplay::Instance().ViewState().PreviousInputQuantity = 1;
        ActionRuns runs(w);
        w.LDmnuViewPlan->trigger();
        QCOMPARE(runs.TheOneThatRan(), w.LDmnuViewPlan);
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        QVERIFY(w.LDmnuViewPlan->isChecked() && !w.LDmnuViewElev->isChecked());
        QVERIFY(w.SSCommand1[14]->isVisible() && !w.SSCommand1[15]->isVisible());
        w.LDmnuViewElev->trigger();
        QCOMPARE(runs.TheOneThatRan(), w.LDmnuViewElev);
        QCOMPARE(view().ViewMode, std::int16_t(kElevationView));
        QVERIFY(w.LDmnuViewElev->isChecked() && !w.LDmnuViewPlan->isChecked());
        QCOMPARE(int(frmLiftDisplay::Instance().ViewState().InputQuantity), 3);
        QCOMPARE(int(frmLiftDisplay::Instance().ViewState().PreviousInputQuantity), 1);
    }
};

// Supplies a main that creates the QApplication the windows need and runs the private slots as
// tests. The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLiftViewActions)
#include "test_lift_view_actions.moc"
