// The lift view's menus on the sample data folder's type-126 crane: every
// item of every menu chosen once, with the dialogs answered by their default
// buttons (Cancel for the pickers and input boxes), leaves the lift as it
// was; the Goto items reach their screens; the options the menus change come
// back after a restart from the settings store; the screen dump writes the
// canvas as a picture (docs/screens/liftview/).
#include "app/preferences.h"
#include "app/program_defaults.h"
#include "app/program_exit.h"
#include "app/program_state.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "models/lattice126/model126.h"
#include "platform/outside_port.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "site/job_files_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

// Puts the LC150 sample crane, its boom and its pose into the program's global state, as if a user
// had chosen it. It can be called again on the same environment: Clear Project and the simulated
// restart both forget the crane, and their tests call it to go on. It also sets LatticeCraneColor,
// so a test that checks a saved crane colour must compare before calling it.
void MakeSampleCraneCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    // The folder is written once per environment; a second call in the same test finds LC150.cfg
    // and only loads it again.
    if (!std::filesystem::exists(folder / "LC150.cfg"))
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType126));
    craneChoice().BoomLength = 180;
    own.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
    programValues().CurrentCraneDescription = "LC150 crawler crane";
    prefs().LatticeCraneColor = RGB(235, 165, 20);
    prefs().OwnerName = "VELTRANO TEST";
    prefs().ProjectDir = env.userDir().string();
    view().DrawingScale = FixedGridScale(2, false);
    view().ViewOriginX = 2200;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().BoomAngle = 60;
    liftProject().LiftView.NewCraneChosen = 1;
    drawing().LineWidthFactor = 0.12f;
}

// What "the lift" is for these tests: the crane, its configuration and pose.
struct LiftSnapshot {
    // Take() fills the members by position, so its list must keep this order. A member added here
    // but not there would keep its default in each snapshot and never show a change.
    std::string craneFile;
    std::int16_t typeCode = 0;
    float boomLength = 0, boomAngle = 0, x = 0, z = 0, swing = 0;
    static LiftSnapshot Take() {
        return {craneChoice().CurrentCraneFile,
                craneChoice().CraneTypeCode,
                craneChoice().BoomLength,
                pose().BoomAngle,
                pose().CranePositionX,
                pose().CranePositionZ,
                pose().SwingAngle};
    }
    // Compares the floats exactly, with no tolerance: an item that moves the boom from 60 and
    // brings it back with a rounding error counts as a change.
    bool operator==(const LiftSnapshot&) const = default;
};

// Any modal window a handler opens outside the dialog port (the printer
// dialog on a machine with printers) is closed as a user pressing Escape would.
class ModalCloser : public QObject {
public:
    // A modal dialog runs its own event loop, so the trigger() that opened it does not return
    // until it closes. The timer still ticks inside that loop and closes the active modal window.
    // Each tick closes one, so dialogs stacked on each other go one after another, 30 ms apart.
    ModalCloser() {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        timer.start();
    }
    QTimer timer;
};

// Finishes what a menu handler left queued. The first pass runs pending events, which may call
// deleteLater(); processEvents() alone does not reliably carry out those deletions outside a
// running event loop, so they are sent explicitly. The last pass handles what the deletions
// posted. Without this, a check of IsLoaded() could come too early.
void Flush() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Sets up one test: environment, replaced outside and font ports, a recorded program end and the
// sample crane. Members are destroyed in reverse order, so env, declared first, outlives the modal
// closer.
struct Fixture {
    test::TestEnv env;
    RecordingOutsidePort* outside = nullptr;
    // Starts at -1, which tells "never ended" from an end with code 0.
    int endedWith = -1;
    ModalCloser closer;
    Fixture() {
        auto o = std::make_unique<RecordingOutsidePort>();
        // The raw pointer is taken before the move, since o is empty afterwards; the port's
        // ownership goes to setOutsidePort().
        outside = o.get();
        setOutsidePort(std::move(o));
        auto fonts = std::make_unique<ScriptedPrintFontPort>();
        fonts->printerFont = FontSpec{"DejaVu Sans", 10, false, false};
        setPrintFontPort(std::move(fonts));
        SetProcessEnder([this](int code) { endedWith = code; });
        MakeSampleCraneCurrent(env);
    }
    // The windows go first, while the ports they may use are still in place, and Flush() completes
    // their pending deletions. Only then are the current form pointer and the ports cleared.
    ~Fixture() {
        frmLiftDisplay::Unload();
        DestroyProgramWindows();
        Flush();
        forms().CurrentForm = nullptr;
        setPrintFontPort(nullptr);
        setOutsidePort(nullptr);
    }
    // Loads the lift view only when none is loaded, so it is cheap to call before each item and
    // brings the window back after an item that left it. Call it again after such an item: a
    // reference from before may point to a destroyed window. The 1000x700 size is given only on
    // loading, so a size chosen from a menu stays until the next load.
    frmLiftDisplay& Open() {
        if (!frmLiftDisplay::IsLoaded()) {
            frmLiftDisplay::ShowAll();
            frmLiftDisplay::Instance().resize(1000, 700);
            QApplication::processEvents();
        }
        return frmLiftDisplay::Instance();
    }
};

// Every item of the menu bar that runs a command, depth first, by name.
void CollectItems(QMenu* menu, QStringList& names) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // An action with a submenu runs no command itself, so its items are listed in its place.
        if (QMenu* sub = a->menu()) {
            CollectItems(sub, names);
            continue;
        }
        names << a->objectName();
    }
}

// Returns names, not action pointers, because the window and its actions may be destroyed and
// built again between two items.
QStringList AllItems(frmLiftDisplay& w) {
    QStringList names;
    for (QAction* top : w.menuBar()->actions())
        if (top->menu()) CollectItems(top->menu(), names);
    return names;
}

// Opens each menu on the way to an item so that its opening rules run.
void OpenMenusOf(frmLiftDisplay& w, const QString& item) {
    for (QAction* top : w.menuBar()->actions()) {
        QMenu* m = top->menu();
        if (!m) continue;
        QList<QMenu*> path{m};
        // Searches depth first and keeps in path the menus from the menu bar down to the current
        // one. A submenu is added before it is searched and removed if the item is not in it, so
        // on success path holds just the menus that lead to the item. It is a std::function
        // because the lambda calls itself.
        std::function<bool(QMenu*)> find = [&](QMenu* menu) -> bool {
            for (QAction* a : menu->actions()) {
                if (a->objectName() == item) return true;
                if (a->menu()) {
                    path << a->menu();
                    if (find(a->menu())) return true;
                    path.removeLast();
                }
            }
            return false;
        };
        if (!find(m)) continue;
        // Outermost menu first, as a user would open them. The signal is sent without showing a
        // popup, so only the opening handlers run.
        for (QMenu* p : path)
            emit p->aboutToShow();
        return;
    }
}

QString ScreensDir() {
    return test::ScreensFolder("liftview");
}

} // namespace

class TestLiftViewMenus : public QObject {
    Q_OBJECT
private slots:
    // Triggers the items in menu order on one shared state, reopening the lift view when an item
    // has left it, and compares the lift with the snapshot after each. The name of the item is the
    // failure message.
    void everyItemOnceLeavesTheLiftIntact() {
        Fixture f;
        frmLiftDisplay& first = f.Open();
        const QStringList items = AllItems(first);
        // Keeps the loop below from passing on an empty or half-collected list.
        QVERIFY(items.size() > 80);
        QVERIFY(items.contains("LDmnuSoundLoadRadius"));
        QVERIFY(items.contains("MMmnuWindowSizeFullScreen"));
        const LiftSnapshot before = LiftSnapshot::Take();
        int navigations = 0;
        for (const QString& name : items) {
            frmLiftDisplay& w = f.Open();
            QAction* a = w.findChild<QAction*>(name);
            QVERIFY2(a, qPrintable(name));
            // Must come before the isEnabled() check, since the opening handlers set the enabled
            // state.
            OpenMenusOf(w, name);
            if (!a->isEnabled()) continue; // greyed by its menu's opening rule
            // Emptied for each item, so that a message logged below belongs to the item named with
            // it.
            f.env.dialogs().shown.clear();
            if (name == "LDmnuClearProject") {
                // Unchanged work: the project is cleared without a question.
                jobFiles().JobSiteModified = false;
                // Items triggered earlier in the loop may have marked the work as changed, so both
                // flags are put back just before this one.
                jobFiles().ProjectModified = false;
            }
            a->trigger();
            Flush();
            for (const auto& shown : f.env.dialogs().shown)
                if (shown.prompt.find("not available") != std::string::npos)
                    qInfo("%s: %s", qPrintable(name), shown.prompt.c_str());
            // Counted before the Clear Project branch, whose continue would otherwise leave that
            // item out of the total.
            if (!frmLiftDisplay::IsLoaded()) ++navigations;
            if (name == "LDmnuClearProject") {
                // Clearing the project forgets the crane by design; the
                // sample lift is made current again for the items after it.
                QCOMPARE(int(craneChoice().CraneTypeCode), 0);
                QCOMPARE(craneChoice().CurrentCraneFile, std::string("LC150.cfg"));
                QVERIFY(!frmLiftDisplay::IsLoaded());
                // Later items are still compared with the first snapshot. The helper itself sets
                // the file, boom length and boom angle but not the position or swing, which must
                // therefore still match.
                MakeSampleCraneCurrent(f.env);
                continue;
            }
            QVERIFY2(LiftSnapshot::Take() == before, qPrintable(name));
        }
        // Main menu, crane library, crane configuration, job specification,
        // and Clear Project's road to the main menu.
        QVERIFY(navigations >= 5);
        // Exit with nothing changed ends the program without a question.
        QCOMPARE(f.endedWith, 0);
    }

    void gotoItemsReachTheirScreens() {
        Fixture f;
        struct Case {
            const char* item;
            const char* screen;
        };
        const Case cases[] = {{"LDmnuGotoMain", "frmMainMenu"},
                              {"LDmnuGotoCraneSpec", "frmCraneSpec"},
                              {"LDmnuGotoCraneConfig", "frmCraneConfig"},
                              {"LDmnuGotoJobSpec", "frmJobSpec"}};
        for (const Case& c : cases) {
            frmLiftDisplay& w = f.Open();
            w.findChild<QAction*>(c.item)->trigger();
            Flush();
            QVERIFY2(!frmLiftDisplay::IsLoaded(), c.item);
            QVERIFY2(forms().CurrentForm, c.item);
            QCOMPARE(forms().CurrentForm->objectName(), QString(c.screen));
            QVERIFY(forms().CurrentForm->isVisible());
            forms().CurrentForm->hide();
        }
        // The crane configuration road keeps the pose for the next lift view.
        QCOMPARE(liftProject().LiftView.ReturnedFromLiftView, std::int16_t(1));
    }

    void gotoJobSpecCancelKeepsTheSiteAndTheLiftView() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        SiteObject ground;
        ground.Role = kGroundObject;
        AddSiteObject(ground);
        jobFiles().JobSiteModified = true;
        // The answer is queued before the trigger, because the dialog is asked and answered inside
        // it.
        f.env.dialogs().answerButton(mb::Cancel);
        w.LDmnuGotoJobSpec->trigger();
        Flush();
        QVERIFY(frmLiftDisplay::IsLoaded());
        // NextSiteObject is the next free number, counted from 1: one object gives 2, an empty
        // site gives 1.
        QCOMPARE(siteObjects().NextSiteObject, 2);
        QCOMPARE(f.env.dialogs().shown.at(0).prompt, UIText(367));
    }

    void keyAStepsThroughTheCranesOnTheSite() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(int(scene().CurrentCrane), 1); // one crane: nothing happens
        QVERIFY(SetCraneCount(2).ok());
        // Both places are given a stored state before the key steps between them. With two cranes
        // the step wraps: 1, 2, then 1 again.
        StoreCraneState(1);
        StoreCraneState(2);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(int(scene().CurrentCrane), 2);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(int(scene().CurrentCrane), 1);
        // A shown capacity strip is opened again for the new current crane.
        frmCapacity::Open(&w, w.ViewState(), [&w] { w.RedrawLiftView(); });
        QVERIFY(frmCapacity::Current());
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(int(scene().CurrentCrane), 2);
        QVERIFY(frmCapacity::Current());
        QVERIFY(frmCapacity::Current()->isVisible());
        // The redraw callback given to the strip holds a reference to w, so the strip is closed
        // before the fixture unloads the lift view.
        frmCapacity::CloseIfShown();
    }

    void windowSizeItemsResizeAndGreyTheCurrentSize() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        // Fixes the twips ratio that the expected sizes use: 800 pixels give 12000 twips, 600 give
        // 9000.
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        w.MMmnuWindowSize800_600->trigger();
        QCOMPARE(app().MainWindowWidth, 800 * 15);
        QCOMPARE(app().MainWindowHeight, 600 * 15);
        QCOMPARE(w.size(), QSize(800, 600));
        // Greying is worked out when the menu opens, so the signal is sent again after each change
        // of size.
        emit w.LDmnuOptions->aboutToShow();
        QVERIFY(!w.MMmnuWindowSize800_600->isEnabled());
        QVERIFY(w.MMmnuWindowSize640_480->isEnabled());
        QVERIFY(w.MMmnuWindowSize1024_768->isEnabled());
        w.MMmnuWindowSize1024_768->trigger();
        QCOMPARE(w.size(), QSize(1024, 768));
        emit w.LDmnuOptions->aboutToShow();
        QVERIFY(w.MMmnuWindowSize800_600->isEnabled());
        QVERIFY(!w.MMmnuWindowSize1024_768->isEnabled());
    }

    void optionChangesSurviveARestart() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        ScriptedDialogPort& d = f.env.dialogs();
        // The item is a toggle, so sounds must start off for one trigger to turn them on.
        QVERIFY(!warningSounds().WarningSoundsOn);
        w.LDmnuSoundsEnabled->trigger();
        d.answerText("/sounds/bump.wav");
        w.LDmnuSoundCollision->trigger();
        QVERIFY(!prefs().HideLatticeLines);
        w.LDmnuShowLatticeLines->trigger();
        QVERIFY(prefs().HideLatticeLines);
        d.answerText(std::to_string(RGB(10, 200, 30)));
        w.LDmnuChangeCraneColor->trigger();
        d.answerText(std::to_string(RGB(90, 60, 30)));
        w.LDmnuChangeGroundColor->trigger();
        w.LDmnuDisableFitToPage->trigger();
        QCOMPARE(prefs().AutoFitToPage, 2);
        // Saving comes before the reset, which wipes the values in memory; from there on only the
        // settings store can supply them.
        save_defaults(); // as the program's end does

        frmLiftDisplay::Unload();
        ResetAllProgramState(); // a new run on the same settings store
        load_defaults();
        QVERIFY(prefs().HideLatticeLines);
        // Compared before MakeSampleCraneCurrent() below, which sets this colour to its own value.
        QCOMPARE(prefs().LatticeCraneColor, RGB(10, 200, 30));
        QCOMPARE(prefs().AutoFitToPage, 2);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        QCOMPARE(programValues().load.GroundColorR, 90);
        QCOMPARE(programValues().load.GroundColorG, 60);
        MakeSampleCraneCurrent(f.env);
        frmLiftDisplay& again = f.Open(); // the lift view's start reads the sounds
        QVERIFY(warningSounds().WarningSoundsOn);
        QCOMPARE(SoundFile(warningSounds(), WarningSound::Collision),
                 std::string("/sounds/bump.wav"));
        // Check marks, like greying, are brought up to date by the menu's opening signal.
        emit again.LDmnuSounds->aboutToShow();
        QVERIFY(again.LDmnuSoundsEnabled->isChecked());
        emit again.LDmnuOptions->aboutToShow();
        QVERIFY(!again.LDmnuShowLatticeLines->isChecked());
        QVERIFY(again.LDmnuDisableFitToPage->isChecked());
    }

    void screenDumpSavesTheCanvas() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        w.DrawScene();
        const QString dir = ScreensDir();
        QVERIFY(!dir.isEmpty());
        QDir().mkpath(dir);
        const QString path = dir + "/lift_view_screen_dump.png";
        // Removes the picture of an earlier run, which would otherwise let the test pass without a
        // new save.
        QFile::remove(path);
        f.env.dialogs().answerText(path.toStdString());
        w.LDmnuPrintScreen->trigger();
        QImage saved(path);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), w.Picture1->size());
        // Cancel saves nothing and says nothing.
        f.env.dialogs().shown.clear();
        // No answer is queued this time, so the picker is cancelled. The one dialog counted is the
        // picker itself; any message after it would make two.
        w.LDmnuPrintScreen->trigger();
        QCOMPARE(int(f.env.dialogs().shown.size()), 1);
    }

    void clearJobSiteOnAnUnchangedSiteClearsWithoutAQuestion() {
        Fixture f;
        frmLiftDisplay& w = f.Open();
        SiteObject o;
        AddSiteObject(o);
        w.LDmnuClearJobsite->trigger();
        QCOMPARE(siteObjects().NextSiteObject, 1);
        QCOMPARE(liftViewOptions().JobSiteFileName, std::string("clear.job"));
        QVERIFY(f.env.dialogs().shown.empty());
    }

    void clearJobSiteAsksBeforeUnsavedWorkGoes() {
        // As an old project without a crane leaves the lift view, then a change.
        const std::pair<int, int> cases[] = {{mb::Cancel, 2}, {mb::Yes, 1}};
        for (const auto& [answer, objectsAfter] : cases) {
            // A new fixture for each answer gives each case its own lift view and dialog record,
            // so shown[0] is the question of this case. Cancel keeps the object (2), Yes clears it
            // (1).
            Fixture f;
            frmLiftDisplay& w = f.Open();
            SiteObject o;
            AddSiteObject(o);
            jobFiles().ConfirmJobSiteClear = 0;
            jobFiles().JobSiteModified = true;
            f.env.dialogs().answerButton(answer);
            w.LDmnuClearJobsite->trigger();
            QCOMPARE(int(f.env.dialogs().shown.size()), 1);
            QCOMPARE(f.env.dialogs().shown[0].prompt, UIText(331));
            QCOMPARE(int(siteObjects().NextSiteObject), objectsAfter);
        }
    }
};

// Creates the QApplication the windows need and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestLiftViewMenus)
#include "test_lift_view_menus.moc"
