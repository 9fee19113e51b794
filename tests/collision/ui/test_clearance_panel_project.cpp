// The clearance panel shows the lift project it was opened with: a second
// project's cranes, not the program's, and its switches written into that
// project's records. It lays itself out again once for each change of its
// project's cranes (a crane removed in the several-cranes bar among them),
// and not for a change of another part or of another project.
#include "collision/collision_check.h"
#include "collision/ui/frmCollision.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "site/site_cranes.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

// A project of `n` cranes named after `name`.
std::unique_ptr<LiftProject> ProjectOf(int n, const std::string& name) {
    auto p = std::make_unique<LiftProject>();
    p->Cranes.CraneCount = static_cast<std::int16_t>(n);
    p->Cranes.CranesOnSite.assign(static_cast<std::size_t>(n) + 1, Crane{});
    for (int i = 1; i <= n; ++i) {
        Crane& r = p->Cranes.CranesOnSite[static_cast<std::size_t>(i)];
        r.CraneTypeCode = 126;
        r.CurrentCraneDescription = name + " " + std::to_string(i);
    }
    p->Cranes.CurrentCrane = 1;
    p->Cranes.SelectedCrane = 1;
    return p;
}

void ProgramCranes(int n) {
    QVERIFY(SetCraneCount(n).ok());
    for (int i = 1; i <= n; ++i)
        scene().CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription =
            "program crane " + std::to_string(i);
    liftProject().Clearances.Results.Cranes.assign(static_cast<std::size_t>(n) + 1,
                                                   CraneClearanceResult{});
}

} // namespace

class TestClearancePanelProject : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // The second projects outlive the windows shown on them: cleanup() closes
    // the windows first.
    std::unique_ptr<LiftProject> fixture, mine, other;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
    }
    void cleanup() {
        frmCollision::CloseIfShown();
        if (auto* b = frmMultipleCranes::Shown()) b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fixture.reset();
        mine.reset();
        other.reset();
        env.reset();
    }

    void showsTheProjectItWasGiven() {
        ProgramCranes(1);
        fixture = ProjectOf(3, "fixture crane");
        fixture->Clearances.Results.Cranes.assign(4, CraneClearanceResult{});
        QVERIFY(frmCollision::Show(nullptr, *fixture));
        frmCollision& p = *frmCollision::Current();
        QCOMPARE(&p.Project(), fixture.get());
        QCOMPARE(p.CraneColumns(), 3);
        QCOMPARE(p.LinesItem(2)->text(), QString("Show Lines for fixture crane 2"));
        QCOMPARE(p.lblCrane[3]->toolTip(), QString("fixture crane 3"));
        // A switch of the panel lands in the fixture's record, not the program's.
        p.chkBoomJibOnly[2]->setChecked(true);
        p.ToggleBoomJibOnly(2);
        QVERIFY(fixture->CraneAt(2)->BoomJibOnly);
        QVERIFY(!scene().CranesOnSite[1].BoomJibOnly);
        QCOMPARE(scene().CraneCount, std::int16_t(1));

        // Shown again on the program's project: the program's one crane.
        QVERIFY(frmCollision::Show(nullptr, liftProject()));
        QCOMPARE(&p.Project(), &liftProject());
        QCOMPARE(p.CraneColumns(), 1);
    }

    void laysOutOnceForEachChangeOfItsCranes() {
        ProgramCranes(1);
        mine = ProjectOf(2, "crane");
        other = ProjectOf(2, "other crane");
        QVERIFY(frmCollision::Show(nullptr, *mine));
        frmCollision& p = *frmCollision::Current();
        struct Case {
            LiftProject* project;
            ProjectPart part;
            int layouts;
        };
        for (const Case c :
             {Case{mine.get(), ProjectPart::Cranes, 1}, Case{mine.get(), ProjectPart::Site, 0},
              Case{mine.get(), ProjectPart::CurrentCrane, 0}, Case{mine.get(), ProjectPart::Job, 0},
              Case{mine.get(), ProjectPart::Pose, 0}, Case{other.get(), ProjectPart::Cranes, 0},
              Case{&liftProject(), ProjectPart::Cranes, 0}}) {
            const QByteArray what = QByteArray("part ") +
                                    QByteArray::number(static_cast<int>(c.part)) +
                                    (c.project == mine.get() ? " of its project" : " elsewhere");
            const int before = p.LayoutCount();
            c.project->Changes.Announce(c.part);
            QVERIFY2(p.LayoutCount() - before == c.layouts, what.constData());
        }
        // A crane added to its project: the next notice gives it a column.
        mine->Cranes.CraneCount = 3;
        mine->Cranes.CranesOnSite.push_back(Crane{});
        mine->Changes.Announce(ProjectPart::Cranes);
        QCOMPARE(p.CraneColumns(), 3);
    }

    void aCraneRemovedInTheBarLaysThePanelOutOnce() {
        ProgramCranes(3);
        scene().CurrentCrane = 2;
        QVERIFY(frmCollision::Show(nullptr, liftProject()));
        frmCollision& p = *frmCollision::Current();
        QCOMPARE(p.CraneColumns(), 3);
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();

        // Another crane chosen: the cranes on the site are the same.
        int before = p.LayoutCount();
        bar->ChooseCrane(2);
        QCOMPARE(scene().CurrentCrane, std::int16_t(3));
        QCOMPARE(p.LayoutCount(), before);

        before = p.LayoutCount();
        bar->cmdRemoveCrane->click();
        QCOMPARE(scene().CraneCount, std::int16_t(2));
        QCOMPARE(p.LayoutCount() - before, 1);
        QCOMPARE(p.CraneColumns(), 2);
        QCOMPARE(p.lblCrane[2]->toolTip(), QString("program crane 2"));
    }
};

QTEST_MAIN(TestClearancePanelProject)
#include "test_clearance_panel_project.moc"
