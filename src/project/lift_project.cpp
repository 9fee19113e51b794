#include "project/lift_project.h"

#include <algorithm>

namespace veltrano {

namespace {
LiftProject g_project;
}

std::size_t LiftProject::CraneCount() const {
    const auto stored = Cranes.CranesOnSite.empty() ? 0 : Cranes.CranesOnSite.size() - 1;
    return std::min<std::size_t>(stored, Cranes.CraneCount < 0 ? 0 : Cranes.CraneCount);
}

Crane* LiftProject::CraneAt(int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= Cranes.CranesOnSite.size()) return nullptr;
    return &Cranes.CranesOnSite[static_cast<std::size_t>(i)];
}

const Crane* LiftProject::CraneAt(int i) const {
    if (i < 1 || static_cast<std::size_t>(i) >= Cranes.CranesOnSite.size()) return nullptr;
    return &Cranes.CranesOnSite[static_cast<std::size_t>(i)];
}

Crane* LiftProject::CurrentCrane() {
    return CraneAt(Cranes.CurrentCrane);
}

LiftProject& liftProject() {
    return g_project;
}

void ResetLiftProject() {
    g_project = LiftProject{};
}

// The older areas' accessors of the document's parts.
SceneState& scene() {
    return g_project.Cranes;
}
void ResetSceneState() {
    g_project.Cranes = SceneState{};
}

SiteObjectsState& siteObjects() {
    return g_project.Site;
}
void ResetSiteObjectsState() {
    g_project.Site = SiteObjectsState{};
}

JobSpecification& jobSpec() {
    return g_project.Job;
}

} // namespace veltrano
