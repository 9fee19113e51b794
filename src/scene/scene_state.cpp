#include "scene/scene_state.h"

namespace veltrano {

Crane& SelectedCraneRecord() {
    // The open project never moves, so its cranes are looked up once: the
    // current-crane accessors are read in every drawing and rating step.
    static SceneState* const cranes = &scene();
    SceneState& s = *cranes;
    const auto i = static_cast<std::size_t>(s.SelectedCrane);
    if (s.SelectedCrane >= 0 && i < s.CranesOnSite.size()) return s.CranesOnSite[i];
    if (s.CranesOnSite.empty()) s.CranesOnSite.emplace_back(CranePose{});
    return s.CranesOnSite.front();
}

CranePose& pose() {
    return SelectedCraneRecord();
}
void ResetCranePose() {
    static_cast<CranePose&>(SelectedCraneRecord()) = CranePose{};
}

CraneModelState& craneModel() {
    return SelectedCraneRecord().Model.state;
}
void ResetCraneModelState() {
    SelectedCraneRecord().Model.state = CraneModelState{};
}

CurrentCraneExtras& craneExtras() {
    return SelectedCraneRecord();
}

AttachedJibState& attachedJib() {
    return SelectedCraneRecord();
}

HookLoadState& hookLoad() {
    return SelectedCraneRecord().Load;
}
void ResetHookLoadState() {
    SelectedCraneRecord().Load = HookLoadState{};
}

} // namespace veltrano
