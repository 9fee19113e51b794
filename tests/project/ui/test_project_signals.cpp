// The project's change notice reaches Qt as the adapter's changed() signal:
// one signal for each notice, with the part, and none once the adapter is
// gone; each adapter hears only the project it was made for, and one that
// outlives its project goes without touching it.
#include "project/lift_project.h"
#include "project/ui/project_signals.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace veltrano;

class TestProjectSignals : public QObject {
    Q_OBJECT
private slots:
    void each_notice_is_one_signal_with_its_part() {
        LiftProject project;
        ProjectSignals signals_(project, nullptr);
        QSignalSpy spy(&signals_, &ProjectSignals::changed);
        const ProjectPart parts[] = {ProjectPart::Site, ProjectPart::Cranes,
                                     ProjectPart::CurrentCrane, ProjectPart::Job,
                                     ProjectPart::Pose};
        for (ProjectPart part : parts)
            project.Changes.Announce(part);
        QCOMPARE(spy.count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(spy.at(i).at(0).value<ProjectPart>(), parts[i]);
    }

    void an_adapter_hears_only_its_own_project() {
        LiftProject mine, other;
        ProjectSignals signals_(mine, nullptr);
        QSignalSpy spy(&signals_, &ProjectSignals::changed);
        other.Changes.Announce(ProjectPart::Job);
        QCOMPARE(spy.count(), 0);
        mine.Changes.Announce(ProjectPart::Job);
        QCOMPARE(spy.count(), 1);
    }

    void a_destroyed_adapter_stops_listening() {
        LiftProject project;
        {
            QObject owner;
            new ProjectSignals(project, &owner);
            QCOMPARE(project.Changes.ListenerCount(), std::size_t{1});
        }
        QCOMPARE(project.Changes.ListenerCount(), std::size_t{0});
        project.Changes.Announce(ProjectPart::Site); // reaches no destroyed object
    }

    void an_adapter_may_outlive_its_project() {
        // A window's adapter destroyed after the document it listened to
        // (the sanitizers read any touch of the freed project).
        auto project = std::make_unique<LiftProject>();
        auto adapter = std::make_unique<ProjectSignals>(*project, nullptr);
        project.reset();
        adapter.reset();
    }
};

QTEST_MAIN(TestProjectSignals)
#include "test_project_signals.moc"
