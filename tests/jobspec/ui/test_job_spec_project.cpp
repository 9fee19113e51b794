// The job specification window edits the job of the lift project it was
// opened with: a second project's job, not the program's, in its boxes, its
// value dialogs and its files. A step of the user's that changes that job is
// announced once on the project's notice, and the sketch redraws on the
// notice; a step that changes nothing (a Cancel, an entry refused or the
// same value again) announces nothing and redraws the sketch as before.
#include "files/job_spec_file.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "jobspec/ui/job_spec_typing.h"
#include "project/lift_project.h"
#include "support/test_env.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace veltrano;

namespace {

// A project whose job is the reference lift set 55 ft away over a 25 ft deep
// lift, so that its boxes read otherwise than the program's.
std::unique_ptr<LiftProject> FixtureProject() {
    auto p = std::make_unique<LiftProject>();
    test::SetUpReferenceJob(p->Job, {20.0f}, {30.0f}, 50.0);
    p->Job.LiftDepth = 25.0f;
    p->Job.SetupDistance = 55.0f;
    return p;
}

using test::TypeAndTab;

// Counts the notices of one project by part while it lives.
class NoticeCount {
public:
    explicit NoticeCount(LiftProject& project) : project_(project) {
        id_ = project_.Changes.Listen([this](ProjectPart part) {
            if (part == ProjectPart::Job)
                ++job;
            else
                ++other;
        });
    }
    ~NoticeCount() { project_.Changes.Forget(id_); }
    int job = 0, other = 0;

private:
    LiftProject& project_;
    ProjectChanges::ListenerId id_ = 0;
};

} // namespace

class TestJobSpecProject : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void editsTheJobOfTheProjectItWasGiven() {
        test::TestEnv env;
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        const JobSpecification program = jobSpec();
        auto fixture = FixtureProject();
        frmJobSpec w(*fixture);
        QCOMPARE(&w.Project(), fixture.get());
        QCOMPARE(&w.Job(), &fixture->Job);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("25.0"));
        QCOMPARE(w.txtObstruct[jobinput::SetupDistance]->text(),
                 QString::fromStdString(ShowSetupDistanceText(fixture->Job)));
        // The opening's own settings (the load shape) land in its job too.
        QCOMPARE(fixture->Job.LoadType, loadtype::Cylinder);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TypeAndTab(w, jobinput::SetupDistance, "45");
        QCOMPARE(fixture->Job.SetupDistance, 45.0f);
        env.dialogs().answerText("7.5");
        w.JSmnuRearClearance->trigger();
        QCOMPARE(fixture->Job.RearClearance, 7.5f);
        w.JSmnuPlan->trigger();
        QCOMPARE(fixture->Job.SketchView, std::int16_t(2));
        QVERIFY(jobSpec() == program);

        // Saved and read back through the File menu: the fixture's job.
        const std::string path = (env.userDir() / "fixture").string();
        env.dialogs().answerText(path);
        w.JSmnuSaveJobSpecs->trigger();
        JobSpecification saved;
        RiggingState savedRigging;
        Crane savedCrane;
        QVERIFY(ReadJobSpecFile(path + ".spc", saved, savedCrane, savedRigging).ok());
        QCOMPARE(saved.SetupDistance, 45.0f);
        QCOMPARE(saved.LiftDepth, 25.0f);
        fixture->Job.LiftDepth = 99.0f;
        env.dialogs().answerText(path + ".spc");
        w.JSmnuLoadJobSpecs->trigger();
        QCOMPARE(fixture->Job.LiftDepth, 25.0f);
        QCOMPARE(w.txtObstruct[jobinput::LiftDepth]->text(), QString("25.0"));
        QVERIFY(jobSpec() == program);
    }

    void theOneWindowIsMadeAgainForAnotherProject() {
        test::TestEnv env;
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        auto fixture = FixtureProject();
        frmJobSpec& first = frmJobSpec::Instance(*fixture);
        QCOMPARE(&first.Project(), fixture.get());
        QCOMPARE(&frmJobSpec::Instance(), &first);
        QCOMPARE(&frmJobSpec::Instance(*fixture), &first);
        frmJobSpec& program = frmJobSpec::Instance(liftProject());
        QCOMPARE(&program.Project(), &liftProject());
        QCOMPARE(program.txtObstruct[jobinput::LiftDepth]->text(), QString("20.0"));
        frmJobSpec::Unload();
        // Asked for with no project, the window opens on the program's.
        QCOMPARE(&frmJobSpec::Instance().Project(), &liftProject());
        frmJobSpec::Unload();
    }

    void aStepThatChangesTheJobIsAnnouncedOnceAndOneThatDoesNotIsNot() {
        test::TestEnv env;
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        auto fixture = FixtureProject();
        frmJobSpec w(*fixture);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        struct Case {
            const char* what;
            std::function<void()> step;
            bool changes;
        };
        auto dialog = [&](QAction* item, std::optional<std::string> answer) {
            return [&env, item, answer] {
                env.dialogs().answerText(answer);
                item->trigger();
            };
        };
        const Case cases[] = {
            {"rear clearance OK", dialog(w.JSmnuRearClearance, "7.5"), true},
            {"the same value again", dialog(w.JSmnuRearClearance, "7.5"), false},
            {"rear clearance Cancel", dialog(w.JSmnuRearClearance, std::nullopt), false},
            {"no number", dialog(w.JSmnuRearClearance, "seven"), false},
            {"below zero", dialog(w.JSmnuCeilingClearance, "-2"), false},
            {"boom clearance OK", dialog(w.JSmnuBoomClearance, "4"), true},
            {"boom clearance Cancel", dialog(w.JSmnuBoomClearance, std::nullopt), false},
            {"custom scale OK", dialog(w.JSmnuScaleCustom, "240"), true},
            {"custom scale Cancel", dialog(w.JSmnuScaleCustom, std::nullopt), false},
            {"an entry", [&] { TypeAndTab(w, jobinput::SetupDistance, "45"); }, true},
            {"an entry refused", [&] { TypeAndTab(w, jobinput::CeilingHeight, "99999"); }, false},
            {"the view switched", [&] { w.JSmnuPlan->trigger(); }, true},
            {"the view as it is", [&] { w.JSmnuPlan->trigger(); }, false},
            {"the load a box", [&] { w.JSmnuLoadBox->trigger(); }, true},
        };
        for (const Case& c : cases) {
            NoticeCount mine(*fixture), program(liftProject());
            const JobSpecification before = fixture->Job;
            const int redraws = w.SketchRedraws();
            c.step();
            QVERIFY2((fixture->Job == before) == !c.changes, c.what);
            QVERIFY2(mine.job == (c.changes ? 1 : 0), c.what);
            QVERIFY2(mine.other == 0 && program.job == 0 && program.other == 0, c.what);
            // Redrawn once either way: on the notice, or at once.
            QVERIFY2(w.SketchRedraws() - redraws == 1, c.what);
        }
    }

    void theSketchRedrawsOnANoticeOfItsProjectsJobOnly() {
        test::TestEnv env;
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        auto fixture = FixtureProject();
        auto other = FixtureProject();
        frmJobSpec w(*fixture);
        struct Case {
            LiftProject* project;
            ProjectPart part;
            int redraws;
        };
        for (const Case c :
             {Case{fixture.get(), ProjectPart::Job, 1}, Case{fixture.get(), ProjectPart::Site, 0},
              Case{fixture.get(), ProjectPart::Cranes, 0},
              Case{fixture.get(), ProjectPart::CurrentCrane, 0},
              Case{fixture.get(), ProjectPart::Pose, 0}, Case{other.get(), ProjectPart::Job, 0},
              Case{&liftProject(), ProjectPart::Job, 0}}) {
            const QByteArray what = QByteArray("part ") +
                                    QByteArray::number(static_cast<int>(c.part)) +
                                    (c.project == fixture.get() ? " of its project" : " elsewhere");
            const int before = w.SketchRedraws();
            c.project->Changes.Announce(c.part);
            QVERIFY2(w.SketchRedraws() - before == c.redraws, what.constData());
        }
    }
};

QTEST_MAIN(TestJobSpecProject)
#include "test_job_spec_project.moc"
