#include "project/lift_project.h"

#include "scene/crane_type_registry.h"

#include <algorithm>

#include <utility>

namespace veltrano {

namespace {
LiftProject g_project;

// The older areas read the parts of the open project through accessors of
// their own (scene(), siteObjects(), jobSpec(), and pose() and craneModel()
// of the selected crane); the project fills their slots with its parts. Its
// address never changes, so this is done once. The rigging has no accessor:
// whoever reads it is handed it.
bool InstallOpenProject() {
    SetOpenProjectCranes(g_project.Cranes);
    SetOpenProjectSite(g_project.Site);
    SetOpenProjectJob(g_project.Job);
    // The crane data readers and the model helpers sit below the type
    // registry and read a type's traits through this lookup.
    SetCraneTraitsLookup(&RegisteredCraneTraitsOf);
    return true;
}
} // namespace

// Filled as the program starts, before main. veltrano_core hands this name
// to the linker as one every program needs (CMakeLists.txt), so this file is
// linked, and the slots filled, even where nothing else of the project is.
extern "C" const bool veltrano_open_project_installed = InstallOpenProject();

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

Crane& LiftProject::SelectedCrane() {
    return SelectedRecordOf(Cranes);
}

LiftProject& liftProject() {
    return g_project;
}

void ResetLiftProject() {
    LiftProject fresh;
    g_project = std::move(fresh);
}

} // namespace veltrano
