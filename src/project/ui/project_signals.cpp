#include "project/ui/project_signals.h"

namespace veltrano {

ProjectSignals::ProjectSignals(LiftProject& project, QObject* parent)
    : QObject(parent), project_(project) {
    listener_ = project_.Changes.Listen([this](ProjectPart part) { emit changed(part); });
}

ProjectSignals::~ProjectSignals() {
    project_.Changes.Forget(listener_);
}

} // namespace veltrano
