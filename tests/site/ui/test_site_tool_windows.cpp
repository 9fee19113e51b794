// The three tool windows of the lift view's site: the rotation dialog (steps,
// typed angles, the preview that leaves the main view alone, hiding the
// preview, the test spin), the several-cranes bar (add, remove, next crane,
// the mark) and the swing-arc window (new arcs, removal, the radius in
// metres, the tail swing and the tower's jib reach, colour and bad entries).
#include "cranedata/crane_choice.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "site/jobsite_rotation.h"
#include "site/site_cranes.h"
#include "site/ui/frmLiftArc.h"
#include "site/ui/frmMultipleCranes.h"
#include "site/ui/frmRotateJobsite.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace veltrano;

namespace {

// Cranes are numbered from 1, so slot 0 is left alone. The descriptions "crane 1" to "crane 3" let
// a test see which crane ended up in which slot. A failing QVERIFY here returns from this helper
// alone; the calling test is marked failed but runs on.
void ThreeCranes() {
    QVERIFY(SetCraneCount(3).ok());
    for (int i = 1; i <= 3; ++i)
        scene().CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription =
            "crane " + std::to_string(i);
}

// A snapshot of the main view, taken before the preview is used and compared afterwards. The
// defaulted comparison is exact, without a tolerance, so even a value scaled away and back with a
// rounding error counts as changed.
struct MainViewValues {
    double scale;
    std::int16_t mode;
    float x, z, lineWidth;
    bool operator==(const MainViewValues&) const = default;
};
MainViewValues MainView() {
    return {view().DrawingScale, view().ViewMode, view().ViewOriginX, view().ViewOriginZ,
            drawing().LineWidthFactor};
}

} // namespace

class SiteToolWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // Works with any of the windows closed already. The deferred deletes are sent by hand because
    // a test function does not return to an event loop in between; without that a closed dialog
    // could still be found by the next test.
    static void CloseAll() {
        if (auto* w = frmRotateJobsite::Open()) w->close();
        if (auto* b = frmMultipleCranes::Shown()) b->close();
        frmLiftArc::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() {
        // Each test gets an environment of its own, so queued answers and recorded dialogs do not
        // carry over from one test to the next.
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
    }
    void cleanup() {
        // The windows go first, while the environment they were opened in still exists.
        CloseAll();
        env.reset();
    }

    // ---- the rotation dialog -------------------------------------------------

    void rotateButtonsStepAndWrap() {
        frmRotateJobsite::Show(nullptr);
        frmRotateJobsite* w = frmRotateJobsite::Open();
        QVERIFY(w);
        QVERIFY(sceneWindowFlags().RotateDialogOpen);
        QCOMPARE(w->windowTitle(), QString::fromStdString(UIText(1161)));
        struct Case {
            std::int16_t from;
            int button;
            std::int16_t to;
        };
        // Buttons 0 and 1 step by 10 degrees up and down, 2 and 3 by 2 degrees. All four cases
        // cross zero: 355 + 10 gives 5, 5 - 10 gives 355, 358 + 2 gives 0 and not 360, and 0 - 2
        // gives 358.
        for (const Case c : {Case{355, 0, 5}, Case{5, 1, 355}, Case{358, 2, 0}, Case{0, 3, 358}}) {
            // Set behind the dialog's back, so the step has to start from the shared rotation and
            // not from a value the dialog remembers.
            view().JobsiteRotation = c.from;
            w->cmdRotate[static_cast<std::size_t>(c.button)]->click();
            QCOMPARE(view().JobsiteRotation, c.to);
            QCOMPARE(w->lblAngle->text(), QString::number(c.to) + QString::fromUtf8("\u00B0"));
        }
    }

    void typedAnglesAndBadAnswers() {
        frmRotateJobsite::Show(nullptr);
        frmRotateJobsite* w = frmRotateJobsite::Open();
        struct Case {
            std::optional<std::string> answer;
            std::int16_t expected;
        };
        view().JobsiteRotation = 40;
        // Halves go to the even number: 12.5 gives 12 and 13.5 gives 14. 359.6 rounds to 360,
        // which is stored as 0. The cases run on from each other, so their order matters: the last
        // one, Cancel, has to leave the 90 typed just before it.
        const Case cases[] = {{"359.6", 0}, {"12.5", 12},      {"13.5", 14}, {"360", 0},
                              {"361", 0},   {"-5", 0},         {"abc", 0},   {"", 0},
                              {"90", 90},   {std::nullopt, 90}};
        for (const Case& c : cases) {
            // The answer is queued before the click, because the click asks for the angle and
            // needs the answer at once.
            env->dialogs().answerText(c.answer);
            w->lblAngle_Click();
            QCOMPARE(view().JobsiteRotation, c.expected);
        }
        QCOMPARE(env->dialogs().shown.back().prompt, UIText(1584));
        QCOMPARE(w->lblAngle->text(), QString::fromUtf8("90\u00B0"));
    }

    void thePreviewLeavesTheMainViewAndResetsOnReopening() {
        // These values differ from the preview's own start of 0.05 and 3500, so a preview that
        // writes into the main view or forgets to restore it is noticed.
        view().DrawingScale = 0.3;
        view().ViewMode = kElevationView;
        view().ViewOriginX = 1234;
        view().ViewOriginZ = 567;
        drawing().LineWidthFactor = 0.7f;
        const MainViewValues before = MainView();
        frmRotateJobsite::Show(nullptr);
        frmRotateJobsite* w = frmRotateJobsite::Open();
        for (int k = 0; k < 3; ++k)
            w->cmdZoom[0]->click();
        // Each click on the first zoom button takes a tenth off the scale: 0.05 becomes 0.045,
        // 0.0405 and then 0.03645. The tolerance is for rounding in the repeated products.
        QVERIFY(qAbs(w->Preview().PreviewScale - 0.05 * 0.9 * 0.9 * 0.9) < 1e-12);
        w->cmdPanLeft->click();
        w->cmdPanDown->click();
        // One pan moves the origin by 500, from 3500 to 4000. The step is the same although the
        // preview has been zoomed three times.
        QCOMPARE(w->Preview().PreviewOriginX, 4000.0f);
        QCOMPARE(w->Preview().PreviewOriginZ, 4000.0f);
        // Draws the preview again in both ways, by the dialog's own method and by the hook other
        // code calls. Neither may leave the main view changed.
        w->ShowScreen();
        if (sceneServices().ShowRotatePreview) sceneServices().ShowRotatePreview();
        QVERIFY(MainView() == before);
        QVERIFY(!w->Picture1->pixmap().isNull());

        w->close();
        // close() alone does not remove the dialog. Once the deferred delete has run, Open() gives
        // null, the flag is down and the hook is empty, which is why the hook is tested before it
        // is called.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmRotateJobsite::Open());
        QVERIFY(!sceneWindowFlags().RotateDialogOpen);
        QVERIFY(!sceneServices().ShowRotatePreview);
        frmRotateJobsite::Show(nullptr);
        w = frmRotateJobsite::Open();
        QVERIFY(w);
        // Zoom and pan belong to one opening of the dialog: the new one starts at 3500 and 0.05
        // again instead of the 4000 and 0.03645 left by the last.
        QCOMPARE(w->Preview().PreviewOriginX, 3500.0f);
        QCOMPARE(w->Preview().PreviewOriginZ, 3500.0f);
        QCOMPARE(w->Preview().PreviewScale, 0.05);
        QVERIFY(MainView() == before);
    }

    void thePreviewHidesAndComesBackAtItsSize() {
        frmRotateJobsite::Show(nullptr);
        frmRotateJobsite* w = frmRotateJobsite::Open();
        // Visibility and size are settled once the window is really on the screen, so the size to
        // return to is read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize shown = w->size();
        // The dialog with its preview is at least 4620 / 15 = 308 pixels wide. Hiding the preview
        // makes it narrower, and showing it again must bring back exactly the same size.
        QVERIFY(w->width() >= 4620 / 15);
        w->imgUp->click();
        QVERIFY(!w->Picture1->isVisible());
        QVERIFY(w->imgDown->isVisible());
        QVERIFY(w->width() < shown.width());
        w->imgDown->click();
        QVERIFY(w->Picture1->isVisible());
        QVERIFY(!w->imgDown->isVisible());
        QCOMPARE(w->size(), shown);
    }

    void theTestSpinRunsOnlyInADevelopmentRunAndPutsTheRotationBack() {
        frmRotateJobsite::Show(nullptr);
        frmRotateJobsite* w = frmRotateJobsite::Open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        view().JobsiteRotation = 30;
        // Two pixels in from the corner the click lands on the dialog itself and not on one of its
        // controls.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!w->Spinning()); // error trapping on: the click does nothing
        app().NoErrorTrapping = true;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(w->Spinning());
        // The spin goes on through the event loop, so the check keeps processing events until the
        // angle has left 30 or two seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(view().JobsiteRotation != 30, 2000);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); // a second click stops it
        QVERIFY(!w->Spinning());
        // Spinning() is false straight after the click, but the rotation may be put back a little
        // later, so this too waits. The cast is needed because QCOMPARE wants both sides of the
        // same type.
        QTRY_COMPARE_WITH_TIMEOUT(view().JobsiteRotation, std::int16_t(30), 2000);
    }

    // ---- the several-cranes bar ----------------------------------------------

    void theBarAndTheArcWindowKeepTheirOwnSize() {
        // Both stand at a place of their own over the lift view: the user
        // cannot size them, and what is asked of them is refused.
        const struct {
            const char* name;
            // A plain function pointer, so the lambdas below cannot capture anything.
            QWidget* (*open)();
        } cases[] = {
            {"crane bar",
             [] {
                 frmMultipleCranes::PrepareToShow(nullptr);
                 return static_cast<QWidget*>(frmMultipleCranes::Shown());
             }},
            {"lift arcs",
             [] {
                 frmLiftArc::Show(nullptr, liftProject());
                 return static_cast<QWidget*>(frmLiftArc::Shown());
             }},
        };
        for (const auto& c : cases) {
            QWidget* w = c.open();
            QVERIFY2(w, c.name);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QSize own = w->size();
            // A minimum and a maximum equal to the current size are what make Qt refuse the resize
            // below. The events are processed first so that a late layout pass would show as well.
            QCOMPARE(w->minimumSize(), own);
            QCOMPARE(w->maximumSize(), own);
            w->resize(own + QSize(240, 160));
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), own);
            // Closed inside the loop, so the second window is opened and measured without the
            // first.
            CloseAll();
        }
    }

    void removeIsOffWithOneCraneAndOnAfterAdd() {
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), QString::fromStdString(UIText(1681)));
        QVERIFY(!bar->cmdRemoveCrane->isEnabled());
        bar->cmdAddCrane->click();
        // The scene starts with one crane. Adding makes the count 2, makes the new crane the
        // current one and sets the flag that a crane is being added to the site.
        QCOMPARE(scene().CraneCount, std::int16_t(2));
        QCOMPARE(scene().CurrentCrane, std::int16_t(2));
        QVERIFY(craneRoadAdding());
        QVERIFY(bar->cmdRemoveCrane->isEnabled());
    }

    void removingCranesKeepsTheOthersInOrder() {
        ThreeCranes();
        scene().CurrentCrane = 2;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        // After filling the list the current-crane values are crane 2's.
        QCOMPARE(craneChoice().CurrentCraneDescription, std::string("crane 2"));
        QCOMPARE(bar->lstCranes->count(), 3);
        // Rows count from 0 and cranes from 1, so crane 2 is on row 1.
        QCOMPARE(bar->lstCranes->currentIndex(), 1);
        bar->cmdRemoveCrane->click();
        QCOMPARE(scene().CraneCount, std::int16_t(2));
        // With crane 2 of 3 gone, crane 3 moves down into slot 2 and the current number stays 2,
        // so the letter is still B but stands for another crane.
        QCOMPARE(scene().CurrentCrane, std::int16_t(2));
        QCOMPARE(bar->lblCrane->text(), QString("B"));
        QCOMPARE(scene().CranesOnSite[2].CurrentCraneDescription, std::string("crane 3"));
        QVERIFY(bar->lstCranes->itemText(1).contains("crane 3"));
        // This time the current crane is the last one, so there is nothing to move down: the
        // current number falls to 1, and with one crane left the button goes off.
        bar->cmdRemoveCrane->click(); // crane 2 of 2
        QCOMPARE(scene().CraneCount, std::int16_t(1));
        QCOMPARE(scene().CurrentCrane, std::int16_t(1));
        QVERIFY(!bar->cmdRemoveCrane->isEnabled());
    }

    void removingTheLastOfThreeMakesTheOneBeforeCurrent() {
        ThreeCranes();
        scene().CurrentCrane = 3;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes::Shown()->cmdRemoveCrane->click();
        // The current number 3 would now point past the two cranes left, so it steps back by one.
        QCOMPARE(scene().CurrentCrane, std::int16_t(2));
        QCOMPARE(frmMultipleCranes::Shown()->lblCrane->text(), QString("B"));
    }

    void keyAStepsToTheNextCraneAndWraps() {
        ThreeCranes();
        scene().CurrentCrane = 3;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        // From the last crane the key goes round to the first: 3, 1, 2. The current-crane values
        // in craneChoice() have to change with the number, not just the letter on the bar.
        QTest::keyClick(bar, Qt::Key_A);
        QCOMPARE(scene().CurrentCrane, std::int16_t(1));
        QCOMPARE(bar->lblCrane->text(), QString("A"));
        QCOMPARE(craneChoice().CurrentCraneDescription, std::string("crane 1"));
        QTest::keyClick(bar, Qt::Key_A);
        QCOMPARE(scene().CurrentCrane, std::int16_t(2));
    }

    void theArcWindowFollowsTheCurrentCrane() {
        ThreeCranes();
        // Cranes 1, 2 and 3 get 1, 2 and 0 arcs. As the counts differ, the length of the list
        // alone tells whose arcs the window shows.
        scene().CranesOnSite[1].LiftArcs.resize(1);
        scene().CranesOnSite[2].LiftArcs.resize(2);
        scene().CurrentCrane = 1;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        QCOMPARE(frmLiftArc::Shown()->Combo1->count(), 1);
        // The key goes to the crane bar, yet the arc window has to refill its list without being
        // touched itself.
        QTest::keyClick(frmMultipleCranes::Shown(), Qt::Key_A);
        QCOMPARE(scene().CurrentCrane, std::int16_t(2));
        QCOMPARE(frmLiftArc::Shown()->Combo1->count(), 2);
        QTest::keyClick(frmMultipleCranes::Shown(), Qt::Key_A);
        QCOMPARE(frmLiftArc::Shown()->Combo1->count(), 0);
        // Crane 3 has no arcs, so there is nothing to remove and the button must be off.
        QVERIFY(!frmLiftArc::Shown()->cmdRemoveArc->isEnabled());
    }

    void theMarkAndTheLettersAreOneSwitchEach() {
        ThreeCranes();
        scene().HighlightCurrentCrane = true;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        // The picture works as a toggle on the scene's flag, so two clicks return to the start.
        // The letter box instead writes its ticked state into the preferences.
        bar->Picture1->click();
        QVERIFY(!scene().HighlightCurrentCrane);
        bar->Picture1->click();
        QVERIFY(scene().HighlightCurrentCrane);
        bar->chkShowLetter->setChecked(true);
        QVERIFY(prefs().ShowCraneLetter);
        bar->chkShowLetter->setChecked(false);
        QVERIFY(!prefs().ShowCraneLetter);
    }

    void aListShortenedByALoadKeepsTheCurrentCraneInRange() {
        ThreeCranes();
        scene().CurrentCrane = 3;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        // The count drops from 3 to 1 while the bar is open and still lists three cranes. FillList
        // then has to leave the current number within the new range as well as shorten the list.
        QVERIFY(SetCraneCount(1).ok());
        frmMultipleCranes::Shown()->FillList();
        QCOMPARE(scene().CurrentCrane, std::int16_t(1));
        QCOMPARE(frmMultipleCranes::Shown()->lstCranes->count(), 1);
    }

    // ---- the swing-arc window ------------------------------------------------

    void aNewArcStartsWhereTheBoomPoints() {
        pose().SwingAngle = 30;
        pose().CarrierAngle = 0;
        pose().LoadRadius = 100;
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->cmdRemoveArc->isEnabled());
        w->cmdAction->click();
        const auto& arcs = scene().CranesOnSite[1].LiftArcs;
        QCOMPARE(arcs.size(), std::size_t(1));
        // The arc angle runs against the swing angle: 360 - 30 = 330 with the carrier at 0. A new
        // arc has no sweep yet, so start and end are the same.
        QCOMPARE(arcs[0].StartAngle, 330.0f);
        QCOMPARE(arcs[0].EndAngle, 330.0f);
        QCOMPARE(w->Combo1->currentText(), QString("100'"));
        QCOMPARE(w->lblAng1->text(), QString::fromUtf8("330\u00B0"));
        QCOMPARE(w->lblRadius->text(), QString("100'"));
        // A new arc's text is its radius, and the list shows that text, so the same 100' is found
        // in three places.
        QCOMPARE(w->lblText->text(), QString("100'"));
        // The selected arc is counted from 0, unlike the crane number 1 used to reach its list.
        QCOMPARE(w->SelectedArc(), 0);
        w->close();
        QVERIFY(!w->isVisible());
    }

    void theSelectedArcFollowsTheCraneOnlyWhileTheBoxIsTicked() {
        pose().SwingAngle = 30;
        pose().CarrierAngle = 0;
        pose().LoadRadius = 100;
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        w->cmdAction->click();
        const auto& arcs = scene().CranesOnSite[1].LiftArcs;
        QCOMPARE(arcs.size(), std::size_t(1));
        // The window fills this hook when it opens, and the tests below call it as drawing code
        // would. It is empty again after the close.
        QVERIFY(sceneServices().AutoSetLiftArcAngles);
        pose().SwingAngle = 10;
        pose().LoadRadius = 120;
        sceneServices().AutoSetLiftArcAngles(scene(), 1); // box unticked: the arc stays
        QCOMPARE(arcs[0].EndAngle, 330.0f);
        QCOMPARE(arcs[0].Radius, 100.0f);
        w->Check1->setChecked(true);
        // Another project drawn with the box ticked: its crane 1 is not the
        // window's, and the window's arc stays.
        LiftProject other = liftProject();
        // The copy has the same cranes and arcs as the open project, so comparing contents would
        // not tell them apart; the hook has to see that these are not the window's own cranes.
        sceneServices().AutoSetLiftArcAngles(other.Cranes, 1);
        QCOMPARE(arcs[0].EndAngle, 330.0f);
        QCOMPARE(arcs[0].Radius, 100.0f);
        sceneServices().AutoSetLiftArcAngles(scene(), 1);
        // With the box ticked and the window's own scene passed in, the end follows the swing of
        // 10 degrees to 360 - 10 = 350, and the radius goes to 120.
        QCOMPARE(arcs[0].EndAngle, 350.0f);
        QCOMPARE(arcs[0].Radius, 120.0f);
        QCOMPARE(w->lblRadius->text(), QString("120'"));
        w->close();
        QVERIFY(!sceneServices().AutoSetLiftArcAngles);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void removingTheSecondOfThree() {
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        // Three different radii, so the arcs left after the removal can be told apart by their
        // radius.
        for (float r : {10.0f, 20.0f, 30.0f}) {
            pose().LoadRadius = r;
            w->cmdAction->click();
        }
        w->Combo1->setCurrentIndex(1);
        // The row is chosen by code here, and the explicit refresh makes the window take over row
        // 1 before the removal acts on it.
        w->UpdateDisplay(false);
        w->cmdRemoveArc->click();
        const auto& arcs = scene().CranesOnSite[1].LiftArcs;
        QCOMPARE(arcs.size(), std::size_t(2));
        QCOMPARE(arcs[0].Radius, 10.0f);
        QCOMPARE(arcs[1].Radius, 30.0f);
        QCOMPARE(w->Combo1->count(), 2);
        QCOMPARE(w->Combo1->itemText(1), QString("30'"));
    }

    void theRadiusIsShownAndTypedInMetres() {
        // Set before the window opens, so its first texts are already in metres. The arc itself
        // keeps its radius in feet.
        prefs().MetricUnits = 1;
        prefs().DimensionDigits = 2;
        pose().LoadRadius = 100;
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        w->cmdAction->click();
        // 100 feet times 0.3048 is 30.48 metres.
        QVERIFY(w->lblRadius->text().startsWith("30.48"));
        env->dialogs().answerText("20");
        w->lblRadius_Click();
        QVERIFY(env->dialogs().shown.back().prompt.find(UIText(167)) != std::string::npos);
        const LiftArc& a = scene().CranesOnSite[1].LiftArcs[0];
        // The 20 typed is taken as metres and stored as feet: 20 / 0.3048 = 65.617, which is
        // compared with 65.62 to within 0.01.
        QVERIFY(qAbs(a.Radius - 65.62f) < 0.01f);
        QVERIFY(w->lblRadius->text().startsWith("20"));
        QVERIFY(w->Combo1->currentText().startsWith("20")); // the text showed the radius
    }

    void badEntriesChangeNothing() {
        pose().LoadRadius = 50;
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        w->cmdAction->click();
        // A copy, not a reference, so later changes to the arc do not reach it.
        const LiftArc before = scene().CranesOnSite[1].LiftArcs[0];
        using Click = void (frmLiftArc::*)();
        // The positions matter: 3 and 4 are the two text entries that the loop below treats
        // differently, and the loop counts to 8. An entry added or moved here has to be followed
        // there.
        const Click clicks[] = {&frmLiftArc::lblAng1_Click,     &frmLiftArc::lblAng2_Click,
                                &frmLiftArc::lblRadius_Click,   &frmLiftArc::lblText_Click,
                                &frmLiftArc::lblText2_Click,    &frmLiftArc::lblTextPos1_Click,
                                &frmLiftArc::lblTextPos2_Click, &frmLiftArc::lblLineWidth_Click};
        for (int which = 0; which < 8; ++which) {
            // The three answers are a word that is not a number, an empty text, and no value,
            // which stands for Cancel. With the word left out for the two texts, 22 combinations
            // run, and each must leave the arc equal to the copy.
            for (const std::optional<std::string>& answer :
                 {std::optional<std::string>("abc"), std::optional<std::string>(""),
                  std::optional<std::string>()}) {
                // A text is any text; only an empty one or Cancel keeps it.
                if ((which == 3 || which == 4) && answer && !answer->empty()) continue;
                env->dialogs().answerText(answer);
                (w->*clicks[which])();
                QVERIFY(scene().CranesOnSite[1].LiftArcs[0] == before);
            }
        }
        // The counterpart to the loop: real texts are accepted, so the entries above were refused
        // for what they held and not because the fields never change.
        env->dialogs().answerText("second");
        w->lblText2_Click();
        QCOMPARE(scene().CranesOnSite[1].LiftArcs[0].SecondText, std::string("second"));
        env->dialogs().answerText("Lift 1");
        w->lblText_Click();
        QCOMPARE(w->Combo1->currentText(), QString("Lift 1")); // the list follows the text
    }

    void cancelInTheColourDialogKeepsTheColour() {
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        w->cmdAction->click();
        // A reference into the crane's arc list, so it shows what the window stores. It would no
        // longer be valid if another arc were added.
        LiftArc& a = scene().CranesOnSite[1].LiftArcs[0];
        a.Colour = 255;
        env->dialogs().answerText(std::nullopt);
        w->picColor_Click();
        QCOMPARE(a.Colour, 255);
        // The colour dialog takes its answer from the same queue as the text prompts, with the
        // colour written as a decimal number.
        env->dialogs().answerText(std::to_string(65280));
        w->picColor_Click();
        QCOMPARE(a.Colour, 65280);
    }

    void theRadiusButtonsFollowTheCraneAndNeedAnArc() {
        craneChoice().CraneTypeCode = 126;
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc* w = frmLiftArc::Shown();
        // No arc: both do nothing.
        QVERIFY(!w->cmdSetAsMaxRadius->isEnabled());
        QVERIFY(!w->cmdSetAsCwtRadius->isEnabled());
        // The handlers are called directly, past the disabled buttons. An unchanged number of
        // recorded dialogs proves that they return without asking or telling anything.
        const std::size_t asked = env->dialogs().shown.size();
        w->cmdSetAsMaxRadius_Click();
        w->cmdSetAsCwtRadius_Click();
        QCOMPARE(env->dialogs().shown.size(), asked);
        QVERIFY(scene().CranesOnSite[1].LiftArcs.empty());

        pose().LoadRadius = 80;
        w->cmdAction->click();
        QVERIFY(!w->cmdSetAsMaxRadius->isEnabled());
        // The first arc enables the tail swing button, but the jib reach button stays off because
        // type 126 is not a tower.
        QVERIFY(w->cmdSetAsCwtRadius->isEnabled());
        // The crane changed to a tower since the window loaded: the next
        // refresh enables the button.
        craneChoice().CraneTypeCode = 300;
        w->UpdateDisplay(false);
        QVERIFY(w->cmdSetAsMaxRadius->isEnabled());
        // And back: the click is refused with a message and the arc kept.
        craneChoice().CraneTypeCode = 126;
        // The button is still enabled from the last refresh although the crane is no longer a
        // tower, so the handler has to check the type itself. The answer is queued first because
        // the message waits for a button.
        env->dialogs().answerButton(mb::OK);
        w->cmdSetAsMaxRadius_Click();
        QCOMPARE(env->dialogs().shown.back().kind, std::string("msgbox"));
        QCOMPARE(scene().CranesOnSite[1].LiftArcs[0].Radius, 80.0f);
        // Refusing also brings the button up to date, so it is off without a separate refresh.
        QVERIFY(!w->cmdSetAsMaxRadius->isEnabled());
    }

private:
    // In a plain private section, not among the slots, so Qt Test does not run it as a test of its
    // own.
    static bool craneRoadAdding();
};

#include "library/crane_library_session.h"

// Reads the flag raised while a crane is being picked for the site; the Add button test uses it to
// see that adding has begun.
bool SiteToolWindowsTest::craneRoadAdding() {
    return craneRoad().AddingCraneToSite;
}

QTEST_MAIN(SiteToolWindowsTest)
#include "test_site_tool_windows.moc"
