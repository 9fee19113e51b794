// The lift wizard's steps and the optimal-crane criteria and results windows
// laid out by their layouts, in each interface language, on a 1366x768 and
// a 1920x1080 screen: every caption whole at the window's own type, every
// control inside the window, no two controls over each other, the floating
// value box inside what holds its input, the controls in the order the
// steps give them, and pictures that grow with the larger screen.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "platform/text_file.h"
#include "scene/scene_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "wizard/finder/optimal_evaluation.h"
#include "wizard/finder/summary_build.h"
#include "wizard/lift_wizard.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/frmLwcResults.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtCharts/QChartView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Handling one batch of events, such as a show or a resize, can post further layout requests, so a
// single pass may leave sizes half done. Geometry read before this call can be out of date.
// Deferred deletions are not run here, which is why closing a window is followed by
// sendPostedEvents elsewhere.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The controls drawn on purpose over others: the floating value box and the
// blue rectangles around the main buttons.
bool Overlay(const QWidget* c) {
    // Handed to test::LayoutFaults as a predicate. The match is by object name alone, in whichever
    // window is checked, so a control that is renamed loses its exemption.
    return c->objectName() == "picSelect" || c->objectName() == "Shape1";
}

// The small notes the steps draw in a smaller type by design.
bool DesignNote(const QWidget* window, const QWidget* c) {
    // The note is tied to its window, not only to its own name: lblCaption_3 is let off in
    // frmLiftWizard2 and frmLiftWizard3b but held to the full type size in frmLiftWizard3, where
    // lblCaption_5 is the note.
    const QString w = window->objectName(), n = c->objectName();
    return ((w == "frmLiftWizard2" || w == "frmLiftWizard3b") && n == "lblCaption_3") ||
           (w == "frmLiftWizard3" && n == "lblCaption_5") ||
           (w == "frmLiftWizard4b" && n == "lblCaption_4") ||
           (w == "frmLiftWizard10" && n == "lblCaption_2");
}

// geometry() is relative to the direct parent, so controls held by different frames can be
// compared only after mapping both to the window. The window must be an ancestor of the control,
// as mapTo requires.
QRect In(const QWidget* c, const QWidget* window) {
    return QRect(c->mapTo(window, QPoint(0, 0)), c->size());
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so every
// row starts with a new environment and an empty set of windows. The helpers that use QVERIFY
// return only from themselves when they fail, and a caller that must stop has to ask for the
// failure itself.
class TestWizardLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // Set by init() to a folder under the environment's root and published as craneData().DataDir.
    // Crane() writes into it and the finder test reads its summaries from it.
    fs::path data;

    // Every fault the layout check finds, every caption drawn smaller than
    // the window's type, and a floating box that leaves what holds its input.
    QStringList Faults(QWidget* w, QSize screen) {
        Settle();
        // Faults are gathered in a list instead of asserted one by one, so a failing row names
        // everything wrong with the window at once. An empty list is a pass.
        QStringList faults = test::LayoutFaults(w, screen, Overlay);
        const double type = w->font().pointSizeF();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // isVisibleTo(w) asks whether the control would show if w were shown, so controls a
            // step has hidden for the current job are left out whatever the state of the window
            // itself.
            if (!c->isVisibleTo(w) || DesignNote(w, c)) continue;
            // A label counts only when it has text, which leaves out labels that hold just a
            // picture. Every button counts, with or without text.
            const bool captioned = (qobject_cast<QLabel*>(c) && c->property("text").isValid() &&
                                    !static_cast<QLabel*>(c)->text().isEmpty()) ||
                                   qobject_cast<QAbstractButton*>(c);
            // The 0.01 allows for rounding in fractional point sizes: in a 9 pt window 8.995 pt
            // passes and 8.5 pt is reported. A font set in pixels has a point size of -1 and is
            // reported too.
            if (captioned && c->font().pointSizeF() < type - 0.01)
                faults << QString("%1/%2: %3 pt, the window's type is %4 pt")
                              .arg(w->objectName(), c->objectName())
                              .arg(c->font().pointSizeF())
                              .arg(type);
        }
        // The size hint follows the button's text, icon and font, so a button smaller than its
        // hint in either direction would cut its content in the language being tested.
        for (QToolButton* b : w->findChildren<QToolButton*>())
            if (b->isVisibleTo(w) &&
                (b->width() < b->sizeHint().width() || b->height() < b->sizeHint().height()))
                faults << QString("%1/%2: %3x%4, needs %5x%6")
                              .arg(w->objectName(), b->objectName())
                              .arg(b->width())
                              .arg(b->height())
                              .arg(b->sizeHint().width())
                              .arg(b->sizeHint().height());
        if (auto* f = w->findChild<frmInterface*>()) {
            // The first null from Input() ends the loop, so inputs have to be numbered from 0
            // without gaps; those after a gap would go unchecked.
            for (int k = 0; f->Input(k); ++k) {
                QLineEdit* input = f->Input(k);
                if (!input->isVisibleTo(w)) continue;
                // The box is placed for this input by BeginEdit, and its geometry is final only
                // after the events that follow have run.
                f->BeginEdit(k);
                Settle();
                const QWidget* holder = f->picSelect->parentWidget();
                // holder->rect() and the box's geometry are both in the holder's coordinates. The
                // input's geometry is in those of its own parent, so the second test needs the
                // input and the box to share a parent. In a holder 200 wide, a box at x 150 and 60
                // wide ends at 209, past the last column 199, and is reported.
                if (!holder->rect().contains(f->picSelect->geometry()) ||
                    !f->picSelect->geometry().contains(input->geometry()))
                    faults << QString("%1/%2: the value box %3,%4 %5x%6 leaves %7 or the input")
                                  .arg(w->objectName(), input->objectName())
                                  .arg(f->picSelect->x())
                                  .arg(f->picSelect->y())
                                  .arg(f->picSelect->width())
                                  .arg(f->picSelect->height())
                                  .arg(holder->objectName());
                // Ends the edit begun above, so the next input starts from the same state and none
                // is left open when the caller goes on to the other checks.
                f->CancelPending();
            }
        }
        return faults;
    }

    // The arrangement every step keeps: Back left of Next on one row below
    // every input, and the inputs in their tab order.
    static void CheckStepOrder(LiftWizardStep* s) {
        // cmdNav[0] is Next and cmdNav[1] is Back. QRect::right() is the last column inside the
        // rectangle, so a strict less-than lets neighbours touch but not overlap: x 10 with width
        // 20 ends at 29, and a neighbour at 30 passes.
        const QRect next = In(s->cmdNav[0], s), back = In(s->cmdNav[1], s);
        QVERIFY2(back.right() < next.left(), qPrintable(s->objectName()));
        // Centres are compared so that buttons of unequal height can still count as one row:
        // centres at 300 and 306 pass, 300 and 307 fail.
        QVERIFY2(std::abs(back.center().y() - next.center().y()) <= 6, qPrintable(s->objectName()));
        for (QLineEdit* e : s->txtDimension)
            if (e->isVisibleTo(s))
                QVERIFY2(In(e, s).bottom() < next.top(),
                         qPrintable(s->objectName() + "/" + e->objectName()));
        // Only the step from the first input to the second is walked. The focus chain also holds
        // labels and frames that Tab passes over, so these are skipped until a control that takes
        // Tab focus, or the second input itself, is reached. Any other Tab stop between the two
        // fails the comparison.
        if (s->txtDimension.size() >= 2) {
            QWidget* after = s->txtDimension[0]->nextInFocusChain();
            while (after && after != s->txtDimension[1] && !(after->focusPolicy() & Qt::TabFocus))
                after = after->nextInFocusChain();
            QCOMPARE(after, static_cast<QWidget*>(s->txtDimension[1]));
        }
    }

    // A step picture shown: larger than its design on the wide screen.
    static void CheckPictureGrows(QWidget* w, bool wide) {
        // Only the first visible picture is measured, and a window without one passes.
        for (auto* p : w->findChildren<QLabel*>()) {
            auto* picture = dynamic_cast<StepPictureLabel*>(p);
            if (!picture || !picture->isVisibleTo(w)) continue;
            QVERIFY2(picture->width() >= picture->sizeHint().width(), qPrintable(p->objectName()));
            // The multiplication runs before the integer division: a hint of 300 gives 360, so the
            // picture must be at least 361 wide. Written as 6 / 5 first, the factor would be cut
            // to 1.
            if (wide)
                QVERIFY2(picture->width() > picture->sizeHint().width() * 6 / 5,
                         qPrintable(w->objectName() + "/" + p->objectName()));
            return;
        }
    }

    // Writes one crane as three files and adds its entry to listed: for base ALPHA these are
    // ALPHA_1.bin, the index ALPHA.lst naming it, and ALPHA.cfg. Only radius and capacity differ
    // between chart rows. The entry comes last, so a crane whose files could not be written is not
    // listed. The caller writes the finished list to config.cfg.
    void Crane(const std::string& base, const std::string& title, std::int16_t type,
               std::vector<std::pair<float, float>> rows, std::vector<ConfigListItem>& listed) {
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
        listed.push_back({"Cranes", title, base + ".cfg"});
    }

    // A failed check returns from a test before its own close() calls, so windows can still be
    // open here. The job window is unloaded as well, and the posted deletions are run at once
    // because processEvents would leave them waiting.
    static void CloseAll() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(top) && top->isVisible()) top->close();
        frmJobSpec::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseLanguageFiles(*env);
        QCoreApplication::setApplicationName("veltrano4");
        // The folder lies under the environment's root, so env has to exist first, and it must be
        // created before Crane() writes to it.
        data = env->root() / "data";
        fs::create_directories(data);
        craneData().DataDir = data.string();
    }
    void cleanup() {
        // Windows go first, while the environment and the data folder they were opened with still
        // exist. The language is then put back so that one row's choice does not carry over to the
        // next.
        CloseAll();
        test::UseLanguage(lang::English);
        env.reset();
    }

    void stepsFitEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void stepsFitEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "ShowLiftWizard", std::int32_t(1),
                                  4);
        test::UseLanguage(lng);
        const bool wide = size == test::kWideScreen;
        // One building (Quick Search shown on step 2), then three (steps 3b
        // and 4b, Quick Search on the last building).
        struct Road {
            // heights and depths run in parallel, one entry per building. Each step is paired with
            // the building number passed to OpenLiftWizardStep.
            std::vector<float> heights, depths;
            std::vector<std::pair<WizardWindow, int>> steps;
        } roads[] = {
            {{30.0f},
             {50.0f},
             {{WizardWindow::Step1, 2},
              {WizardWindow::Step2, 2},
              {WizardWindow::Step3, 2},
              {WizardWindow::Step4, 2},
              {WizardWindow::Step5, 2},
              {WizardWindow::Step6, 2},
              {WizardWindow::Step7, 2},
              {WizardWindow::Step8, 2},
              {WizardWindow::Step9, 2},
              {WizardWindow::Step10, 2}}},
            {{20.0f, 30.0f, 40.0f},
             {30.0f, 20.0f, 10.0f},
             {{WizardWindow::Step2, 2},
              {WizardWindow::Step3, 2},
              {WizardWindow::Step3b, 2},
              {WizardWindow::Step3b, 3},
              {WizardWindow::Step4b, 2}}},
        };
        for (const Road& road : roads) {
            // The job is set before the job window is fetched, and the window is unloaded at the
            // end of each pass, so the second road does not meet a window filled from the first
            // road's job.
            test::SetUpReferenceJob(road.heights, road.depths, 50.0);
            frmJobSpec& js = frmJobSpec::Instance();
            js.setScreen(screen);
            js.move(screen->geometry().topLeft() + QPoint(40, 40));
            js.show();
            Settle();
            for (auto [step, building] : road.steps) {
                const QString at = QString("%1 (%2 buildings, building %3): ")
                                       .arg(WizardWindowName(step))
                                       .arg(road.heights.size())
                                       .arg(building);
                QDialog* w = OpenLiftWizardStep(step, &js, building);
                QVERIFY2(w, qPrintable(at));
                // setScreen alone does not move a window within a shared virtual desktop, so the
                // move to the screen's corner is needed too.
                w->setScreen(screen);
                w->move(screen->geometry().topLeft());
                Settle();
                const QStringList faults = Faults(w, size);
                QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join("\n")));
                CheckPictureGrows(w, wide);
                if (auto* s = qobject_cast<LiftWizardStep*>(w)) CheckStepOrder(s);
                // A failed QVERIFY2 in the two helpers returns only from the helper. Without this
                // test the loop would go on to further steps after a failure.
                if (QTest::currentTestFailed()) return;
                // The file name holds only the window's name and the screen width, as in
                // frmLiftWizard2_german_1366.png. The three-building road opens some of the same
                // windows again and would write over those pictures.
                if (lng == lang::German && road.heights.size() == 1)
                    QVERIFY(test::SaveScreen(
                        *w, "layout",
                        QString("%1_german_%2.png").arg(w->objectName()).arg(size.width())));
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            frmJobSpec::Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Step 1's environments side by side, the link under them, the tick and
    // Close on the bottom row; step 10's dimensions in a column in their
    // order, the crane question right of them, Finish inside its rectangle.
    void stepsKeepTheirArrangement() {
        QScreen* screen = test::UseScreen(test::kLaptopScreen);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lang::German);
        test::SetUpReferenceJob({30.0f}, {50.0f}, 50.0);
        frmJobSpec& js = frmJobSpec::Instance();
        js.show();
        // The cast is unchecked, so it relies on Step1 opening a frmLiftWizard1; the same goes for
        // Step10 below.
        auto* one = static_cast<frmLiftWizard1*>(OpenLiftWizardStep(WizardWindow::Step1, &js));
        Settle();
        // Three comparisons of neighbours cover four buttons. Positions here are read without
        // mapping, so they mean something only while the compared controls share a parent.
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(one->cmdBuilding[b]->y(), one->cmdBuilding[b + 1]->y());
            QVERIFY(one->cmdBuilding[b]->geometry().right() <
                    one->cmdBuilding[b + 1]->geometry().left());
        }
        QVERIFY(one->Label1->y() > one->cmdBuilding[0]->geometry().bottom());
        QVERIFY(one->chkDoNotShowWizard->y() > one->Label1->geometry().bottom());
        QVERIFY(one->cmdNav0->x() > one->chkDoNotShowWizard->geometry().right());
        one->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto* ten = static_cast<frmLiftWizard10*>(OpenLiftWizardStep(WizardWindow::Step10, &js));
        Settle();
        // Ten comparisons of neighbours put all eleven ticks, 0 to 10, in order. They must share
        // the same left edge exactly.
        for (int n = 0; n < 10; ++n) {
            QCOMPARE(In(ten->chkDim[n], ten).x(), In(ten->chkDim[n + 1], ten).x());
            QVERIFY(In(ten->chkDim[n], ten).bottom() < In(ten->chkDim[n + 1], ten).top());
        }
        QVERIFY(In(ten->optOptimalCranes[0], ten).left() > In(ten->chkDim[0], ten).right());
        QVERIFY(In(ten->optOptimalCranes[0], ten).bottom() <
                In(ten->optOptimalCranes[1], ten).top());
        QVERIFY(ten->Shape1->isVisibleTo(ten));
        QVERIFY(ten->Shape1->geometry().contains(ten->cmdNav[0]->geometry()));
        // contains() is also true for two equal rectangles, so this asks that the frame differ
        // from the button and really show around it.
        QVERIFY(ten->Shape1->geometry() != ten->cmdNav[0]->geometry());
        ten->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void finderWindowsFitEachLanguageOnBothScreens_data() {
        stepsFitEachLanguageOnBothScreens_data();
    }
    void finderWindowsFitEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        std::vector<ConfigListItem> listed;
        // The capacities lie on both sides of the 30000 load used below: ALPHA and CHARLIE stay
        // above it at each radius, while FOX has only 20000.
        Crane("ALPHA", "Alpha 100", 126, {{40, 60000}, {60, 50000}}, listed);
        Crane("CHARLIE", "Charlie 300", 300, {{40, 40000}, {70, 36000}}, listed);
        Crane("FOX", "Foxtrot", 126, {{40, 20000}}, listed);
        QVERIFY(WriteFileAtomic(data / "config.cfg", WriteConfigList(listed)).ok());
        // The job is shared state and is filled in before the criteria window is made.
        auto& j = jobSpec();
        j.LiftDepth = 20;
        j.SetupDistance = 10;
        SelectedCraneRecord().LoadWeight = 30000;
        j.CraneClass = craneclass::Lattice;

        auto* options = new frmLwcOptions(nullptr);
        options->setScreen(screen);
        options->PrepareToShow();
        test::ShowOn(options, screen);
        QStringList faults = Faults(options, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // The four ways in their order down the frame, each percentage right
        // of its option.
        const auto& o = options->optOptimalSelection;
        // The array index is not the place on the screen: from top to bottom the options are 0, 3,
        // 1, 2. That is why cmdMAXP[0] is compared with option 3 and cmdAVGP with option 2.
        QVERIFY(o[0]->y() < o[3]->y() && o[3]->y() < o[1]->y() && o[1]->y() < o[2]->y());
        QVERIFY(options->cmdMAXP[0]->x() > o[3]->geometry().right());
        QVERIFY(options->cmdAVGP->x() > o[2]->geometry().right());
        QVERIFY(options->cmdMAXP[1]->y() > options->cmdAVGP->geometry().bottom());
        QVERIFY(options->cmdBack->geometry().right() < options->cmdNext->x());
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(*options, "layout",
                                     QString("frmLwcOptions_german_%1.png").arg(size.width())));
        options->close();

        // The run is put together by hand instead of being taken from the criteria window. The
        // summary names must be filled in before FindOptimalCranes is given them, and the load
        // passed is the same 30000 as in the crane record.
        FinderRun f;
        f.Criteria = {3, 120, 90, 30, 80};
        f.LwcDataFolder = data.string();
        f.LwcSummaryNames = ListCapacitySummaries(data);
        f.Results = FindOptimalCranes(f.LwcSummaryNames, data.string(), 2, 30000, f.Criteria);
        auto* results = new frmLwcResults(nullptr, f);
        results->setScreen(screen);
        results->PrepareToShow();
        test::ShowOn(results, screen);
        faults = Faults(results, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // The lists left of the graph, the crane's name over it, Specify
        // Crane over Next, Back left of Next.
        QVERIFY(results->lstOptimal->geometry().right() < results->MSChart1->x());
        QVERIFY(results->lstOptimal->geometry().bottom() < results->lstNonOptimal->y());
        // Unlike the checks around it this one allows equality, so a name whose last pixel row is
        // 100 passes over a graph that starts at 100.
        QVERIFY(results->lblCraneDescription->geometry().bottom() <= results->MSChart1->y());
        QVERIFY(results->cmdCraneSpec->geometry().bottom() < results->cmdNext->y());
        QVERIFY(results->cmdBack->geometry().right() < results->cmdNext->x());
        QVERIFY(results->Shape1->geometry().contains(results->cmdNext->geometry()));
        // The graph's minimum width serves as its design width: with a minimum of 500 it must be
        // wider than 600 on the wide screen.
        if (size == test::kWideScreen)
            QVERIFY(results->MSChart1->width() > results->MSChart1->minimumWidth() * 6 / 5);
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(*results, "layout",
                                     QString("frmLwcResults_german_%1.png").arg(size.width())));
        results->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestWizardLayout)
#include "test_wizard_layout.moc"
