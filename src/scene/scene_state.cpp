/*
 * Reaches the open project's cranes through one installed pointer and picks the selected crane's
 * record from them. SetOpenProjectCranes must run before scene() and whatever goes through it. The
 * readers it registers look the record up on each call, so changing SelectedCrane redirects them
 * without registering again.
 */
#include "scene/scene_state.h"

#include "geometry/selected_crane.h"
#include "settings/preferences_state.h"
#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
// The cranes of the open project (SetOpenProjectCranes).
SceneState* g_cranes = nullptr;

CranePose& SelectedPose() {
    return SelectedCraneRecord();
}
CraneModelState& SelectedModel() {
    return SelectedCraneRecord().Model.state;
}
AttachedJibState& SelectedJib() {
    return SelectedCraneRecord();
}
CraneChoice& SelectedChoice() {
    return SelectedCraneRecord();
}
CraneData& SelectedData() {
    return SelectedCraneRecord().Data;
}
} // namespace

void SetOpenProjectCranes(SceneState& cranes) {
    // Only the address is kept, so the object must outlive its use here.
    g_cranes = &cranes;
    SetSelectedCraneReaders({.Pose = &SelectedPose, .Model = &SelectedModel});
    SetSelectedCraneJibReader(&SelectedJib);
    SetSelectedCraneChoiceReader(&SelectedChoice);
    SetSelectedCraneDataReader(&SelectedData);
    SetSelectedCraneCapacityReader([]() -> CapacityState& { return SelectedCraneRecord(); });
}

SceneState& scene() {
    if (!g_cranes) FailUnfilledSlot("The open project's cranes");
    return *g_cranes;
}
void ResetSceneState() {
    // Assigns into the installed object: the pointer stays good, but references to its former
    // crane records do not.
    scene() = SceneState{};
}

float PrinterScaleOf(const SceneState& cranes, const PreferencesState& preferences) {
    return cranes.PrinterScale > 0 ? cranes.PrinterScale : preferences.PrinterScale;
}

const std::array<TitleBlockItem, kTitleBlockItemCount + 1>&
TitleBlockItemsOf(const SceneState& cranes, const PreferencesState& preferences) {
    return cranes.TitleBlock ? cranes.TitleBlock->Items : preferences.TitleBlockItems;
}

std::array<TitleBlockItem, kTitleBlockItemCount + 1>&
TitleBlockItemsToEdit(SceneState& cranes, PreferencesState& preferences) {
    // While the job has no block of its own, edits land in the preferences; none is created for
    // the job.
    return cranes.TitleBlock ? cranes.TitleBlock->Items : preferences.TitleBlockItems;
}

std::int32_t TitleBlockRowCountOf(const SceneState& cranes, const PreferencesState& preferences) {
    return cranes.TitleBlock ? cranes.TitleBlock->NumTitleblockItems
                             : preferences.NumTitleblockItems;
}

Crane& SelectedRecordOf(SceneState& s) {
    const auto i = static_cast<std::size_t>(s.SelectedCrane);
    // With 3 records, a SelectedCrane of 3 or -1 falls through to element 0.
    if (s.SelectedCrane >= 0 && i < s.CranesOnSite.size()) return s.CranesOnSite[i];
    // front() needs an element, so a lookup in an empty list adds a record.
    if (s.CranesOnSite.empty()) s.CranesOnSite.emplace_back(CranePose{});
    return s.CranesOnSite.front();
}

Crane& SelectedCraneRecord() {
    return SelectedRecordOf(scene());
}

void ResetHookLoadState() {
    SelectedCraneRecord().Load = HookLoadState{};
}

} // namespace veltrano
