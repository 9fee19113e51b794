#pragma once
// The lift project's change notice as a Qt signal: a window that shows a
// project makes one of these for it and connects to changed(). The adapter
// listens to the project from its making until it is destroyed, so a window
// that owns it stops hearing of the project when it goes. A project destroyed
// first (a test's own document) takes its listeners with it: the adapter then
// has nothing to remove.
#include "project/lift_project.h"

#include <QObject>

namespace veltrano {

class ProjectSignals : public QObject {
    Q_OBJECT
public:
    ProjectSignals(LiftProject& project, QObject* parent);
    ~ProjectSignals() override;

    LiftProject& Project() const { return project_; }

signals:
    // `part` of the project changed.
    void changed(veltrano::ProjectPart part);

private:
    LiftProject& project_;
    ProjectChanges::ListenerId listener_ = 0;
    std::weak_ptr<const void> projectAlive_;
};

} // namespace veltrano
