// The outrigger-load window shows the lift project it was opened with: a
// second project's current crane's loads, worked out into that project's
// record and not the program's. It fills itself once for each change of its
// project's pose, current crane or cranes — once, too, when the several-cranes
// bar announces another crane and the redraw after it the new pose — and not
// for the site, the job or another project.
#include "charts/outrigger_loads.h"
#include "charts/ui/frmOutrigger.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/load_weight.h"
#include "support/pad_load_table.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <vector>

using namespace veltrano;

namespace {

OutriggerTable Table() {
    return test::PadLoadTable("TC100 pad loads", "Outriggers fully extended");
}

// A crane whose configuration has the table, lifting at that radius and swing.
void PutOnTheTable(Crane& c, float radius, float swing) {
    c.CurrentChartFile = "TC100.bin";
    c.CurrentCraneFile = "TC100.cfg";
    c.CraneTypeCode = 221;
    c.BoomLength = 100;
    c.DataColumnLetter = 'a';
    c.LoadRadius = radius;
    c.SwingAngle = swing;
}

// Two cranes on the table: crane 1 at radius 20 and swing 45, crane 2 at
// radius 25 and swing 90; crane 1 current.
std::unique_ptr<LiftProject> ProjectOf(float grossLoadWeight) {
    auto p = std::make_unique<LiftProject>();
    p->Cranes.CraneCount = 2;
    p->Cranes.CranesOnSite.assign(3, Crane{});
    PutOnTheTable(*p->CraneAt(1), 20, 45);
    PutOnTheTable(*p->CraneAt(2), 25, 90);
    p->Cranes.CurrentCrane = 1;
    p->Cranes.SelectedCrane = 1;
    p->SelectedCrane().LoadWeight = grossLoadWeight;
    // Each crane lifts the load on its own hook (no rigging: net is gross).
    for (const int i : {1, 2})
        p->CraneAt(i)->LoadWeight = grossLoadWeight;
    return p;
}

// The lift the window shows: radius, gross load and swing.
QStringList Lift(const frmOutrigger& w) {
    return {w.lblValues[0]->text(), w.lblValues[1]->text(), w.lblValues[2]->text()};
}

} // namespace

class TestOutriggerWindowProject : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QWidget* lift = nullptr;
    // The second projects outlive the windows shown on them: cleanup() closes
    // the windows first.
    std::unique_ptr<LiftProject> fixture, mine, other;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const auto data = env->root() / "data";
        std::filesystem::create_directories(data / "PXJ_Outriggers");
        craneData().DataDir = data.string();
        QVERIFY(WriteFileAtomic(data / "PXJ_Outriggers" / "TC100_100_0_0_0.orl",
                                WriteOutriggerTable(Table()))
                    .ok());
        lift = new QWidget;
        lift->setObjectName("frmLiftDisplay");
        lift->setGeometry(40, 40, 900, 600);
        lift->show();
    }
    void cleanup() {
        frmOutrigger::CloseIfShown();
        if (auto* b = frmMultipleCranes::Shown()) b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete lift;
        lift = nullptr;
        fixture.reset();
        mine.reset();
        other.reset();
        env.reset();
    }

    void showsTheProjectItWasGiven() {
        PutOnTheTable(SelectedCraneRecord(), 20, 45);
        test::SetSelectedCraneLoadWeight(5000);
        capacityState().CapacityChartRow = 3;
        fixture = ProjectOf(8000);
        fixture->Cranes.CurrentCrane = 2;
        fixture->Cranes.SelectedCrane = 2;
        frmOutrigger& w = frmOutrigger::Open(lift, *fixture, {});
        QCOMPARE(&w.Project(), fixture.get());
        QCOMPARE(Lift(w), QStringList({"25.00", "8,000", "90"}));
        // Radius 30, swing 90 with an empty hook: the 15th row; front left
        // 16 .. 32 at eight tenths of the reference load.
        QCOMPARE(w.lblOutrigger[0]->text(), QString("28.8"));
        // Worked out into the fixture's current crane, not the program's.
        QCOMPARE(fixture->CraneAt(2)->PadLoads.Texts[0], std::string("28.8"));
        QCOMPARE(int(fixture->CraneAt(2)->CapacityChartRow), 14);
        QVERIFY(SelectedCraneRecord().PadLoads.Texts[0].empty());
        QCOMPARE(int(capacityState().CapacityChartRow), 3);

        // The program's scene update works out the program's crane: the
        // window, on another project, stays as it is.
        const int before = w.FillCount();
        frmOutrigger::RunUpdate();
        QCOMPARE(w.FillCount(), before);
        QCOMPARE(SelectedCraneRecord().PadLoads.Texts[0], std::string("15.8"));
        QCOMPARE(Lift(w), QStringList({"25.00", "8,000", "90"}));

        // Opened again on the program's project: the program's lift.
        frmOutrigger::Open(lift, liftProject(), {});
        QCOMPARE(&w.Project(), &liftProject());
        QCOMPARE(Lift(w), QStringList({"20.00", "5,000", "45"}));
        QCOMPARE(w.lblOutrigger[0]->text(), QString("15.8"));
    }

    void fillsOnceForEachChangeItShows() {
        mine = ProjectOf(5000);
        other = ProjectOf(5000);
        frmOutrigger& w = frmOutrigger::Open(lift, *mine, {});
        struct Case {
            const char* what;
            LiftProject* project;
            std::vector<ProjectPart> parts; // announced one after the other
            int fills;
        };
        const Case cases[] = {
            {"its pose", mine.get(), {ProjectPart::Pose}, 1},
            {"its current crane", mine.get(), {ProjectPart::CurrentCrane}, 1},
            {"its cranes", mine.get(), {ProjectPart::Cranes}, 1},
            {"another crane, then the pose of the redraw",
             mine.get(),
             {ProjectPart::CurrentCrane, ProjectPart::Pose},
             1},
            {"its cranes, another crane, the pose of the redraw",
             mine.get(),
             {ProjectPart::Cranes, ProjectPart::CurrentCrane, ProjectPart::Pose},
             1},
            {"its cranes and another crane",
             mine.get(),
             {ProjectPart::Cranes, ProjectPart::CurrentCrane},
             1},
            {"its site", mine.get(), {ProjectPart::Site}, 0},
            {"its job", mine.get(), {ProjectPart::Job}, 0},
            {"another project's pose", other.get(), {ProjectPart::Pose}, 0},
            {"another project's current crane", other.get(), {ProjectPart::CurrentCrane}, 0},
            {"the program's pose", &liftProject(), {ProjectPart::Pose}, 0},
        };
        for (const Case& c : cases) {
            const int before = w.FillCount();
            for (ProjectPart part : c.parts)
                c.project->Changes.Announce(part);
            QApplication::processEvents();
            QVERIFY2(w.FillCount() - before == c.fills, c.what);
        }
        // Another current crane, another pose: the window shows the new lift.
        mine->Cranes.CurrentCrane = 2;
        mine->Changes.Announce(ProjectPart::CurrentCrane);
        QApplication::processEvents();
        QCOMPARE(Lift(w), QStringList({"25.00", "5,000", "90"}));
        mine->CraneAt(2)->SwingAngle = 315; // 45 on the other side
        mine->Changes.Announce(ProjectPart::Pose);
        QCOMPARE(Lift(w), QStringList({"25.00", "5,000", "(45)"}));
    }

    // The crane made current before the selection follows it is shown with
    // the load on its own hook, never with the selected crane's.
    void theCurrentCraneShowsItsOwnLoad() {
        mine = ProjectOf(5000);
        mine->CraneAt(2)->LoadWeight = 12000;
        frmOutrigger& w = frmOutrigger::Open(lift, *mine, {});
        QCOMPARE(Lift(w), QStringList({"20.00", "5,000", "45"}));
        mine->Cranes.CurrentCrane = 2;
        mine->Changes.Announce(ProjectPart::CurrentCrane);
        QApplication::processEvents();
        QCOMPARE(Lift(w), QStringList({"25.00", "12,000", "90"}));
        // The pad loads were worked out for 12,000 lb on crane 2's hook.
        const OutriggerLoadsView v = OutriggerLoadsOf(
            *mine->CraneAt(2), 12000, PadLoadSettingsOf(prefs(), craneData(), app()));
        QVERIFY(v.TableFound);
        QVERIFY(v.PadTexts[0] != OutriggerLoadsOf(*mine->CraneAt(2), 5000,
                                                  PadLoadSettingsOf(prefs(), craneData(), app()))
                                     .PadTexts[0]);
        QCOMPARE(w.lblOutrigger[0]->text(), QString::fromStdString(v.PadTexts[0]));
    }

    void anotherCraneChosenInTheBarFillsItOnce() {
        QVERIFY(SetCraneCount(2).ok());
        PutOnTheTable(scene().CranesOnSite[1], 20, 45);
        PutOnTheTable(scene().CranesOnSite[2], 25, 90);
        // The load weight travels with each crane; a selection works the
        // gross weight out from it.
        for (int i : {1, 2})
            scene().CranesOnSite[static_cast<std::size_t>(i)].LoadWeight = 5000;
        test::SetSelectedCraneLoadWeight(5000);
        scene().CurrentCrane = 1;
        SelectCrane(1);
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmOutrigger& w = frmOutrigger::Open(lift, liftProject(), {});
        QApplication::processEvents();
        QCOMPARE(Lift(w), QStringList({"20.00", "5,000", "45"}));
        int before = w.FillCount();
        frmMultipleCranes::Shown()->ChooseCrane(1);
        QApplication::processEvents();
        QCOMPARE(w.FillCount() - before, 1);
        QCOMPARE(Lift(w), QStringList({"25.00", "5,000", "90"}));
        // The redraw after it: the scene update's outrigger step works the
        // new crane's loads out and announces its pose; still one fill.
        before = w.FillCount();
        frmMultipleCranes::Shown()->ChooseCrane(0);
        frmOutrigger::RunUpdate();
        QApplication::processEvents();
        QCOMPARE(w.FillCount() - before, 1);
        QCOMPARE(Lift(w), QStringList({"20.00", "5,000", "45"}));
        QCOMPARE(SelectedCraneRecord().PadLoads.Texts[0], std::string("15.8"));
    }
};

QTEST_MAIN(TestOutriggerWindowProject)
#include "test_outrigger_window_project.moc"
