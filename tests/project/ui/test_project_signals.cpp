// The project's change notice reaches Qt as the adapter's changed() signal:
// one signal for each notice, with the part, and none once the adapter is
// gone; each adapter hears only the project it was made for.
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
};

QTEST_MAIN(TestProjectSignals)
#include "test_project_signals.moc"
