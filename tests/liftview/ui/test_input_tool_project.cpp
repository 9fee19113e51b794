// The value-adjust tool adjusts the lift project it was opened with: on a
// second project it steps that project's current crane, announces each step
// on that project's notice and leaves the program's crane and the project's
// other crane as they are. Each step redraws the lift view once, as before;
// a change announced elsewhere redraws nothing. Another current crane, or a
// pose changed elsewhere, is shown once; a notice that changes nothing it
// shows is not.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace veltrano;

namespace {

// The lift view on the sample crawler, with its redraws counted: the tool's
// redraw service, and the lift view's scene updates.
struct ShownLift {
    // Declared first, so it is destroyed last; the destructor body still runs with it in place.
    test::TestEnv env;
    // Stays null when a check in the constructor fails, because QVERIFY only returns from the
    // function it stands in. Each test therefore checks w before going on.
    frmLiftDisplay* w = nullptr;
    // serviceRedraws counts calls that come through the replaced service; sceneTails counts calls
    // of MarkJustErased, however the drawing was started.
    int serviceRedraws = 0, sceneTails = 0;
    std::function<void()> redrawService, markJustErased;

    ShownLift() {
        SetLabelsToEnglish();
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        const sample::SampleCrane crane = sample::LatticeCrawler126();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        craneChoice().BoomLength = 180;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = 60;
        programValues().pose.BoomAngleStep = 0.5f;
        liftProject().LiftView.NewCraneChosen = 1;
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        w->resize(1100, 760);
        QApplication::processEvents();
        w->DrawScene();
        // The counters are hooked in only after the view has been shown and drawn once, so the
        // drawing done while opening is not counted. Each wrapper passes the call on to the saved
        // function, so the view still draws.
        redrawService = liftViewServices().RedrawLiftCanvas;
        // The wrappers hold this object's address, so it must stay where it is until the
        // destructor has put the saved functions back.
        liftViewServices().RedrawLiftCanvas = [this] {
            ++serviceRedraws;
            if (redrawService) redrawService();
        };
        markJustErased = sceneServices().MarkJustErased;
        sceneServices().MarkJustErased = [this] {
            ++sceneTails;
            if (markJustErased) markJustErased();
        };
    }
    // The tool and the cranes window go first, while the lift view still exists. The saved
    // functions are put back before the counters they would otherwise reach are gone.
    ~ShownLift() {
        frmInputIT::Unload();
        if (auto* b = frmMultipleCranes::Shown()) b->close();
        // Widgets given to deleteLater are deleted here and now; a plain processEvents call would
        // not be sure to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        liftViewServices().RedrawLiftCanvas = redrawService;
        sceneServices().MarkJustErased = markJustErased;
        frmLiftDisplay::Unload();
        ClearParseCaches();
    }

    // How many scene updates one redraw of the lift canvas makes.
    int TailsOfOneRedraw() {
        // Calls the saved function, not the wrapper, so sceneTails rises and serviceRedraws does
        // not. Without a saved service the result is 0, which the caller rejects.
        const int before = sceneTails;
        if (redrawService) redrawService();
        return sceneTails - before;
    }
};

// Two cranes of the sample crawler as the program's crane stands, moved apart
// and posed otherwise; crane 2 is current.
std::unique_ptr<LiftProject> TwoCranes() {
    auto p = std::make_unique<LiftProject>();
    p->Cranes.CraneCount = 2;
    // Three records for two cranes: cranes are numbered from 1, so crane 2 needs index 2 to exist.
    p->Cranes.CranesOnSite.assign(3, SelectedCraneRecord());
    Crane& first = *p->CraneAt(1);
    // The two cranes differ in the values the tests read, so a label or a step that took the wrong
    // crane shows up: X is -200 for crane 1 and 120 for crane 2.
    first.CranePositionX = -200;
    first.BoomAngle = 45;
    Crane& second = *p->CraneAt(2);
    second.CranePositionX = 120;
    second.CranePositionZ = 40;
    second.SwingAngle = 30;
    second.BoomAngle = 50;
    p->Cranes.CurrentCrane = 2;
    p->Cranes.SelectedCrane = 2;
    return p;
}

// The label the tool shows for a value of a crane's quantity.
QString LabelOf(const Crane& crane, int quantity, float value) {
    // The value is passed apart from the crane, so the label can also be built for a value the
    // test expects.
    return QString::fromStdString(QuantityLabel(DescribeQuantity(crane, quantity), value));
}

// Counts one project's notices of one part.
struct Notices {
    LiftProject& project;
    ProjectChanges::ListenerId id;
    int poses = 0;
    explicit Notices(LiftProject& p) : project(p) {
        // The listener holds this object's address, so the destructor must forget it before the
        // count goes away. Other parts than Pose are ignored.
        id = project.Changes.Listen([this](ProjectPart part) {
            if (part == ProjectPart::Pose) ++poses;
        });
    }
    ~Notices() { project.Changes.Forget(id); }
};

} // namespace

class TestInputToolProject : public QObject {
    Q_OBJECT
private slots:
    // For each quantity the tool is opened on the fixture, its bar is moved once, and the new
    // value, the label, the untouched cranes, the redraws and the notices are checked against what
    // was noted before the move.
    void stepsTheCurrentCraneOfTheProjectItWasGiven() {
        ShownLift s;
        QVERIFY(s.w);
        // Measured rather than written as a number, so the check below compares a step with one
        // plain redraw, however many scene updates that makes.
        const int tailsPerRedraw = s.TailsOfOneRedraw();
        QVERIFY(tailsPerRedraw > 0);
        std::unique_ptr<LiftProject> fixture = TwoCranes();
        struct Case {
            const char* name;
            int quantity;
            int move; // bar units
            float (*read)(const Crane&);
        };
        const Case cases[] = {
            {"X", kQuantityX, 7, [](const Crane& c) { return c.CranePositionX; }},
            {"Z", kQuantityZ, -5, [](const Crane& c) { return c.CranePositionZ; }},
            {"swing", kQuantitySwing, 20, [](const Crane& c) { return c.SwingAngle; }},
            {"boom angle", kQuantityBoomAngle, 6, [](const Crane& c) { return c.BoomAngle; }},
        };
        for (const Case& c : cases) {
            // Set before the tool is shown, since the tool takes the quantity to adjust from the
            // lift view's state.
            frmLiftDisplay::Instance().ViewState().InputQuantity =
                static_cast<std::int16_t>(c.quantity);
            frmInputIT::ShowInterface(*fixture);
            frmInputIT* t = frmInputIT::Current();
            QVERIFY2(t && t->isVisible(), c.name);
            QCOMPARE(&t->Project(), fixture.get());
            Crane& current = *fixture->CraneAt(2);
            QVERIFY2(t->lblInput->text() == LabelOf(current, c.quantity, c.read(current)), c.name);

            // Copies, not references: they keep both cranes as they were before the step.
            const Crane program = SelectedCraneRecord();
            const Crane other = *fixture->CraneAt(1);
            // Noted after the tool has opened, so redraws made by opening it do not count towards
            // the step.
            const int redraws = s.serviceRedraws, tails = s.sceneTails;
            Notices notices(*fixture);
            QScrollBar* bar = c.quantity == kQuantityX ? t->HScroll1 : t->VScroll1;
            const int to = bar->value() + c.move;
            // Worked out before the bar moves, from the same decoding of bar values, so the exact
            // float comparison below is fair.
            const float want = DecodeBar(DescribeQuantity(current, c.quantity), to);
            // A scroll bar signals only a changed value and holds it within its range, so each
            // move must be nonzero and end inside the bar.
            bar->setValue(to);
            QApplication::processEvents();

            QVERIFY2(c.read(current) == want, c.name);
            QVERIFY2(t->lblInput->text() == LabelOf(current, c.quantity, want), c.name);
            QVERIFY2(SelectedCraneRecord() == program, c.name);
            QVERIFY2(*fixture->CraneAt(1) == other, c.name);
            // One redraw of the lift view for the step, and one notice of it.
            QVERIFY2(s.serviceRedraws - redraws == 1, c.name);
            QVERIFY2(s.sceneTails - tails == tailsPerRedraw, c.name);
            QVERIFY2(notices.poses == 1, c.name);
        }
    }

    // The rows run in order on one open tool and build on each other: the first makes crane 1
    // current, and later rows start from the value the row before left on show.
    void showsAChangeMadeElsewhereOnce() {
        ShownLift s;
        QVERIFY(s.w);
        std::unique_ptr<LiftProject> fixture = TwoCranes(), other = TwoCranes();
        frmLiftDisplay::Instance().ViewState().InputQuantity = kQuantityX;
        frmInputIT::ShowInterface(*fixture);
        frmInputIT* t = frmInputIT::Current();
        QVERIFY(t);
        QCOMPARE(t->lblInput->text(), QString("120.0"));
        struct Case {
            const char* what;
            std::function<void()> change;
            LiftProject* project;
            ProjectPart part;
            // How much the tool's set-up count must rise: 1 when the notice brings something new
            // to show, 0 otherwise.
            int setUps;
            const char* shows;
        };
        const Case cases[] = {
            {"another current crane", [&] { fixture->Cranes.CurrentCrane = 1; }, fixture.get(),
             ProjectPart::CurrentCrane, 1, "-200.0"},
            {"the same current crane again", [] {}, fixture.get(), ProjectPart::CurrentCrane, 0,
             "-200.0"},
            {"its pose moved elsewhere", [&] { fixture->CraneAt(1)->CranePositionX = 15; },
             fixture.get(), ProjectPart::Pose, 1, "15.0"},
            {"a pose it shows already", [] {}, fixture.get(), ProjectPart::Pose, 0, "15.0"},
            {"its cranes, unchanged", [] {}, fixture.get(), ProjectPart::Cranes, 0, "15.0"},
            {"its cranes, the current one moved",
             [&] { fixture->CraneAt(1)->CranePositionX = -40; }, fixture.get(), ProjectPart::Cranes,
             1, "-40.0"},
            {"its site", [&] { fixture->CraneAt(1)->CranePositionX = 1; }, fixture.get(),
             ProjectPart::Site, 0, "-40.0"},
            {"its job", [] {}, fixture.get(), ProjectPart::Job, 0, "-40.0"},
            {"another project's crane",
             [&] {
                 // Crane 1 is also the current one in the fixture by now, so only the project
                 // tells the two apart; 99 must not appear.
                 other->Cranes.CurrentCrane = 1;
                 other->CraneAt(1)->CranePositionX = 99;
             },
             other.get(), ProjectPart::CurrentCrane, 0, "-40.0"},
            {"the program's pose", [] { pose().CranePositionX = 77; }, &liftProject(),
             ProjectPart::Pose, 0, "-40.0"},
        };
        for (const Case& c : cases) {
            const int setUps = t->SetUpCount();
            const int redraws = s.serviceRedraws, tails = s.sceneTails;
            // The change itself is a plain write that tells nobody; the notice comes after it, so
            // the tool reads the new values when it hears.
            c.change();
            c.project->Changes.Announce(c.part);
            QApplication::processEvents();
            QVERIFY2(t->SetUpCount() - setUps == c.setUps, c.what);
            QVERIFY2(t->lblInput->text() == QString(c.shows), c.what);
            // Holds for the rows that set the tool up again too: showing a new value must not
            // redraw the lift view.
            QVERIFY2(s.serviceRedraws == redraws && s.sceneTails == tails, c.what);
        }
        // The bar stands for the value shown: a step moves on from it.
        const int at = t->HScroll1->value();
        t->HScroll1->setValue(at + 1);
        QCOMPARE(fixture->CraneAt(1)->CranePositionX,
                 DecodeBar(DescribeQuantity(*fixture->CraneAt(1), kQuantityX), at + 1));
        // The site row left the crane's X at 1 while the tool went on showing -40. One bar unit up
        // gives -39, not 2, so the step starts from the value shown.
        QCOMPARE(fixture->CraneAt(1)->CranePositionX, -39.0f);
    }

    // Here the tool works on the program's own project, and the crane is changed through the
    // cranes window instead of by a notice the test sends.
    void theCranesBarShowsTheNewCranesValuesOnce() {
        ShownLift s;
        QVERIFY(s.w);
        QVERIFY(SetCraneCount(2).ok());
        StoreCraneState(1);
        HandCurrentValuesTo(2);
        scene().CranesOnSite[2].CranePositionX = 60;
        scene().CurrentCrane = 1;
        SelectCrane(1);
        // Written to the live pose only. When crane 1 is chosen again and -25.0 is back, the
        // switch to crane 2 must have kept these values.
        pose().CranePositionX = -25;
        frmLiftDisplay::Instance().ViewState().InputQuantity = kQuantityX;
        frmInputIT::ShowInterface(liftProject());
        frmInputIT* t = frmInputIT::Current();
        QVERIFY(t);
        QCOMPARE(t->lblInput->text(), QString("-25.0"));
        QVERIFY(frmMultipleCranes::PrepareToShow(s.w));
        frmMultipleCranes* cranesBar = frmMultipleCranes::Shown();
        QVERIFY(cranesBar);
        QApplication::processEvents();
        // Crane 1 is current at the start, so going to 2 and then back to 1 makes both choices a
        // real change.
        for (int crane : {2, 1}) {
            const int setUps = t->SetUpCount();
            // The window counts its cranes from 0, the scene from 1.
            cranesBar->ChooseCrane(crane - 1);
            QApplication::processEvents();
            QCOMPARE(int(scene().CurrentCrane), crane);
            QCOMPARE(t->SetUpCount() - setUps, 1);
            QCOMPARE(t->lblInput->text(), crane == 2 ? QString("60.0") : QString("-25.0"));
        }
        // A step moves the crane now current, and only it.
        const float second = scene().CranesOnSite[2].CranePositionX;
        const int redraws = s.serviceRedraws;
        t->HScroll1->setValue(t->HScroll1->value() + 3);
        // Three bar units on from -25 is -22; the stored record of crane 2 must still hold its old
        // value.
        QCOMPARE(pose().CranePositionX, -22.0f);
        QCOMPARE(scene().CranesOnSite[2].CranePositionX, second);
        QCOMPARE(s.serviceRedraws - redraws, 1);
    }
};

QTEST_MAIN(TestInputToolProject)
#include "test_input_tool_project.moc"
