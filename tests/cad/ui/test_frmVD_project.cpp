// The 3-D view holds the lift project it was opened with. While it shows the
// lift scene it draws it again once, after the events waiting, for any run
// of changes its project announces to the site, the cranes, the current
// crane or the pose — a moved site object is drawn where it now stands — and
// not for the job, for another project, while hidden or while it shows an
// imported drawing. Objects made from an imported drawing go into its
// project's site and a load's parts onto that project's current crane, and
// the project hears that its site changed.
#include "cad/cad_document.h"
#include "cad/cad_state.h"
#include "cad/ui/cad_canvas.h"
#include "cad/ui/frmVD.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support/ui/print_pages.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QtTest>

#include <memory>
#include <vector>

using namespace veltrano;

namespace {

// The corners of what the view's document holds, entity by entity.
std::vector<CadPoint> CornersDrawn(frmVD& w) {
    std::vector<CadPoint> corners;
    auto add = [&corners](const CadDocEntity& e) {
        corners.insert(corners.end(), e.points.begin(), e.points.end());
        corners.insert(corners.end(), e.vertices.begin(), e.vertices.end());
    };
    for (const auto& e : w.vd->ActiveDocument().entities())
        add(e);
    for (const auto& b : w.vd->ActiveDocument().blocks())
        for (const auto& e : b.entities)
            add(e);
    return corners;
}

int EntitiesDrawn(frmVD& w) {
    int n = int(w.vd->ActiveDocument().entities().size());
    for (const auto& b : w.vd->ActiveDocument().blocks())
        n += int(b.entities.size());
    return n;
}

SiteObject Box(float x) {
    SiteObject o;
    o.TypeCode = 1;
    o.X1 = x, o.X2 = x + 20, o.Y2 = 30, o.Z1 = -10, o.Z2 = 10;
    return o;
}

// Counts the notices of one part of a project while it lives.
struct Heard {
    LiftProject& project;
    ProjectPart part;
    int count = 0;
    ProjectChanges::ListenerId id;
    Heard(LiftProject& p, ProjectPart which) : project(p), part(which) {
        id = project.Changes.Listen([this](ProjectPart changed) { count += changed == part; });
    }
    ~Heard() { project.Changes.Forget(id); }
};

} // namespace

class TestFrmVDProject : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // The second project outlives the window shown on it: cleanup() closes
    // the window first.
    std::unique_ptr<LiftProject> fixture;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth = 12000;
        app().MainWindowHeight = 9000;
    }
    void cleanup() {
        if (frmVD* v = frmVD::Current()) {
            v->vd->EndCommand();
            v->close();
            QApplication::processEvents();
        }
        delete frmVD::Current();
        fixture.reset();
        env.reset();
    }

    void drawsTheSceneAgainOnceForEachRunOfChangesItShows() {
        test::MakeSampleCraneCurrent(*env);
        if (QTest::currentTestFailed()) return;
        AddSiteObject(Box(60));
        fixture = std::make_unique<LiftProject>();
        cadState().CadMode = 3;
        frmVD::DrawLiftScene(liftProject());
        frmVD& w = *frmVD::Current();
        QCOMPARE(&w.Project(), &liftProject());
        QVERIFY(w.isVisible());
        QVERIFY(w.ShowsScene());
        QCOMPARE(w.SceneDrawCount(), 1);
        struct Case {
            const char* what;
            LiftProject* project;
            std::vector<ProjectPart> parts; // announced one after the other
            int draws;
        };
        const Case cases[] = {
            {"its site", &liftProject(), {ProjectPart::Site}, 1},
            {"its cranes", &liftProject(), {ProjectPart::Cranes}, 1},
            {"its current crane", &liftProject(), {ProjectPart::CurrentCrane}, 1},
            {"its pose", &liftProject(), {ProjectPart::Pose}, 1},
            {"another crane chosen and drawn",
             &liftProject(),
             {ProjectPart::Cranes, ProjectPart::CurrentCrane, ProjectPart::Pose},
             1},
            {"the site and the pose", &liftProject(), {ProjectPart::Site, ProjectPart::Pose}, 1},
            {"its job", &liftProject(), {ProjectPart::Job}, 0},
            {"another project", fixture.get(), {ProjectPart::Site, ProjectPart::Pose}, 0},
        };
        for (const Case& c : cases) {
            const int before = w.SceneDrawCount();
            for (ProjectPart part : c.parts)
                c.project->Changes.Announce(part);
            QApplication::processEvents();
            QVERIFY2(w.SceneDrawCount() - before == c.draws, c.what);
        }

        // A step of the scene's own drawing that announces a change (the
        // support loads worked out, the clearances measured) draws nothing
        // again: the drawing holds it already.
        {
            SceneServices& sv = sceneServices();
            const auto keptShow = sv.ShowCadView;
            int checks = 0;
            sv.ShowCadView = [&checks, keptShow] {
                if (keptShow) keptShow();
                ++checks;
                liftProject().Changes.Announce(ProjectPart::Pose);
            };
            const int before = w.SceneDrawCount();
            liftProject().Changes.Announce(ProjectPart::Site);
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            sv.ShowCadView = keptShow;
            QVERIFY(checks >= 1);
            QCOMPARE(w.SceneDrawCount() - before, 1);
        }

        // A site object added: drawn with the next notice, not before.
        const int entities = EntitiesDrawn(w);
        AddSiteObject(Box(-120));
        QCOMPARE(EntitiesDrawn(w), entities);
        liftProject().Changes.Announce(ProjectPart::Site);
        QApplication::processEvents();
        QVERIFY2(EntitiesDrawn(w) > entities, qPrintable(QString::number(EntitiesDrawn(w))));

        // Hidden: nothing is drawn.
        w.hide();
        int before = w.SceneDrawCount();
        liftProject().Changes.Announce(ProjectPart::Pose);
        QApplication::processEvents();
        QCOMPARE(w.SceneDrawCount(), before);

        // An imported drawing shown: never drawn over.
        cadState().CadMode = 2;
        frmVD::ShowForImport(nullptr, liftProject());
        QVERIFY(!w.ShowsScene());
        before = w.SceneDrawCount();
        liftProject().Changes.Announce(ProjectPart::Site);
        QApplication::processEvents();
        QCOMPARE(w.SceneDrawCount(), before);
    }

    // A view opened on a second project draws that project: its object and
    // its crane where its record stands, whatever the program's project
    // holds or does, and the program's crane is not changed by it.
    void drawsTheProjectItHolds() {
        test::MakeSampleCraneCurrent(*env);
        if (QTest::currentTestFailed()) return;
        cadState().CadMode = 3;
        PoseSelectedCrane(liftProject());
        fixture = std::make_unique<LiftProject>(liftProject());
        AddSiteObject(fixture->Site, Box(-120));
        fixture->SelectedCrane().CranePositionX = 40;

        // The same contents drawn from the program's project, for reference.
        frmVD::DrawLiftScene(liftProject());
        const std::vector<CadPoint> programDrawn = CornersDrawn(*frmVD::Current());
        delete frmVD::Current();

        const Crane programCrane = SelectedCraneRecord();
        frmVD::DrawLiftScene(*fixture);
        frmVD& w = *frmVD::Current();
        QCOMPARE(&w.Project(), fixture.get());
        const std::vector<CadPoint> fixtureDrawn = CornersDrawn(w);
        QVERIFY(fixtureDrawn.size() > programDrawn.size()); // the box only it has
        QVERIFY(SelectedCraneRecord() == programCrane);
        QCOMPARE(siteObjects().ObjectCount(), 0);

        // The program's crane moved and its project's notices: nothing drawn
        // again. The view's own project's pose announced: the same drawing.
        const int draws = w.SceneDrawCount();
        pose().CranePositionX -= 60;
        PoseSelectedCrane(liftProject());
        liftProject().Changes.Announce(ProjectPart::Pose);
        QApplication::processEvents();
        QCOMPARE(w.SceneDrawCount(), draws);
        fixture->Changes.Announce(ProjectPart::Pose);
        QApplication::processEvents();
        QCOMPARE(w.SceneDrawCount(), draws + 1);
        QVERIFY(CornersDrawn(w) == fixtureDrawn);

        // The program's project given the same box and crane place draws
        // what the view drew of its own.
        pose().CranePositionX = 40;
        AddSiteObject(Box(-120));
        delete frmVD::Current();
        frmVD::DrawLiftScene(liftProject());
        QVERIFY(CornersDrawn(*frmVD::Current()) == fixtureDrawn);
    }

    void importsIntoTheProjectItWasGiven() {
        struct Case {
            const char* what;
            std::int16_t mode;
        };
        for (const Case c : {Case{"objects", 2}, Case{"a load", 4}}) {
            fixture = std::make_unique<LiftProject>();
            fixture->Cranes.CraneCount = 2;
            fixture->Cranes.CranesOnSite.assign(3, Crane{});
            fixture->Cranes.CurrentCrane = fixture->Cranes.SelectedCrane = 2;
            SiteObject kept = Box(100);
            AddSiteObject(fixture->Site, kept);
            cadState().CadMode = c.mode;
            frmVD::ShowForImport(nullptr, *fixture);
            frmVD& w = *frmVD::Current();
            QCOMPARE(&w.Project(), fixture.get());
            // A face 10 ft by 10 ft, 5 ft up.
            CadDocEntity f;
            f.type = CadEntityType::Face;
            f.points = {CadPoint{120, 0, 60}, CadPoint{240, 0, 60}, CadPoint{240, 120, 60},
                        CadPoint{120, 120, 60}};
            w.vd->ActiveDocument().AddEntity(f);
            w.CountCadObjects(false);
            w.SetCreateButton();
            jobFiles().JobSiteModified = false;
            // The drawing's unit is taken as it is; the objects: keep the
            // site (a load import does not ask).
            env->dialogs().answerButton(mb::Yes);
            if (c.mode != 4) env->dialogs().answerButton(mb::No);
            const Heard site(*fixture, ProjectPart::Site);
            w.cmdCreateObjects_Click();
            QVERIFY2(site.count == 1, c.what);
            QVERIFY2(fixture->Site.ObjectCount() == 2, c.what);
            QVERIFY2(fixture->Site.at(1).X1 == 100.0f, c.what);
            QVERIFY2(siteObjects().ObjectCount() == 0, c.what);
            const SiteObject& made = fixture->Site.at(2);
            if (c.mode == 4) {
                QVERIFY(made.Role == kRiggedLoadPart);
                QCOMPARE(made.OwnerCrane, std::int16_t(2));
                QVERIFY(fixture->CraneAt(2)->Load.RiggedLoadOn);
                QVERIFY(!fixture->CraneAt(1)->Load.RiggedLoadOn);
                QVERIFY(!SelectedCraneRecord().Load.RiggedLoadOn);
            } else {
                QVERIFY(made.Role != kRiggedLoadPart);
                QVERIFY(!fixture->CraneAt(2)->Load.RiggedLoadOn);
            }
            // The project goes with the next case (or the cleanup), after the
            // listener above has gone.
            QTRY_VERIFY(!frmVD::IsLoaded());
        }
    }
};

QTEST_MAIN(TestFrmVDProject)
#include "test_frmVD_project.moc"
