// The swing-arc window shows the lift project it was opened with: a second
// project's current crane's arcs, not the program's, and a new arc made from
// that project's selected crane goes into that project. It fills itself
// again once when its project's current crane changes (another crane chosen
// in the several-cranes bar among them), and not for a change of another
// part or of another project.
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "site/ui/frmLiftArc.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

LiftArc ArcNamed(const std::string& text) {
    LiftArc a;
    a.Radius = 80;
    a.Text = text;
    return a;
}

// Two cranes, each with arcs named after `name` and the crane: crane 1 has
// one, crane 2 two.
std::unique_ptr<LiftProject> ProjectOf(const std::string& name) {
    auto p = std::make_unique<LiftProject>();
    p->Cranes.CraneCount = 2;
    p->Cranes.CranesOnSite.assign(3, Crane{});
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= i; ++k)
            p->Cranes.CranesOnSite[static_cast<std::size_t>(i)].LiftArcs.push_back(
                ArcNamed(name + " " + std::to_string(i) + "." + std::to_string(k)));
    p->Cranes.CurrentCrane = 1;
    p->Cranes.SelectedCrane = 1;
    return p;
}

QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TestLiftArcProject : public QObject {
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
        frmLiftArc::Unload();
        if (auto* b = frmMultipleCranes::Shown()) b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fixture.reset();
        mine.reset();
        other.reset();
        env.reset();
    }

    void showsTheProjectItWasGiven() {
        scene().CranesOnSite[1].LiftArcs = {ArcNamed("program arc")};
        fixture = ProjectOf("fixture arc");
        fixture->Cranes.CurrentCrane = 2;
        fixture->Cranes.SelectedCrane = 2;
        fixture->CraneAt(2)->LoadRadius = 55;
        QVERIFY(frmLiftArc::Show(nullptr, *fixture));
        frmLiftArc& w = *frmLiftArc::Shown();
        QCOMPARE(&w.Project(), fixture.get());
        QCOMPARE(Items(w.Combo1), QStringList({"fixture arc 2.1", "fixture arc 2.2"}));

        // A new arc: from the fixture's selected crane, into its current one.
        w.cmdAction->click();
        QCOMPARE(fixture->CraneAt(2)->LiftArcs.size(), std::size_t(3));
        QCOMPARE(fixture->CraneAt(2)->LiftArcs.back().Radius, 55.0f);
        QCOMPARE(scene().CranesOnSite[1].LiftArcs.size(), std::size_t(1));

        // Shown again on the program's project: the program's arcs.
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        QCOMPARE(&w.Project(), &liftProject());
        QCOMPARE(Items(w.Combo1), QStringList({"program arc"}));
    }

    void fillsOnceForEachChangeOfItsCurrentCrane() {
        mine = ProjectOf("arc");
        other = ProjectOf("other arc");
        QVERIFY(frmLiftArc::Show(nullptr, *mine));
        frmLiftArc& w = *frmLiftArc::Shown();
        struct Case {
            LiftProject* project;
            ProjectPart part;
            int refills;
        };
        mine->Cranes.CurrentCrane = 2;
        for (const Case c :
             {Case{mine.get(), ProjectPart::CurrentCrane, 1},
              Case{mine.get(), ProjectPart::Cranes, 0}, Case{mine.get(), ProjectPart::Site, 0},
              Case{mine.get(), ProjectPart::Job, 0}, Case{mine.get(), ProjectPart::Pose, 0},
              Case{other.get(), ProjectPart::CurrentCrane, 0},
              Case{&liftProject(), ProjectPart::CurrentCrane, 0}}) {
            const QByteArray what = QByteArray("part ") +
                                    QByteArray::number(static_cast<int>(c.part)) +
                                    (c.project == mine.get() ? " of its project" : " elsewhere");
            const int before = w.RefillCount();
            c.project->Changes.Announce(c.part);
            QVERIFY2(w.RefillCount() - before == c.refills, what.constData());
        }
        QCOMPARE(Items(w.Combo1), QStringList({"arc 2.1", "arc 2.2"}));
    }

    void anotherCraneChosenInTheBarFillsItOnce() {
        QVERIFY(SetCraneCount(2).ok());
        scene().CranesOnSite[1].LiftArcs = {ArcNamed("first")};
        scene().CranesOnSite[2].LiftArcs = {ArcNamed("second"), ArcNamed("third")};
        scene().CurrentCrane = 1;
        QVERIFY(frmMultipleCranes::PrepareToShow(nullptr));
        QVERIFY(frmLiftArc::Show(nullptr, liftProject()));
        frmLiftArc& w = *frmLiftArc::Shown();
        QCOMPARE(Items(w.Combo1), QStringList({"first"}));
        int before = w.RefillCount();
        frmMultipleCranes::Shown()->ChooseCrane(1);
        QCOMPARE(w.RefillCount() - before, 1);
        QCOMPARE(Items(w.Combo1), QStringList({"second", "third"}));
        // The bar's list filled again chooses the current crane again: one fill.
        before = w.RefillCount();
        frmMultipleCranes::Shown()->FillList();
        QCOMPARE(w.RefillCount() - before, 1);
    }
};

QTEST_MAIN(TestLiftArcProject)
#include "test_lift_arc_project.moc"
