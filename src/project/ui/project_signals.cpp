/*
 * Passes the project's change callbacks on as a Qt signal while the adapter lives.
 */
#include "project/ui/project_signals.h"

namespace veltrano {

ProjectSignals::ProjectSignals(LiftProject& project, QObject* parent)
    : QObject(parent), project_(project) {
    listener_ = project_.Changes.Listen([this](ProjectPart part) { emit changed(part); });
    projectAlive_ = project_.Changes.Lifetime();
}

ProjectSignals::~ProjectSignals() {
    // Once the token has expired, project_ refers to a destroyed project and must not be touched.
    if (!projectAlive_.expired()) project_.Changes.Forget(listener_);
}

} // namespace veltrano
